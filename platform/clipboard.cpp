#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kal::platform {
namespace {

Clipboard *g_installed = nullptr;

}  // namespace

Clipboard &Clipboard::Current() {
  if (g_installed != nullptr) return *g_installed;
  static DesktopClipboard desktop;
  return desktop;
}

Clipboard *Clipboard::Install(Clipboard *clipboard) {
  Clipboard *previous = g_installed;
  g_installed = clipboard;
  return previous;
}

bool DesktopClipboard::SetText(const std::string &text) {
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr) return false;
  QClipboard *clipboard = QGuiApplication::clipboard();
  const QString wanted = QString::fromStdString(text);
  clipboard->setText(wanted, QClipboard::Clipboard);
  return clipboard->text(QClipboard::Clipboard) == wanted;
}

bool FakeClipboard::SetText(const std::string &copied) {
  if (heldElsewhere) return false;
  text = copied;
  ++copies;
  return true;
}

bool CopyTextToClipboard(const std::string &text) {
  if (text.empty()) return false;
  return Clipboard::Current().SetText(text);
}

}  // namespace kal::platform
