// The calendar window's commands on the offscreen platform: the function
// keys, help mode, the system menu's own commands and the side windows,
// with the platform's fakes for help, programs, the login manager, the
// file dialog and message boxes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/calendar_window.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "app/side_windows.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "fake_services.h"
#include "location/atomic_file.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/program_launcher.h"
#include "platform/scoped_service.h"
#include "platform/session_service.h"
#include "platform/sound.h"
#include "resources/help_pages.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using platform::DesktopTool;
using platform::SessionAction;
using platform::ShowState;
using Topics = std::vector<std::pair<std::string, int>>;

constexpr platform::Color kBlue{0, 0, 255};

int CountColour(const QImage &image, platform::Color colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (qRgb(colour.r, colour.g, colour.b) & 0xFFFFFF);
  return n;
}

ino_t Inode(const std::string &path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_ino;
}

class CommandsTest : public test::FakeServicesTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-commands-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    clock_.Set(platform::MakeMoment(1996, 2, 14, 10, 30));
    const platform::LocalDateTime now = clock_.Now();
    StartShell(Shell(), {3, 95}, {now.year, now.month, now.day, now.dayOfWeek}, home_);
    Shell().FirstRun = false;
  }
  void TearDown() override {
    window_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Shell() = ShellState();
    fs::remove_all(home_);
  }

  // The window with the program's own entries, except the dialogs of other
  // parts, which only record that they were asked for.
  TCalendarWindow &Window() {
    if (!window_) {
      window_ = std::make_unique<TCalendarWindow>(OrbitBuild::Hardware, 800, 600);
      EXPECT_TRUE(window_->SetUp(KALENDRION_BUILD_DIR));
      window_->SetStartupDialogs({});
      MainWindowEntries entries = MainWindowEntries::Program();
      auto record = [this](const char *name) { return [this, name](QWidget *) { calls_.push_back(name); }; };
      entries.astroData = record("astro data");
      entries.onThisDay = record("on this day");
      entries.reports = record("reports");
      entries.worldMap = record("world map");
      entries.preferences = record("preferences");
      entries.position = record("position");
      entries.systemInfo = record("system info");
      entries.about = record("about");
      entries.printerSetup = record("printer setup");
      window_->SetEntries(entries);
      CalendarPopups popups;
      popups.systemMenu = [this](QWidget *, const std::vector<SystemMenuItem> &items, const SystemMenuState &state,
                                 QPoint at) {
        menusShown_.push_back(at);
        lastMenuItems_ = items;
        lastMenuState_ = state;
        return menuChoice_;
      };
      window_->SetPopups(popups);
      window_->PaintPending();
    }
    return *window_;
  }

  // Every entry records; nothing opens.
  void RecordEveryEntry() {
    MainWindowEntries entries;
    auto record = [this](const char *name) { return [this, name](QWidget *) { calls_.push_back(name); }; };
    entries.helpIndex = record("help index");
    entries.moonPhaseWindow = record("moon phases");
    entries.eventsWindow = record("events");
    entries.onThisDay = record("on this day");
    entries.astroData = record("astro data");
    entries.reports = record("reports");
    entries.worldMap = record("world map");
    entries.preferences = record("preferences");
    entries.position = record("position");
    entries.systemInfo = record("system info");
    entries.arrange = record("arrange");
    entries.about = record("about");
    entries.printerSetup = record("printer setup");
    entries.launch = [this](QWidget *, const std::string &file, bool shift, bool control) {
      calls_.push_back("launch " + file + (shift ? " shift" : "") + (control ? " ctrl" : ""));
    };
    Window().SetEntries(entries);
  }

  void Key(int key, bool shift = false, bool control = false, bool alt = false) {
    Window().KeyDown({key, shift, control, alt, ""});
  }

  std::string home_;
  platform::FakeProgramLauncher launcher_;
  platform::ScopedService<platform::ProgramLauncher> launcherScope_{launcher_};
  platform::FakeSessionService session_;
  platform::ScopedService<platform::SessionService> sessionScope_{session_};
  platform::FakeFileDialogs files_;
  platform::ScopedService<platform::FileDialogs> filesScope_{files_};
  std::unique_ptr<TCalendarWindow> window_;
  std::vector<std::string> calls_;
  std::vector<QPoint> menusShown_;
  std::vector<SystemMenuItem> lastMenuItems_;
  SystemMenuState lastMenuState_;
  SystemMenuChoice menuChoice_;
};

