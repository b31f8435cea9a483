// The calendar window on the offscreen platform: its pixels in a few months
// that show real faults, and its clicks, scroll steps and strip texts.
//
// With KALENDRION_GRAB_DIR set, every grabbed window is also written there
// as a PNG file for looking at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/calendar_window.h"
#include "app/main_window_layout.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "fake_services.h"
#include "location/city_database.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using platform::Color;

constexpr Color kLightYellow{255, 255, 128};
constexpr Color kBlue{0, 0, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGrey{128, 128, 128};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kFace{192, 192, 192};

Color At(const QImage &image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)), static_cast<std::uint8_t>(qBlue(p))};
}

// Pixels of `colour` in the box from (left, top) to (right, bottom), both
// outside.
int Count(const QImage &image, int left, int top, int right, int bottom, Color colour) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += At(image, x, y) == colour;
  return n;
}

struct Recorder {
  std::vector<std::string> calls;
  std::vector<CivilDay> days;
  std::vector<std::string> twoDateTexts;
  std::vector<std::vector<MenuEntry>> menus;
  int menuAnswer = 0;
  bool twoDateAnswer = true;
};

class MainWindowTest : public test::FakeServicesTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-mainwin-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    SetToday(1996, 2, 14, 10, 30);
  }
  void TearDown() override {
    window_.reset();
    Shell() = ShellState();
    fs::remove_all(home_);
  }

  // Today and the shell started on that day, with the first-run file.
  void SetToday(int year, int month, int day, int hour = 10, int minute = 30) {
    clock_.Set(platform::MakeMoment(year, month, day, hour, minute));
    const platform::LocalDateTime now = clock_.Now();
    StartShell(Shell(), {3, 95}, {now.year, now.month, now.day, now.dayOfWeek}, home_);
    Shell().FirstRun = false;
  }

  TCalendarWindow &Window() {
    if (!window_) {
      window_ = std::make_unique<TCalendarWindow>(OrbitBuild::Hardware, 800, 600);
      EXPECT_TRUE(window_->SetUp(KALENDRION_BUILD_DIR));
      StartupDialogs none;
      window_->SetStartupDialogs(none);
      MainWindowEntries entries;
      auto plain = [this](const char *name) { return [this, name](QWidget *) { rec_.calls.push_back(name); }; };
      auto dated = [this](const char *name) {
        return [this, name](QWidget *, const CivilDay &day) {
          rec_.calls.push_back(name);
          rec_.days.push_back(day);
        };
      };
      entries.astroData = plain("astroData");
      entries.astroDataFor = dated("astroDataFor");
      entries.statisticsFor = dated("statisticsFor");
      entries.onThisDay = plain("onThisDay");
      entries.onThisDayFor = dated("onThisDayFor");
      entries.moonData = plain("moonData");
      entries.position = plain("position");
      entries.preferences = plain("preferences");
      entries.about = plain("about");
      entries.launch = [this](QWidget *, const std::string &file, bool shift, bool control) {
        rec_.calls.push_back("launch " + file + (shift ? " shift" : "") + (control ? " ctrl" : ""));
      };
      entries.arrange = plain("arrange");
      entries.helpIndex = plain("helpIndex");
      entries.moonPhaseWindow = plain("moonPhaseWindow");
      entries.eventsWindow = plain("eventsWindow");
      entries.reports = plain("reports");
      entries.worldMap = plain("worldMap");
      entries.systemInfo = plain("systemInfo");
      window_->SetEntries(entries);
      CalendarPopups popups;
      popups.menu = [this](QWidget *, const std::vector<MenuEntry> &items, QPoint) {
        rec_.menus.push_back(items);
        return rec_.menuAnswer;
      };
      popups.twoDate = [this](QWidget *, const std::string &text) {
        rec_.twoDateTexts.push_back(text);
        return rec_.twoDateAnswer;
      };
      window_->SetPopups(popups);
    }
    return *window_;
  }

  // The window as it stands, grabbed.
  QImage Snapshot(const std::string &name) {
    QImage image = Window().Grab();
    if (const char *dir = std::getenv("KALENDRION_GRAB_DIR")) {
      image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
    }
    return image;
  }

  // The window painted afresh for the shown month, grabbed.
  QImage Grab(const std::string &name) {
    Window().Invalidate();
    return Snapshot(name);
  }

  void Show(int month, int year) {
    Window();
    Shell().DisplayedMonth = month;
    Shell().DisplayedYear = year;
  }

  // Grid cell (row, column) of the shown month.
  GridCell Cell(int row, int column) {
    GridRequest request;
    request.month = Shell().DisplayedMonth;
    request.year = Shell().DisplayedYear;
    request.start = Shell().settings.WeekStartsSunday ? WeekStart::Sunday : WeekStart::Monday;
    request.mode = Shell().settings.JulianCalendar ? CalendarMode::Julian : CalendarMode::Gregorian;
    request.reform = ReformJumpFor(Shell().settings.JulianCalendar, Shell().settings.DstCountry, request.month,
                                   request.year);
    return LayoutMonthGrid(request).At(row, column);
  }

  // A click in the middle of a cell.
  void ClickCell(int row, int column, ClickKeys keys = {}) {
    Window().LeftButtonDown(25 + 32 * (column - 1), 89 + 16 * (row - 1) + 8, keys);
  }

  // What a cell's number looks like: `text` drawn in `colour` on white at
  // the cell's place in the grid font.
  QImage ExpectedNumber(const GridCell &cell, Color colour) {
    QImage image = platform::MakeBitmap(287, 269);
    platform::Canvas canvas(image);
    canvas.SelectFont(CalendarGridFont());
    canvas.SetBkMode(platform::BackgroundMode::Transparent);
    canvas.SetTextColor(colour);
    canvas.TextOut(cell.textX, cell.y, cell.text);
    return image;
  }

  // The number's pixels are all there in its colour, and no other number
  // colour shows in the cell (moon-phase marks of the neighbouring gap and
  // the header band may).
  bool NumberDrawn(const QImage &grab, const GridCell &cell, Color colour) {
    const QImage expected = ExpectedNumber(cell, colour);
    for (int y = cell.y; y < cell.y + kCellHeight + 2; ++y) {
      for (int x = cell.x; x < cell.x + 20; ++x) {
        const Color want = At(expected, x, y), got = At(grab, x, y);
        if (want != kWhite && got != want) return false;
        if (want == kWhite && (got == kBlack || got == kRed || got == kGrey || got == kBlue)) return false;
      }
    }
    return true;
  }

  std::string home_;
  std::unique_ptr<TCalendarWindow> window_;
  Recorder rec_;
};

