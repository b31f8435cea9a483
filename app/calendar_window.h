// TCalendarWindow: the program's only top-level window.
//
// A small fixed-size window: the toolbar, the date line, one month as a
// grid of day numbers with weekend colours, today's box, moon-phase marks
// and week numbers, the sun line, the year and month scroll bars and the
// bottom bar with the day's event text or the live Astro Watch.  It holds
// the library binding from set-up to close, runs the start-up dialogs on
// its first size notification, reacts to the mouse, the keys and its scroll
// bars, and maps command numbers to what they do (CommandEntry).
//
// Where things stand is in main_window_layout.h, the navigation rules in
// main_window_navigation.h and every text in strip_texts.h; this class
// gathers the input, asks those for texts and places, and draws.  Its
// system menu and commands are in calendar_commands.cpp.
#pragma once

#include <QImage>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/calendar_timer.h"
#include "app/main_window_dialogs.h"
#include "app/main_window_layout.h"
#include "app/main_window_navigation.h"
#include "app/system_menu.h"
#include "app/system_menu_popup.h"
#include "app/window_geometry.h"
#include "orbit.h"
#include "platform/help.h"
#include "platform/top_window.h"

class QScrollBar;

namespace kal {

class TToolbar;

inline constexpr char kCalendarClassName[] = "Kalendrion";
inline constexpr char kCalendarTitle[] = "Kalendrion";
inline constexpr const char *kHelpFile = platform::kProgramHelpFile;
inline constexpr int kSecondTimer = 1;
inline constexpr int kSecondTimerInterval = 1000;

// Window commands the toolbar sends and the system menu forwards.
inline constexpr int kCommandHelpIndex = 198;
inline constexpr int kCommandMoonPhases = 202;
inline constexpr int kCommandEvents = 203;
inline constexpr int kCommandOnThisDay = 204;
inline constexpr int kCommandReports = 205;
inline constexpr int kCommandPosition = 206;
inline constexpr int kCommandAstroData = 300;
inline constexpr int kCommandWorldMap = 301;
inline constexpr int kCommandSystemInfo = 302;
inline constexpr int kCommandPreferences = 303;
// The recent-places pop-up (slot 1..8) and the month pop-up (month 1..12).
inline constexpr int kCommandFirstRecentPlace = 2000;
inline constexpr int kCommandFirstMonth = 3001;

// Help topics of the window itself.
inline constexpr int kHelpTopicWindow = 1011;

// The title of the box that reports a missing location file.
inline constexpr char kFatalErrorTitle[] = "Fatal Error";

// The dialogs that start-up opens, replaceable for tests.
struct StartupDialogs {
  std::function<void(QWidget *)> welcome;
  std::function<void(QWidget *)> position;
  std::function<void(QWidget *)> preferences;
  std::function<void(QWidget *)> onThisDay;
  static StartupDialogs Program();  // the program's own dialogs
};

// An entry of a pop-up menu.
struct MenuEntry {
  int command = 0;
  std::string text;
};

// The window's modal helpers, replaceable for tests: a pop-up menu at a
// point of the window (the chosen command, 0 for none), the two-date
// prompt "TWODATE" (true for OK) and the system menu at a point of the
// screen.
struct CalendarPopups {
  std::function<int(QWidget *, const std::vector<MenuEntry> &, QPoint)> menu;
  std::function<bool(QWidget *, const std::string &)> twoDate;
  std::function<SystemMenuChoice(QWidget *, const std::vector<SystemMenuItem> &, const SystemMenuState &, QPoint)>
      systemMenu;
  static CalendarPopups Program();
};

// The fonts of the grid (day numbers, month name, year, weekday header), of
// the week numbers and moon-phase marks, and of the three strips.
platform::FontRequest CalendarGridFont();
platform::FontRequest CalendarSmallFont();
platform::FontRequest CalendarStripFont();

// Keys held with a click.
struct ClickKeys {
  bool shift = false, control = false, alt = false;
};

class TCalendarWindow : public platform::TopWindow {
  Q_OBJECT

 public:
  // Sized and centred for a screen of the given size; `build` is the
  // library build that SetUp loads from the program's folder.
  TCalendarWindow(OrbitBuild build, int screenWidth, int screenHeight);
  ~TCalendarWindow() override;

  // The set-up after creation: starts the one-second timer, sets the scroll
  // ranges, builds the system menu, applies AlwaysOnTop and loads the
  // library.  False when the library cannot be loaded; the window must then
  // go without being shown.
  bool SetUp();
  // As SetUp, with the library loaded from `dir` (tests).
  bool SetUp(const std::string &libraryDir);