// ---------------------------------------------------------------------------
// Keys

TEST_F(CommandsTest, EveryFunctionKeyReachesItsCommand) {
  RecordEveryEntry();
  const char *expected[] = {"help index", "moon phases", "events",      "on this day", "astro data",
                            "reports",    "world map",   "preferences", "position",    "system info"};
  for (int f = 1; f <= 10; ++f) {
    calls_.clear();
    // Through Qt's own key events, as the keyboard sends them.
    QTest::keyClick(&Window(), static_cast<Qt::Key>(Qt::Key_F1 + f - 1));
    EXPECT_EQ(calls_, std::vector<std::string>{expected[f - 1]}) << "F" << f;
  }
  calls_.clear();
  const bool onTop = Shell().settings.AlwaysOnTop;
  QTest::keyClick(&Window(), Qt::Key_F11);
  EXPECT_EQ(Shell().settings.AlwaysOnTop, !onTop);
  QTest::keyClick(&Window(), Qt::Key_F12);
  EXPECT_EQ(calls_, std::vector<std::string>{"arrange"});
  // With Shift, Ctrl or Alt held they are not the program's keys.
  calls_.clear();
  Key(Qt::Key_F5, false, true);
  Key(Qt::Key_F5, false, false, true);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(CommandsTest, F1ShowsTheHelpIndex) {
  Key(Qt::Key_F1);
  EXPECT_EQ(help_.topics, (Topics{{"KL_HELP.HLP", platform::FakeHelpSystem::kIndexTopic}}));
  EXPECT_FALSE(Shell().HelpMode);
}

TEST_F(CommandsTest, MenuKeysOpenTheSystemMenu) {
  Window();
  Key(Qt::Key_Menu);
  Key(Qt::Key_F10, true);
  Key(Qt::Key_Space, false, false, true);
  EXPECT_EQ(menusShown_.size(), 3u);
  // Other keys do not.
  Key(Qt::Key_Space);
  Key(Qt::Key_F10, false, true);
  EXPECT_EQ(menusShown_.size(), 3u);
  EXPECT_EQ(lastMenuItems_, SystemMenuItems(true));
  EXPECT_FALSE(lastMenuState_.Enabled(kItemPlatformRestore));
  EXPECT_TRUE(lastMenuState_.Enabled(kItemPlatformMinimise));
}

TEST_F(CommandsTest, RightClickOnTheToolbarsFreeAreaOpensTheMenu) {
  Window().show();
  TToolbar &toolbar = Window().Toolbar();
  // The gap after the help button, and a button itself.
  QTest::mouseClick(&toolbar, Qt::RightButton, {}, QPoint(31, 14));
  EXPECT_EQ(menusShown_.size(), 1u);
  EXPECT_EQ(menusShown_[0], toolbar.mapToGlobal(QPoint(31, 14)));
  QTest::mouseClick(&toolbar, Qt::RightButton, {}, QPoint(14, 14));
  EXPECT_EQ(menusShown_.size(), 1u);
}

TEST_F(CommandsTest, AChoiceOfTheMenuIsCarriedOut) {
  RecordEveryEntry();
  menuChoice_ = {kItemAstroData, false};
  Window().OpenSystemMenu({10, 10});
  EXPECT_EQ(calls_, std::vector<std::string>{"astro data"});
  // F1 on a highlighted item shows its topic instead.
  menuChoice_ = {kItemRunProgram, true};
  Window().OpenSystemMenu({10, 10});
  EXPECT_EQ(help_.topics, (Topics{{"KL_HELP.HLP", 65727}}));
  EXPECT_TRUE(files_.requests.empty());
  EXPECT_FALSE(Shell().HelpMode);
}

// ---------------------------------------------------------------------------
// Help mode

TEST_F(CommandsTest, HelpModeShowsTheTopicOfAnItemAndDoesNothingElse) {
  RecordEveryEntry();
  const auto settings = ReadWholeFile(SettingsPath(Shell()));
  struct Case {
    int item, topic;
  } cases[] = {{198, 1013}, {200, 1001}, {202, 1002}, {203, 1003}, {204, 1004}, {206, 1017},
               {208, 1015}, {298, 1012}, {299, 1006}, {300, 1005}, {301, 1007}, {302, 1008},
               {303, 1009}, {304, 1010}, {777, 1018}, {897, 65727}, {899, 65728}, {693, 65729}};
  for (const Case &c : cases) {
    Window().CommandEntry(kCommandHelpMode);
    ASSERT_TRUE(Shell().HelpMode);
    EXPECT_TRUE(Window().OnSystemCommand(c.item, {}));
    EXPECT_EQ(help_.topics.back(), (std::pair<std::string, int>{"KL_HELP.HLP", c.topic})) << c.item;
    EXPECT_FALSE(Shell().HelpMode);
    EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandHelpMode), true);
  }
  EXPECT_EQ(help_.topics.size(), std::size(cases));
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(launcher_.starts.empty());
  EXPECT_TRUE(session_.requests.empty());
  EXPECT_TRUE(files_.requests.empty());
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(ReadWholeFile(SettingsPath(Shell())), settings);
  // A toolbar command in help mode shows its topic too.
  Window().CommandEntry(kCommandHelpMode);
  Window().CommandEntry(kCommandPosition);
  EXPECT_EQ(help_.topics.back().second, 1009);
  EXPECT_TRUE(calls_.empty());
}