// ---------------------------------------------------------------------------
// Look

TEST_F(MainWindowTest, TodaysBoxStandsAboutTodaysNumber) {
  QImage image = Grab("february-1996");
  // Wednesday 14 February 1996: row 3, column 3; its cell is at (89, 119).
  const LayoutRect box = TodayBoxRect(89, 119);
  EXPECT_EQ(At(image, box.left, box.top + 5), kBlack);
  EXPECT_EQ(At(image, box.right - 1, box.top + 5), kBlack);
  EXPECT_EQ(At(image, box.left + 5, box.top), kBlack);
  EXPECT_EQ(At(image, box.left + 5, box.bottom - 1), kBlack);
  EXPECT_EQ(At(image, box.left + 1, box.top + 1), kLightYellow);
  EXPECT_GT(Count(image, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, kBlue), 20);
  EXPECT_EQ(Count(image, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, kBlack), 0);
  // No other cell has a box or a blue number.
  EXPECT_EQ(Count(image, 0, 87, 236, 186, kLightYellow),
            Count(image, box.left, box.top, box.right, box.bottom, kLightYellow));
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 2), kBlack));
}

TEST_F(MainWindowTest, WeekendsRedAndNeighbouringMonthsGrey) {
  QImage image = Grab("february-1996-colours");
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 6), kRed));    // Saturday 17th
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 7), kRed));    // Sunday 18th
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 5), kBlack));  // Friday 16th
  EXPECT_TRUE(NumberDrawn(image, Cell(1, 1), kGrey));   // Monday 29 January
  EXPECT_TRUE(NumberDrawn(image, Cell(5, 7), kGrey));   // Sunday 3 March
  EXPECT_FALSE(NumberDrawn(image, Cell(1, 1), kBlack));
}

TEST_F(MainWindowTest, SundayFirstMovesTheWeekendAndTheHeader) {
  Window();
  Shell().settings.WeekStartsSunday = true;
  QImage image = Grab("february-1996-sunday-first");
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 1), kRed));  // Sunday 11th
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 2), kBlack));
  EXPECT_TRUE(NumberDrawn(image, Cell(3, 7), kRed));  // Saturday 17th
  // No week numbers with Sunday first.
  EXPECT_EQ(Count(image, 236, 87, 268, 186, kBlue), 0);
}

TEST_F(MainWindowTest, WeekNumbersStandAfterTheRows) {
  QImage image = Grab("february-1996-weeks");
  // Rows 1-4 end with a day of February: "5".."8" at 217 + 26 = 243; row 5
  // ends in March: "9" at 242; row 6 "10" at 238.
  for (int row = 1; row <= 4; ++row) {
    const int y = 87 + 16 * (row - 1) + 2;
    EXPECT_GT(Count(image, 243, y, 252, y + 12, kBlue), 3) << row;
    EXPECT_EQ(Count(image, 236, y, 243, y + 12, kBlue), 0) << row;
  }
  EXPECT_GT(Count(image, 242, 153, 250, 165, kBlue), 3);
  EXPECT_EQ(Count(image, 236, 153, 242, 165, kBlue), 0);
  EXPECT_GT(Count(image, 238, 169, 252, 181, kBlue), 6);
}

TEST_F(MainWindowTest, LeapYearUnderline) {
  auto underline = [](const QImage &image) { return Count(image, 198, 69, 234, 70, kBlack); };
  Show(2, 1996);
  EXPECT_EQ(underline(Grab("february-1996-leap")), 36);
  Show(2, 1900);
  EXPECT_LT(underline(Grab("february-1900")), 20);
  Shell().settings.JulianCalendar = true;
  Show(2, 1700);  // a leap year of the Julian calendar, not of the Gregorian
  EXPECT_EQ(underline(Grab("february-1700-julian")), 36);
  Shell().settings.JulianCalendar = false;
  Show(2, 1800);
  EXPECT_LT(underline(Grab("february-1800")), 20);
}

TEST_F(MainWindowTest, TheReformRowOfAugust1752) {
  Window();
  Shell().settings.JulianCalendar = true;
  Show(8, 1752);
  QImage image = Grab("august-1752-julian");
  const int days[] = {31, 1, 2, 14, 15, 16, 17};
  for (int column = 1; column <= 7; ++column) {
    GridCell cell = Cell(6, column);
    EXPECT_EQ(cell.day, days[column - 1]);
    EXPECT_TRUE(NumberDrawn(image, cell, column == 1 ? kBlack : kGrey)) << column;
  }
}

TEST_F(MainWindowTest, TheDaylightSavingClockShowsInSummer) {
  auto clockDrawn = [](const QImage &image) { return Count(image, 252, 51, 268, 67, kBlack) > 10; };
  EXPECT_FALSE(clockDrawn(Grab("winter-no-clock")));
  window_.reset();
  SetToday(1996, 7, 14);
  EXPECT_TRUE(clockDrawn(Grab("summer-clock")));
}

TEST_F(MainWindowTest, StripsOfToday) {
  Shell().settings.AstroWatch = false;
  Grab("strips-today");
  EXPECT_EQ(Window().DateLineShown(), "Wed, 14 Feb, 1996, 10:30 am, Week: 7, Day: 45-321");
  EXPECT_EQ(Window().SunLineShown().rfind("[51°30'N] Sunrise: 7:", 0), 0u) << Window().SunLineShown();
  EXPECT_NE(Window().SunLineShown().find(" pm [000°10'W]"), std::string::npos) << Window().SunLineShown();
  EXPECT_FALSE(Window().BottomBarShown().empty());
}

TEST_F(MainWindowTest, TwentyFourHourClockAndAstroWatch) {
  Window();
  Shell().settings.Clock24 = true;
  Grab("strips-24-hour");
  EXPECT_EQ(Window().DateLineShown(), "Wed, 14 Feb, 1996, 10:30, Week: 7, Day: 45-321");
  EXPECT_EQ(Window().BottomBarShown().rfind("SAz: ", 0), 0u) << Window().BottomBarShown();
  EXPECT_NE(Window().BottomBarShown().find("; MAz: "), std::string::npos);
}

