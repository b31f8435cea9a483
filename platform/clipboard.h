// The desktop's clipboard for plain text.
//
// Copies go through Clipboard::Current(): the desktop's clipboard, which
// takes the text exactly as given, line ends included; tests install
// FakeClipboard.
#pragma once

#include <optional>
#include <string>

namespace kal::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's content with `text` (UTF-8) as plain text;
  // true when the clipboard now holds it.
  virtual bool SetText(const std::string &text) = 0;

  static Clipboard &Current();
  // Installs `clipboard` (not owned), returning the one it replaces; null
  // restores the default.
  static Clipboard *Install(Clipboard *clipboard);
};

class DesktopClipboard final : public Clipboard {
 public:
  bool SetText(const std::string &text) override;
};

// Keeps the last text copied; while `heldElsewhere` is set the clipboard
// refuses, as one that another program keeps open.
class FakeClipboard final : public Clipboard {
 public:
  bool SetText(const std::string &text) override;
  std::optional<std::string> text;
  int copies = 0;
  bool heldElsewhere = false;
};

// Puts `text` on the clipboard; an empty text leaves the clipboard as it
// was.  True when the clipboard now holds the text.
bool CopyTextToClipboard(const std::string &text);

}  // namespace kal::platform