// ---------------------------------------------------------------------------
// Always on top

TEST_F(CommandsTest, AlwaysOnTopTwiceWritesTheFileTwiceAndLeavesItAsItWas) {
  const std::string path = SettingsPath(Shell());
  const auto before = ReadWholeFile(path);
  const ino_t first = Inode(path);
  Window().show();
  const QPoint where = Window().pos();
  ASSERT_FALSE(Shell().settings.AlwaysOnTop);

  Window().OnSystemCommand(kItemAlwaysOnTop, {});
  EXPECT_TRUE(Shell().settings.AlwaysOnTop);
  EXPECT_TRUE(Window().AlwaysOnTop());
  EXPECT_TRUE(Window().Menu().Checked(kItemAlwaysOnTop));
  const ino_t second = Inode(path);
  EXPECT_NE(second, first);  // written (atomically, a new file)
  EXPECT_EQ(ReadWholeFile(path), FormatSettingsFile(Shell().settings, Shell().SavedZoneText));

  Window().OnSystemCommand(kItemAlwaysOnTop, {});
  EXPECT_FALSE(Shell().settings.AlwaysOnTop);
  EXPECT_FALSE(Window().AlwaysOnTop());
  EXPECT_FALSE(Window().Menu().Checked(kItemAlwaysOnTop));
  EXPECT_NE(Inode(path), second);
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_EQ(Window().pos(), where);
}

TEST_F(CommandsTest, TheCheckMarkFollowsTheSettingAtStart) {
  Shell().settings.AlwaysOnTop = true;
  EXPECT_TRUE(Window().Menu().Checked(kItemAlwaysOnTop));
  EXPECT_TRUE(Window().AlwaysOnTop());
}

// ---------------------------------------------------------------------------
// Run Program

