/*
 * Draws a month calendar with three text strips and answers its scroll bars, mouse and keys.
 * Shared state sits in Shell(): the shown month, today's date, the settings and the loaded place.
 * SetUp loads the orbit library and the first Paint loads the place; work that needs the library
 * tests library_ and gives empty results without it. Scroll steps are clamped by the navigation
 * rules, written by ShowMonth and drawn by AfterNavigation. A press on a day draws that day's
 * values over the strips, and LeftButtonUp puts today's back.
 */
#include "app/calendar_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTimer>

#include "app/daylight_saving_now.h"
#include "app/dialog_entries.h"
#include "app/main_window_places.h"
#include "app/position_choice.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "app/side_windows.h"
#include "app/startup.h"
#include "app/strip_texts.h"
#include "app/toolbar.h"
#include "calendar/day_event_text.h"
#include "calendar/day_tables.h"
#include "calendar/feasts.h"
#include "location/city_database.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "resources/program_pictures.h"
#include "views/astro_texts.h"
#include "views/text_format.h"

namespace kal {
namespace {

using platform::Canvas;
using platform::Color;

constexpr Color kGrey{128, 128, 128};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kTeal{0, 128, 128};
constexpr Color kLightGrey{192, 192, 192};
constexpr Color kLightYellow{255, 255, 128};
constexpr Color kSpringGreen{0, 255, 128};

// Body codes for the library's RiseAndSet.
constexpr int kSun = 1, kMoon = 0;
// Phase codes for NextGivenPhase and NextNamedPhaseText.
constexpr int kNewMoon = 0, kFullMoon = 2;
constexpr int kManualDst = 1;

platform::Rect ToRect(const LayoutRect &r) { return {r.left, r.top, r.right, r.bottom}; }

CalendarDate DateOf(const platform::LocalDateTime &now) {
  return {now.year, now.month, now.day, now.dayOfWeek};
}

// CivilDay lists day, month, year, while CalendarDate lists year, month, day, so the fields must
// be reordered here and not copied straight across.
CivilDay TodayOf(const ShellState &shell) { return {shell.Today.day, shell.Today.month, shell.Today.year}; }

DayTextFlags DayTextFlagsOf(const Settings &s) {
  return {s.ShowNational, s.ShowChristian, s.ShowWorldwide, s.ShowSaints};
}

// Builds the reader from the shell's current path at each call. The second pair of brackets in
// LocationFile()() runs that reader and yields the texts, or nothing.
LocationFileReader LocationFile() { return LocationFileAt(LocationPath(Shell())); }

// Days a Julian date runs behind the Gregorian date of the same day.
int JulianCalendarLag(int month, int year) {
  // January and February count with the year before, because the lag grows only after the 29
  // February that the Gregorian calendar drops. February 1900 gives 18 - 4 - 2 = 12 days, March
  // 1900 gives 19 - 4 - 2 = 13.
  const int y = month > 2 ? year : year - 1;
  return y / 100 - y / 400 - 2;
}

// The library reckons dates from 15 October 1582 on in the Gregorian
// calendar; a Julian date after 4 October 1582 must be turned into its
// Gregorian date before it goes in.
bool JulianAfterSwitch(int day, int month, int year) {
  // 4 October 1582 is still false and 5 October is true; the day matters in that one month only.
  return year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day > 4)));
}

// The weekday of a day, 0 Sunday: that of the first of its month moved on.
// The calendar unit counts Gregorian years before 1583 from 1583, so
// December 1582 (reached from January 1583) is taken on its own.
int WeekdaySundayBased(const CivilDay &day, CalendarMode mode) {
  // 1 December 1582 was a Wednesday: (1 + 2) % 7 = 3.
  if (mode == CalendarMode::Gregorian && day.year == 1582 && day.month == 12) return (day.day + 2) % 7;
  // FirstWeekdayOfMonth counts from Monday as 0, so adding the day number shifts the result to
  // Sunday as 0. In a month that starts on a Monday the 1st gives (0 + 1) % 7 = 1 and the 7th
  // gives (0 + 7) % 7 = 0, a Sunday.
  return (FirstWeekdayOfMonth(day.month, day.year, Jan1Weekday(day.year, mode), mode) + day.day) % 7;
}

// Turns a Qt slider action into the scroll code the step rules take. Actions without a
// counterpart, such as a jump to either end, become Other.
ScrollCode ScrollCodeOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    default: return ScrollCode::Other;
  }
}

// The eight texts of a recent place: a database place, or the own place of
// the location file for a negative city.
std::optional<PlaceTexts> RecentPlaceTexts(const RecentPlace &slot) {
  // A negative city is enough to choose the location file, whatever continent is stored with it.
  // The result is empty when the file cannot supply the texts.
  if (slot.city < 0 || slot.continent == kOwnPlaceGroup) return LocationFile()();
  PlaceTexts texts = LoadCity(slot.continent, slot.city);
  // A place number the database does not hold shows up as an empty name, so callers get nothing
  // instead of eight blank texts.
  if (texts[kPlaceName].empty()) return std::nullopt;
  return texts;
}

}  // namespace

platform::FontRequest CalendarGridFont() { return {"Times", -18}; }
platform::FontRequest CalendarSmallFont() { return {"Times", 12}; }
platform::FontRequest CalendarStripFont() { return {"MS Sans Serif", -8}; }

// The dialogs are filled in by position, so their order here must follow the members of
// StartupDialogs: welcome, position, preferences, On This Day.
StartupDialogs StartupDialogs::Program() {
  return {ShowWelcome, RunPositionDialog, ShowPreferences, ShowOnThisDay};
}

// The table of functions the window calls for its dialogs and side windows. The mouse handlers
// test an entry before calling it, so a table with some entries left empty also works there.
MainWindowEntries MainWindowEntries::Program() {
  MainWindowEntries e;
  e.astroData = ShowAstroData;
  e.astroDataFor = ShowAstroDataFor;
  e.statisticsFor = ShowStatisticsFor;
  e.onThisDay = ShowOnThisDay;
  e.onThisDayFor = ShowOnThisDayFor;
  e.moonData = ShowMoonData;
  e.position = RunPositionDialog;
  e.preferences = ShowPreferences;
  e.about = ShowAbout;
  e.launch = LaunchProgram;
  e.arrange = ArrangeWindows;
  e.helpIndex = ShowHelpIndex;
  e.moonPhaseWindow = OpenMoonPhaseWindow;
  e.eventsWindow = OpenEventsWindow;
  e.reports = ShowReports;
  e.worldMap = ShowWorldMap;
  e.systemInfo = ShowSystemInfo;
  e.printerSetup = ShowPrinterSetup;
  return e;
}

// The library calls this through its runtime error hook. It has no window at hand, so the message
// box gets no parent, and the numeric code is not shown.
void ReportLibraryFault(int32_t, const char *message) {
  platform::MessageBoxes::Current().Show(
      nullptr, {"Error", message, platform::MessageIcon::Stop, platform::MessageButtons::Ok, false, true});
}

// ---------------------------------------------------------------------------
// Set-up and shut-down

TCalendarWindow::TCalendarWindow(OrbitBuild build, int screenWidth, int screenHeight)
    : TopWindow(kCalendarClassName, kCalendarTitle, kCalendarWidth, kCalendarHeight),
      build_(build),
      placement_(PlaceCalendarWindow(screenWidth, screenHeight)) {
  // The client size must be set before CreateChildren, which lays out the toolbar from width() and
  // height().
  SetClientSize(kClientWidth, kClientHeight + placement_.tallScreenExtra);
  MoveTo(placement_.left, placement_.top);
  setWindowIcon(ProgramIcon());
  // Both scroll bars must exist before SetScrollRanges at the end of the constructor, which sets
  // their range and value.
  CreateChildren();
  ShellState &shell = Shell();
  shell.DisplayedMonth = shell.Today.month;
  shell.DisplayedYear = shell.Today.year;
  SetScrollRanges();
}