  int TallScreenExtra() const { return placement_.tallScreenExtra; }
  // The window origin kept for the always-on-top and arrange commands.
  const CalendarPlacement &Placement() const { return placement_; }
  void SetOrigin(int left, int top) {
    placement_.left = left;
    placement_.top = top;
  }
  const OrbitModule *Library() const { return library_.get(); }

  void SetStartupDialogs(StartupDialogs dialogs) { dialogs_ = std::move(dialogs); }
  void SetEntries(MainWindowEntries entries) { entries_ = std::move(entries); }
  void SetPopups(CalendarPopups popups) { popups_ = std::move(popups); }

  // Carries out command `command` (system menu, keys, toolbar); false when
  // the number is not a command of this window.
  bool CommandEntry(int command);
  // Carries out system-menu item `item` with the keys held now, or with
  // `keys`; false for an item the desktop's default handling must take.
  bool OnSystemCommand(int item);
  bool OnSystemCommand(int item, ClickKeys keys);
  // The system menu at a point of the screen, and its items' states.
  void OpenSystemMenu(QPoint globalPos);
  SystemMenuState &Menu() { return menu_; }
  // The program's keys: F1 to F12, and the keys that open the system menu
  // (Menu, Shift+F10, Alt+Space).  False for any other key.  The side
  // windows hand their keys on here.
  bool CommandKey(const platform::KeyInput &input);
  // The keys that move the calendar (calendar_keys_and_wheel.cpp): Left
  // and Right a month, Up and Down a year, Home back to today's month.
  // False for any other key.  The side windows hand their keys on here too.
  bool NavigationKey(const platform::KeyInput &input);

  // The parts of the window, for the system menu, the timer and tests.
  TToolbar &Toolbar() { return *toolbar_; }
  QScrollBar &YearBar() { return *yearBar_; }
  QScrollBar &MonthBar() { return *monthBar_; }
  ShownMonth Shown() const;

  // Input, as the handlers below pass it on; tests call these directly.
  void LeftButtonDown(int x, int y, ClickKeys keys);
  void LeftButtonUp();
  void RightButtonDown(int x, int y, ClickKeys keys);
  void YearScroll(ScrollCode code, int thumb = 0);
  void MonthScroll(ScrollCode code, int thumb = 0);
  void UseRecentPlace(int slot);  // 1..8

  // The year range of the year bar for the calendar and DstCountry in
  // force, the shown month brought inside it (set-up, and after the Julian
  // calendar or the place changed).
  void SetScrollRanges();
  // Today's rise and set and day texts computed again and the window
  // repainted, after the place or the preferences changed.
  void RefreshToday();
  // Ends help mode: the usual cursor, the help-mode button enabled again.
  void LeaveHelpMode();
  // The moon phases of the shown month, as the grid marks them, and
  // computed again.
  const MonthPhaseList &MonthPhases() const { return monthPhases_; }
  void RefreshMonthPhases();

  bool ClickActive() const { return clickActive_; }
  // What the strips show now, as drawn last.
  const std::string &DateLineShown() const { return shownTexts_[0]; }
  const std::string &SunLineShown() const { return shownTexts_[1]; }
  const std::string &BottomBarShown() const { return shownTexts_[2]; }
  // The texts of the last pop-up menu.
  const std::vector<MenuEntry> &LastMenu() const { return lastMenu_; }
  // The one-second timer with the minimised display (calendar_timer.cpp).
  CalendarTimer &Timer() { return timer_; }

  // The client area with its child windows, as the screen shows it.
  QImage Grab();

  void Paint(platform::Canvas &canvas) override;
  void TimerTick(int id) override;
  void MouseDown(const platform::MouseInput &input) override;
  void MouseUp(const platform::MouseInput &input) override;
  void MouseMove(const platform::MouseInput &input) override;
  void MouseDoubleClick(const platform::MouseInput &input) override;
  void KeyDown(const platform::KeyInput &input) override;
  // A month per notch over the grid and the month bar, a year over the
  // year bar, by the scroll bars' steps.
  void MouseWheel(const platform::WheelInput &input) override;
  void SizeChanged(platform::SizeKind kind) override;
  bool CanClose() override;
  void Destroyed() override;

 private:
  friend class CalendarTimer;