TEST_F(CommandsTest, RunProgramOpensTextFilesInTheEditorAndStartsProgramsDirectly) {
  Window();
  launcher_.installed = {DesktopTool::TextEditor};
  const std::string odd = home_ + "/my \"odd\" notes.txt";
  files_.answers.push_back({odd, 3});
  Window().OnSystemCommand(kItemRunProgram, {});
  ASSERT_EQ(files_.requests.size(), 1u);
  const platform::FileOpenRequest &request = files_.requests[0];
  EXPECT_EQ(request.title, "Run");
  ASSERT_EQ(request.filters.size(), 3u);
  EXPECT_EQ(request.filters[0].label, "Programs");
  EXPECT_EQ(request.filters[0].patterns, (std::vector<std::string>{"*.exe", "*.pif", "*.com", "*.bat"}));
  EXPECT_EQ(request.filters[2].label, "Text Files (*.txt)");
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.executablesFilter, 1);
  ASSERT_EQ(launcher_.starts.size(), 1u);
  EXPECT_TRUE(launcher_.starts[0].tool);
  EXPECT_EQ(launcher_.starts[0].which, DesktopTool::TextEditor);
  // The name with blanks and quotes is one argument.
  EXPECT_EQ(launcher_.starts[0].arguments, std::vector<std::string>{odd});

  // The filter chosen last is where the dialog starts next time.
  const std::string program = home_ + "/tools dir/run me";
  files_.answers.push_back({program, 2});
  Window().OnSystemCommand(kItemRunProgram, {});
  EXPECT_EQ(files_.requests[1].filterIndex, 3);
  ASSERT_EQ(launcher_.starts.size(), 2u);
  EXPECT_FALSE(launcher_.starts[1].tool);
  EXPECT_EQ(launcher_.starts[1].program, program);
  EXPECT_TRUE(launcher_.starts[1].arguments.empty());
  EXPECT_EQ(launcher_.starts[1].workingDir, home_ + "/tools dir");
  EXPECT_TRUE(boxes_.shown.empty());

  // Cancelled: nothing, but the filter is kept.
  Window().OnSystemCommand(kItemRunProgram, {});
  EXPECT_EQ(files_.requests[2].filterIndex, 2);
  EXPECT_EQ(launcher_.starts.size(), 2u);
}

TEST_F(CommandsTest, RunProgramSaysWhatCouldNotBeStarted) {
  Window();
  struct Case {
    std::string file;
    const char *text;
  } cases[] = {{"/home/u/README.TXT", "NOTEPAD.EXE not found!"}, {"/home/u/missing", "Program selected not found!"}};
  launcher_.refuse = true;  // and no editor installed
  for (const Case &c : cases) {
    boxes_.shown.clear();
    sounds_.beeps.clear();
    files_.answers.push_back({c.file, 1});
    Window().OnSystemCommand(kItemRunProgram, {});
    ASSERT_EQ(boxes_.shown.size(), 1u) << c.file;
    EXPECT_EQ(boxes_.shown[0].title, "File Error");
    EXPECT_EQ(boxes_.shown[0].text, c.text);
    EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
    EXPECT_EQ(sounds_.beeps, std::vector<platform::MessageIcon>{platform::MessageIcon::Stop});
  }
}

// ---------------------------------------------------------------------------
// Utilities

