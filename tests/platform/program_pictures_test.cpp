// The program's pictures and their drawings for HiDPI screens.
#include "resources/program_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "resources/embedded_file.h"

namespace kal {

extern const EmbeddedFile kProgramPictures[];
extern const std::size_t kProgramPictures_count;

namespace {

// The names of the embedded pictures without their extensions.
std::set<std::string> PictureNames() {
  std::set<std::string> names;
  for (std::size_t i = 0; i < kProgramPictures_count; ++i) {
    const std::string file(kProgramPictures[i].Name());
    names.insert(file.substr(0, file.rfind('.')));
  }
  return names;
}

// Every drawing for a ratio belongs to a picture and has that picture's
// size in the device pixels of its ratio, so that the canvas copies it
// pixel for pixel; a picture drawn for one ratio is drawn for all.
TEST(ProgramPictures, EveryDrawingForARatioHasItsPicturesSizeInDevicePixels) {
  const std::set<std::string> names = PictureNames();
  std::map<std::string, int> drawings;  // of each picture
  for (const std::string &name : names) {
    const std::size_t at = name.find('@');
    if (at == std::string::npos) continue;
    const std::string base = name.substr(0, at);
    const double ratio = std::stod(name.substr(at + 1));
    ASSERT_TRUE(names.count(base)) << name;
    const QImage plain = ProgramBitmap(base), drawn = ProgramBitmap(name);
    ASSERT_FALSE(drawn.isNull()) << name;
    EXPECT_EQ(drawn.width(), platform::ToDevice(plain.width(), ratio)) << name;
    EXPECT_EQ(drawn.height(), platform::ToDevice(plain.height(), ratio)) << name;
    ++drawings[base];
  }
  EXPECT_GE(drawings.size(), 30u);
  for (const auto &[base, count] : drawings) EXPECT_EQ(count, std::size(kPictureRatios)) << base;
}

TEST(ProgramPictures, TheDrawingForARatioIsTheExactOneOrTheNextLarger) {
  struct Case {
    double asked, given;
  } cases[] = {{1, 1}, {1.25, 1.25}, {1.4, 1.5}, {1.5, 1.5}, {1.75, 2}, {2, 2}, {2.5, 3}, {3, 3}, {4, 3}};
  for (const Case &k : cases) {
    const QImage picture = ProgramBitmap(500, k.asked);
    EXPECT_EQ(picture.devicePixelRatio(), k.given) << k.asked;
    EXPECT_EQ(picture.width(), platform::ToDevice(20, k.given)) << k.asked;
  }
  // A picture without drawings for ratios, and a missing one.
  EXPECT_EQ(ProgramBitmap("GrayingBitmap", 2).devicePixelRatio(), 1);
  EXPECT_EQ(ProgramBitmap("GrayingBitmap", 2).width(), 8);
  EXPECT_TRUE(ProgramBitmap("no_such_picture", 2).isNull());
}

}  // namespace
}  // namespace kal
