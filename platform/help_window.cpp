#include "platform/help_window.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/application.h"
#include "resources/help_pages.h"

namespace kal::platform {
namespace {

constexpr char kIndexPage[] = "index.html";
constexpr char kContentsPage[] = "contents.html";
constexpr char kWindowTitle[] = "Kalendrion Help";

bool IsHelpPage(const QString &name) {
  return name == QLatin1String(kIndexPage) || HelpPage(name.toStdString()).has_value();
}

// A browser that reads its pages and pictures from the compiled-in help.
class HelpBrowser final : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget *parent) : QTextBrowser(parent) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
  }

  QVariant loadResource(int type, const QUrl &url) override {
    const QString name = url.fileName();
    if (name == QLatin1String(kIndexPage)) return QString::fromStdString(HelpIndexPage());
    const auto page = HelpPage(name.toStdString());
    if (!page) return {};
    const QByteArray bytes(page->data(), static_cast<qsizetype>(page->size()));
    if (type == QTextDocument::ImageResource) return QImage::fromData(bytes);
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
      return QString::fromUtf8(bytes);
    }
    return bytes;
  }

 protected:
  void doSetSource(const QUrl &url, QTextDocument::ResourceType type) override {
    // Only our own pages: a link that leaves the help goes nowhere.
    if (!url.scheme().isEmpty() || !IsHelpPage(url.fileName())) return;
    QTextBrowser::doSetSource(url, type);
  }
};

QToolButton *CommandButton(const QString &text, const QString &tip, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setText(text);
  button->setToolTip(tip);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  setWindowTitle(kWindowTitle);
  setAttribute(Qt::WA_DeleteOnClose);

  browser_ = new HelpBrowser(this);
  auto *contents = CommandButton("&Contents", "The list of subjects", this);
  auto *index = CommandButton("&Index", "Every subject in alphabetical order", this);
  back_ = CommandButton("&Back", "The page seen before (Alt+Left)", this);
  forward_ = CommandButton("&Forward", "The next page again (Alt+Right)", this);
  findField_ = new QLineEdit(this);
  findField_->setPlaceholderText("Find in page");
  findField_->setClearButtonEnabled(true);
  findField_->setToolTip("Type a word and press Enter; Shift+Enter finds backwards (Ctrl+F)");
  findStatus_ = new QLabel(this);

  auto *commands = new QHBoxLayout;
  for (QWidget *w : {static_cast<QWidget *>(contents), static_cast<QWidget *>(index),
                     static_cast<QWidget *>(back_), static_cast<QWidget *>(forward_)}) {
    commands->addWidget(w);
  }
  commands->addStretch(1);
  commands->addWidget(findStatus_);
  commands->addWidget(findField_);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(commands);
  layout->addWidget(browser_, 1);

  connect(contents, &QToolButton::clicked, this, &HelpWindow::ShowContents);
  connect(index, &QToolButton::clicked, this, &HelpWindow::ShowIndex);
  connect(back_, &QToolButton::clicked, this, &HelpWindow::Back);
  connect(forward_, &QToolButton::clicked, this, &HelpWindow::Forward);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { PageChanged(); });
  connect(browser_, &QTextBrowser::historyChanged, this, [this] { PageChanged(); });
  connect(findField_, &QLineEdit::returnPressed, this, [this] {
    Find(findField_->text().toStdString(), QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
  });
  connect(findField_, &QLineEdit::textChanged, this, [this] { findStatus_->clear(); });
  auto *findKey = new QShortcut(QKeySequence::Find, this);
  connect(findKey, &QShortcut::activated, this, [this] {
    findField_->setFocus();
    findField_->selectAll();
  });
  auto *backKey = new QShortcut(QKeySequence::Back, this);
  connect(backKey, &QShortcut::activated, this, &HelpWindow::Back);
  auto *forwardKey = new QShortcut(QKeySequence::Forward, this);
  connect(forwardKey, &QShortcut::activated, this, &HelpWindow::Forward);
  auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);

  resize(560, 520);
  PageChanged();
}

void HelpWindow::ShowPage(const std::string &fileName) {
  const QString name = QString::fromStdString(fileName);
  browser_->setSource(QUrl(IsHelpPage(name) ? name : QString(kContentsPage)));
}

void HelpWindow::ShowContents() { ShowPage(HelpPage(kContentsPage) ? kContentsPage : kIndexPage); }

void HelpWindow::ShowIndex() { ShowPage(kIndexPage); }

void HelpWindow::Back() { browser_->backward(); }

void HelpWindow::Forward() { browser_->forward(); }

bool HelpWindow::CanGoBack() const { return browser_->isBackwardAvailable(); }

bool HelpWindow::CanGoForward() const { return browser_->isForwardAvailable(); }

bool HelpWindow::Find(const std::string &text, bool backwards) {
  findStatus_->clear();
  if (text.empty()) return false;
  const QString what = QString::fromStdString(text);
  const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(what, flags)) return true;
  // Start over from the other end of the page.
  QTextCursor cursor = browser_->textCursor();
  cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(cursor);
  if (browser_->find(what, flags)) return true;
  findStatus_->setText("Not found");
  return false;
}

std::string HelpWindow::CurrentPage() const { return browser_->source().fileName().toStdString(); }

std::string HelpWindow::PageTitle() const { return browser_->documentTitle().toStdString(); }

std::string HelpWindow::PageText() const { return browser_->toPlainText().toStdString(); }

std::string HelpWindow::Selection() const { return browser_->textCursor().selectedText().toStdString(); }

void HelpWindow::PageChanged() {
  back_->setEnabled(CanGoBack());
  forward_->setEnabled(CanGoForward());
  const QString title = browser_->documentTitle();
  setWindowTitle(title.isEmpty() ? QString(kWindowTitle) : QString(kWindowTitle) + " - " + title);
}

DesktopHelpSystem::~DesktopHelpSystem() { delete window_; }

HelpWindow *DesktopHelpSystem::Open() {
  if (window_ == nullptr) {
    window_ = new HelpWindow;
    QObject::connect(window_, &QObject::destroyed, [this] { window_ = nullptr; });
  }
  return window_;
}

void DesktopHelpSystem::ShowTopic(const std::string &, int topic) {
  HelpWindow *window = Open();
  window->ShowPage(HelpTopicFileName(topic));
  window->show();
  window->raise();
  window->activateWindow();
}

void DesktopHelpSystem::ShowIndex(const std::string &) {
  HelpWindow *window = Open();
  window->ShowIndex();
  window->show();
  window->raise();
  window->activateWindow();
}

void DesktopHelpSystem::Close(const std::string &) {
  if (window_ != nullptr) window_->close();
}

}  // namespace kal::platform
