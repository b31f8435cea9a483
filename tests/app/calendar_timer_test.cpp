// The calendar window's one-second timer on the offscreen platform, driven
// step by step with a fixed clock: the minute's redraw, the hourly chime,
// the low-resource warning and the minimised window's caption and icon.
//
// With KALENDRION_GRAB_DIR set, the moon icons are also written there as
// PNG files for looking at.
#include "app/calendar_timer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/calendar_window.h"
#include "app/main_window_layout.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "fake_services.h"
#include "location/atomic_file.h"
#include "resources/chime.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

constexpr QRgb kMarker = qRgb(255, 0, 255);

void Keep(const QImage &image, const std::string &name) {
  if (const char *dir = std::getenv("KALENDRION_GRAB_DIR")) image.save(QString::fromStdString(std::string(dir) + "/" + name));
}

class CalendarTimerTest : public test::FakeServicesTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-timer-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    StartAt(platform::MakeMoment(2027, 3, 15, 10, 58, 30));
  }
  void TearDown() override {
    window_.reset();
    Shell() = ShellState();
    fs::remove_all(home_);
  }

  void StartAt(const platform::LocalDateTime &moment) {
    clock_.Set(moment);
    StartShell(Shell(), {3, 95}, {moment.year, moment.month, moment.day, moment.dayOfWeek}, home_);
    Shell().FirstRun = false;
    Shell().settings.OnThisDayAtStartup = false;
  }

  TCalendarWindow &Window() {
    if (!window_) {
      window_ = std::make_unique<TCalendarWindow>(OrbitBuild::Hardware, 800, 600);
      EXPECT_TRUE(window_->SetUp(KALENDRION_BUILD_DIR));
      window_->SetStartupDialogs(StartupDialogs());
      window_->SetEntries(MainWindowEntries());
      window_->Timer().freeResources = [this] { return freeResources_; };
      window_->PaintPending();
    }
    return *window_;
  }

  // One timer step, a second after the last.
  void Tick() {
    clock_.Advance(1);
    Window().TimerTick(kSecondTimer);
  }
  void TickUntil(int hour, int minute, int second) {
    while (!(clock_.Now().hour == hour && clock_.Now().minute == minute && clock_.Now().second == second)) Tick();
  }

  // Marks the date line so that a redraw shows.
  void MarkDateLine() {
    Window().DrawNow([](platform::Canvas &canvas) {
      canvas.SetPixel(5, kDateLineBar.top + 5, {255, 0, 255});
    });
  }
  bool DateLineRedrawn() { return Window().ClientImage().pixel(5, kDateLineBar.top + 5) != kMarker; }

  void Minimise() {
    Window().show();
    Window().showMinimized();
    QTest::qWait(20);
    ASSERT_TRUE(Window().IsMinimised());
  }
  void Restore() {
    Window().showNormal();
    QTest::qWait(20);
  }

  std::string home_;
  std::optional<int> freeResources_ = 60;
  std::unique_ptr<TCalendarWindow> window_;
};

TEST_F(CalendarTimerTest, DateLineIsRedrawnOnceAMinute) {
  Window();
  Tick();  // the first step draws
  int redraws = 0;
  for (int i = 0; i < 150; ++i) {
    MarkDateLine();
    Tick();
    redraws += DateLineRedrawn();
  }
  // 10:58:31 .. 11:01:01: at 10:59:00, 11:00:00 and 11:01:00.
  EXPECT_EQ(redraws, 3);
  EXPECT_NE(Window().DateLineShown().find("11:01 am"), std::string::npos) << Window().DateLineShown();
}

TEST_F(CalendarTimerTest, ChimeSoundsOnceAtEachFullHour) {
  TickUntil(13, 0, 5);
  const std::string chime = home_ + "/CHIME.WAV";
  EXPECT_EQ(sounds_.played, (std::vector<std::string>{chime, chime, chime}));  // 11, 12 and 13 o'clock
  // Our own chime was put beside the settings, for the user to replace.
  const auto bytes = ReadWholeFile(chime);
  ASSERT_TRUE(bytes.has_value());
  const std::span<const unsigned char> builtIn = BuiltInChime();
  EXPECT_EQ(*bytes, std::string(builtIn.begin(), builtIn.end()));
  EXPECT_EQ(bytes->substr(0, 4), "RIFF");
  EXPECT_TRUE(sounds_.beeps.empty());
}

TEST_F(CalendarTimerTest, TheUsersOwnChimeIsPlayedAsItIs) {
  ASSERT_FALSE(ReplaceFileAtomically(home_ + "/CHIME.WAV", "mine"));
  TickUntil(11, 0, 1);
  EXPECT_EQ(sounds_.played.size(), 1u);
  EXPECT_EQ(ReadWholeFile(home_ + "/CHIME.WAV"), "mine");
}

