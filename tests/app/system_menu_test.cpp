// The system menu's contents and the decisions of its commands, without a
// window.
#include "app/system_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_arrangement.h"

namespace kal {
namespace {

// One line per entry: "<id> <text>", "<id> ---" for a separator and
// "<title> >" for a pop-up, whose entries follow indented.
void Flatten(const std::vector<SystemMenuItem> &items, const std::string &indent, std::vector<std::string> &out) {
  for (const SystemMenuItem &item : items) {
    switch (item.kind) {
      case SystemMenuItem::Kind::Separator: out.push_back(indent + std::to_string(item.id) + " ---"); break;
      case SystemMenuItem::Kind::Command: out.push_back(indent + std::to_string(item.id) + " " + item.text); break;
      case SystemMenuItem::Kind::Popup:
        out.push_back(indent + item.text + " >");
        Flatten(item.items, indent + "  ", out);
        break;
    }
  }
}

std::vector<std::string> Lines(bool win95Shell) {
  std::vector<std::string> out;
  Flatten(SystemMenuItems(win95Shell), "", out);
  return out;
}

TEST(SystemMenu, HoldsEveryItemInItsOrderBelowTheDesktopsOwn) {
  const std::vector<std::string> expected = {
      "61728 &Restore",
      "61456 &Move",
      "61472 Mi&nimize",
      "0 ---",
      "61536 &Close\tAlt+F4",
      "197 ---",
      "Win 95 Utilities >",
      "  688 MS-DOS Shell",
      "  687 ---",
      "  689 CD Player",
      "  690 Control Panel",
      "  691 File Manager",
      "  692 Media Player",
      "  693 Sound Volume",
      "  694 System Editor",
      "  687 ---",
      "  695 FreeCell",
      "  696 Solitaire",
      "  687 ---",
      "  697 Calculator",
      "  698 Defragmenter",
      "  699 Notepad",
      "  701 Paintbrush",
      "  700 WordPad",
      "196 ---",
      "Options >",
      "  897 Run Program...",
      "  898 ---",
      "  899 Printer Setup...",
      "  901 ---",
      "  300 &Save reports...\tF6",
      "  301 World time &zones...\tF7",
      "  302 P&references...\tF8",
      "  303 Position on &Earth...\tF9",
      "  304 System in&fo...\tF10",
      "  297 ---",
      "  298 Always on top\tF11",
      "  299 Arrange windows\tF12",
      "197 ---",
      "198 &Restart Windows...",
      "199 ---",
      "200 &Help...\tF1",
      "201 ---",
      "202 &Moon phases...\tF2",
      "203 &Events...\tF3",
      "204 &On this day...\tF4",
      "777 Astro &data...    \tF5",
      "205 ---",
      "206 &About...",
      "207 ---",
      "208 S&hut Down Windows",
  };
  EXPECT_EQ(Lines(true), expected);
}

TEST(SystemMenu, TheOlderShellHasItsOwnUtilitiesAndExitItem) {
  const std::vector<std::string> lines = Lines(false);
  auto has = [&](const std::string &line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("Win 3.1 Utilities >"));
  for (const char *line : {"  689 ClipBoard", "  692 PIF Editor", "  693 Print Manager", "  695 Minesweeper",
                           "  698 Character Map", "  700 Write", "208 E&xit Windows"}) {
    EXPECT_TRUE(has(line)) << line;
  }
  EXPECT_EQ(lines.size(), Lines(true).size());
  // Nothing maximises or resizes the fixed window.
  for (const std::string &line : lines) {
    EXPECT_EQ(line.find("Ma&ximize"), std::string::npos);
    EXPECT_EQ(line.find("&Size"), std::string::npos);
  }
}

TEST(SystemMenu, UtilitiesStartTheirPrograms) {
  struct Case {
    int item;
    const char *win95, *win31;
  } cases[] = {
      {688, "DOSPRMPT.PIF", "DOSPRMPT.PIF"}, {689, "CDPLAYER.EXE", "CLIPBRD.EXE"},
      {690, "CONTROL.EXE", "CONTROL.EXE"},   {691, "WINFILE.EXE", "WINFILE.EXE"},
      {692, "MPLAYER.EXE", "PIFEDIT.EXE"},   {693, "SNDVOL32.EXE", "PRINTMAN.EXE"},
      {694, "SYSEDIT.EXE", "SYSEDIT.EXE"},   {695, "FREECELL.EXE", "WINMINE.EXE"},
      {696, "SOL.EXE", "SOL.EXE"},           {697, "CALC.EXE", "CALC.EXE"},
      {698, "DEFRAG.EXE", "CHARMAP.EXE"},    {699, "NOTEPAD.EXE", "NOTEPAD.EXE"},
      {700, "WRITE.EXE", "WRITE.EXE"},       {701, "PBRUSH.EXE", "PBRUSH.EXE"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(UtilityProgram(c.item, true), c.win95) << c.item;
    EXPECT_EQ(UtilityProgram(c.item, false), c.win31) << c.item;
  }
  EXPECT_EQ(UtilityProgram(687, true), "");  // a separator
  EXPECT_EQ(UtilityProgram(702, true), "");
}

TEST(SystemMenu, ItemsForwardToWindowCommandsAndHaveHelpTopics) {
  struct Case {
    int item;
    int command;  // 0: none
    int topic;
  } cases[] = {
      {198, 0, 1013},   {200, 198, 1001}, {202, 202, 1002}, {203, 203, 1003}, {204, 204, 1004},
      {206, 0, 1017},   {208, 0, 1015},   {298, 0, 1012},   {299, 0, 1006},   {300, 205, 1005},
      {301, 301, 1007}, {302, 303, 1008}, {303, 206, 1009}, {304, 302, 1010}, {777, 300, 1018},
      {897, 0, 65727},  {899, 0, 65728},  {688, 0, 65729},  {701, 0, 65729},  {kItemPlatformClose, 0, 1011},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(WindowCommandOfItem(c.item).value_or(0), c.command) << c.item;
    EXPECT_EQ(HelpTopicOfItem(c.item), c.topic) << c.item;
  }
  EXPECT_EQ(HelpTopicOfItem(197), std::nullopt);
  // The toolbar's commands in help mode: command 206 is Position on Earth,
  // not the About item that shares its number.
  EXPECT_EQ(HelpTopicOfCommand(206), 1009);
  EXPECT_EQ(HelpTopicOfCommand(300), 1018);
  EXPECT_EQ(HelpTopicOfCommand(198), 1001);
  EXPECT_EQ(HelpTopicOfCommand(307), std::nullopt);
}

TEST(SystemMenu, FunctionKeysGiveTheirItems) {
  const int items[] = {200, 202, 203, 204, 777, 300, 301, 302, 303, 304, 298, 299};
  for (int key = 1; key <= 12; ++key) EXPECT_EQ(AcceleratorItem(key), items[key - 1]) << "F" << key;
  EXPECT_EQ(AcceleratorItem(0), std::nullopt);
  EXPECT_EQ(AcceleratorItem(13), std::nullopt);
}

// A button's tooltip is its menu item's name, without the access key and
// the dots that promise a dialog, and its key.
TEST(SystemMenu, ToolbarTooltipsNameTheCommandAndItsKey) {
  const std::pair<int, const char *> cases[] = {
      {198, "Help (F1)"},          {202, "Moon phases (F2)"},     {203, "Events (F3)"},
      {204, "On this day (F4)"},   {300, "Astro data (F5)"},      {205, "Save reports (F6)"},
      {301, "World time zones (F7)"}, {303, "Preferences (F8)"}, {206, "Position on Earth (F9)"},
      {302, "System info (F10)"},  {307, "Help mode (Shift+F1)"},
  };
  for (const auto &[command, text] : cases) EXPECT_EQ(ToolbarToolTip(command), text) << command;
  EXPECT_EQ(ToolbarToolTip(0), "");
  EXPECT_EQ(ToolbarToolTip(777), "");  // a menu item's number, not a command
}

TEST(SystemMenu, StatesStartEnabledAndUnchecked) {
  SystemMenuState state;
  EXPECT_TRUE(state.Enabled(202));
  EXPECT_FALSE(state.Checked(298));
  state.Enable(202, false);
  state.Check(298, true);
  EXPECT_FALSE(state.Enabled(202));
  EXPECT_TRUE(state.Enabled(203));
  EXPECT_TRUE(state.Checked(298));
}

TEST(RunProgram, TheFilterStringGivesThreeFilters) {
  EXPECT_EQ(ParseFileFilters("Programs|*.exe;*.pif;*.com;*.bat|All Files (*.*)|*.*|Text Files (*.txt)|*.txt|"),
            (std::vector<FileFilter>{{"Programs", {"*.exe", "*.pif", "*.com", "*.bat"}},
                                     {"All Files (*.*)", {"*.*"}},
                                     {"Text Files (*.txt)", {"*.txt"}}}));
  // No closing bar, an unpaired name, empty patterns.
  EXPECT_EQ(ParseFileFilters("A|*.a;;*.b|B"), (std::vector<FileFilter>{{"A", {"*.a", "*.b"}}}));
  EXPECT_TRUE(ParseFileFilters("").empty());
}

TEST(RunProgram, TextFilesGoToTheEditor) {
  for (const char *name : {"/home/u/NOTES.TXT", "/home/u/notes.txt", "a b.Txt"}) {
    EXPECT_EQ(RunTargetOf(name), RunTarget::TextEditor) << name;
  }
  for (const char *name : {"/usr/bin/xcalc", "/home/u/notes.txt.sh", "TXT", "/home/u/run.exe"}) {
    EXPECT_EQ(RunTargetOf(name), RunTarget::Program) << name;
  }
}

TEST(PlatformRequests, TheBoxSaysWhatDidNotHappenAndWhy) {
  EXPECT_EQ(PlatformActionTitle(PlatformAction::Restart), "Restart Windows");
  EXPECT_EQ(PlatformActionTitle(PlatformAction::ShutDown), "Shut Down Windows");
  EXPECT_EQ(PlatformActionTitle(PlatformAction::EndSession), "Exit Windows");
  EXPECT_EQ(PlatformRefusalText(PlatformAction::Restart, PlatformRefusal::Refused, ""),
            "The computer was not restarted: the desktop did not allow it.");
  EXPECT_EQ(PlatformRefusalText(PlatformAction::EndSession, PlatformRefusal::Unavailable, "No such name"),
            "The session was not ended: the desktop's login manager (systemd-logind) did not answer.\n\nNo such name");
}

// ---------------------------------------------------------------------------
// Window arrangement

struct ArrangeCase {
  const char *name;
  ArrangementRequest request;
  Arrangement expected;
};

TEST(ArrangeWindows, PlacesOnTheScreen) {
  const WindowBox main640{46, 44, 287, 261};
  const ArrangeCase cases[] = {
      {"both side windows, 640 x 480",
       {640, 480, 0, false, true, true},
       {46, 44, main640, WindowBox{46, 309, 287, 130}, WindowBox{337, 44, 260, 395}}},
      {"events only",
       {640, 480, 0, false, false, true},
       {46, 116, WindowBox{46, 116, 287, 261}, std::nullopt, WindowBox{337, 44, 260, 395}}},
      {"moon phases only",
       {640, 480, 0, false, true, false},
       {176, 44, WindowBox{176, 44, 287, 261}, WindowBox{176, 309, 287, 130}, std::nullopt}},
      {"none, a tall screen",
       {1024, 768, 8, false, false, false},
       {368, 260, WindowBox{368, 260, 287, 269}, std::nullopt, std::nullopt}},
      {"both, a tall screen",
       {1024, 768, 8, false, true, true},
       {238, 188, WindowBox{238, 188, 287, 269}, WindowBox{238, 461, 287, 138}, WindowBox{529, 188, 260, 411}}},
      // A minimised calendar window stays where the desktop keeps its icon.
      {"minimised, events only",
       {640, 480, 0, true, false, true},
       {-97, 44, std::nullopt, std::nullopt, WindowBox{194, 44, 260, 395}}},
      {"minimised, moon phases only",
       {640, 480, 0, true, true, false},
       {176, -83, std::nullopt, WindowBox{176, 182, 287, 130}, std::nullopt}},
      {"minimised, both",
       {640, 480, 0, true, true, true},
       {46, 44, std::nullopt, WindowBox{46, 309, 287, 130}, WindowBox{337, 44, 260, 395}}},
  };
  for (const ArrangeCase &c : cases) {
    const Arrangement a = PlanArrangement(c.request);
    EXPECT_EQ(a.originX, c.expected.originX) << c.name;
    EXPECT_EQ(a.originY, c.expected.originY) << c.name;
    EXPECT_EQ(a.main, c.expected.main) << c.name;
    EXPECT_EQ(a.moonPhases, c.expected.moonPhases) << c.name;
    EXPECT_EQ(a.events, c.expected.events) << c.name;
  }
}

}  // namespace
}  // namespace kal