TEST_F(CommandsTest, UtilitiesStartTheDesktopsCounterparts) {
  Window();
  struct Case {
    int item;
    DesktopTool win95, win31;
  } cases[] = {
      {688, DesktopTool::Terminal, DesktopTool::Terminal},
      {689, DesktopTool::CdPlayer, DesktopTool::ClipboardViewer},
      {690, DesktopTool::Settings, DesktopTool::Settings},
      {691, DesktopTool::FileManager, DesktopTool::FileManager},
      {692, DesktopTool::MediaPlayer, DesktopTool::MenuEditor},
      {693, DesktopTool::VolumeControl, DesktopTool::PrintQueue},
      {694, DesktopTool::ConfigurationEditor, DesktopTool::ConfigurationEditor},
      {695, DesktopTool::CardGame, DesktopTool::Minesweeper},
      {696, DesktopTool::CardGame, DesktopTool::CardGame},
      {697, DesktopTool::Calculator, DesktopTool::Calculator},
      {698, DesktopTool::DiskUtility, DesktopTool::CharacterMap},
      {699, DesktopTool::TextEditor, DesktopTool::TextEditor},
      {700, DesktopTool::WordProcessor, DesktopTool::WordProcessor},  // "WordPad" starts WRITE.EXE
      {701, DesktopTool::PaintProgram, DesktopTool::PaintProgram},
  };
  for (bool win95 : {true, false}) {
    Shell().Win95Shell = win95;
    for (const Case &c : cases) {
      launcher_.starts.clear();
      launcher_.installed = {win95 ? c.win95 : c.win31};
      EXPECT_TRUE(Window().OnSystemCommand(c.item, {}));
      ASSERT_EQ(launcher_.starts.size(), 1u) << c.item;
      EXPECT_TRUE(launcher_.starts[0].tool);
      EXPECT_EQ(launcher_.starts[0].which, win95 ? c.win95 : c.win31) << c.item << " " << win95;
      EXPECT_EQ(launcher_.starts[0].show, ShowState::Normal);
    }
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(CommandsTest, ShiftStartsAUtilityMaximisedAndCtrlMinimised) {
  Window();
  launcher_.installed = {DesktopTool::Calculator};
  Window().OnSystemCommand(697, {true, false, false});
  Window().OnSystemCommand(697, {false, true, false});
  ASSERT_EQ(launcher_.starts.size(), 2u);
  EXPECT_EQ(launcher_.starts[0].show, ShowState::Maximised);
  EXPECT_EQ(launcher_.starts[1].show, ShowState::Minimised);
}

TEST_F(CommandsTest, AMissingUtilityIsReported) {
  Window().OnSystemCommand(697, {});
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "File Error");
  EXPECT_EQ(boxes_.shown[0].text, "Program selected not found!");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  EXPECT_EQ(sounds_.beeps.size(), 1u);
  // Without dialog sounds the box comes alone.
  Shell().settings.DialogSounds = false;
  Window().OnSystemCommand(697, {});
  EXPECT_EQ(sounds_.beeps.size(), 1u);
}

TEST_F(CommandsTest, TheDateLinesRightClickStartsTheSettings) {
  launcher_.installed = {DesktopTool::Settings};
  Window().RightButtonDown(100, 40, {false, true, false});
  ASSERT_EQ(launcher_.starts.size(), 1u);
  EXPECT_EQ(launcher_.starts[0].which, DesktopTool::Settings);
  EXPECT_EQ(launcher_.starts[0].show, ShowState::Minimised);
}

// ---------------------------------------------------------------------------
// Restart and shut down

TEST_F(CommandsTest, RestartAsksFirstAndShiftRestartsAtOnce) {
  Window().show();
  boxes_.answers.push_back(platform::MessageResult::No);
  Window().OnSystemCommand(kItemRestartPlatform, {});
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Restart Windows");
  EXPECT_EQ(boxes_.shown[0].text, "Are you sure? ");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Question);
  EXPECT_EQ(boxes_.shown[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(sounds_.beeps, std::vector<platform::MessageIcon>{platform::MessageIcon::Question});
  EXPECT_TRUE(session_.requests.empty());

  // Refused by the desktop: a box, and the program goes on.
  boxes_.answers.push_back(platform::MessageResult::Yes);
  session_.answers.push_back({platform::SessionAnswer::Outcome::Refused, "Access denied"});
  Window().OnSystemCommand(kItemRestartPlatform, {});
  EXPECT_EQ(session_.requests, std::vector<SessionAction>{SessionAction::Reboot});
  ASSERT_EQ(boxes_.shown.size(), 3u);
  EXPECT_EQ(boxes_.shown[2].title, "Restart Windows");
  EXPECT_EQ(boxes_.shown[2].text, "The computer was not restarted: the desktop did not allow it.\n\nAccess denied");
  EXPECT_TRUE(Window().isVisible());
  EXPECT_NE(Window().Library(), nullptr);

  // With Shift: no question; accepted, the program ends.
  Window().OnSystemCommand(kItemRestartPlatform, {true, false, false});
  EXPECT_EQ(boxes_.shown.size(), 3u);
  EXPECT_EQ(session_.requests.size(), 2u);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(Window().Library(), nullptr);
}

TEST_F(CommandsTest, ExitShutsDownOrEndsTheSessionWithoutAQuestion) {
  Window();
  session_.answers.push_back({platform::SessionAnswer::Outcome::Unavailable, ""});
  Window().OnSystemCommand(kItemExitPlatform, {});
  Shell().Win95Shell = false;
  session_.answers.push_back({platform::SessionAnswer::Outcome::Blocked, ""});
  Window().OnSystemCommand(kItemExitPlatform, {});
  EXPECT_EQ(session_.requests, (std::vector<SessionAction>{SessionAction::PowerOff, SessionAction::EndSession}));
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].title, "Shut Down Windows");
  EXPECT_EQ(boxes_.shown[0].text,
            "The computer was not switched off: the desktop's login manager (systemd-logind) did not answer.");
  EXPECT_EQ(boxes_.shown[1].title, "Exit Windows");
  EXPECT_EQ(boxes_.shown[1].text,
            "The session was not ended: another program is holding it off, or the computer is already on its way "
            "down.");
}