TEST_F(CalendarTimerTest, NoChimeWithoutItsSettingsOrWhileAClickIsHeld) {
  Shell().settings.HourlyChime = false;
  TickUntil(11, 0, 1);
  Shell().settings.HourlyChime = true;
  Shell().settings.IconTime = false;
  TickUntil(12, 0, 1);
  Shell().settings.IconTime = true;
  TickUntil(12, 59, 59);
  // A day of the grid held down across the hour.
  Window().LeftButtonDown(25 + 32 * 2, 89 + 16 * 2 + 8, {});
  ASSERT_TRUE(Window().ClickActive());
  Tick();
  Tick();
  Window().LeftButtonUp();
  TickUntil(13, 0, 30);
  EXPECT_TRUE(sounds_.played.empty());
  EXPECT_TRUE(sounds_.beeps.empty());
  EXPECT_FALSE(fs::exists(home_ + "/CHIME.WAV"));
}

TEST_F(CalendarTimerTest, WithoutSoundOutputABeepAndWithAMuteOneNothing) {
  sounds_.output = platform::WaveOutput::None;
  TickUntil(11, 0, 1);
  EXPECT_EQ(sounds_.beeps, std::vector<platform::MessageIcon>{platform::MessageIcon::None});
  sounds_.output = platform::WaveOutput::Unreadable;
  TickUntil(12, 0, 1);
  EXPECT_EQ(sounds_.beeps.size(), 1u);
  EXPECT_TRUE(sounds_.played.empty());
}

TEST_F(CalendarTimerTest, LateOrDoubleTicksStrikeOnce) {
  TickUntil(11, 0, 0);
  Window().TimerTick(kSecondTimer);  // a second tick within the same second
  EXPECT_EQ(sounds_.played.size(), 1u);
  // The tick of 12:00:00 comes a second late.
  TickUntil(11, 59, 59);
  clock_.Advance(1);
  Tick();
  Tick();
  EXPECT_EQ(sounds_.played.size(), 2u);
}

TEST_F(CalendarTimerTest, LowResourcesWarnOncePerShortage) {
  Shell().settings.GdiAlert = true;
  freeResources_ = 19;
  Tick();
  Tick();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "GDI Resource Warning");
  EXPECT_EQ(boxes_.shown[0].text,
            "Windows is currently very low on resources! Please reduce the number of programs you are running.");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  EXPECT_TRUE(boxes_.shown[0].beep);  // DialogSounds is on
  freeResources_ = 25;
  Tick();
  freeResources_ = 19;
  Tick();
  EXPECT_EQ(boxes_.shown.size(), 1u);
  freeResources_ = 30;
  Tick();
  EXPECT_FALSE(Window().Timer().ResourceWarned());
  freeResources_ = 10;
  Tick();
  EXPECT_EQ(boxes_.shown.size(), 2u);
  // Unreadable figures and a switched-off alert warn of nothing.
  freeResources_ = std::nullopt;
  Tick();
  Shell().settings.GdiAlert = false;
  freeResources_ = 30;
  Tick();
  freeResources_ = 5;
  Tick();
  EXPECT_EQ(boxes_.shown.size(), 2u);
}

TEST_F(CalendarTimerTest, MoonPhaseButtonIsEnabledWhileItsWindowIsClosed) {
  Window().Toolbar().SetButtonEnabled(kCommandMoonPhases, false);
  Shell().MoonPhaseWindowOpen = true;
  Tick();
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), false);
  Shell().MoonPhaseWindowOpen = false;
  Tick();
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), true);
}

TEST_F(CalendarTimerTest, NewDayIsTakenAfterAHeldClickEnds) {
  StartAt(platform::MakeMoment(2027, 3, 15, 23, 59, 58));
  Window();
  Tick();
  Window().LeftButtonDown(25 + 32 * 2, 89 + 16 * 2 + 8, {});
  Tick();
  Tick();  // 00:00:00 on the 16th, the click still held
  EXPECT_EQ(Shell().Today.day, 15);
  Window().LeftButtonUp();
  Tick();
  EXPECT_EQ(Shell().Today, (CalendarDate{2027, 3, 16, 1}));
  Window().PaintPending();
  EXPECT_NE(Window().DateLineShown().find("16 Mar"), std::string::npos) << Window().DateLineShown();
}

TEST_F(CalendarTimerTest, MinimisedCaptionFollowsTheClock) {
  Shell().settings.IconSeconds = false;
  Minimise();
  EXPECT_EQ(Window().Title(), " Mon, 15 Mar, 10:58 am ");
  TickUntil(10, 58, 59);
  EXPECT_EQ(Window().Title(), " Mon, 15 Mar, 10:58 am ");
  Tick();
  EXPECT_EQ(Window().Title(), " Mon, 15 Mar, 10:59 am ");
  Shell().settings.IconSeconds = true;
  Tick();
  EXPECT_EQ(Window().Title(), " Mon, 15 Mar, 10:59:01 am ");
  Restore();
  EXPECT_EQ(Window().Title(), "Kalendrion");
}

