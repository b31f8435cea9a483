// The file-open dialog: a title, named filters with their patterns and the
// filter to start with; the chosen file and the filter in use at the end.
//
// The desktop dialog is the program's own (Qt's), so that it looks the
// same on every desktop and can show executable programs under a filter
// of program names.  Patterns match without regard to case.  Without a
// display it cancels at once; tests install FakeFileDialogs.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kal::platform {

struct FileOpenRequest {
  std::string title;
  struct Filter {
    std::string label;
    std::vector<std::string> patterns;  // "*.exe"
  };
  std::vector<Filter> filters;
  int filterIndex = 1;  // 1 for the first filter
  // Executable files show under this filter (1-based) whatever their
  // names; 0 for none.
  int executablesFilter = 0;
  std::string folder;   // where to start; the current folder when empty
};

struct FileOpenAnswer {
  std::optional<std::string> path;  // nothing when cancelled
  int filterIndex = 1;              // the filter in use when the dialog ended
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual FileOpenAnswer Open(QWidget *parent, const FileOpenRequest &request) = 0;

  static FileDialogs &Current();
  // Installs `dialogs` (not owned), returning the one it replaces; null
  // restores the default.
  static FileDialogs *Install(FileDialogs *dialogs);
};

class DesktopFileDialogs final : public FileDialogs {
 public:
  FileOpenAnswer Open(QWidget *parent, const FileOpenRequest &request) override;
};

class HeadlessFileDialogs final : public FileDialogs {
 public:
  FileOpenAnswer Open(QWidget *parent, const FileOpenRequest &request) override;
};

// Records the requests and answers from `answers` (cancel, with the
// request's filter, when it is empty).
class FakeFileDialogs final : public FileDialogs {
 public:
  FileOpenAnswer Open(QWidget *parent, const FileOpenRequest &request) override;
  std::vector<FileOpenRequest> requests;
  std::deque<FileOpenAnswer> answers;
};

}  // namespace kal::platform
