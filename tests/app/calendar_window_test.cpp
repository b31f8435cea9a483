/*
 * Follows the calendar window from construction to close: its size and place, set-up with the
 * library and the one-second timer, the start-up dialogs, the change of day and the storing of
 * settings. The tests share their state with the window through the global Shell(), which the
 * fixture starts anew over a temporary home folder. A dialog opens only once a size notification
 * arrives, so tests either call SizeChanged directly or show the window and let the event loop
 * run. Message boxes and help go to recording fakes, whose lists the tests then read.
 */
#include "app/calendar_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "location/atomic_file.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/scoped_service.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

// A fresh shell over a temporary home, with fake boxes and help.
class CalendarWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into its argument, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/kal-window-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    // Weekdays count from Monday as 0, so Sunday 1 December 1996 is 6.
    StartShell(Shell(), {3, 95}, {1996, 12, 1, 6}, home_);
  }
  void TearDown() override {
    Shell() = ShellState();
    fs::remove_all(home_);
  }

  // Dialogs that write their names into `calls`.
  StartupDialogs Recorders() {
    auto record = [this](const char *name) {
      // The inner function outlives this call, so it holds its own copy of the pointer, which
      // stays good because the names are string literals.
      return [this, name](QWidget *) { calls_.push_back(name); };
    };
    return {record("welcome"), record("position"), record("preferences"), record("onThisDay")};
  }

  std::string home_;
  std::vector<std::string> calls_;
  platform::FakeMessageBoxes boxes_;
  // Members are destroyed in reverse order, so each scope, declared after its fake, ends before
  // the fake does.
  platform::ScopedService<platform::MessageBoxes> boxesScope_{boxes_};
  platform::FakeHelpSystem help_;
  platform::ScopedService<platform::HelpSystem> helpScope_{help_};
};

TEST_F(CalendarWindowTest, SizeAndPlaceFollowTheScreen) {
  struct Case {
    int w, h;
    // The left edge is half of what a width of 287 leaves over, rounded down: (800 - 287) / 2 =
    // 256. The top is half of the screen height less 248 in all three rows, as in (768 - 248) / 2
    // = 260, so the 8 extra rows of the tall screen do not move it up.
    int height, extra, left, top;
  } cases[] = {{800, 600, 261, 0, 256, 176}, {1024, 768, 269, 8, 368, 260}, {640, 480, 261, 0, 176, 116}};
  for (const Case &c : cases) {
    TCalendarWindow window(OrbitBuild::Hardware, c.w, c.h);
    // The client area of a window of 287 x height: less a one-pixel border
    // and an 18-pixel caption.
    EXPECT_EQ(window.size(), QSize(285, c.height - 20)) << c.h;
    // Equal limits keep the window at one fixed size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.TallScreenExtra(), c.extra);
    EXPECT_EQ(window.Placement().left, c.left);
    EXPECT_EQ(window.Placement().top, c.top);
    EXPECT_EQ(window.pos(), QPoint(c.left, c.top));
  }
}