TEST(SessionErrors, NamesTellWhatHappened) {
  using Outcome = platform::SessionAnswer::Outcome;
  struct Case {
    const char *name;
    Outcome outcome;
  } cases[] = {
      {"org.freedesktop.DBus.Error.ServiceUnknown", Outcome::Unavailable},
      {"org.freedesktop.DBus.Error.NoReply", Outcome::Unavailable},
      {"org.freedesktop.DBus.Error.Disconnected", Outcome::Unavailable},
      {"org.freedesktop.DBus.Error.AccessDenied", Outcome::Refused},
      {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", Outcome::Refused},
      {"org.freedesktop.login1.OperationInProgress", Outcome::Blocked},
      {"org.freedesktop.login1.BlockedByInhibitorLock", Outcome::Blocked},
      {"org.freedesktop.login1.NoSuchSession", Outcome::Refused},
  };
  for (const Case &c : cases) EXPECT_EQ(platform::OutcomeOfError(c.name), c.outcome) << c.name;
}

// ---------------------------------------------------------------------------
// The side windows

TEST_F(CommandsTest, TheMoonPhaseWindowOpensOnceAndGivesBackItsButtonAndItem) {
  Key(Qt::Key_F2);
  TMoonPhaseWindow *moon = OpenMoonPhases();
  ASSERT_NE(moon, nullptr);
  EXPECT_TRUE(Shell().MoonPhaseWindowOpen);
  EXPECT_TRUE(moon->isVisible());
  EXPECT_EQ(moon->Title(), "Moon Phases: 1996 (+00.0)");
  EXPECT_EQ(moon->Shown().month, 2);
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), false);
  EXPECT_FALSE(Window().Menu().Enabled(kItemMoonPhases));
  EXPECT_TRUE(Window().Menu().Enabled(kItemEvents));
  // Again: the same window, nothing new.
  Window().CommandEntry(kCommandMoonPhases);
  EXPECT_EQ(OpenMoonPhases(), moon);
  // A paint keeps the states while it is open.
  Window().Invalidate();
  Window().PaintPending();
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), false);

  moon->close();
  EXPECT_FALSE(Shell().MoonPhaseWindowOpen);
  EXPECT_EQ(OpenMoonPhases(), nullptr);
  EXPECT_TRUE(Window().Menu().Enabled(kItemMoonPhases));
  Window().PaintPending();
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), true);
}

TEST_F(CommandsTest, TheEventsWindowOpensOnceAndNotInTheJulianCalendar) {
  Key(Qt::Key_F3);
  TEventsWindow *events = OpenEvents();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->Title(), "Events (England): 1996");
  EXPECT_EQ(events->Shown().entries.size(), 28u);
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandEvents), false);
  EXPECT_FALSE(Window().Menu().Enabled(kItemEvents));
  Key(Qt::Key_F3);
  EXPECT_EQ(OpenEvents(), events);

  // The Julian calendar closes it at the next paint and greys its item.
  Shell().settings.JulianCalendar = true;
  Window().Invalidate();
  Window().PaintPending();
  EXPECT_EQ(OpenEvents(), nullptr);
  EXPECT_FALSE(Shell().EventsWindowOpen);
  EXPECT_FALSE(Window().Menu().Enabled(kItemEvents));
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandEvents), false);
  Key(Qt::Key_F3);
  EXPECT_EQ(OpenEvents(), nullptr);

  Shell().settings.JulianCalendar = false;
  Window().Invalidate();
  Window().PaintPending();
  EXPECT_TRUE(Window().Menu().Enabled(kItemEvents));
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandEvents), true);
}