TEST_F(MainWindowTest, PolarPlaceHasNoSunrise) {
  // Longyearbyen-like own place far north, in the polar night.
  std::ofstream(home_ + "/KALENDRN.ZON", std::ios::binary)
      << "Polar Station\r\n78\r\n13\r\nNE\r\n15\r\n38\r\n6\r\n+01.0\r\n";
  Shell().settings.PositionContinent = 10;
  Shell().settings.PositionCity = -1;
  Shell().settings.UserCity = true;
  Shell().settings.DstCountry = 6;
  Grab("polar-winter");
  EXPECT_EQ(Window().SunLineShown(), "[78°13'N] Sun constantly below the horizon! [015°38'E]");
}

TEST_F(MainWindowTest, MissingLocationFileIsFatal) {
  Shell().settings.PositionContinent = 10;
  Shell().settings.PositionCity = -1;
  TCalendarWindow &w = Window();
  w.show();
  w.Invalidate();
  w.PaintPending();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Fatal Error");
  EXPECT_EQ(boxes_.shown[0].text, "File: KALENDRN.ZON missing! Please re-install Kalendrion");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  EXPECT_TRUE(boxes_.shown[0].beep);
  QTest::qWait(20);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, FirstPaintKeepsTheDstCountryOfTheSettings) {
  Shell().settings.DstCountry = 6;  // London's own code is 0
  Grab("dst-country-kept");
  EXPECT_EQ(Shell().settings.DstCountry, 6);
  EXPECT_EQ(Shell().Place.DstCountry, 6);
  EXPECT_EQ(Shell().Place.LatitudeText, "[51°30'N]");
  EXPECT_EQ(Shell().SavedZoneText, "+00.0");
}

// ---------------------------------------------------------------------------
// Toolbar

TEST_F(MainWindowTest, ToolbarButtonsAndHeight) {
  TToolbar &bar = Window().Toolbar();
  EXPECT_EQ(bar.Status(), 0);
  EXPECT_EQ(bar.ButtonLefts(), (std::vector<int>{2, 34, 58, 82, 106, 130, 162, 186, 210, 234, 258}));
  EXPECT_EQ(bar.height(), 32);
  EXPECT_EQ(bar.geometry().topLeft(), QPoint(-1, -1));
  auto rect = bar.ButtonRect(kCommandAstroData);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->left, 106);
  EXPECT_EQ(bar.ButtonRect(kCommandReports)->left, 130);
  EXPECT_EQ(rect->Width(), 24);
  EXPECT_EQ(rect->Height(), 24);
}

TEST_F(MainWindowTest, ToolbarSendsOnlyWhenReleasedInside) {
  TToolbar &bar = Window().Toolbar();
  const QPoint astro(1 + 106 + 12, 1 + 2 + 12);  // widget pixels: the border comes first
  QTest::mousePress(&bar, Qt::LeftButton, {}, astro);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, astro + QPoint(40, 0));
  QApplication::processEvents();
  EXPECT_TRUE(rec_.calls.empty());
  QTest::mousePress(&bar, Qt::LeftButton, {}, astro);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, astro);
  EXPECT_TRUE(rec_.calls.empty());  // posted, not sent at once
  QApplication::processEvents();
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"astroData"});
}

TEST_F(MainWindowTest, ToolbarLooksPressedWhileHeld) {
  TToolbar &bar = Window().Toolbar();
  const QPoint help(1 + 2 + 12, 1 + 2 + 12);
  QImage raised = bar.Picture();
  QTest::mousePress(&bar, Qt::LeftButton, {}, help);
  QImage pressed = bar.Picture();
  // Raised: white inner left edge; pressed: grey, and the glyph one pixel on.
  EXPECT_EQ(At(raised, 1 + 3, 1 + 10), kWhite);
  EXPECT_EQ(At(pressed, 1 + 3, 1 + 10), kGrey);
  EXPECT_EQ(At(raised, 1 + 24, 1 + 10), kGrey);
  EXPECT_NE(At(pressed, 1 + 24, 1 + 10), kGrey);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, help);
  QApplication::processEvents();
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"helpIndex"});
}

TEST_F(MainWindowTest, DisablingRepaintsOnlyOnChangeAndGreysTheGlyph) {
  TToolbar &bar = Window().Toolbar();
  const QImage before = bar.Picture();
  const int start = bar.Invalidations();
  bar.SetButtonEnabled(kCommandSystemInfo, false);
  EXPECT_EQ(bar.Invalidations(), start + 1);
  bar.SetButtonEnabled(kCommandSystemInfo, false);
  EXPECT_EQ(bar.Invalidations(), start + 1);
  const QImage after = bar.Picture();
  // Inside the glyph every other pixel now shows the face.
  const platform::Rect r = *bar.ButtonRect(kCommandSystemInfo);
  int changed = 0, face = 0;
  for (int y = r.top + 2; y < r.top + 22; ++y) {
    for (int x = r.left + 2; x < r.left + 22; ++x) {
      if (At(before, x + 1, y + 1) != At(after, x + 1, y + 1)) ++changed;
      if ((x + y) % 2 != (r.left + r.top) % 2 && At(after, x + 1, y + 1) == kFace) ++face;
    }
  }
  EXPECT_GT(changed, 50);
  EXPECT_GT(face, 150);
  // A disabled button neither looks pressed nor sends.
  const QPoint info(1 + r.left + 12, 1 + r.top + 12);
  QTest::mousePress(&bar, Qt::LeftButton, {}, info);
  EXPECT_EQ(bar.Picture(), after);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, info);
  QApplication::processEvents();
  EXPECT_TRUE(rec_.calls.empty());
}

TEST_F(MainWindowTest, MoonPhaseButtonGreyedWhileItsWindowIsOpen) {
  Shell().MoonPhaseWindowOpen = true;
  Grab("moon-window-open");
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), false);
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandEvents), true);
  Shell().MoonPhaseWindowOpen = false;
  Shell().settings.JulianCalendar = true;
  Grab("julian-events-greyed");
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandMoonPhases), true);
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandEvents), false);
}

// Resting the pointer on a button shows its command and key; between the
// buttons nothing shows.
TEST_F(MainWindowTest, ToolbarButtonsShowTheirTooltips) {
  TToolbar &bar = Window().Toolbar();
  bar.show();
  auto hover = [&bar](QPoint at) {
    QHelpEvent event(QEvent::ToolTip, at, bar.mapToGlobal(at));
    QApplication::sendEvent(&bar, &event);
  };
  const platform::Rect moon = *bar.ButtonRect(kCommandMoonPhases);
  hover(QPoint(1 + moon.left + 12, 1 + moon.top + 12));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text().toStdString(), "Moon phases (F2)");
  const platform::Rect help = *bar.ButtonRect(kCommandHelpMode);
  hover(QPoint(1 + help.left + 3, 1 + help.top + 20));
  EXPECT_EQ(QToolTip::text().toStdString(), "Help mode (Shift+F1)");
  hover(QPoint(1 + 28, 1 + 12));  // the gap after the first button
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
  for (int command : {kCommandHelpIndex, kCommandEvents, kCommandOnThisDay, kCommandAstroData, kCommandReports,
                      kCommandWorldMap, kCommandPreferences, kCommandPosition, kCommandSystemInfo}) {
    EXPECT_EQ(bar.ToolTip(command), ToolbarToolTip(command)) << command;
  }
}