TEST_F(CalendarWindowTest, ClassTitleAndFrame) {
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  EXPECT_EQ(window.ClassName(), "Kalendrion");
  EXPECT_EQ(window.Title(), "Kalendrion");
  EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(CalendarWindowTest, SetUpStartsTheTimerAndBindsTheLibrary) {
  for (OrbitBuild build : {OrbitBuild::Hardware, OrbitBuild::Software}) {
    TCalendarWindow window(build, 800, 600);
    ASSERT_TRUE(window.SetUp(KALENDRION_BUILD_DIR));
    EXPECT_TRUE(window.TimerRunning(kSecondTimer));
    EXPECT_EQ(window.TimerInterval(kSecondTimer), 1000);
    ASSERT_NE(window.Library(), nullptr);
    EXPECT_EQ(window.Library()->build(), build);
    EXPECT_EQ(Shell().Library, window.Library());
    // 2451544.5 is the Julian day of midnight at the start of 1 January 2000; the half is there
    // because Julian days begin at noon.
    EXPECT_DOUBLE_EQ(Orbit(*window.Library()).GregToJul(1.0, 1, 2000), 2451544.5);
  }
  // These windows went out of scope without close(), so destruction alone must also clear the
  // shared pointer.
  EXPECT_EQ(Shell().Library, nullptr);
}

TEST_F(CalendarWindowTest, SetUpFailsWithoutTheLibrary) {
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  // The home folder holds no library. SetUp reports that by its result alone, with no timer
  // started and no box shown.
  EXPECT_FALSE(window.SetUp(home_));
  EXPECT_FALSE(window.TimerRunning(kSecondTimer));
  EXPECT_EQ(Shell().Library, nullptr);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(CalendarWindowTest, AlwaysOnTopIsApplied) {
  Shell().settings.AlwaysOnTop = true;
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  ASSERT_TRUE(window.SetUp(KALENDRION_BUILD_DIR));
  EXPECT_TRUE(window.AlwaysOnTop());
}

TEST_F(CalendarWindowTest, FirstRunOpensWelcomePositionAndPreferencesForAnOwnPlace) {
  ASSERT_TRUE(Shell().FirstRun);
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  StartupDialogs dialogs = Recorders();
  dialogs.position = [this](QWidget *) {
    calls_.push_back("position");
    Shell().settings.PositionContinent = 10;
    // A city of -1 marks a place of the user's own. It is set while the position dialog runs, so
    // the window must look at the settings after that dialog returns to know that the preferences
    // come next.
    Shell().settings.PositionCity = -1;
  };
  window.SetStartupDialogs(dialogs);
  window.SizeChanged(platform::SizeKind::Restored);
  // The second notification must open nothing more, not even the "on this day" dialog.
  window.SizeChanged(platform::SizeKind::Restored);
  EXPECT_EQ(calls_, (std::vector<std::string>{"welcome", "position", "preferences"}));
  EXPECT_FALSE(Shell().FirstRun);
}

TEST_F(CalendarWindowTest, FirstRunWithADatabasePlaceSkipsPreferences) {
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  // The recording position dialog leaves the settings alone, so the place is still one from the
  // database.
  window.SetStartupDialogs(Recorders());
  window.show();
  QTest::qWait(20);  // the first size notification comes from the event loop
  EXPECT_EQ(calls_, (std::vector<std::string>{"welcome", "position"}));
}

TEST_F(CalendarWindowTest, OnThisDayOpensOncePerRunAndNotWhileMinimised) {
  Shell().FirstRun = false;
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  window.SetStartupDialogs(Recorders());
  // A minimised notification opens nothing and does not use up the one opening of the run either.
  window.SizeChanged(platform::SizeKind::Minimised);
  EXPECT_TRUE(calls_.empty());
  window.SizeChanged(platform::SizeKind::Restored);
  window.SizeChanged(platform::SizeKind::Restored);
  EXPECT_EQ(calls_, std::vector<std::string>{"onThisDay"});
}

TEST_F(CalendarWindowTest, OnThisDayStaysShutWhenNotAskedFor) {
  Shell().FirstRun = false;
  Shell().settings.OnThisDayAtStartup = false;
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  window.SetStartupDialogs(Recorders());
  window.SizeChanged(platform::SizeKind::Restored);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(CalendarWindowTest, CloseFreesTheLibraryAndLeavesTheSettingsFileAsItWas) {
  std::string path = SettingsPath(Shell());
  // A hand-edited file that the program would write differently.
  std::string file = "-\r\n0\r\n5\r\n.\r\n5\r\n1 yes\r\n 1\r\n";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
  // The fixture has already started the shell, so it is started again to read the file just
  // written.
  StartShell(Shell(), {3, 95}, {1996, 12, 1, 6}, home_);
  Shell().settings.IconMoonPhase = true;
  {
    TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
    window.SetStartupDialogs(Recorders());
    ASSERT_TRUE(window.SetUp(KALENDRION_BUILD_DIR));
    window.show();
    // Stands in for a caption left over from the minimised state, which closing has to replace
    // with the program's name.
    window.SetTitle("12:00");
    QTest::qWait(20);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(window.Library(), nullptr);
    EXPECT_EQ(Shell().Library, nullptr);
    EXPECT_FALSE(window.TimerRunning(kSecondTimer));
    EXPECT_EQ(window.Title(), "Kalendrion");
  }
  // The change was never stored, so closing drops it from memory as well as keeping it out of the
  // file.
  EXPECT_FALSE(Shell().settings.IconMoonPhase);
  EXPECT_TRUE(Shell().Closing);
  EXPECT_EQ(help_.closed, std::vector<std::string>{"KL_HELP.HLP"});
  EXPECT_EQ(ReadWholeFile(path), file);
}

TEST_F(CalendarWindowTest, TimerTakesANewDayFromTheClock) {
  platform::FixedClock clock(platform::MakeMoment(1996, 12, 1, 23, 59, 59));
  platform::ScopedService<platform::Clock> clockScope(clock);
  TCalendarWindow window(OrbitBuild::Hardware, 800, 600);
  window.TimerTick(kSecondTimer);
  EXPECT_EQ(Shell().Today, (CalendarDate{1996, 12, 1, 6}));
  clock.Advance(1);
  window.TimerTick(kSecondTimer);
  // The weekday wraps from Sunday, 6, to Monday, 0.
  EXPECT_EQ(Shell().Today, (CalendarDate{1996, 12, 2, 0}));
}

TEST_F(CalendarWindowTest, StoreSettingsWritesOnlyAChange) {
  std::string path = SettingsPath(Shell());
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  EXPECT_TRUE(StoreSettings(nullptr));  // nothing changed: the file stays
  struct stat same {};
  stat(path.c_str(), &same);
  // Replacing a file by renaming another over it changes the inode number, even when the contents
  // are equal.
  EXPECT_EQ(same.st_ino, before.st_ino);

  Shell().settings.WeekStartsSunday = true;
  EXPECT_TRUE(StoreSettings(nullptr));
  EXPECT_EQ(ReadWholeFile(path), FormatSettingsFile(Shell().settings, Shell().SavedZoneText));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(CalendarWindowTest, UnwritableSettingsFileGivesAFileErrorBox) {
  std::string path = SettingsPath(Shell());
  fs::remove(path);
  fs::create_directory(path);  // a folder in the way cannot be replaced
  platform::FakeSounds sounds;
  platform::ScopedService<platform::Sounds> soundsScope(sounds);
  // Without a change StoreSettings would return true before it ever met the folder.
  Shell().settings.AlwaysOnTop = true;
  EXPECT_FALSE(StoreSettings(nullptr));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "File Error");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(sounds.beeps.size(), 1u);  // DialogSounds is on
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(CalendarWindowTest, LibraryFaultShowsTheRuntimeErrorBox) {
  ReportLibraryFault(200, "Runtime error 200 at 0000:0000.");
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Runtime error 200 at 0000:0000.");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  EXPECT_TRUE(boxes_.shown[0].systemModal);
}

TEST_F(CalendarWindowTest, GrabShowsTheClientArea) {
  TCalendarWindow window(OrbitBuild::Hardware, 1024, 768);
  window.show();
  QImage shot = window.grab().toImage();
  // The tall screen's height of 269 less 20 for border and caption gives 249.
  EXPECT_EQ(shot.size(), QSize(285, 249));
  if (const char *dir = std::getenv("KALENDRION_SAVE_GRABS")) {
    shot.save(QString::fromUtf8(dir) + "/calendar_window.png");
  }
}

}  // namespace
}  // namespace kal