TEST_F(CommandsTest, OpeningASideWindowWhileMinimisedGreysTheOtherItem) {
  Window().show();
  Window().showMinimized();
  ASSERT_TRUE(Window().IsMinimised());
  Window().OnSystemCommand(kItemMoonPhases, {});
  EXPECT_FALSE(Window().Menu().Enabled(kItemEvents));
  OpenMoonPhases()->close();
  EXPECT_TRUE(Window().Menu().Enabled(kItemEvents));
  Window().OnSystemCommand(kItemEvents, {});
  EXPECT_FALSE(Window().Menu().Enabled(kItemMoonPhases));
  OpenEvents()->close();
  EXPECT_TRUE(Window().Menu().Enabled(kItemMoonPhases));
}

TEST_F(CommandsTest, SideWindowsRedrawWhenTheShownMonthChanges) {
  Key(Qt::Key_F2);
  Key(Qt::Key_F3);
  TEventsWindow *events = OpenEvents();
  TMoonPhaseWindow *moon = OpenMoonPhases();
  ASSERT_TRUE(events && moon);
  events->PaintPending();
  // This year's list marks the next events in blue.
  EXPECT_TRUE(events->Shown().next.has_value());
  EXPECT_GT(CountColour(events->ClientImage(), kBlue), 20);

  Window().YearScroll(ScrollCode::LineDown);
  EXPECT_EQ(events->Title(), "Events (England): 1997");
  EXPECT_FALSE(events->Shown().next.has_value());
  EXPECT_EQ(CountColour(events->ClientImage(), kBlue), 0);
  EXPECT_EQ(moon->Title(), "Moon Phases: 1997 (+00.0)");

  // A month step in the same year leaves the events alone.
  const QImage before = events->ClientImage();
  Window().MonthScroll(ScrollCode::LineDown);
  EXPECT_EQ(moon->Shown().month, 3);
  EXPECT_EQ(moon->Shown().phases.days, Window().MonthPhases().days);
  EXPECT_EQ(events->ClientImage(), before);
  // The month menu, and the right click back to today.
  Window().CommandEntry(kCommandFirstMonth + 5);
  EXPECT_EQ(moon->Shown().month, 6);
  Window().RightButtonDown(100, 120, {});
  EXPECT_EQ(events->Title(), "Events (England): 1996");
  EXPECT_EQ(moon->Shown().month, 2);
}

TEST_F(CommandsTest, APlaceOfAnotherCountryChangesTheEventsAtOnce) {
  Key(Qt::Key_F2);
  Key(Qt::Key_F3);
  Window().CommandEntry(kCommandFirstRecentPlace + 2);  // New York
  EXPECT_EQ(OpenEvents()->Title(), "Events (U.S.A): 1996");
  EXPECT_EQ(OpenMoonPhases()->Title(), "Moon Phases: 1996 (-05.0)");
}

TEST_F(CommandsTest, ArrangeWindowsOnASmallScreen) {
  TCalendarWindow &main = Window();
  main.show();
  Key(Qt::Key_F3);
  ArrangeWindowsOn(main, 640, 480);
  EXPECT_EQ(main.pos(), QPoint(46, 116));
  EXPECT_EQ(OpenEvents()->pos(), QPoint(337, 44));
  EXPECT_EQ(main.Placement().left, 46);
  EXPECT_EQ(main.Placement().top, 116);
  Key(Qt::Key_F2);
  ArrangeWindowsOn(main, 640, 480);
  EXPECT_EQ(main.pos(), QPoint(46, 44));
  EXPECT_EQ(OpenMoonPhases()->pos(), QPoint(46, 309));
  EXPECT_EQ(OpenEvents()->pos(), QPoint(337, 44));
  // Side windows of the old frame's outer size.
  EXPECT_EQ(OpenMoonPhases()->size() + QSize(2, 20), QSize(287, 130));
  EXPECT_EQ(OpenEvents()->size() + QSize(2, 20), QSize(260, 395));
}

TEST_F(CommandsTest, SideWindowsHandTheProgramsKeysOn) {
  OpenMoonPhaseWindow(&Window());
  OpenEventsWindow(&Window());
  RecordEveryEntry();
  QTest::keyClick(OpenMoonPhases(), Qt::Key_F5);
  QTest::keyClick(OpenEvents(), Qt::Key_F4);
  QTest::keyClick(OpenEvents(), Qt::Key_A);
  EXPECT_EQ(calls_, (std::vector<std::string>{"astro data", "on this day"}));
}