TEST_F(MainWindowTest, ToolbarResourceFormat) {
  const unsigned char bytes[] = {2, 0, 0xF4, 0x01, 0xC6, 0x00, 0, 0, 8, 0};
  EXPECT_EQ(ParseToolBarData(bytes), (std::vector<ToolSpec>{{500, 198}, {0, 8}}));
  EXPECT_EQ(ParseToolBarData(std::span(bytes, 8)), std::nullopt);
  QWidget parent;
  TToolbar missing(&parent, "ToolBarData_9", ToolbarOrientation::Horizontal, {});
  EXPECT_EQ(missing.Status(), kToolbarCreationError);
  EXPECT_TRUE(missing.ButtonLefts().empty());
}

// ---------------------------------------------------------------------------
// Clicks

TEST_F(MainWindowTest, ClickOnADayShowsItsStripsUntilRelease) {
  Grab("before-click");
  const std::string today = Window().DateLineShown();
  ClickCell(4, 1);  // Monday 19 February 1996
  EXPECT_TRUE(Window().ClickActive());
  EXPECT_EQ(Window().DateLineShown(), "Mon, 19 Feb, 1996, Week: 8, Day: 50-316 (5)");
  EXPECT_EQ(Window().SunLineShown().rfind("Sr: 7:", 0), 0u) << Window().SunLineShown();
  EXPECT_NE(Window().SunLineShown().find(" - Aquarius"), std::string::npos) << Window().SunLineShown();
  // The bracket about the cell: x0 = 11, y0 = 16 * 4 + 73 = 137.
  QImage held = Snapshot("click-held");
  EXPECT_EQ(At(held, 23 + 10, 137), kBlack);
  Window().LeftButtonUp();
  EXPECT_FALSE(Window().ClickActive());
  EXPECT_EQ(Window().DateLineShown(), today);
  QImage after = Window().Grab();
  EXPECT_EQ(At(after, 23 + 10, 137), kWhite);
}

TEST_F(MainWindowTest, ClickedGreyDayOfJanuaryIsInDecember) {
  Show(1, 1997);
  Grab("january-1997");
  ClickCell(1, 1);
  EXPECT_EQ(Window().DateLineShown().rfind("Mon, 30 Dec, 1996, Week: 1, Day: 365-1 (", 0), 0u)
      << Window().DateLineShown();
  Window().LeftButtonUp();
}

TEST_F(MainWindowTest, ClickWithCtrlAndShiftShowsTheMoon) {
  Grab("moon-click");
  ClickCell(3, 4, {true, true, false});
  Snapshot("moon-click-held");
  const std::string line = Window().SunLineShown();
  EXPECT_TRUE(line.rfind("Moonrise: ", 0) == 0 || line.rfind("Moonset: ", 0) == 0) << line;
  Window().LeftButtonUp();
}

TEST_F(MainWindowTest, ModifierClicksOpenTheirEntriesAndEndTheClick) {
  Grab("modifier-clicks");
  ClickCell(3, 4, {false, true, false});
  ClickCell(3, 4, {true, false, false});
  ClickCell(3, 4, {false, false, true});
  EXPECT_EQ(rec_.calls, (std::vector<std::string>{"astroDataFor", "onThisDayFor", "statisticsFor"}));
  for (const CivilDay &day : rec_.days) EXPECT_EQ(day, (CivilDay{15, 2, 1996}));
  EXPECT_FALSE(Window().ClickActive());
  Window().LeftButtonDown(100, 230, {});
  EXPECT_EQ(rec_.calls.back(), "moonData");
  EXPECT_FALSE(Window().ClickActive());
}

TEST_F(MainWindowTest, AltAndCtrlOnADayStartsATwoDateSelection) {
  Show(9, 1995);
  Grab("september-1995");
  ClickCell(4, 6, {false, true, true});  // Saturday 23 September 1995
  ASSERT_EQ(rec_.twoDateTexts.size(), 1u);
  EXPECT_EQ(rec_.twoDateTexts[0], "Saturday, 23 September, 1995");
  EXPECT_TRUE(Shell().TwoDateSelection);
  EXPECT_EQ(Shell().TwoDateStart, (CalendarDate{1995, 9, 23, 5}));
  EXPECT_EQ(sounds_.beeps, std::vector<platform::MessageIcon>{platform::MessageIcon::Exclamation});
  EXPECT_FALSE(Window().ClickActive());
  rec_.twoDateAnswer = false;
  Shell().settings.DayMonthOrder = false;
  ClickCell(4, 7, {false, true, true});
  EXPECT_EQ(rec_.twoDateTexts[1], "Sunday, September 24, 1995");
  EXPECT_FALSE(Shell().TwoDateSelection);
}

// Where the window manager takes Alt+click, the middle button stands in
// for the left one with Alt: alone it measures the statistics, with Ctrl
// it starts a two-date selection, on the date line it shows Easter.
TEST_F(MainWindowTest, MiddleButtonClicksAsAltClick) {
  Show(9, 1995);
  Grab("middle-button");
  auto middle = [this](int x, int y, bool control) {
    platform::MouseInput input;
    input.button = platform::MouseButton::Middle;
    input.x = x;
    input.y = y;
    input.control = control;
    Window().MouseDown(input);
    return input;
  };
  middle(25 + 32 * 5, 89 + 16 * 3 + 8, true);  // Saturday 23 September 1995
  ASSERT_EQ(rec_.twoDateTexts.size(), 1u);
  EXPECT_EQ(rec_.twoDateTexts[0], "Saturday, 23 September, 1995");
  EXPECT_TRUE(Shell().TwoDateSelection);
  middle(25 + 32 * 6, 89 + 16 * 3 + 8, false);
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"statisticsFor"});
  EXPECT_EQ(rec_.days.back(), (CivilDay{24, 9, 1995}));
  EXPECT_FALSE(Window().ClickActive());

  const platform::MouseInput press = middle(100, 40, false);
  EXPECT_EQ(Window().BottomBarShown().rfind("Easter Sunday: ", 0), 0u) << Window().BottomBarShown();
  EXPECT_TRUE(Window().ClickActive());
  Window().MouseUp(press);
  EXPECT_FALSE(Window().ClickActive());
}

