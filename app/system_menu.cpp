#include "app/system_menu.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kal {
namespace {

using Kind = SystemMenuItem::Kind;

SystemMenuItem Command(int id, std::string text) { return {Kind::Command, id, std::move(text), {}}; }
SystemMenuItem Separator(int id) { return {Kind::Separator, id, "", {}}; }

// Separator numbers.
constexpr int kUtilitySeparator = 687;

struct Utility {
  int item;
  const char *text95, *text31;
  const char *program95, *program31;
};

// The utilities in menu order; a zero item is a separator.
constexpr std::array<Utility, 17> kUtilities{{
    {688, "MS-DOS Shell", "MS-DOS Shell", "DOSPRMPT.PIF", "DOSPRMPT.PIF"},
    {0, "", "", "", ""},
    {689, "CD Player", "ClipBoard", "CDPLAYER.EXE", "CLIPBRD.EXE"},
    {690, "Control Panel", "Control Panel", "CONTROL.EXE", "CONTROL.EXE"},
    {691, "File Manager", "File Manager", "WINFILE.EXE", "WINFILE.EXE"},
    {692, "Media Player", "PIF Editor", "MPLAYER.EXE", "PIFEDIT.EXE"},
    {693, "Sound Volume", "Print Manager", "SNDVOL32.EXE", "PRINTMAN.EXE"},
    {694, "System Editor", "System Editor", "SYSEDIT.EXE", "SYSEDIT.EXE"},
    {0, "", "", "", ""},
    {695, "FreeCell", "Minesweeper", "FREECELL.EXE", "WINMINE.EXE"},
    {696, "Solitaire", "Solitaire", "SOL.EXE", "SOL.EXE"},
    {0, "", "", "", ""},
    {697, "Calculator", "Calculator", "CALC.EXE", "CALC.EXE"},
    {698, "Defragmenter", "Character Map", "DEFRAG.EXE", "CHARMAP.EXE"},
    {699, "Notepad", "Notepad", "NOTEPAD.EXE", "NOTEPAD.EXE"},
    {701, "Paintbrush", "Paintbrush", "PBRUSH.EXE", "PBRUSH.EXE"},
    {700, "WordPad", "Write", "WRITE.EXE", "WRITE.EXE"},
}};

struct Forward {
  int item, command, topic;
};

// Menu item, the window command it forwards to (0 for none) and its help
// topic.
constexpr std::array<Forward, 17> kItems{{
    {kItemRestartPlatform, 0, 1013},
    {kItemHelp, 198, 1001},
    {kItemMoonPhases, 202, 1002},
    {kItemEvents, 203, 1003},
    {kItemOnThisDay, 204, 1004},
    {kItemAbout, 0, 1017},
    {kItemExitPlatform, 0, 1015},
    {kItemAlwaysOnTop, 0, 1012},
    {kItemArrangeWindows, 0, 1006},
    {kItemReports, 205, 1005},
    {kItemWorldMap, 301, 1007},
    {kItemPreferences, 303, 1008},
    {kItemPosition, 206, 1009},
    {kItemSystemInfo, 302, 1010},
    {kItemAstroData, 300, 1018},
    {kItemRunProgram, 0, 65727},
    {kItemPrinterSetup, 0, 65728},
}};

constexpr char kHelpModeToolTip[] = "Help mode (Shift+F1)";

constexpr int kUtilitiesTopic = 65729;
constexpr int kWindowTopic = 1011;

const Forward *FindItem(int item) {
  for (const Forward &f : kItems) {
    if (f.item == item) return &f;
  }
  return nullptr;
}

bool IsUtility(int item) { return item >= kItemFirstUtility && item <= kItemLastUtility; }

bool IsPlatformItem(int item) {
  return item == kItemPlatformRestore || item == kItemPlatformMove || item == kItemPlatformMinimise ||
         item == kItemPlatformClose;
}

const SystemMenuItem *FindMenuItem(const std::vector<SystemMenuItem> &items, int id) {
  for (const SystemMenuItem &item : items) {
    if (item.kind == Kind::Command && item.id == id) return &item;
    if (const SystemMenuItem *inner = FindMenuItem(item.items, id)) return inner;
  }
  return nullptr;
}

// "Astro &data...    \tF5" as "Astro data (F5)".
std::string ToolTipOfMenuText(const std::string &text) {
  const std::size_t tab = text.find('\t');
  std::string name;
  for (char c : text.substr(0, tab)) {
    if (c != '&') name += c;
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  if (tab == std::string::npos) return name;
  return name + " (" + text.substr(tab + 1) + ")";
}

SystemMenuItem UtilitiesPopup(bool win95Shell) {
  SystemMenuItem popup{Kind::Popup, 0, win95Shell ? "Win 95 Utilities" : "Win 3.1 Utilities", {}};
  for (const Utility &u : kUtilities) {
    popup.items.push_back(u.item == 0 ? Separator(kUtilitySeparator)
                                      : Command(u.item, win95Shell ? u.text95 : u.text31));
  }
  return popup;
}

SystemMenuItem OptionsPopup() {
  return {Kind::Popup,
          0,
          "Options",
          {Command(kItemRunProgram, "Run Program..."), Separator(898), Command(kItemPrinterSetup, "Printer Setup..."),
           Separator(901), Command(kItemReports, "&Save reports...\tF6"),
           Command(kItemWorldMap, "World time &zones...\tF7"), Command(kItemPreferences, "P&references...\tF8"),
           Command(kItemPosition, "Position on &Earth...\tF9"), Command(kItemSystemInfo, "System in&fo...\tF10"),
           Separator(297), Command(kItemAlwaysOnTop, "Always on top\tF11"),
           Command(kItemArrangeWindows, "Arrange windows\tF12")}};
}

}  // namespace

std::vector<SystemMenuItem> SystemMenuItems(bool win95Shell) {
  return {
      // The desktop's own, without Maximize and Size.
      Command(kItemPlatformRestore, "&Restore"),
      Command(kItemPlatformMove, "&Move"),
      Command(kItemPlatformMinimise, "Mi&nimize"),
      Separator(0),
      Command(kItemPlatformClose, "&Close\tAlt+F4"),
      // The program's.
      Separator(197),
      UtilitiesPopup(win95Shell),
      Separator(196),
      OptionsPopup(),
      Separator(197),
      Command(kItemRestartPlatform, "&Restart Windows..."),
      Separator(199),
      Command(kItemHelp, "&Help...\tF1"),
      Separator(201),
      Command(kItemMoonPhases, "&Moon phases...\tF2"),
      Command(kItemEvents, "&Events...\tF3"),
      Command(kItemOnThisDay, "&On this day...\tF4"),
      Command(kItemAstroData, "Astro &data...    \tF5"),
      Separator(205),
      Command(kItemAbout, "&About..."),
      Separator(207),
      Command(kItemExitPlatform, win95Shell ? "S&hut Down Windows" : "E&xit Windows"),
  };
}

std::optional<int> WindowCommandOfItem(int item) {
  const Forward *f = FindItem(item);
  if (f == nullptr || f->command == 0) return std::nullopt;
  return f->command;
}

std::optional<int> HelpTopicOfItem(int item) {
  if (IsUtility(item)) return kUtilitiesTopic;
  if (IsPlatformItem(item)) return kWindowTopic;
  if (const Forward *f = FindItem(item)) return f->topic;
  return std::nullopt;
}

std::optional<int> HelpTopicOfCommand(int command) {
  for (const Forward &f : kItems) {
    if (f.command == command) return f.topic;
  }
  return std::nullopt;
}

std::optional<int> AcceleratorItem(int functionKey) {
  constexpr std::array<int, 12> kKeys{kItemHelp,    kItemMoonPhases,    kItemEvents,  kItemOnThisDay,
                                      kItemAstroData, kItemReports,     kItemWorldMap, kItemPreferences,
                                      kItemPosition, kItemSystemInfo,   kItemAlwaysOnTop, kItemArrangeWindows};
  if (functionKey < 1 || functionKey > 12) return std::nullopt;
  return kKeys[functionKey - 1];
}

std::string ToolbarToolTip(int command) {
  if (command == kCommandHelpMode) return kHelpModeToolTip;
  const std::vector<SystemMenuItem> menu = SystemMenuItems(false);
  for (const Forward &f : kItems) {
    if (f.command == 0 || f.command != command) continue;
    if (const SystemMenuItem *item = FindMenuItem(menu, f.item)) return ToolTipOfMenuText(item->text);
  }
  return {};
}

std::string UtilityProgram(int item, bool win95Shell) {
  for (const Utility &u : kUtilities) {
    if (u.item != 0 && u.item == item) return win95Shell ? u.program95 : u.program31;
  }
  return {};
}

bool SystemMenuState::Enabled(int item) const {
  auto it = enabled_.find(item);
  return it == enabled_.end() || it->second;
}

bool SystemMenuState::Checked(int item) const {
  auto it = checked_.find(item);
  return it != checked_.end() && it->second;
}

std::vector<FileFilter> ParseFileFilters(const std::string &text) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : text) {
    if (c == '|') {
      fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  if (!field.empty()) fields.push_back(field);
  std::vector<FileFilter> filters;
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    FileFilter filter{fields[i], {}};
    std::string pattern;
    for (char c : fields[i + 1] + ";") {
      if (c != ';') {
        pattern += c;
      } else if (!pattern.empty()) {
        filter.patterns.push_back(pattern);
        pattern.clear();
      }
    }
    filters.push_back(filter);
  }
  return filters;
}

RunTarget RunTargetOf(const std::string &fileName) {
  std::string upper = fileName;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".TXT") == 0 ? RunTarget::TextEditor
                                                                               : RunTarget::Program;
}

std::string PlatformActionTitle(PlatformAction action) {
  switch (action) {
    case PlatformAction::Restart: return "Restart Windows";
    case PlatformAction::ShutDown: return "Shut Down Windows";
    case PlatformAction::EndSession: return "Exit Windows";
  }
  return {};
}

std::string PlatformRefusalText(PlatformAction action, PlatformRefusal refusal, const std::string &detail) {
  const char *what = action == PlatformAction::Restart    ? "The computer was not restarted"
                     : action == PlatformAction::ShutDown ? "The computer was not switched off"
                                                          : "The session was not ended";
  std::string text = what;
  switch (refusal) {
    case PlatformRefusal::Refused:
      text += ": the desktop did not allow it.";
      break;
    case PlatformRefusal::Blocked:
      text += ": another program is holding it off, or the computer is already on its way down.";
      break;
    case PlatformRefusal::Unavailable:
      text += ": the desktop's login manager (systemd-logind) did not answer.";
      break;
  }
  if (!detail.empty()) text += "\n\n" + detail;
  return text;
}

}  // namespace kal