  // Which strips DrawStrips draws.
  enum StripSet { kDateLine = 1, kSunLine = 2, kEventLine = 4, kAllStrips = 7 };

  // What the last left click hit, kept until the button goes up.
  enum class ClickKind { None, Day, DateLine };

  void CreateChildren();
  void BuildSystemMenu();
  void ApplyAlwaysOnTop();
  void ToggleAlwaysOnTop();
  void RunProgram();
  void RestartPlatform(bool atOnce);
  void ExitPlatform();
  bool LoadLibraryBuild(const std::string &dir);
  void RunFirstRunDialogs();
  bool CheckDateChange();

  // The current place and today's values that depend on it.
  bool LoadCurrentPlace(bool keepDstCountry);
  void ComputeTodaysRiseAndSet();
  void ComputeTodaysDayTexts();
  void FatalLocationError();

  NavigationRules Rules() const;
  CalendarMode Mode() const;
  WeekStart Start() const;
  MonthGrid CurrentGrid() const;
  void ShowMonth(ShownMonth shown);
  void AfterNavigation(bool yearChanged);
  // The toolbar buttons and menu items of the side windows as the open
  // windows and the calendar allow.
  void UpdateSideWindowCommands();
  // The side windows shown afresh after the shown month changed.
  void RefreshSideWindows(bool yearChanged);

  void DrawMonthGrid(platform::Canvas &canvas);
  void DrawGridCells(platform::Canvas &canvas, const MonthGrid &grid);
  void DrawPhaseMarks(platform::Canvas &canvas, const MonthGrid &grid);
  void DrawDstIndicator(platform::Canvas &canvas);
  void DrawStrips(platform::Canvas &canvas, int which);
  void DrawClickedDayStrips(platform::Canvas &canvas, const CivilDay &day, bool moon);
  void DrawPhaseOrEaster(platform::Canvas &canvas, ClickKeys keys);
  void DrawAstroWatch(platform::Canvas &canvas);
  void DrawBar(platform::Canvas &canvas, const LayoutRect &bar, platform::Color fill, bool clicked);
  void DrawStripText(platform::Canvas &canvas, int slot, const LayoutRect &rect, const std::string &text,
                     platform::Color colour);
  void DrawBracket(platform::Canvas &canvas, int row, int column, platform::Color colour);

  void ClickOnDay(int row, int column, const CivilDay &day, ClickKeys keys);
  void ShowMonthMenu(QPoint at);
  void ShowRecentPlacesMenu(QPoint at);
  void JumpToToday();
  // The scroll bars hand the wheel to the window, which steps them by its
  // rules.
  bool eventFilter(QObject *watched, QEvent *event) override;

  // Library calls with the current settings and place.
  Orbit Astro() const { return Orbit(*library_); }
  // Of a day of the shown calendar, and of a Gregorian day.
  RiseSetResult RiseAndSetOn(int body, const CivilDay &day) const;
  RiseSetResult GregorianRiseAndSet(int body, const CivilDay &day) const;
  CivilDay LibraryDate(const CivilDay &day) const;
  bool DstInEffectNow() const;

  OrbitBuild build_;
  CalendarPlacement placement_;
  std::unique_ptr<OrbitModule> library_;
  StartupDialogs dialogs_ = StartupDialogs::Program();
  MainWindowEntries entries_ = MainWindowEntries::Program();
  CalendarPopups popups_ = CalendarPopups::Program();
  bool sizeNotified_ = false;
  SystemMenuState menu_;
  int runFilterIndex_ = 1;  // the Run dialog's filter, kept between uses

  TToolbar *toolbar_ = nullptr;
  QScrollBar *yearBar_ = nullptr;
  QScrollBar *monthBar_ = nullptr;
  bool settingBars_ = false;  // the bars move under the program's hand

  bool firstPaint_ = true;
  RiseSetResult todaySun_;
  std::string todayEventText_;
  std::optional<std::string> todayTableText_;
  MonthPhaseList monthPhases_;

  bool clickActive_ = false;
  ClickKind clickKind_ = ClickKind::None;
  CivilDay clickedDate_;
  int clickedRow_ = 0, clickedColumn_ = 0;
  std::string shownTexts_[3];
  std::vector<MenuEntry> lastMenu_;

  CalendarTimer timer_{*this};
};

// Reports a numeric fault of the library ("Runtime error 200 at
// 0000:0000.") in a system-modal box; the library then ends the process
// with the error code.
void ReportLibraryFault(int32_t code, const char *message);

}  // namespace kal