TEST_F(MainWindowTest, DateLineClickShowsPhasesOrEasterWhileHeld) {
  Shell().settings.AstroWatch = false;
  Grab("date-line");
  const std::string eventLine = Window().BottomBarShown();
  Window().LeftButtonDown(100, 40, {});
  Snapshot("date-line-held");
  EXPECT_EQ(Window().BottomBarShown().rfind("Next Phase - ", 0), 0u) << Window().BottomBarShown();
  Window().LeftButtonUp();
  EXPECT_EQ(Window().BottomBarShown(), eventLine);
  Window().LeftButtonDown(100, 40, {false, false, true});
  EXPECT_EQ(Window().BottomBarShown(), "Easter Sunday: 7  April  1996");
  Window().LeftButtonUp();
  Window().LeftButtonDown(100, 40, {true, false, false});
  EXPECT_EQ(Window().BottomBarShown().rfind("Next Full Moon: ", 0), 0u) << Window().BottomBarShown();
  Window().LeftButtonUp();
  Window().LeftButtonDown(100, 40, {false, true, false});
  EXPECT_EQ(Window().BottomBarShown().rfind("Next New Moon: ", 0), 0u) << Window().BottomBarShown();
  Window().LeftButtonUp();
}

TEST_F(MainWindowTest, EasterLineMovesOnOnEasterSunday) {
  window_.reset();
  SetToday(1996, 4, 7);
  Grab("easter-day");
  Window().LeftButtonDown(100, 40, {false, false, true});
  EXPECT_EQ(Window().BottomBarShown(), "Easter Sunday: 30  March  1997");
  Window().LeftButtonUp();
}

TEST_F(MainWindowTest, LeavingTheAreaEndsTheClick) {
  Grab("leave");
  const std::string today = Window().DateLineShown();
  ClickCell(2, 2);
  Window().MouseMove({platform::MouseButton::Left, 120, 150});
  EXPECT_TRUE(Window().ClickActive());
  Window().MouseMove({platform::MouseButton::Left, 120, 190});
  EXPECT_FALSE(Window().ClickActive());
  EXPECT_EQ(Window().DateLineShown(), today);
}

TEST_F(MainWindowTest, MonthNameOpensTheMonthMenu) {
  Grab("month-menu");
  rec_.menuAnswer = 3011;
  Window().LeftButtonDown(40, 60, {});
  ASSERT_EQ(rec_.menus.size(), 1u);
  ASSERT_EQ(rec_.menus[0].size(), 12u);
  EXPECT_EQ(rec_.menus[0][1].text, "February*");
  EXPECT_EQ(rec_.menus[0][1].command, 3002);
  EXPECT_EQ(rec_.menus[0][0].text, "January");
  EXPECT_EQ(Window().Shown(), (ShownMonth{11, 1996}));
  EXPECT_EQ(Window().MonthBar().value(), 11);
  EXPECT_FALSE(Window().ClickActive());
  // A click on the year does nothing.
  Window().LeftButtonDown(210, 60, {});
  EXPECT_FALSE(Window().ClickActive());
  EXPECT_EQ(rec_.menus.size(), 1u);
}

TEST_F(MainWindowTest, MonthMenuRefusesMonthsAfterTheJulianReform) {
  Window();
  Shell().settings.JulianCalendar = true;
  Show(5, 1752);
  EXPECT_TRUE(Window().CommandEntry(3009));
  EXPECT_EQ(Window().Shown(), (ShownMonth{5, 1752}));
  Window().CommandEntry(3008);
  EXPECT_EQ(Window().Shown(), (ShownMonth{8, 1752}));
}

TEST_F(MainWindowTest, RecentPlacesShowTheirClocks) {
  window_.reset();
  SetToday(1996, 2, 14, 20, 45);
  Grab("recent-places");
  Window().LeftButtonDown(100, 195, {});
  ASSERT_EQ(rec_.menus.size(), 1u);
  const auto &menu = rec_.menus[0];
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_EQ(menu[0].command, 2000);
  EXPECT_EQ(menu[0].text, "(20:45)  " + LoadCity(2, 135)[kPlaceName] + "*");
  EXPECT_EQ(menu[1].text, "(21:45)  " + LoadCity(9, 108)[kPlaceName] + " ");
  EXPECT_EQ(menu[2].text, "(15:45)  " + LoadCity(1, 83)[kPlaceName] + " ");
  EXPECT_EQ(menu[3].text, "(05:45)  " + LoadCity(6, 38)[kPlaceName] + " [+1]");
  // Canberra keeps summer time in February.
  EXPECT_EQ(menu[4].text, "(07:45)  " + LoadCity(4, 5)[kPlaceName] + " [+1]");
}

TEST_F(MainWindowTest, UsingARecentPlaceLoadsItAndSaves) {
  Grab("use-recent-place");
  Window().CommandEntry(2001);  // Paris: Europe
  EXPECT_EQ(Shell().settings.PositionContinent, 9);
  EXPECT_EQ(Shell().settings.PositionCity, 108);
  EXPECT_EQ(Shell().settings.DstCountry, 6);
  EXPECT_EQ(Shell().ZoneOffset, 1);
  EXPECT_EQ(Window().YearBar().minimum(), 1583);
  std::ifstream file(SettingsPath(Shell()), std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(content.substr(0, 15), "+\r\n0\r\n1\r\n.\r\n0\r\n");
}

// Phoenix keeps standard time: taken from the list it gets no summer time,
// and a place that keeps summer time gets it back.
TEST_F(MainWindowTest, ARecentPlaceThatKeepsStandardTimeGetsNoSummerTime) {
  Grab("recent-place-standard-time");
  Shell().settings.RecentPlaces[5] = {1, 91};
  Window().CommandEntry(2005);
  EXPECT_EQ(Shell().settings.PositionCity, 91);
  EXPECT_TRUE(Shell().settings.DstSuppressed);
  Window().CommandEntry(2002);  // New York
  EXPECT_FALSE(Shell().settings.DstSuppressed);
}

// ---------------------------------------------------------------------------
// Right clicks, keys

TEST_F(MainWindowTest, RightClicks) {
  Grab("right-clicks");
  const bool astroWatch = Shell().settings.AstroWatch;
  Window().RightButtonDown(100, 230, {});
  EXPECT_EQ(Shell().settings.AstroWatch, !astroWatch);
  Window().RightButtonDown(100, 80, {});
  EXPECT_TRUE(Shell().settings.WeekStartsSunday);
  std::ifstream file(SettingsPath(Shell()), std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(content.find("\r\n1\r\n2\r\n135\r\n"), std::string::npos);  // lines 32-34
  Window().RightButtonDown(100, 195, {});
  Window().RightButtonDown(100, 40, {true, false, false});
  Window().RightButtonDown(100, 120, {});
  EXPECT_EQ(rec_.calls, (std::vector<std::string>{"position", "launch CONTROL.EXE shift", "preferences"}));
}

TEST_F(MainWindowTest, RightClickJumpsBackToToday) {
  Show(1, 1971);
  Grab("january-1971");
  Window().RightButtonDown(100, 120, {});
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"about"});
  Window().MonthScroll(ScrollCode::LineDown);
  Window().RightButtonDown(100, 120, {});
  EXPECT_EQ(Window().Shown(), (ShownMonth{2, 1996}));
  EXPECT_EQ(Window().YearBar().value(), 1996);
  Shell().settings.JulianCalendar = true;
  Show(3, 1700);
  Window().RightButtonDown(100, 120, {});
  EXPECT_EQ(Window().Shown(), (ShownMonth{3, 1700}));
}

