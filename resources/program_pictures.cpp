#include "resources/program_pictures.h"

#include <QPixmap>
#include <map>
#include <string>

#include "resources/embedded_file.h"

namespace kal {

extern const EmbeddedFile kProgramPictures[];
extern const std::size_t kProgramPictures_count;

namespace {

constexpr unsigned char kToolBarData1[] = {
#include "resources/pictures/toolbar_data_1.inc"
};

const EmbeddedFile *FindPicture(std::string_view stem) {
  const std::span<const EmbeddedFile> files(kProgramPictures, kProgramPictures_count);
  for (const char *extension : {".xpm", ".png"}) {
    if (const EmbeddedFile *file = FindEmbeddedFile(files, std::string(stem) + extension)) return file;
  }
  return nullptr;
}

// "1.25", "1.5", "2", "3".
std::string RatioText(double ratio) {
  std::string text = std::to_string(ratio);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

QImage ProgramBitmap(std::string_view name) {
  static std::map<std::string, QImage, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  QImage image;
  if (const EmbeddedFile *file = FindPicture(name)) {
    image.loadFromData(file->data, static_cast<int>(file->size));
    if (!image.isNull() && !image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_RGB32);
  }
  cache.emplace(std::string(name), image);
  return image;
}

QImage ProgramBitmap(int number) { return ProgramBitmap("bitmap_" + std::to_string(number)); }

QImage ProgramBitmap(std::string_view name, double ratio) {
  QImage chosen;
  double chosenRatio = 1;
  for (const double variant : kPictureRatios) {
    if (chosenRatio >= ratio) break;
    QImage image = ProgramBitmap(std::string(name) + "@" + RatioText(variant) + "x");
    if (image.isNull()) continue;
    chosen = image;
    chosenRatio = variant;
  }
  if (chosen.isNull()) return ProgramBitmap(name);
  chosen.setDevicePixelRatio(chosenRatio);
  return chosen;
}

QImage ProgramBitmap(int number, double ratio) { return ProgramBitmap("bitmap_" + std::to_string(number), ratio); }

QIcon ProgramIcon() {
  QIcon icon;
  for (const char *name : {"icon_1", "icon_1_64", "icon_1_128"}) {
    const QImage image = ProgramBitmap(name);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

std::span<const unsigned char> ToolBarResource(std::string_view name) {
  if (name == "ToolBarData_1") return kToolBarData1;
  return {};
}

}  // namespace kal
