#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <cstdio>

#include "platform/application.h"

namespace kal::platform {
namespace {

FileDialogs *g_installed = nullptr;

// The dialog's filter, matched here instead of by the dialog's file model:
// without regard to case, "*.*" as every file (as the old platform meant
// it), and executable files under the programs filter.
class FilterProxy final : public QSortFilterProxyModel {
 public:
  explicit FilterProxy(QObject *parent) : QSortFilterProxyModel(parent) {}

  void Use(const FileOpenRequest &request, int index) {
    patterns_.clear();
    const auto &filter = request.filters.at(static_cast<std::size_t>(index - 1));
    for (const std::string &pattern : filter.patterns) {
      const QString p = pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(pattern);
      patterns_.push_back(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                             QRegularExpression::CaseInsensitiveOption));
    }
    executables_ = index == request.executablesFilter;
    // The file model must hand every file to this filter.
    if (auto *files = qobject_cast<QFileSystemModel *>(sourceModel())) files->setNameFilters({});
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
    auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
    if (files == nullptr) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    if (info.isDir()) return true;
    if (executables_ && info.isExecutable()) return true;
    for (const QRegularExpression &p : patterns_) {
      if (p.match(info.fileName()).hasMatch()) return true;
    }
    return false;
  }

 private:
  std::vector<QRegularExpression> patterns_;
  bool executables_ = false;
};

QString FilterText(const FileOpenRequest::Filter &filter) {
  const QString label = QString::fromStdString(filter.label);
  if (label.contains('(')) return label;
  QStringList patterns;
  for (const std::string &p : filter.patterns) patterns << QString::fromStdString(p);
  return label + " (" + patterns.join(' ') + ")";
}

}  // namespace

FileDialogs &FileDialogs::Current() {
  if (g_installed != nullptr) return *g_installed;
  static HeadlessFileDialogs headless;
  static DesktopFileDialogs desktop;
  if (RunningHeadless()) return headless;
  return desktop;
}

FileDialogs *FileDialogs::Install(FileDialogs *dialogs) {
  FileDialogs *previous = g_installed;
  g_installed = dialogs;
  return previous;
}

FileOpenAnswer DesktopFileDialogs::Open(QWidget *parent, const FileOpenRequest &request) {
  FileOpenAnswer answer{std::nullopt, request.filterIndex};
  if (request.filters.empty()) return answer;
  QFileDialog dialog(parent, QString::fromStdString(request.title), QString::fromStdString(request.folder));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  QStringList texts;
  for (const auto &filter : request.filters) texts << FilterText(filter);
  dialog.setNameFilters(texts);
  const int start = std::clamp(request.filterIndex, 1, static_cast<int>(texts.size()));
  dialog.selectNameFilter(texts.at(start - 1));
  // The dialog uses the proxy without owning it.
  auto *proxy = new FilterProxy(&dialog);
  dialog.setProxyModel(proxy);
  proxy->Use(request, start);
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &text) {
    proxy->Use(request, static_cast<int>(texts.indexOf(text)) + 1);
  });
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  answer.filterIndex = static_cast<int>(texts.indexOf(dialog.selectedNameFilter())) + 1;
  if (answer.filterIndex < 1) answer.filterIndex = start;
  if (chosen) answer.path = dialog.selectedFiles().first().toStdString();
  return answer;
}

FileOpenAnswer HeadlessFileDialogs::Open(QWidget *, const FileOpenRequest &request) {
  std::fprintf(stderr, "kalendrion: no display: file dialog \"%s\" cancelled\n", request.title.c_str());
  return {std::nullopt, request.filterIndex};
}

FileOpenAnswer FakeFileDialogs::Open(QWidget *, const FileOpenRequest &request) {
  requests.push_back(request);
  if (answers.empty()) return {std::nullopt, request.filterIndex};
  FileOpenAnswer answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace kal::platform