TEST_F(MainWindowTest, HelpModeFromShiftF1AndEsc) {
  Grab("help-mode");
  Window().KeyDown({Qt::Key_F1, true, false, false, ""});
  EXPECT_TRUE(Shell().HelpMode);
  EXPECT_EQ(Window().cursor().shape(), Qt::WhatsThisCursor);
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandHelpMode), false);
  Window().KeyDown({Qt::Key_Escape, false, false, false, ""});
  EXPECT_FALSE(Shell().HelpMode);
  EXPECT_EQ(Window().Toolbar().ButtonEnabled(kCommandHelpMode), true);
  // From the toolbar; the next click shows the window's topic instead.
  Window().CommandEntry(kCommandHelpMode);
  ClickCell(2, 2);
  EXPECT_FALSE(Window().ClickActive());
  EXPECT_EQ(help_.topics, (std::vector<std::pair<std::string, int>>{{"KL_HELP.HLP", 1011}}));
  EXPECT_FALSE(Shell().HelpMode);
  // A command in help mode shows its topic.
  Window().CommandEntry(kCommandHelpMode);
  Window().CommandEntry(kCommandAstroData);
  EXPECT_EQ(help_.topics.back().second, 1018);
  EXPECT_TRUE(rec_.calls.empty());
  // F1 alone shows the help index.
  Window().KeyDown({Qt::Key_F1, false, false, false, ""});
  EXPECT_FALSE(Shell().HelpMode);
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"helpIndex"});
}

TEST_F(MainWindowTest, DoubleClicks) {
  Grab("double-clicks");
  Window().MouseDoubleClick({platform::MouseButton::Left, 100, 120});
  Window().MouseDoubleClick({platform::MouseButton::Right, 100, 120});
  EXPECT_EQ(rec_.calls, (std::vector<std::string>{"arrange", "preferences"}));
}

// ---------------------------------------------------------------------------
// Scroll bars

TEST_F(MainWindowTest, ScrollBarsAtTheirPlacesAndRanges) {
  TCalendarWindow &w = Window();
  EXPECT_EQ(w.YearBar().geometry(), QRect(-1, 206, 287, 15));
  EXPECT_EQ(w.MonthBar().geometry(), QRect(271, 50, 15, 136));
  EXPECT_EQ(w.YearBar().minimum(), 1753);
  EXPECT_EQ(w.YearBar().maximum(), 2153);
  EXPECT_EQ(w.MonthBar().minimum(), 1);
  EXPECT_EQ(w.MonthBar().maximum(), 12);
  EXPECT_EQ(w.YearBar().value(), 1996);
  EXPECT_EQ(w.MonthBar().value(), 2);
}

TEST_F(MainWindowTest, ScrollBarsOfTheOlderShell) {
  Shell().Win95Shell = false;
  TCalendarWindow &w = Window();
  EXPECT_EQ(w.YearBar().geometry(), QRect(-1, 205, 287, 17));
  EXPECT_EQ(w.MonthBar().geometry(), QRect(269, 49, 17, 138));
}

TEST_F(MainWindowTest, ScrollStepsRedrawTheGrid) {
  TCalendarWindow &w = Window();
  Grab("scroll-before");
  w.YearBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.Shown(), (ShownMonth{2, 1997}));
  EXPECT_EQ(w.YearBar().value(), 1997);
  w.YearBar().triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(w.Shown(), (ShownMonth{2, 1992}));
  w.MonthBar().triggerAction(QAbstractSlider::SliderSingleStepSub);
  w.MonthBar().triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(w.Shown(), (ShownMonth{12, 1991}));
  EXPECT_EQ(w.MonthBar().value(), 12);
  EXPECT_EQ(w.YearBar().value(), 1991);
  // The grid is drawn at once, without a repaint: 1 December 1991 was a
  // Sunday, so its number stands in the last column of the first row.
  QImage image = w.ClientImage();
  GridCell first = Cell(1, 7);
  EXPECT_EQ(first.day, 1);
  EXPECT_TRUE(NumberDrawn(image, first, kRed));
}

TEST_F(MainWindowTest, JulianCalendarStopsAtTheReform) {
  Shell().settings.JulianCalendar = true;
  TCalendarWindow &w = Window();
  EXPECT_EQ(w.YearBar().maximum(), 1752);
  EXPECT_EQ(w.Shown(), (ShownMonth{2, 1752}));
  w.YearBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.Shown(), (ShownMonth{2, 1752}));
  w.CommandEntry(3008);
  w.MonthBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.Shown(), (ShownMonth{8, 1752}));
  EXPECT_EQ(w.MonthBar().value(), 8);
  w.MonthBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(w.MonthBar().value(), 8);
}

// ---------------------------------------------------------------------------
// On a HiDPI screen: the window drawn at device pixel ratios above 1

// The client area as the window paints it at `ratio`.
QImage PaintedAt(TCalendarWindow &window, double ratio) {
  window.PaintPending();
  QImage image = platform::MakeBitmap(window.width(), window.height(), kWhite, ratio);
  platform::Canvas canvas(image);
  window.Paint(canvas);
  return image;
}

// Pixels of the device rectangle that are neither white nor black: the
// blends that make a glyph's edge soft.
int Blends(const QImage &image, const QRect &r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const Color c = At(image, x, y);
      n += c != kWhite && c != kBlack;
    }
  return n;
}