TEST_F(CalendarTimerTest, MinimisedDateOnlyCaptionWaitsForTheNextDay) {
  StartAt(platform::MakeMoment(2027, 3, 15, 23, 58, 30));
  Shell().settings.IconTime = false;
  Minimise();
  EXPECT_EQ(Window().Title(), " Mon, 15 Mar  ");
  Window().SetTitle("changed");
  TickUntil(23, 59, 0);
  EXPECT_EQ(Window().Title(), "changed");
  // Asked for anew (the preferences changed), it is written at the next
  // step.
  Shell().CaptionForced = true;
  Tick();
  EXPECT_EQ(Window().Title(), " Mon, 15 Mar  ");
  EXPECT_FALSE(Shell().CaptionForced);
  Window().SetTitle("changed");
  TickUntil(23, 59, 59);
  EXPECT_EQ(Window().Title(), "changed");
  Tick();
  EXPECT_EQ(Window().Title(), " Tue, 16 Mar  ");
}

TEST_F(CalendarTimerTest, MinimisedWithoutDateOrTimeIsCalledKalendrion) {
  Shell().settings.IconTime = false;
  Shell().settings.IconDate = false;
  Window().SetTitle("something else");
  Minimise();
  EXPECT_EQ(Window().Title(), "Kalendrion");
}

TEST_F(CalendarTimerTest, MinimisedWindowShowsTheMoonAndGetsItsIconBack) {
  Shell().settings.IconMoonPhase = true;
  Minimise();
  const QImage icon = Window().windowIcon().pixmap(kMoonIconSize, kMoonIconSize).toImage().convertToFormat(
      QImage::Format_RGB32);
  Keep(icon.scaled(144, 144), "moon_icon_minimised.png");
  // 10:58 on 15 March 2027, a moon short of first quarter (47 % lit, 36 %
  // a day before): the left half grey and a narrow grey ellipse down the
  // middle.
  EXPECT_EQ(icon, DrawMoonIcon(MoonIconOf(47, 36)));
  Restore();
  // The program's icon in all its sizes, as the window had it before.
  for (int size : {32, 64, 128}) {
    EXPECT_EQ(Window().windowIcon().pixmap(size, size).toImage(), ProgramIcon().pixmap(size, size).toImage()) << size;
  }
  // Restored, the window draws its calendar again.
  EXPECT_EQ(Window().Grab().pixel(5, kDateLineBar.top + 5), qRgb(255, 255, 128));
}

// A HiDPI task bar asks for a larger icon: the moon comes drawn at two and
// three times the size too, with the same shading.
TEST_F(CalendarTimerTest, TheMoonIconComesLargerForHiDpiTaskBars) {
  Shell().settings.IconMoonPhase = true;
  Minimise();
  const QIcon icon = Window().windowIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{36, 36}, {72, 72}, {108, 108}}));
  auto greyShare = [](const QImage &image) {
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) grey += (image.pixel(x, y) & 0xFFFFFF) == 0x808080;
    return static_cast<double>(grey) / (image.width() * image.height());
  };
  const QImage small = icon.pixmap(36, 36).toImage().convertToFormat(QImage::Format_RGB32);
  for (int size : {72, 108}) {
    const QImage large = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(large.size(), QSize(size, size));
    EXPECT_NEAR(greyShare(large), greyShare(small), 0.03) << size;
  }
}

TEST_F(CalendarTimerTest, MoonIconWithoutTheMoonSettingKeepsTheProgramIcon) {
  Minimise();
  EXPECT_EQ(Window().windowIcon().isNull(), ProgramBitmap("icon_1").isNull());
}

TEST(MoonIconPicture, HalfLitAndCrescents) {
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
  const QImage half = DrawMoonIcon(MoonIconOf(50, 45));
  Keep(half.scaled(144, 144), "moon_icon_50.png");
  ASSERT_EQ(half.size(), QSize(kMoonIconSize, kMoonIconSize));
  EXPECT_EQ(half.pixel(0, 0), black);
  EXPECT_EQ(half.pixel(35, 35), black);
  EXPECT_EQ(half.pixel(10, 18), grey);   // waxing: the left half dark
  EXPECT_EQ(half.pixel(26, 18), white);
  for (int y = 4; y < 33; ++y) EXPECT_EQ(half.pixel(18, y), white) << y;  // the line down the middle

  const QImage waning = DrawMoonIcon(MoonIconOf(20, 25));
  Keep(waning.scaled(144, 144), "moon_icon_20_waning.png");
  EXPECT_EQ(waning.pixel(18, 18), grey);  // the grey ellipse over the middle
  EXPECT_EQ(waning.pixel(6, 18), white);  // the lit sliver on the left
  EXPECT_EQ(waning.pixel(30, 18), grey);

  const QImage full = DrawMoonIcon(MoonIconOf(99, 98));
  EXPECT_EQ(full.pixel(8, 18), white);
  EXPECT_EQ(full.pixel(28, 18), white);
  const QImage newMoon = DrawMoonIcon(MoonIconOf(1, 2));
  EXPECT_EQ(newMoon.pixel(8, 18), grey);
  EXPECT_EQ(newMoon.pixel(28, 18), grey);
}

}  // namespace
}  // namespace kal