TCalendarWindow::~TCalendarWindow() {
  CloseSideWindows();
  // The shell holds only a borrowed pointer to the library this window owns. It is cleared here
  // before library_ goes, but left alone if it already points to another window's library.
  if (Shell().Library == library_.get()) Shell().Library = nullptr;
}

// Creates the toolbar and the two scroll bars as Qt children of this window, so Qt deletes them
// with it. Toolbar commands enter through CommandEntry, and bar movements through YearScroll and
// MonthScroll.
void TCalendarWindow::CreateChildren() {
  toolbar_ = new TToolbar(this, "ToolBarData_1", ToolbarOrientation::Horizontal,
                          [this](int command) { CommandEntry(command); });
  toolbar_->OnRightClickOutsideButtons([this](QPoint at) { OpenSystemMenu(at); });
  toolbar_->SetToolTips(ToolbarToolTip);
  platform::Rect client{0, 0, width(), height()};
  toolbar_->Layout(client);

  const bool win95 = Shell().Win95Shell;
  auto place = [](QScrollBar *bar, const LayoutRect &r) { bar->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top); };
  yearBar_ = new QScrollBar(Qt::Horizontal, this);
  yearBar_->setObjectName(QString::number(kYearScrollId));
  place(yearBar_, YearScrollBarRect(win95));
  yearBar_->setSingleStep(kYearLineStep);
  yearBar_->setPageStep(kYearPageStep);
  monthBar_ = new QScrollBar(Qt::Vertical, this);
  monthBar_->setObjectName(QString::number(kMonthScrollId));
  place(monthBar_, MonthScrollBarRect(win95));
  // The month range is fixed, while the year range depends on the settings and is left to
  // SetScrollRanges.
  monthBar_->setRange(1, 12);
  monthBar_->setSingleStep(1);
  monthBar_->setPageStep(1);
  for (QScrollBar *bar : {yearBar_, monthBar_}) {
    // The bars never take the keyboard focus, so keys keep going to the window's KeyDown.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->installEventFilter(this);
    // Every move goes through the steps below; the bar's own "scroll here"
    // menu would bypass them.
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    // Qt emits actionTriggered after it has moved the slider position but before it takes that
    // position over as the value. That gap lets the lambda read the requested position and put the
    // permitted one in its place.
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
      // SetScrollRanges and ShowMonth set this flag while they move the bars themselves, so that
      // such a move is not taken for a step by the user.
      if (settingBars_) return;
      const int thumb = bar->sliderPosition();
      if (bar == yearBar_) YearScroll(ScrollCodeOf(action), thumb);
      else MonthScroll(ScrollCodeOf(action), thumb);
      // The bar keeps the position the rules chose, not the one the step
      // asked for.
      bar->setSliderPosition(bar == yearBar_ ? Shell().DisplayedYear : Shell().DisplayedMonth);
    });
  }
}

bool TCalendarWindow::SetUp() { return SetUp(ProgramDir()); }

// Starts the second timer, shows today's month, builds the menu and loads the orbit library from
// the given directory. It returns false when the library cannot be loaded; the window must then
// not be used as a running calendar.
bool TCalendarWindow::SetUp(const std::string &libraryDir) {
  SetTimer(kSecondTimer, kSecondTimerInterval);
  ShellState &shell = Shell();
  shell.DisplayedMonth = shell.Today.month;
  shell.DisplayedYear = shell.Today.year;
  SetScrollRanges();
  BuildSystemMenu();
  ApplyAlwaysOnTop();
  if (LoadLibraryBuild(libraryDir)) return true;
  // The timer was started before the load was tried, so a failed set-up has to stop it again.
  KillTimer(kSecondTimer);
  return false;
}

// Both bars start at the shown month; the year range follows the calendar
// and the DstCountry.
void TCalendarWindow::SetScrollRanges() {
  // A change of JulianCalendar or DstCountry can shift the first and last year, so code that
  // changes either must call this method again.
  const YearRange range = YearRangeFor(Shell().settings.JulianCalendar, Shell().settings.DstCountry);
  settingBars_ = true;
  yearBar_->setRange(range.first, range.last);
  settingBars_ = false;
  // The new range may no longer hold the shown year. The month is clamped by the same rules the
  // scroll steps use, and ShowMonth then brings the shell and both bars back into agreement.
  ShowMonth(ClampShownMonth(Shown(), Rules()));
}

// Loads the build chosen in the constructor. On success library_ owns the module and the shell
// gets a plain pointer to it; on failure library_ is empty and the shell's pointer is left as it
// was.
bool TCalendarWindow::LoadLibraryBuild(const std::string &dir) {
  library_ = OrbitModule::Load(dir, build_);
  if (!library_) {
    platform::Trace("cannot load " + OrbitFileName(build_) + " from " + dir);
    return false;
  }
  // The hook goes in before the pointer is published through the shell, so a fault in a later
  // calculation is already reported.
  library_->InstallRuntimeErrorHook(ReportLibraryFault);
  Shell().Library = library_.get();
  platform::Trace("loaded " + OrbitFileName(build_));
  return true;
}

void TCalendarWindow::SizeChanged(platform::SizeKind kind) {
  ShellState &shell = Shell();
  bool first = !sizeNotified_;
  // Set before any dialog opens, because a dialog can bring further size notices while this call
  // is still running, and those must not count as the first.
  sizeNotified_ = true;
  if (shell.EventsWindowOpen || shell.MoonPhaseWindowOpen) ArrangeWindows(this);
  // The first size notice of a first run leads to the welcome dialogs instead of the normal
  // handling, so the timer does not hear of this notice.
  if (first && shell.FirstRun) {
    RunFirstRunDialogs();
    return;
  }
  timer_.SizeChanged(kind);
  if (shell.settings.OnThisDayAtStartup && kind != platform::SizeKind::Minimised && !shell.OnThisDayShown) {
    // Marked as shown before the dialog opens, so that a size notice arriving meanwhile does not
    // open a second one. A window that starts minimised gets the dialog when it is restored.
    shell.OnThisDayShown = true;
    if (dialogs_.onThisDay) dialogs_.onThisDay(this);
  }
}

void TCalendarWindow::RunFirstRunDialogs() {
  ShellState &shell = Shell();
  platform::Trace("first run: welcome, position, preferences");
  if (dialogs_.welcome) dialogs_.welcome(this);
  if (dialogs_.position) dialogs_.position(this);
  // Preferences follow only if the position dialog left the city at -1 and the window was not
  // closed while the earlier dialogs were open.
  if (shell.settings.PositionCity == -1 && !shell.Closing && dialogs_.preferences) dialogs_.preferences(this);
  shell.FirstRun = false;
  // A first run does not offer On This Day as well.
  shell.OnThisDayShown = true;
}

// Prepares the shut-down and agrees to it in every case. From here on library_ is empty, so later
// paints and timer steps must manage without calculations.
bool TCalendarWindow::CanClose() {
  ShellState &shell = Shell();
  // The shell's pointer is cleared before the module is released, so that nothing can reach an
  // unloaded library through it.
  shell.Library = nullptr;
  library_.reset();
  // With the icon's moon switched off, the program's own icon and title set below stay in place.
  shell.settings.IconMoonPhase = false;  // in memory only
  setWindowIcon(ProgramIcon());
  SetTitle(kCalendarTitle);
  shell.Closing = true;
  return true;
}