QRect InkOf(const QImage &image, const QRect &r) {
  QRect ink;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (At(image, x, y) == kBlack) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The month name at ratio 2 has crisp glyph edges, where the ratio-1
// picture enlarged has soft ones, and it is twice as large.
TEST_F(MainWindowTest, AtRatioTwoTheMonthNameIsDrawnSharp) {
  Show(12, 2026);
  const QImage plain = PaintedAt(Window(), 1);
  EXPECT_EQ(plain, Window().ClientImage());
  const QImage sharp = PaintedAt(Window(), 2);
  ASSERT_EQ(sharp.size(), plain.size() * 2);
  const QImage enlarged = plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QRect name(kMonthNamePos.x, kMonthNamePos.y, 110, 19);
  const QRect doubled(name.topLeft() * 2, name.size() * 2);
  if (const char *dir = std::getenv("KALENDRION_GRAB_DIR")) {
    sharp.copy(doubled).save(QString(dir) + "/month-name-ratio-2.png");
    enlarged.copy(doubled).save(QString(dir) + "/month-name-enlarged.png");
  }
  EXPECT_EQ(Blends(sharp, doubled), 0);
  EXPECT_GT(Blends(enlarged, doubled), 200);
  const QRect small = InkOf(plain, name), large = InkOf(sharp, doubled);
  EXPECT_NEAR(large.height(), 2 * small.height(), 3);
  EXPECT_NEAR(large.width(), 2 * small.width(), 8);
  EXPECT_NEAR(large.top(), 2 * small.top(), 3);
  EXPECT_NEAR(large.left(), 2 * small.left(), 3);
}

// The toolbar at ratio 2 shows the glyphs drawn for it, pixel for pixel,
// and greys a disabled one in a checker of device pixels.
TEST_F(MainWindowTest, AtRatioTwoTheToolbarShowsTheGlyphsDrawnForIt) {
  TToolbar &bar = Window().Toolbar();
  const platform::Rect help = *bar.ButtonRect(kCommandHelpIndex);
  const QImage glyph = ProgramBitmap(500, 2).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(glyph.size(), QSize(40, 40));
  const QImage picture = bar.Picture(2);
  EXPECT_EQ(picture.size(), bar.size() * 2);
  const QPoint at = 2 * QPoint(1 + help.left + 2, 1 + help.top + 2);
  EXPECT_EQ(picture.copy(QRect(at, glyph.size())), glyph.copy());
  bar.SetButtonEnabled(kCommandHelpIndex, false);
  const QImage greyed = bar.Picture(2);
  int face = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) face += At(greyed, at.x() + x, at.y() + y) == kFace && At(glyph, x, y) != kFace;
  EXPECT_GT(face, 300);
  EXPECT_EQ(At(greyed, at.x() + 20, at.y() + 20) == kFace, At(greyed, at.x() + 21, at.y() + 20) != kFace);
}

// At every ratio the fills and frames of the grid and the strips lie where
// ratio 1 puts them, scaled: a pixel of a fill colour at ratio 1 covers its
// whole block of device pixels in that colour, unless a glyph drawn finer
// crosses it; and nothing is blended.
TEST_F(MainWindowTest, AtEveryRatioTheGridLiesWhereRatioOnePutsIt) {
  const Color fills[] = {kLightYellow, kFace, Color{0, 255, 128}};
  const Color inks[] = {kBlack, kRed, kGrey, kBlue, Color{0, 128, 128}};
  auto isIn = [](Color c, const auto &list) { return std::find(std::begin(list), std::end(list), c) != std::end(list); };
  const QImage plain = PaintedAt(Window(), 1);
  for (double ratio : {1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    const QImage image = PaintedAt(Window(), ratio);
    int kept = 0, lost = 0, blocks = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        const Color fill = At(plain, x, y);
        if (!isIn(fill, fills)) continue;
        for (int dy = platform::ToDevice(y, ratio); dy < platform::ToDevice(y + 1, ratio); ++dy)
          for (int dx = platform::ToDevice(x, ratio); dx < platform::ToDevice(x + 1, ratio); ++dx) {
            const Color got = At(image, dx, dy);
            ++blocks;
            if (got == fill) ++kept;
            else if (!isIn(got, inks)) ++lost;
          }
      }
    }
    EXPECT_EQ(lost, 0);
    EXPECT_GT(kept, 0.9 * blocks);
    // Today's box: its frame on the scaled edges, one scaled pixel wide.
    const LayoutRect box = TodayBoxRect(89, 119);
    const int left = platform::ToDevice(box.left, ratio), top = platform::ToDevice(box.top, ratio);
    const int middle = platform::ToDevice(box.top + 8, ratio);
    for (int dx = left; dx < platform::ToDevice(box.left + 1, ratio); ++dx) EXPECT_EQ(At(image, dx, middle), kBlack);
    EXPECT_EQ(At(image, left - 1, middle), kWhite);
    EXPECT_EQ(At(image, platform::ToDevice(box.left + 1, ratio), top + platform::ToDevice(2, ratio)), kLightYellow);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
    for (const QRgb c : colours) {
      const Color colour{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                         static_cast<std::uint8_t>(qBlue(c))};
      EXPECT_TRUE(isIn(colour, fills) || isIn(colour, inks) || colour == kWhite) << std::hex << c;
    }
  }
}

// ---------------------------------------------------------------------------
// Keys and wheel: the scroll bars' steps from the keyboard and the wheel

TEST_F(MainWindowTest, ArrowKeysStepMonthsAndYearsAsTheScrollBarsDo) {
  auto key = [this](int code) { Window().KeyDown({code, false, false, false, ""}); };
  struct Case {
    const char *what;
    ShownMonth from;
    int key;
    ShownMonth to;
  } cases[] = {
      {"next month", {5, 2026}, Qt::Key_Right, {6, 2026}},
      {"December into January", {12, 2026}, Qt::Key_Right, {1, 2027}},
      {"January back into December", {1, 2027}, Qt::Key_Left, {12, 2026}},
      {"a year back", {3, 2000}, Qt::Key_Up, {3, 1999}},
      {"a year on", {3, 2000}, Qt::Key_Down, {3, 2001}},
      {"the first month stays", {1, 1753}, Qt::Key_Left, {1, 1753}},
      {"the first year stays", {7, 1753}, Qt::Key_Up, {7, 1753}},
      {"the last month stays", {12, 2153}, Qt::Key_Right, {12, 2153}},
      {"the last year stays", {4, 2153}, Qt::Key_Down, {4, 2153}},
  };
  for (const Case &c : cases) {
    Show(c.from.month, c.from.year);
    Window().SetScrollRanges();
    key(c.key);
    EXPECT_EQ(Window().Shown(), c.to) << c.what;
    EXPECT_EQ(Window().MonthBar().value(), c.to.month) << c.what;
    EXPECT_EQ(Window().YearBar().value(), c.to.year) << c.what;
  }
  // The grid is drawn at once: 1 January 2027 is a Friday.
  Show(12, 2026);
  key(Qt::Key_Right);
  EXPECT_TRUE(NumberDrawn(Window().ClientImage(), Cell(1, 5), platform::kBlack));
  EXPECT_EQ(Cell(1, 5).day, 1);
}