TEST_F(CommandsTest, SideWindowsMoveTheCalendarByItsKeys) {
  OpenMoonPhaseWindow(&Window());
  QTest::keyClick(OpenMoonPhases(), Qt::Key_Right);
  EXPECT_EQ(Window().Shown(), (ShownMonth{3, 1996}));
  EXPECT_EQ(OpenMoonPhases()->Shown().month, 3);
  QTest::keyClick(OpenMoonPhases(), Qt::Key_Down);
  EXPECT_EQ(OpenMoonPhases()->Title(), "Moon Phases: 1997 (+00.0)");
  QTest::keyClick(OpenMoonPhases(), Qt::Key_Home);
  EXPECT_EQ(Window().Shown(), (ShownMonth{2, 1996}));
}

TEST_F(CommandsTest, ClosingTheCalendarClosesItsSideWindows) {
  Window().show();
  Key(Qt::Key_F2);
  Key(Qt::Key_F3);
  Window().close();
  EXPECT_EQ(OpenEvents(), nullptr);
  EXPECT_EQ(OpenMoonPhases(), nullptr);
}

// ---------------------------------------------------------------------------
// Faults of the window mended here

TEST_F(CommandsTest, TodaysSunLineIsTheSameInTheJulianCalendar) {
  Window().Invalidate();
  Window().PaintPending();
  const std::string gregorian = Window().SunLineShown();
  window_.reset();
  Shell().settings.JulianCalendar = true;
  Window().Invalidate();
  Window().PaintPending();
  EXPECT_EQ(Window().SunLineShown(), gregorian);
}

TEST_F(CommandsTest, APickedRecentPlaceShowsAtOnce) {
  Window().show();
  QTest::qWait(20);
  const std::string london = Window().SunLineShown();
  Window().CommandEntry(kCommandFirstRecentPlace + 3);  // Tokyo
  QTest::qWait(20);  // the window repaints from the event loop
  EXPECT_NE(Window().SunLineShown(), london);
  EXPECT_EQ(Window().SunLineShown().rfind("[35°", 0), 0u) << Window().SunLineShown();
}

TEST_F(CommandsTest, TheWindowHasTheProgramsIcon) {
  const QList<QSize> sizes = Window().windowIcon().availableSizes();
  for (QSize size : {QSize(32, 32), QSize(64, 64), QSize(128, 128)}) EXPECT_TRUE(sizes.contains(size)) << size.width();
}

// ---------------------------------------------------------------------------
// Help pages

// Every help topic the program can open has its page: the system menu's,
// the toolbar's and the window's own, and every topic number written in a
// dialog's or window's source.
TEST(HelpTopics, EveryTopicTheCodeOpensHasAPage) {
  std::set<int> topics = {kHelpTopicWindow};
  std::function<void(const std::vector<SystemMenuItem> &)> gather = [&](const std::vector<SystemMenuItem> &items) {
    for (const SystemMenuItem &item : items) {
      if (auto topic = HelpTopicOfItem(item.id)) topics.insert(*topic);
      gather(item.items);
    }
  };
  gather(SystemMenuItems(true));
  gather(SystemMenuItems(false));
  for (int command = 0; command < 1000; ++command) {
    if (auto topic = HelpTopicOfCommand(command)) topics.insert(*topic);
  }
  const std::regex literal(R"((?:SetHelpTopic|ShowTopic)\([^)]*?\b(\d{4,5})\))");
  for (const char *dir : {"app", "calendar", "location", "views"}) {
    for (const auto &entry : fs::directory_iterator(fs::path(KALENDRION_SOURCE_DIR) / dir)) {
      if (entry.path().extension() != ".cpp") continue;
      std::ifstream in(entry.path());
      const std::string source((std::istreambuf_iterator<char>(in)), {});
      for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
        topics.insert(std::stoi((*it)[1]));
      }
    }
  }
  EXPECT_GE(topics.size(), 19u);
  for (int topic : topics) EXPECT_TRUE(HelpPage(HelpTopicFileName(topic))) << topic;
}

}  // namespace
}  // namespace kal
