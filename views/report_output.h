// Where the lines of a report go: a text file in the home folder or a
// printer page.  A report asks its output for one line sink, writes its
// lines into it and closes it; the same sequence of lines gives the file
// and the page.
//
// A report file opens with two empty lines; on a page those two lines are
// the top margin, so the first line is drawn at y = 2 line heights.  An
// empty line of the file is an advance of one line height on the page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "location/atomic_file.h"

namespace kal {

class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void WriteLine(std::string_view text) = 0;
  virtual void BlankLine() = 0;
  // Ends the output.  Why, when a file could not be written completely; the
  // old file of that name is then left as it was.
  virtual std::optional<FileWriteError> Close() { return std::nullopt; }
};

// The drawing surface of a printed page: text at a position in device
// units, y growing downwards from the top of the printable area.
class PageDevice {
 public:
  virtual ~PageDevice() = default;
  virtual void DrawText(int x, int y, std::string_view text) = 0;
};

// Lines drawn at x = 0, one line height apart, the first at y = 2 line heights.
class PageSink : public LineSink {
 public:
  PageSink(PageDevice &device, int lineHeight) : device_(device), lineHeight_(lineHeight), y_(2 * lineHeight) {}
  void WriteLine(std::string_view text) override;
  void BlankLine() override { y_ += lineHeight_; }
  int y() const { return y_; }

 private:
  PageDevice &device_;
  int lineHeight_;
  int y_;
};

// A UTF-8 text file whose lines end with CR LF.  The lines are gathered and
// written on Close to a temporary file in the same folder, which is then
// renamed over `path`: a failed write never leaves a half-written file.
class TextFileSink : public LineSink {
 public:
  explicit TextFileSink(std::string path) : path_(std::move(path)) {}
  void WriteLine(std::string_view text) override;
  void BlankLine() override { content_ += "\r\n"; }
  std::optional<FileWriteError> Close() override;
  const std::string &path() const { return path_; }

 private:
  std::string path_;
  std::string content_;
};

// Makes sure `folder` exists as a directory (creates it when nothing of that
// name is there).  False when it cannot be made.
bool EnsureFolder(const std::string &folder);

// The destination of the three reports.
class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  virtual bool ToFiles() const = 0;
  // The sink of one report named `fileName` ("CAL_1996.TXT").
  virtual std::unique_ptr<LineSink> Open(const std::string &fileName) = 0;
  // The file that report goes to; empty for a page.
  virtual std::string PathOf(const std::string &fileName) const = 0;
};

// Files in the folder DATA of the home folder, created when missing; each
// file begins with its two empty lines.
class DataFolderOutput : public ReportOutput {
 public:
  explicit DataFolderOutput(std::string homeDir) : homeDir_(std::move(homeDir)) {}
  bool ToFiles() const override { return true; }
  std::unique_ptr<LineSink> Open(const std::string &fileName) override;
  std::string PathOf(const std::string &fileName) const override { return DataDir() + "/" + fileName; }
  std::string DataDir() const { return homeDir_ + "/DATA"; }

 private:
  std::string homeDir_;
};

// One printed page per report.
class PageOutput : public ReportOutput {
 public:
  PageOutput(PageDevice &device, int lineHeight) : device_(device), lineHeight_(lineHeight) {}
  bool ToFiles() const override { return false; }
  std::unique_ptr<LineSink> Open(const std::string &fileName) override;
  std::string PathOf(const std::string &) const override { return std::string(); }

 private:
  PageDevice &device_;
  int lineHeight_;
};

}  // namespace kal