TEST_F(MainWindowTest, HomeComesBackToTodayAndModifiedArrowsDoNothing) {
  Show(9, 2030);
  Window().KeyDown({Qt::Key_Home, false, false, false, ""});
  EXPECT_EQ(Window().Shown(), (ShownMonth{2, 1996}));
  EXPECT_EQ(Window().YearBar().value(), 1996);
  for (const platform::KeyInput &input : {platform::KeyInput{Qt::Key_Right, true, false, false, ""},
                                          platform::KeyInput{Qt::Key_Left, false, true, false, ""},
                                          platform::KeyInput{Qt::Key_Up, false, false, true, ""}}) {
    Window().KeyDown(input);
    EXPECT_EQ(Window().Shown(), (ShownMonth{2, 1996}));
  }
  // The keys the program had keep their work: F1 the index, Esc minimises.
  Window().KeyDown({Qt::Key_F1, false, false, false, ""});
  EXPECT_EQ(rec_.calls, std::vector<std::string>{"helpIndex"});
  Window().show();
  Window().KeyDown({Qt::Key_Escape, false, false, false, ""});
  EXPECT_TRUE(Window().IsMinimised());
}

// The Julian calendar ends with August 1752 (England): the keys stop there
// as the bars do, and today's month lies beyond it.
TEST_F(MainWindowTest, KeysKeepToTheJulianReform) {
  Shell().settings.JulianCalendar = true;
  Show(8, 1752);
  Window().SetScrollRanges();
  auto key = [this](int code) { Window().KeyDown({code, false, false, false, ""}); };
  key(Qt::Key_Right);
  EXPECT_EQ(Window().Shown(), (ShownMonth{8, 1752}));
  Show(10, 1751);
  key(Qt::Key_Down);
  EXPECT_EQ(Window().Shown(), (ShownMonth{10, 1751}));
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  EXPECT_EQ(Window().Shown(), (ShownMonth{1, 1752}));
  Show(1, 1);
  key(Qt::Key_Left);
  EXPECT_EQ(Window().Shown(), (ShownMonth{1, 1}));
  key(Qt::Key_Home);
  EXPECT_EQ(Window().Shown(), (ShownMonth{1, 1}));
}

TEST_F(MainWindowTest, WheelTargetsOfTheWindow) {
  for (bool win95 : {true, false}) {
    EXPECT_EQ(WheelTargetAt(100, 120, win95), WheelTarget::Month);  // a day
    EXPECT_EQ(WheelTargetAt(40, 55, win95), WheelTarget::Month);    // the month name
    EXPECT_EQ(WheelTargetAt(277, 60, win95), WheelTarget::Month);   // the month bar
    EXPECT_EQ(WheelTargetAt(140, 212, win95), WheelTarget::Year);   // the year bar
    EXPECT_EQ(WheelTargetAt(140, 40, win95), WheelTarget::None);    // the date line
    EXPECT_EQ(WheelTargetAt(140, 195, win95), WheelTarget::None);   // the sun line
    EXPECT_EQ(WheelTargetAt(140, 230, win95), WheelTarget::None);   // the bottom bar
  }
}

TEST_F(MainWindowTest, WheelStepsAMonthOverTheGridAndAYearOverTheYearBar) {
  TCalendarWindow &w = Window();
  Show(12, 2026);
  w.MouseWheel({100, 120, -1});  // down, towards the user: on
  EXPECT_EQ(w.Shown(), (ShownMonth{1, 2027}));
  w.MouseWheel({100, 120, 2});   // two notches up: back
  EXPECT_EQ(w.Shown(), (ShownMonth{11, 2026}));
  w.MouseWheel({140, 212, 1});
  EXPECT_EQ(w.Shown(), (ShownMonth{11, 2025}));
  w.MouseWheel({140, 40, 1});
  EXPECT_EQ(w.Shown(), (ShownMonth{11, 2025}));
  Show(1, 1753);
  w.MouseWheel({100, 120, 1});
  EXPECT_EQ(w.Shown(), (ShownMonth{1, 1753}));
  Show(12, 2153);
  w.MouseWheel({100, 120, -3});
  EXPECT_EQ(w.Shown(), (ShownMonth{12, 2153}));
}

// Wheel events as the desktop sends them: a scroll bar hands them to the
// window instead of moving its thumb within the year, and a fine wheel
// steps once its turns make a notch.
TEST_F(MainWindowTest, WheelOverTheScrollBarsAndInFineSteps) {
  TCalendarWindow &w = Window();
  Show(12, 2026);
  auto turn = [](QWidget *widget, QPoint at, int delta) {
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  };
  turn(&w.MonthBar(), QPoint(7, 60), -120);
  EXPECT_EQ(w.Shown(), (ShownMonth{1, 2027}));
  EXPECT_EQ(w.MonthBar().value(), 1);
  turn(&w.YearBar(), QPoint(140, 7), -120);
  EXPECT_EQ(w.Shown(), (ShownMonth{1, 2028}));
  turn(&w, QPoint(100, 120), 40);
  turn(&w, QPoint(100, 120), 40);
  EXPECT_EQ(w.Shown(), (ShownMonth{1, 2028}));
  turn(&w, QPoint(100, 120), 40);
  EXPECT_EQ(w.Shown(), (ShownMonth{12, 2027}));
  // Turning back drops what was gathered the other way.
  turn(&w, QPoint(100, 120), 100);
  turn(&w, QPoint(100, 120), -100);
  EXPECT_EQ(w.Shown(), (ShownMonth{12, 2027}));
  turn(&w, QPoint(100, 120), -20);
  EXPECT_EQ(w.Shown(), (ShownMonth{1, 2028}));
}

}  // namespace
}  // namespace kal
