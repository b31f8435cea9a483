#include "views/report_output.h"

#include <filesystem>
#include <system_error>

namespace kal {

void PageSink::WriteLine(std::string_view text) {
  device_.DrawText(0, y_, text);
  y_ += lineHeight_;
}

void TextFileSink::WriteLine(std::string_view text) {
  content_.append(text);
  content_ += "\r\n";
}

std::optional<FileWriteError> TextFileSink::Close() {
  if (auto reason = ReplaceFileAtomically(path_, content_)) return FileWriteError{path_, *reason};
  return std::nullopt;
}

bool EnsureFolder(const std::string &folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  return std::filesystem::create_directory(folder, ec) && !ec;
}

std::unique_ptr<LineSink> DataFolderOutput::Open(const std::string &fileName) {
  // A folder that cannot be made shows up as a file that cannot be written.
  EnsureFolder(DataDir());
  auto sink = std::make_unique<TextFileSink>(PathOf(fileName));
  sink->BlankLine();
  sink->BlankLine();
  return sink;
}

std::unique_ptr<LineSink> PageOutput::Open(const std::string &) {
  return std::make_unique<PageSink>(device_, lineHeight_);
}

}  // namespace kal
