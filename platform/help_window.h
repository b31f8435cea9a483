// The help window: the program's help pages in a browser with a row of
// commands (Contents, Index, Back, Forward) and a search in the page.
//
// The pages come from resources/help; links between them are plain
// relative links ("1009.html"), and "index.html" is the index made from
// the pages' titles and keywords.  Links that leave the help are not
// followed.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <string>

#include "platform/help.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace kal::platform {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget *parent = nullptr);

  // Shows page `fileName`; the contents when there is no such page.
  void ShowPage(const std::string &fileName);
  void ShowContents();
  void ShowIndex();
  void Back();
  void Forward();
  bool CanGoBack() const;
  bool CanGoForward() const;
  // Finds the next (or previous) place of `text` in the page, starting over
  // at the other end; false when the page does not hold it.
  bool Find(const std::string &text, bool backwards = false);

  std::string CurrentPage() const;
  std::string PageTitle() const;
  std::string PageText() const;
  // The text the search found last, as selected in the page.
  std::string Selection() const;

 private:
  void PageChanged();

  QTextBrowser *browser_;
  QToolButton *back_;
  QToolButton *forward_;
  QLineEdit *findField_;
  QLabel *findStatus_;
};

// The desktop's help: one help window for the program, made when first
// asked for and brought forward on every request.
class DesktopHelpSystem final : public HelpSystem {
 public:
  ~DesktopHelpSystem() override;
  void ShowTopic(const std::string &file, int topic) override;
  void ShowIndex(const std::string &file) override;
  void Close(const std::string &file) override;

  // The open help window, or null.
  HelpWindow *Window() const { return window_; }

 private:
  HelpWindow *Open();
  HelpWindow *window_ = nullptr;
};

}  // namespace kal::platform