// Runs when the window is gone: stops the timer, closes the side windows and the help file, then
// ends the event loop.
void TCalendarWindow::Destroyed() {
  KillTimer(kSecondTimer);
  CloseSideWindows();
  platform::HelpSystem::Current().Close(kHelpFile);
  QCoreApplication::quit();
}

// Draws whatever is still waiting before it takes the picture, so the image shows the current
// state. The conversion gives 32-bit pixels without transparency.
QImage TCalendarWindow::Grab() {
  PaintPending();
  return grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// The current place and today's values

bool TCalendarWindow::LoadCurrentPlace(bool keepDstCountry) {
  // Takes the chosen place into the shell. The result is false only when the location file is
  // missing; the shell's place is then unchanged. With keepDstCountry the settings' country
  // overrides the place's own, otherwise the place's country goes into the settings.
  ShellState &shell = Shell();
  const CityRef current = CurrentPlaceRef(shell);
  LoadedLocation loaded = LoadLocation(current.group, current.index, LocationFile());
  if (loaded.status == LoadStatus::kLocationFileMissing) return false;
  if (loaded.badValue) {
    // Told after the paint or the pick that loaded it; the place is in use
    // with that value read as 0 meanwhile.
    QTimer::singleShot(0, this, [this, text = BadPlaceValueText(kLocationFileName, *loaded.badValue)] {
      platform::ShowMessage(this, kFileErrorTitle, text, platform::MessageIcon::Exclamation,
                            platform::MessageButtons::Ok, Shell().settings.DialogSounds);
    });
  }
  Location place = loaded.location;
  // A --city place brings its own country for this run; the settings file
  // keeps its country and zone (SettingsToSave).
  if (keepDstCountry && !shell.CityOverride) {
    place.DstCountry = static_cast<int16_t>(shell.settings.DstCountry);
  } else {
    shell.settings.DstCountry = place.DstCountry;
  }
  shell.Place = place;
  shell.ZoneOffset = place.ZoneOffset;
  // A city given for this run only must not replace the zone text of the stored place.
  if (!shell.CityOverride) {
    shell.SavedZoneText = place.ZoneText;
    shell.settings.ZoneText = place.ZoneText;
  }
  shell.LocationLoaded = true;
  return true;
}

void TCalendarWindow::FatalLocationError() {
  platform::ShowMessage(this, kFatalErrorTitle, kLocationMissingText, platform::MessageIcon::Stop,
                        platform::MessageButtons::Ok, Shell().settings.DialogSounds);
  // The close is queued, since this method can be called from inside Paint, where the window must
  // not go away under the running code.
  QTimer::singleShot(0, this, [this] { close(); });
}

// Takes a day of the shown calendar and converts it first. GregorianRiseAndSet is for days that
// are Gregorian already, such as today; passing a converted day here would shift it twice in
// Julian mode.
RiseSetResult TCalendarWindow::RiseAndSetOn(int body, const CivilDay &day) const {
  return GregorianRiseAndSet(body, LibraryDate(day));
}

RiseSetResult TCalendarWindow::GregorianRiseAndSet(int body, const CivilDay &d) const {
  // Without the library the result is a default one, and the strips are still drawn from it.
  if (!library_) return {};
  const ShellState &shell = Shell();
  return Astro().RiseAndSet(body, Jan1Weekday(d.year, CalendarMode::Gregorian), shell.settings.DstCountry, d.day,
                            d.month, d.year, shell.Place.Latitude, shell.Place.Longitude, shell.Place.ZoneOffset,
                            shell.settings.DstSuppressed, shell.settings.DstMode);
}

// Gives the date the library expects for a day of the shown calendar. Gregorian mode, Julian days
// up to 4 October 1582 and a missing library all return the day unchanged.
CivilDay TCalendarWindow::LibraryDate(const CivilDay &day) const {
  if (Mode() != CalendarMode::Julian || !JulianAfterSwitch(day.day, day.month, day.year) || !library_) return day;
  // The Julian day number is first taken as if the date were Gregorian, then moved on by the lag.
  // Julian 25 December 1900 has a lag of 13 and so comes back as Gregorian 7 January 1901, with
  // the year carried over by JulToGreg.
  const double jd = Astro().GregToJul(day.day, day.month, day.year) + JulianCalendarLag(day.month, day.year);
  const CivilInstant g = Astro().JulToGreg(jd);
  return {g.day, g.month, g.year};
}

void TCalendarWindow::RefreshToday() {
  ComputeTodaysRiseAndSet();
  ComputeTodaysDayTexts();
  Invalidate();
}

// Today is the system's date, Gregorian whatever calendar the grid shows.
void TCalendarWindow::ComputeTodaysRiseAndSet() { todaySun_ = GregorianRiseAndSet(kSun, TodayOf(Shell())); }

void TCalendarWindow::ComputeTodaysDayTexts() {
  const ShellState &shell = Shell();
  const Settings &s = shell.settings;
  const CivilDay today = TodayOf(shell);
  todayEventText_.clear();
  // A European DstCountry asks for the event text even when both national and Christian days are
  // switched off. If no condition holds, the text stays empty from the clear above.
  if (library_ && (s.ShowNational || s.ShowChristian || s.DstCountry == kEurope)) {
    todayEventText_ = DayEventText(today.day, today.month, today.year, {s.ShowChristian, s.ShowNational, s.Clock24},
                                   EventPlaceOf(shell), Astro());
  }
  todayTableText_ = DayTableText(today.day, today.month, today.year, s.ShowWorldwide, s.ShowSaints,
                                 CalendarMode::Gregorian);
}

bool TCalendarWindow::DstInEffectNow() const {
  return library_ && DaylightSavingInForce(Shell(), platform::Clock::Current().Now());
}

// The system date against Today: a new day recomputes today's rise and
// set and day texts and repaints.  True when the day changed.
bool TCalendarWindow::CheckDateChange() {
  ShellState &shell = Shell();
  const CalendarDate today = DateOf(platform::Clock::Current().Now());
  if (today == shell.Today) return false;
  // Today must be replaced before the calls below, because they read the date from the shell and
  // not from a parameter.
  shell.Today = today;
  ComputeTodaysRiseAndSet();
  ComputeTodaysDayTexts();
  // Side windows are not redrawn here; a caller that gets true has to refresh them, as Paint does.
  if (shell.MoonPhaseWindowOpen) RefreshMonthPhases();
  Invalidate();
  return true;
}

// ---------------------------------------------------------------------------
// Shown month and navigation

NavigationRules TCalendarWindow::Rules() const {
  return {Shell().settings.JulianCalendar, Shell().settings.DstCountry};
}

CalendarMode TCalendarWindow::Mode() const {
  return Shell().settings.JulianCalendar ? CalendarMode::Julian : CalendarMode::Gregorian;
}

WeekStart TCalendarWindow::Start() const {
  return Shell().settings.WeekStartsSunday ? WeekStart::Sunday : WeekStart::Monday;
}

ShownMonth TCalendarWindow::Shown() const { return {Shell().DisplayedMonth, Shell().DisplayedYear}; }

// Lays out the shown month afresh from the shell's state at each call, so there is no stored grid
// to go stale after a change of settings.
MonthGrid TCalendarWindow::CurrentGrid() const {
  const ShellState &shell = Shell();
  GridRequest request;
  request.month = shell.DisplayedMonth;
  request.year = shell.DisplayedYear;
  request.start = Start();
  request.mode = Mode();
  request.showWeekNumbers = shell.settings.ShowWeekNumbers;
  // The reform jump depends on the calendar, the country and the month together, so it has to be
  // worked out again for each shown month.
  request.reform = ReformJumpFor(shell.settings.JulianCalendar, shell.settings.DstCountry, request.month, request.year);
  request.todayDay = shell.Today.day;
  request.todayMonth = shell.Today.month;
  request.todayYear = shell.Today.year;
  return LayoutMonthGrid(request);
}

// Writes the shown month to the shell and moves both bars to it. It neither checks the month nor
// draws anything: callers clamp beforehand and draw afterwards.
void TCalendarWindow::ShowMonth(ShownMonth shown) {
  ShellState &shell = Shell();
  shell.DisplayedMonth = shown.month;
  shell.DisplayedYear = shown.year;
  settingBars_ = true;
  yearBar_->setValue(shown.year);
  monthBar_->setValue(shown.month);
  settingBars_ = false;
}

// Draws the month grid at once instead of waiting for a paint. The strips stay as they are,
// because they tell of today and not of the shown month.
void TCalendarWindow::AfterNavigation(bool yearChanged) {
  DrawNow([this](Canvas &canvas) { DrawMonthGrid(canvas); });
  RefreshSideWindows(yearChanged);
}

void TCalendarWindow::YearScroll(ScrollCode code, int thumb) {
  if (Shell().HelpMode) LeaveHelpMode();
  const auto next = StepYearBar(Shown(), code, thumb, Rules());
  // No result means the step leads nowhere. The shell is untouched, and the bar's handler then
  // sets the slider back to the shown year.
  if (!next) return;
  ShowMonth(*next);
  AfterNavigation(true);
  setFocus();
}

void TCalendarWindow::MonthScroll(ScrollCode code, int thumb) {
  if (Shell().HelpMode) LeaveHelpMode();
  const auto next = StepMonthBar(Shown(), code, thumb, Rules());
  if (!next) return;
  // Compared before ShowMonth overwrites the old year, since a month step can carry into a
  // neighbouring year.
  const bool yearChanged = next->year != Shell().DisplayedYear;
  ShowMonth(*next);
  AfterNavigation(yearChanged);
  setFocus();
}

// Goes to the system's date without clamping. That date is Gregorian, which is why the right click
// does not come here in Julian mode.
void TCalendarWindow::JumpToToday() {
  ShowMonth({Shell().Today.month, Shell().Today.year});
  AfterNavigation(true);
}

// Undoes all three signs of help mode together: the flag, the cursor and the disabled toolbar
// button.
void TCalendarWindow::LeaveHelpMode() {
  Shell().HelpMode = false;
  unsetCursor();
  toolbar_->SetButtonEnabled(kCommandHelpMode, true);
}

// ---------------------------------------------------------------------------
// Paint

void TCalendarWindow::Paint(Canvas &canvas) {
  // A minimised window paints only its icon. The first-paint work below therefore waits until the
  // window is really shown.
  if (IsMinimised()) {
    timer_.DrawMoonIcon();
    return;
  }
  ShellState &shell = Shell();
  UpdateSideWindowCommands();
  if (firstPaint_) {
    // Cleared before the load, so that a repaint caused by the error message does not try the load
    // and report the failure again.
    firstPaint_ = false;
    if (!LoadCurrentPlace(true)) {
      FatalLocationError();
      return;
    }
    // A --city place may bring another country's years.
    SetScrollRanges();
    // Needs the place just loaded, since its latitude, longitude and zone enter the calculation.
    ComputeTodaysRiseAndSet();
  }
  // The timer changes the caption while the window is minimised; a full paint puts the normal
  // title back.
  SetTitle(kCalendarTitle);
  const ShownMonth shown = ClampShownMonth(Shown(), Rules());
  // Settings changed since the last paint may have moved the limits, so the shown month is checked
  // again before it is drawn.
  if (shown != Shown()) ShowMonth(shown);
  // While closing, the library is already released and recomputing would blank the event text, so
  // the last texts are kept.
  if (!shell.Closing) ComputeTodaysDayTexts();
  if (shell.settings.AstroWatch) {
    DrawStrips(canvas, kDateLine | kSunLine);
    DrawAstroWatch(canvas);
  } else {
    DrawStrips(canvas, kAllStrips);
  }
  DrawMonthGrid(canvas);
  // Checked last: if midnight has passed, the picture just drawn is out of date, and
  // CheckDateChange asks for another paint.
  if (CheckDateChange()) RefreshSideWindows(true);
}

void TCalendarWindow::DrawMonthGrid(Canvas &canvas) {
  const ShellState &shell = Shell();
  // The phase marks and the open moon phase window both use monthPhases_, so the list is renewed
  // before either needs it.
  if (shell.MoonPhaseWindowOpen || shell.settings.ShowMoonPhases) RefreshMonthPhases();
  const MonthGrid grid = CurrentGrid();
  const platform::FontRequest oldFont = canvas.SelectFont(CalendarGridFont());

  canvas.SelectPen({platform::kWhite});
  canvas.SelectBrush({platform::kWhite});
  // The white area wipes the previous month, so everything else in the grid must be drawn after
  // it.
  canvas.Rectangle(ToRect(kGridArea));

  canvas.SetBkMode(platform::BackgroundMode::Transparent);
  canvas.SetTextColor(platform::kBlack);
  canvas.TextOut(kMonthNamePos.x, kMonthNamePos.y, MonthName(grid.month));
  canvas.TextOut(kYearPos.x, kYearPos.y, YearText4(grid.year));

  canvas.SelectPen({platform::kWhite});
  canvas.SelectBrush({kLightGrey});
  canvas.Rectangle(ToRect(kHeaderBand));
  if (IsLeapYear(grid.year, Mode())) {
    canvas.SelectPen({platform::kBlack});
    canvas.MoveTo(kLeapLineFrom.x, kLeapLineFrom.y);
    canvas.LineTo(kLeapLineTo.x, kLeapLineTo.y);
  }
  DrawDstIndicator(canvas);
  for (const HeaderLabel &label : WeekdayHeader(Start())) canvas.TextOut(label.x, kHeaderTextY, label.text);

  DrawGridCells(canvas, grid);
  if (shell.settings.ShowMoonPhases) DrawPhaseMarks(canvas, grid);

  canvas.SetTextColor(platform::kBlack);
  canvas.SelectFont(oldFont);
}

void TCalendarWindow::DrawGridCells(Canvas &canvas, const MonthGrid &grid) {
  canvas.SelectFont(CalendarGridFont());
  for (const GridCell &cell : grid.cells) {
    // Days of the neighbouring months are grey even at a weekend; only the shown month has red
    // weekends. Today overrides both with blue.
    Color colour = cell.kind != CellKind::Current ? kGrey : cell.weekend ? kRed : platform::kBlack;
    if (cell.today) {
      const LayoutRect box = TodayBoxRect(cell.x, cell.y);
      canvas.SelectPen({platform::kBlack});
      canvas.SelectBrush({kLightYellow});
      // The box is filled, so it has to come before the day number or it would cover it.
      canvas.Rectangle(ToRect(box));
      colour = kBlue;
    }
    canvas.SetTextColor(colour);
    canvas.TextOut(cell.textX, cell.y, cell.text);
  }
  canvas.SelectFont(CalendarSmallFont());
  canvas.SetTextColor(kBlue);
  for (const WeekNumberMark &mark : grid.weekNumbers) canvas.TextOut(mark.x, mark.y, std::to_string(mark.number));
}

// Marks the days held in monthPhases_, which DrawMonthGrid has refreshed for the same month just
// before. The limit of five keeps the index within the list.
void TCalendarWindow::DrawPhaseMarks(Canvas &canvas, const MonthGrid &grid) {
  const ShellState &shell = Shell();
  // Today's cell carries a box, so a phase on that day is placed differently, but only when the
  // grid really shows the current month and year.
  const bool todayShown = grid.month == shell.Today.month && grid.year == shell.Today.year;
  canvas.SelectFont(CalendarSmallFont());
  canvas.SetTextColor(kTeal);
  for (int i = 0; i < monthPhases_.count && i < 5; ++i) {
    const int day = monthPhases_.days[i];
    const int phase = monthPhases_.phases[i];
    const LayoutPoint p = PhaseMarkPosition(day, phase, grid.layout.firstWeekday, Start(),
                                            todayShown && day == shell.Today.day, shell.Win95Shell);
    canvas.TextOut(p.x, p.y, PhaseMarkText(phase));
  }
}

void TCalendarWindow::DrawDstIndicator(Canvas &canvas) {
  // Manual mode shows the clock picture without asking the library. In other modes a missing
  // library counts as no daylight saving.
  if (DstInEffectNow() || Shell().settings.DstMode == kManualDst) {
    canvas.DrawImage(kDstClockPos.x, kDstClockPos.y, ProgramBitmap("CLOCK2", canvas.Scale()));
  } else {
    canvas.SelectPen({platform::kWhite});
    canvas.SelectBrush({platform::kWhite});
    // Paints over the clock's place, so a picture from an earlier draw does not stay behind.
    canvas.Rectangle(kDstClockPos.x, kDstClockPos.y, kDstClockPos.x + kDstClockSize, kDstClockPos.y + kDstClockSize);
  }
}

// The phases of the shown month.  The library's calendar is Gregorian from
// 15 October 1582; a later month of the Julian calendar gathers the phases
// of the Gregorian month it starts in and of the next one, moved back by
// the days the Julian calendar lags.
void TCalendarWindow::RefreshMonthPhases() {
  // Emptied first, so a missing library leaves no phases of another month behind.
  monthPhases_ = {};
  if (!library_) return;
  const ShellState &shell = Shell();
  const Settings &s = shell.settings;
  const int month = shell.DisplayedMonth, year = shell.DisplayedYear;
  auto phasesOf = [&](int m, int y) {
    return Astro().CalcNextMoonPhases(s.DstCountry, m, y, Jan1Weekday(y, Mode()), shell.Place.ZoneOffset,
                                      s.DstSuppressed, s.DstMode, s.Clock24, s.ApproxPhases);
  };
  if (Mode() != CalendarMode::Julian || !JulianAfterSwitch(1, month, year) || (month == 10 && year == 1582)) {
    monthPhases_ = phasesOf(month, year);
    return;
  }
  const int lag = JulianCalendarLag(month, year);
  const int gregorianLength = DaysInMonth(month, year, CalendarMode::Gregorian);
  const int julianLength = DaysInMonth(month, year, CalendarMode::Julian);
  // The next month is needed because the lag pushes the end of the Julian month into it; after
  // December that is January of the following year.
  const MonthPhaseList lists[2] = {phasesOf(month, year), phasesOf(month % 12 + 1, month == 12 ? year + 1 : year)};
  for (int part = 0; part < 2; ++part) {
    for (int i = 0; i < lists[part].count && i < 5; ++i) {
      // For Julian March 2000 the lag is 13. A phase on Gregorian 20 March falls on day 20 - 13 =
      // 7, and one on 6 April on day 6 + 31 - 13 = 24.
      const int day = lists[part].days[i] + (part == 1 ? gregorianLength : 0) - lag;
      // Days outside the Julian month belong to its neighbours: Gregorian 6 March 2000 gives 6 -
      // 13 = -7 and is left out. The count check keeps the list at five entries.
      if (day < 1 || day > julianLength || monthPhases_.count >= 5) continue;
      monthPhases_.days[monthPhases_.count] = day;
      monthPhases_.phases[monthPhases_.count] = lists[part].phases[i];
      monthPhases_.texts[monthPhases_.count] = lists[part].texts[i];
      ++monthPhases_.count;
    }
  }
}

// ---------------------------------------------------------------------------
// Strips

void TCalendarWindow::DrawBar(Canvas &canvas, const LayoutRect &bar, Color fill, bool clicked) {
  canvas.SelectPen({platform::kBlack});
  canvas.SelectBrush({fill});
  canvas.Rectangle(ToRect(bar));
  if (!clicked) return;
  // The hollow brush leaves the fill alone and adds only a second frame, two units inside the
  // first, to show that the strip tells of a clicked day.
  canvas.SelectBrush(platform::Brush::Hollow());
  canvas.Rectangle(bar.left + 2, bar.top + 2, bar.right - 2, bar.bottom - 2);
}

// Writes one strip's text, centred, and puts the old font and black text back for the next
// drawing. The text is also kept in shownTexts_: slot 0 for the date line, 1 for the sun line, 2
// for the bottom bar.
void TCalendarWindow::DrawStripText(Canvas &canvas, int slot, const LayoutRect &rect, const std::string &text,
                                    Color colour) {
  const platform::FontRequest oldFont = canvas.SelectFont(CalendarStripFont());
  canvas.SetBkMode(platform::BackgroundMode::Transparent);
  canvas.SetTextColor(colour);
  canvas.DrawText(ToRect(rect), text, platform::TextAlign::Centre);
  canvas.SetTextColor(platform::kBlack);
  canvas.SelectFont(oldFont);
  shownTexts_[slot] = text;
}

// Draws today's strips; `which` is a set of bits, so callers can redraw one line or several. The
// sun and event texts come from stored results, which must have been computed before.
void TCalendarWindow::DrawStrips(Canvas &canvas, int which) {
  const ShellState &shell = Shell();
  const Settings &s = shell.settings;
  if (which & kDateLine) {
    const platform::LocalDateTime now = platform::Clock::Current().Now();
    const CivilDay today = TodayOf(shell);
    // The week number is read from a grid of today's own month, because the window may be showing
    // another one. Mode and reform are left at their defaults, as today is not taken from the
    // shown calendar.
    GridRequest request;
    request.month = today.month;
    request.year = today.year;
    request.start = Start();
    const MonthGrid grid = LayoutMonthGrid(request);
    int row = 1;
    for (const GridCell &cell : grid.cells) {
      if (cell.kind == CellKind::Current && cell.day == today.day) row = cell.row;
    }
    DateLineFacts facts;
    facts.day = today.day;
    facts.month = today.month;
    facts.year = today.year;
    // Today counts from Monday as 0, the date line from Sunday as 0: Sunday 6 becomes 0 and Monday
    // 0 becomes 1.
    facts.weekday = (shell.Today.dayOfWeek + 1) % 7;
    // Grid rows count from 1 and the week numbers from 0.
    facts.weekNumber = grid.layout.weekNumbers[row - 1];
    facts.dayOfYear = DayOfYear(today.day, today.month, today.year, CalendarMode::Gregorian);
    facts.daysLeft = DaysLeftInYear(facts.dayOfYear, today.year, CalendarMode::Gregorian);
    DrawBar(canvas, kDateLineBar, kLightYellow, false);
    DrawStripText(canvas, 0, kDateLineText,
                  TodayDateLineText(facts, s.DayMonthOrder, ClockText({now.hour, now.minute}, s.Clock24)),
                  platform::kBlack);
  }
  if (which & kSunLine) {
    DrawBar(canvas, kSunLineBar, kLightYellow, false);
    DrawStripText(canvas, 1, kSunLineText,
                  TodaySunLineText(todaySun_, s.ShowEarthPosition, shell.Place.LatitudeText,
                                   shell.Place.LongitudeText, s.Clock24),
                  platform::kBlack);
  }
  // While the astro watch is on it owns the bottom bar, so the event line is skipped even when
  // asked for.
  if ((which & kEventLine) && !s.AstroWatch) {
    DrawBar(canvas, kBottomBar, kSpringGreen, false);
    DrawStripText(canvas, 2, kBottomBarText, TodayEventLineText(todayEventText_, todayTableText_, DayTextFlagsOf(s)),
                  platform::kBlack);
  }
}

// Fills all three strips with the values of a clicked day, using the moon's rise and set in place
// of the sun's when `moon` is set. It reads clickedRow_, so ClickOnDay must have stored the click
// first.
void TCalendarWindow::DrawClickedDayStrips(Canvas &canvas, const CivilDay &day, bool moon) {
  const ShellState &shell = Shell();
  const Settings &s = shell.settings;
  const CalendarMode mode = Mode();
  const MonthGrid grid = CurrentGrid();

  DateLineFacts facts;
  facts.day = day.day;
  facts.month = day.month;
  facts.year = day.year;
  facts.weekday = WeekdaySundayBased(day, mode);
  facts.weekNumber = grid.layout.weekNumbers[clickedRow_ - 1];
  facts.dayOfYear = DayOfYear(day.day, day.month, day.year, mode);
  facts.daysLeft = DaysLeftInYear(facts.dayOfYear, day.year, mode);
  int difference = 0;
  if (library_) {
    const CivilDay today = TodayOf(shell);
    // Today is Gregorian, so the clicked day is converted too; otherwise a Julian date would be
    // off by the lag. Without the library the difference stays 0.
    const CivilDay clicked = LibraryDate(day);
    difference = Astro().DateDifference(today.day, today.month, today.year, clicked.day, clicked.month, clicked.year);
  }
  DrawBar(canvas, kDateLineBar, kLightYellow, true);
  DrawStripText(canvas, 0, kDateLineText, ClickedDateLineText(facts, s.DayMonthOrder, difference), platform::kBlack);

  DrawBar(canvas, kSunLineBar, kLightYellow, true);
  std::string sunLine;
  if (moon) {
    sunLine = ClickedMoonLineText(RiseAndSetOn(kMoon, day), s.Clock24);
  } else {
    const auto sign = ZodiacSign(day.year, facts.dayOfYear, mode);
    sunLine = ClickedSunLineText(RiseAndSetOn(kSun, day), sign ? std::string(*sign) : std::string(), s.Clock24);
  }
  DrawStripText(canvas, 1, kSunLineText, sunLine, platform::kBlack);

  std::string dayEvent;
  if (library_ && (s.ShowNational || s.ShowChristian || s.DstCountry == kEurope)) {
    // Unlike today's text, this one gets the calendar mode as well, because the clicked day is a
    // day of the shown calendar and is passed unconverted.
    dayEvent = DayEventText(day.day, day.month, day.year, {s.ShowChristian, s.ShowNational, s.Clock24, mode},
                            EventPlaceOf(shell), Astro());
  }
  const auto table = DayTableText(day.day, day.month, day.year, s.ShowWorldwide, s.ShowSaints, mode);
  DrawBar(canvas, kBottomBar, kSpringGreen, true);
  DrawStripText(canvas, 2, kBottomBarText,
                ClickedEventLineText(day.day, day.month, dayEvent, table, DayTextFlagsOf(s)), platform::kBlack);
}

void TCalendarWindow::DrawPhaseOrEaster(Canvas &canvas, ClickKeys keys) {
  const ShellState &shell = Shell();
  const Settings &s = shell.settings;
  const CivilDay today = TodayOf(shell);
  const platform::LocalDateTime now = platform::Clock::Current().Now();
  std::string text;
  // Alt alone asks for Easter. With Shift or Ctrl held as well, the moon branches below apply.
  if (keys.alt && !keys.shift && !keys.control) {
    DayMonth easter = EasterDate(today.year);
    int year = today.year;
    // Easter day itself already counts as past. If Easter is on 31 March, a click on 30 March
    // names that day, and a click on 31 March names next year's.
    if (today.month > easter.month || (today.month == easter.month && today.day >= easter.day)) {
      easter = EasterDate(++year);
    }
    text = EasterLineText(easter.day, easter.month, year);
  } else if (library_ && (keys.shift || keys.control)) {
    // Shift is tested first, so Shift and Ctrl together give the full moon.
    const int phase = keys.shift ? kFullMoon : kNewMoon;
    const GivenPhase next = Astro().NextGivenPhase(
        s.DstCountry, Jan1Weekday(today.year, CalendarMode::Gregorian), today.day, today.month, today.year, now.hour,
        now.minute, shell.Place.ZoneOffset, s.DstMode, s.Clock24, s.DstSuppressed, s.ApproxPhases, phase);
    text = NextNamedPhaseText(next.jan1Weekday, next.day, next.month, next.year, phase, next.text, ViewSettingsOf(s));
  } else if (library_) {
    text = NextPhaseText(false, today.day, today.month, today.year, now.hour, now.minute, ViewSettingsOf(s),
                         shell.Place, Astro());
  }
  // Drawn in every case, so without the library a moon request leaves an empty black bar.
  DrawBar(canvas, kBottomBar, platform::kBlack, false);
  DrawStripText(canvas, 2, kBottomBarText, text, platform::kWhite);
}

void TCalendarWindow::DrawAstroWatch(Canvas &canvas) {
  DrawBar(canvas, kBottomBar, platform::kBlack, false);
  if (!library_) {
    // The bar was just painted empty, so the stored text must be emptied too or it would claim a
    // line that is no longer shown.
    shownTexts_[2].clear();
    return;
  }
  const ShellState &shell = Shell();
  const platform::LocalDateTime now = platform::Clock::Current().Now();
  // The time of day as a part of the day, to be added to the day number: 18:00:00 gives 0.75, so
  // the 5th goes in as 5.75. It is the local clock time; the zone and daylight saving are handed
  // to NowTimes.
  const double dayFraction = (now.hour + now.minute / 60.0 + now.second / 3600.0) / 24.0;
  const double jd = Astro().GregToJul(now.day + dayFraction, now.month, now.year);
  const NowPositions positions = Astro().NowTimes(jd, shell.Place.Latitude, shell.Place.Longitude,
                                                  shell.Place.ZoneOffset, DstInEffectNow(), 2);
  DrawStripText(canvas, 2, kBottomBarText, AstroWatchText(positions), platform::kWhite);
}

// Draws the bracket lines about a cell. White draws the same lines again to remove a black
// bracket, so row and column must be those of the first call. Each line needs at least one point.
void TCalendarWindow::DrawBracket(Canvas &canvas, int row, int column, Color colour) {
  canvas.SelectPen({colour});
  for (const std::vector<LayoutPoint> &line : ClickBracket(row, column)) {
    canvas.MoveTo(line.front().x, line.front().y);
    for (std::size_t i = 1; i < line.size(); ++i) canvas.LineTo(line[i].x, line[i].y);
  }
}

// ---------------------------------------------------------------------------
// Mouse

void TCalendarWindow::MouseDown(const platform::MouseInput &input) {
  // The platform's mouse input carries Shift and Ctrl; Alt is read from
  // the keyboard state of the same event.  The middle button is a left
  // click with Alt, for desktops whose window manager takes Alt+click.
  const bool middle = input.button == platform::MouseButton::Middle;
  const ClickKeys keys{input.shift, input.control,
                       middle || static_cast<bool>(QGuiApplication::keyboardModifiers() & Qt::AltModifier)};
  if (input.button == platform::MouseButton::Left || middle) LeftButtonDown(input.x, input.y, keys);
  else if (input.button == platform::MouseButton::Right) RightButtonDown(input.x, input.y, keys);
}

void TCalendarWindow::MouseUp(const platform::MouseInput &input) {
  // The middle button starts a left click in MouseDown, so its release has to end one here.
  if (input.button == platform::MouseButton::Left || input.button == platform::MouseButton::Middle) LeftButtonUp();
}

void TCalendarWindow::MouseMove(const platform::MouseInput &input) {
  // Leaving the click area counts as letting go, so a clicked day's strips do not stay when the
  // button is released elsewhere.
  if (clickActive_ && OutsideClickArea(input.x, input.y)) LeftButtonUp();
}

void TCalendarWindow::MouseDoubleClick(const platform::MouseInput &input) {
  if (input.button == platform::MouseButton::Left && entries_.arrange) entries_.arrange(this);
  if (input.button == platform::MouseButton::Right && entries_.preferences) entries_.preferences(this);
}

void TCalendarWindow::LeftButtonDown(int x, int y, ClickKeys keys) {
  ShellState &shell = Shell();
  // In help mode the click only opens the help topic and ends the mode; it does not act on what
  // lies under the mouse.
  if (shell.HelpMode) {
    platform::HelpSystem::Current().ShowTopic(kHelpFile, kHelpTopicWindow);
    LeaveHelpMode();
    return;
  }
  // A second press, such as the middle button while the left is held, is ignored until the first
  // click has ended.
  if (clickActive_) return;
  clickActive_ = true;
  clickKind_ = ClickKind::None;
  const ClickTarget target = HitTest(x, y);
  switch (target.region) {
    case ClickRegion::Grid:
      if (const auto day = CellDate(CurrentGrid(), target.row, target.column)) {
        ClickOnDay(target.row, target.column, *day, keys);
      }
      break;
    case ClickRegion::MonthName:
      // Regions that open a menu or dialog end the click beforehand, because the release may go to
      // that window and never reach MouseUp.
      clickActive_ = false;
      ShowMonthMenu({x, y});
      break;
    case ClickRegion::Year:
      clickActive_ = false;
      break;
    case ClickRegion::DateLine:
      clickKind_ = ClickKind::DateLine;
      DrawNow([&](Canvas &canvas) { DrawPhaseOrEaster(canvas, keys); });
      break;
    case ClickRegion::SunLine:
      clickActive_ = false;
      ShowRecentPlacesMenu({x, y});
      break;
    case ClickRegion::BottomBar:
      clickActive_ = false;
      if (entries_.moonData) entries_.moonData(this);
      break;
    case ClickRegion::None:
      // The click stays active with no kind; LeftButtonUp then resets it without drawing. A grid
      // cell without a date ends the same way.
      break;
  }
}

void TCalendarWindow::ClickOnDay(int row, int column, const CivilDay &day, ClickKeys keys) {
  ShellState &shell = Shell();
  clickKind_ = ClickKind::Day;
  // Stored before anything is drawn or opened: the strips, the dialogs and the clean-up in
  // LeftButtonUp all read these members.
  clickedDate_ = day;
  clickedRow_ = row;
  clickedColumn_ = column;
  DrawNow([&](Canvas &canvas) { DrawBracket(canvas, row, column, platform::kBlack); });
  auto dialog = [this](const auto &entry) {
    if (entry) entry(this, clickedDate_);
    // The dialog may have taken the mouse release, so the click is ended here. If the release did
    // arrive, this call finds no active click and does nothing.
    LeftButtonUp();
  };
  // The combinations go from special to general. Alt with Ctrl must come before Alt alone, and
  // Ctrl with Shift before each of the two, or the shorter test would catch them.
  if (keys.alt && keys.control) {
    // The weekday is moved back by one from the Sunday-based count, in line with Today, whose week
    // starts at Monday.
    shell.TwoDateStart = {day.year, day.month, day.day, WeekdayAfter(WeekdaySundayBased(day, Mode()), -1)};
    shell.TwoDateSelection = true;
    if (shell.settings.DialogSounds) platform::Sounds::Current().Beep(platform::MessageIcon::Exclamation);
    const std::string text =
        TwoDateText(WeekdaySundayBased(day, Mode()), day.day, day.month, day.year, shell.settings.DayMonthOrder);
    // The selection is switched on before the message appears and off again if the message is
    // refused.
    if (popups_.twoDate && !popups_.twoDate(this, text)) shell.TwoDateSelection = false;
    LeftButtonUp();
  } else if (keys.alt) {
    dialog(entries_.statisticsFor);
  } else if (keys.control && keys.shift) {
    DrawNow([&](Canvas &canvas) { DrawClickedDayStrips(canvas, day, true); });
  } else if (keys.control) {
    dialog(entries_.astroDataFor);
  } else if (keys.shift) {
    dialog(entries_.onThisDayFor);
  } else {
    DrawNow([&](Canvas &canvas) { DrawClickedDayStrips(canvas, day, false); });
  }
}

void TCalendarWindow::LeftButtonUp() {
  if (!clickActive_) return;
  // Cleared first, so a call coming in during the drawing below ends at the check above.
  clickActive_ = false;
  const ClickKind kind = std::exchange(clickKind_, ClickKind::None);
  const bool astroWatch = Shell().settings.AstroWatch;
  if (kind == ClickKind::None) return;
  if (kind == ClickKind::DateLine) {
    DrawNow([&](Canvas &canvas) {
      if (astroWatch) DrawAstroWatch(canvas);
      else DrawStrips(canvas, kEventLine);
    });
    return;
  }
  // Today's cell needs no bracket removed, but the strips are redrawn in both cases.
  const bool today = clickedDate_ == TodayOf(Shell());
  if (!today) ComputeTodaysDayTexts();
  DrawNow([&](Canvas &canvas) {
    // The bracket about today's cell lies on the frame of its box, so it
    // stays.
    if (!today) DrawBracket(canvas, clickedRow_, clickedColumn_, platform::kWhite);
    if (astroWatch) {
      DrawStrips(canvas, kDateLine | kSunLine);
      DrawAstroWatch(canvas);
    } else {
      DrawStrips(canvas, kAllStrips);
    }
  });
}

void TCalendarWindow::RightButtonDown(int x, int y, ClickKeys keys) {
  ShellState &shell = Shell();
  Settings &s = shell.settings;
  // The bands overlap, so the order of the tests decides. This one takes 206 and 207 from the
  // position band, leaving it 186 to 205, and the Preferences band further down is left with 89 to
  // 185.
  if (y >= 206) {
    // Changed in memory only, while the week start below is stored at once.
    s.AstroWatch = !s.AstroWatch;
    Invalidate();
    return;
  }
  if (y >= 72 && y <= 87 && x >= 25 && x <= 233) {
    s.WeekStartsSunday = !s.WeekStartsSunday;
    StoreSettings(this);
    Invalidate();
    return;
  }
  if (y >= 186 && y <= 207) {
    if (entries_.position) entries_.position(this);
    return;
  }
  if (y >= 31 && y <= 49) {
    if (entries_.launch) entries_.launch(this, "CONTROL.EXE", keys.shift, keys.control);
    return;
  }
  // With the current month on show there is nowhere to jump to, so the right click can open the
  // preferences instead.
  if (shell.DisplayedMonth == shell.Today.month && shell.DisplayedYear == shell.Today.year) {
    if (y >= 89 && y <= 220 && entries_.preferences) entries_.preferences(this);
    return;
  }
  if (shell.DisplayedMonth == 1 && shell.DisplayedYear == 1971) {
    if (entries_.about) entries_.about(this);
    return;
  }
  if (s.JulianCalendar) return;
  JumpToToday();
}

// ---------------------------------------------------------------------------
// Pop-up menus and recent places

void TCalendarWindow::ShowMonthMenu(QPoint at) {
  const auto texts = MonthMenuTexts(Shell().DisplayedMonth);
  // The menu is built in lastMenu_, a member, so its entries remain after the menu has closed.
  lastMenu_.clear();
  for (int m = 0; m < 12; ++m) lastMenu_.push_back({kCommandFirstMonth + m, texts[m]});
  // A result of 0 means that nothing was chosen, or that no menu function is set.
  const int command = popups_.menu ? popups_.menu(this, lastMenu_, at) : 0;
  if (command) CommandEntry(command);
}

void TCalendarWindow::ShowRecentPlacesMenu(QPoint at) {
  ShellState &shell = Shell();
  const Settings &s = shell.settings;
  // The user's own place lives in the location file; if that is missing the program cannot go on,
  // so this is tested before the menu is built.
  if (s.UserCity && !LocationFile()()) {
    FatalLocationError();
    return;
  }
  // Whether daylight saving applies at a place is worked out by the library, so there is no menu
  // without it.
  if (!library_) return;
  const platform::LocalDateTime now = platform::Clock::Current().Now();
  const int jan1 = Jan1Weekday(now.year, CalendarMode::Gregorian);
  struct Facts {
    std::string name;
    int dstCountry;
    double zone;
    bool exempt;
  };
  auto factsOf = [&](const RecentPlace &place, const PlaceTexts &texts) {
    const bool south = !texts[kHemispheres].empty() && texts[kHemispheres][0] == 'S';
    const int latitude = static_cast<int>(IntegerFromText(texts[kLatitudeDegrees]));
    const Location values = CityToLocation(texts);
    const int country = values.DstCountry;
    const double zone = values.ZoneOffset;
    return Facts{texts[kPlaceName], country, zone,
                 DstExemptPlace(s.DstSuppressed, place.continent, place.city, country, zone, south, latitude)};
  };
  auto dstAt = [&](const Facts &place, int day, int month, int hour, int mode) {
    // Daylight saving is in force when the library's local time shows another hour than the one
    // passed in.
    return Astro().LocalTime(now.year, place.dstCountry, jan1, place.exempt, mode, {day, month, hour}).hour != hour;
  };

  const RecentPlace current{s.PositionContinent, s.PositionCity};
  const auto currentTexts = RecentPlaceTexts(current);
  const Facts here =
      currentTexts ? factsOf(current, *currentTexts) : Facts{"", s.DstCountry, shell.ZoneOffset, s.DstSuppressed};
  const bool dstHere = dstAt(here, now.day, now.month, now.hour, s.DstMode);

  lastMenu_.clear();
  for (int slot = 0; slot < kRecentPlaceCount; ++slot) {
    const RecentPlace &place = s.RecentPlaces[slot];
    // A city of -2 marks an empty slot; other negative values stand for the own place.
    if (place.city == -2) continue;
    const auto texts = RecentPlaceTexts(place);
    if (!texts) continue;
    const Facts there = factsOf(place, *texts);
    // There is only one own place, so two negative cities count as the same place even if their
    // numbers differ.
    const bool isCurrent = place == current || (place.city < 0 && current.city < 0);
    PlaceClock clock{now.hour, now.minute, 0};
    if (!isCurrent) {
      clock = ClockInZone(now.hour, now.minute, here.zone, there.zone);
      // The zone difference can lead into another day. An offset of -1 moves the date back 86400
      // seconds, so daylight saving there is tested for the date in force there.
      const platform::LocalDateTime thereDay = platform::AddSeconds(now, 86400LL * clock.dayOffset);
      // The hour is corrected only by the difference between the two places' daylight saving. The
      // settings' mode applies here, while the other place is tested with mode 0.
      clock = WithDstDifference(clock, dstHere, dstAt(there, thereDay.day, thereDay.month, clock.hour, 0));
    }
    const PlaceDay day = isCurrent ? PlaceDay::Current
                         : clock.dayOffset > 0 ? PlaceDay::Next
                         : clock.dayOffset < 0 ? PlaceDay::Previous
                                               : PlaceDay::Same;
    // The command number comes from the slot, not from the position in the menu, so skipped slots
    // do not shift the entries after them.
    lastMenu_.push_back({kCommandFirstRecentPlace + slot, RecentPlaceEntryText(clock.hour, clock.minute, there.name, day)});
  }
  const int command = popups_.menu ? popups_.menu(this, lastMenu_, at) : 0;
  if (command) CommandEntry(command);
}

void TCalendarWindow::UseRecentPlace(int slot) {
  // Slots count from 1 here, while the stored list counts from 0.
  if (slot < 1 || slot > kRecentPlaceCount) return;
  ShellState &shell = Shell();
  const RecentPlace place = shell.settings.RecentPlaces[slot - 1];
  if (place.city == -2) return;
  // Any negative city is stored as the one fixed pair for the own place.
  shell.settings.PositionContinent = place.city < 0 ? kOwnPlaceGroup : place.continent;
  shell.settings.PositionCity = place.city < 0 ? kOwnPlaceCity : place.city;
  // Dropped before the load, since LoadCurrentPlace would otherwise keep the new place's zone text
  // out of the settings.
  shell.CityOverride.reset();
  // Passing false lets the chosen place bring its own country. If the load fails, the method
  // returns before the settings are stored.
  if (!LoadCurrentPlace(false)) {
    FatalLocationError();
    return;
  }
  // A place taken from the list keeps standard time as it does when chosen
  // in the position dialog.
  shell.settings.DstSuppressed = DstSuppressedAfterChoice(shell.settings, shell.Place);
  SetScrollRanges();
  ComputeTodaysDayTexts();
  if (shell.MoonPhaseWindowOpen) RefreshMonthPhases();
  ComputeTodaysRiseAndSet();
  // A minimised window has to be repainted only if its icon shows the moon.
  if (!IsMinimised() || shell.settings.IconMoonPhase) Invalidate();
  RefreshSideWindows(true);
  StoreSettings(this);
}

// ---------------------------------------------------------------------------
// Keys

void TCalendarWindow::KeyDown(const platform::KeyInput &input) {
  ShellState &shell = Shell();
  // Command and navigation keys come first; the tests below see only what neither of them took.
  if (CommandKey(input) || NavigationKey(input)) return;
  if (input.key == Qt::Key_F1 && input.shift && !input.control && !input.alt) {
    CommandEntry(kCommandHelpMode);
  } else if (input.key == Qt::Key_Escape) {
    // Escape first ends help mode, and only a further press minimises the window.
    if (shell.HelpMode) LeaveHelpMode();
    else showMinimized();
  }
}

}  // namespace kal
