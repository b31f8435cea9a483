// The calendar window's system menu: what it holds, in which order, what
// each item does and which help topic explains it.
//
// The program has no menu bar; every command lives here and is reached by
// the function keys F1 to F12, the toolbar and the menu itself.  Two kinds
// of numbers meet: menu item numbers (the menu and the function keys send
// them) and window command numbers (the toolbar sends them; most menu items
// forward to one).  Plain C++ without Qt.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kal {

// Menu items of the program.
inline constexpr int kItemRestartPlatform = 198;
inline constexpr int kItemHelp = 200;
inline constexpr int kItemMoonPhases = 202;
inline constexpr int kItemEvents = 203;
inline constexpr int kItemOnThisDay = 204;
inline constexpr int kItemAbout = 206;
inline constexpr int kItemExitPlatform = 208;
inline constexpr int kItemAlwaysOnTop = 298;
inline constexpr int kItemArrangeWindows = 299;
inline constexpr int kItemReports = 300;
inline constexpr int kItemWorldMap = 301;
inline constexpr int kItemPreferences = 302;
inline constexpr int kItemPosition = 303;
inline constexpr int kItemSystemInfo = 304;
inline constexpr int kItemAstroData = 777;
inline constexpr int kItemRunProgram = 897;
inline constexpr int kItemPrinterSetup = 899;
inline constexpr int kItemFirstUtility = 688;
inline constexpr int kItemLastUtility = 701;

// The window command of the toolbar's help-mode button, which no menu item
// forwards to.
inline constexpr int kCommandHelpMode = 307;

// The desktop's own items above the program's: they keep the numbers the
// old platform gave them and get its default handling.
inline constexpr int kItemPlatformMove = 0xF010;
inline constexpr int kItemPlatformMinimise = 0xF020;
inline constexpr int kItemPlatformClose = 0xF060;
inline constexpr int kItemPlatformRestore = 0xF120;

struct SystemMenuItem {
  enum class Kind { Command, Separator, Popup };
  Kind kind = Kind::Command;
  int id = 0;          // separators carry a number too
  std::string text;    // "&Help...\tF1": '&' marks the access key, '\t' the key text
  std::vector<SystemMenuItem> items;  // of a pop-up
  friend bool operator==(const SystemMenuItem &, const SystemMenuItem &) = default;
};

// The whole menu, the desktop's items first; the utilities and their
// pop-up's title follow the shell.
std::vector<SystemMenuItem> SystemMenuItems(bool win95Shell);

// The window command a menu item forwards to, if it forwards.
std::optional<int> WindowCommandOfItem(int item);

// The help topic that help mode shows for a menu item; the window's own
// topic for the desktop's items.
std::optional<int> HelpTopicOfItem(int item);

// The help topic of a window command chosen in help mode (the toolbar).
std::optional<int> HelpTopicOfCommand(int command);

// The menu item of plain function key F`number` (1..12).
std::optional<int> AcceleratorItem(int functionKey);

// The tooltip of the toolbar button that sends window command `command`:
// the name of the menu item it stands for and its key, as "Moon phases
// (F2)"; "Help mode (Shift+F1)" for the help-mode button, which has no
// item.  Empty for a number no button sends.
std::string ToolbarToolTip(int command);

// The program file a utility item starts ("CALC.EXE"); empty for other
// numbers.  Item 700 starts "WRITE.EXE" whatever its text says.
std::string UtilityProgram(int item, bool win95Shell);

// The greyed and checked states of the menu's items; every item starts
// enabled and unchecked.
class SystemMenuState {
 public:
  void Enable(int item, bool enabled) { enabled_[item] = enabled; }
  bool Enabled(int item) const;
  void Check(int item, bool checked) { checked_[item] = checked; }
  bool Checked(int item) const;

 private:
  std::map<int, bool> enabled_, checked_;
};

// One filter of a file-open dialog: its name and its patterns ("*.exe").
struct FileFilter {
  std::string label;
  std::vector<std::string> patterns;
  friend bool operator==(const FileFilter &, const FileFilter &) = default;
};

// The filters of a "name|patterns|name|patterns|" text, patterns separated
// by ";".  An unpaired name at the end is left out.
std::vector<FileFilter> ParseFileFilters(const std::string &text);

// What Run Program does with the chosen file: a name ending in ".TXT"
// (compared in upper case) opens in the text editor, any other starts as a
// program of its own.
enum class RunTarget { TextEditor, Program };
RunTarget RunTargetOf(const std::string &fileName);

// The messages, titled "File Error", when a program cannot be started.
inline constexpr char kProgramMissingText[] = "Program selected not found!";
inline constexpr char kTextEditorMissingText[] = "NOTEPAD.EXE not found!";

// What the desktop is asked to do for items 198 and 208, and why it did
// not.
enum class PlatformAction { Restart, ShutDown, EndSession };
enum class PlatformRefusal {
  Refused,      // not allowed, or the password was not given
  Blocked,      // another program holds it off, or one is under way
  Unavailable,  // nothing answered
};

// The title of the box that says so: the item's text.
std::string PlatformActionTitle(PlatformAction action);
// What the box says; `detail` is the desktop's own reason, if it gave one.
std::string PlatformRefusalText(PlatformAction action, PlatformRefusal refusal, const std::string &detail);

}  // namespace kal
