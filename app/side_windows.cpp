#include "app/side_windows.h"

#include <QPointer>
#include <QScreen>

#include "app/calendar_window.h"
#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "app/toolbar.h"
#include "app/window_arrangement.h"
#include "calendar/calendar_unit.h"

namespace kal {
namespace {

struct SideWindows {
  QPointer<TCalendarWindow> main;  // the window they belong to
  QPointer<TEventsWindow> events;
  QPointer<TMoonPhaseWindow> moonPhases;
};

SideWindows &Sides() {
  static SideWindows sides;
  return sides;
}

CalendarMode ShownMode() {
  return Shell().settings.JulianCalendar ? CalendarMode::Julian : CalendarMode::Gregorian;
}

EventsList EventsListNow() {
  const ShellState &shell = Shell();
  const int year = shell.DisplayedYear;
  if (shell.Library == nullptr) return {EventsTitle(shell.settings.DstCountry, year), {}, std::nullopt};
  const CivilDate today{shell.Today.day, shell.Today.month, shell.Today.year};
  return BuildEventsList(year, EventPlaceOf(shell), today, Orbit(*shell.Library));
}

MoonPhaseView MoonPhasesNow(TCalendarWindow &main) {
  const ShellState &shell = Shell();
  main.RefreshMonthPhases();
  MoonPhaseView view;
  view.phases = main.MonthPhases();
  view.month = shell.DisplayedMonth;
  view.year = shell.DisplayedYear;
  view.firstWeekday = FirstWeekdayOfMonth(view.month, view.year, Jan1Weekday(view.year, ShownMode()), ShownMode());
  view.zoneText = shell.Place.ZoneText;
  view.clock24 = shell.settings.Clock24;
  view.dayMonthOrder = shell.settings.DayMonthOrder;
  return view;
}

// The side windows hand the program's keys on to the calendar window.
std::function<void(const platform::KeyInput &)> KeysTo(TCalendarWindow &main) {
  QPointer<TCalendarWindow> guard(&main);
  return [guard](const platform::KeyInput &input) {
    if (guard && !guard->CommandKey(input)) guard->NavigationKey(input);
  };
}

// A side window has closed: its open flag goes, its menu item comes back,
// and so does the other window's item unless that window is open; the
// windows are arranged anew and the calendar's paint gives the button back.
void SideWindowClosed(bool &open, int ownItem, int otherItem, bool otherOpen) {
  open = false;
  TCalendarWindow *main = Sides().main;
  if (main == nullptr) return;
  main->Menu().Enable(ownItem, true);
  if (!otherOpen) main->Menu().Enable(otherItem, true);
  ArrangeWindows(main);
  main->Invalidate();
}

void EventsWindowClosed() {
  if (Sides().events) Sides().events->deleteLater();
  Sides().events = nullptr;
  ShellState &shell = Shell();
  SideWindowClosed(shell.EventsWindowOpen, kItemEvents, kItemMoonPhases, shell.MoonPhaseWindowOpen);
}

void MoonPhaseWindowClosed() {
  if (Sides().moonPhases) Sides().moonPhases->deleteLater();
  Sides().moonPhases = nullptr;
  ShellState &shell = Shell();
  SideWindowClosed(shell.MoonPhaseWindowOpen, kItemMoonPhases, kItemEvents, shell.EventsWindowOpen);
}

// Shows a new side window where the arrangement puts it.
void ShowArranged(TCalendarWindow &main, QWidget &window) {
  ArrangeWindows(&main);
  window.show();
}

}  // namespace

TEventsWindow *OpenEvents() { return Sides().events; }
TMoonPhaseWindow *OpenMoonPhases() { return Sides().moonPhases; }

void OpenEventsWindow(QWidget *parent) {
  ShellState &shell = Shell();
  auto *main = qobject_cast<TCalendarWindow *>(parent);
  if (main == nullptr || shell.EventsWindowOpen || shell.settings.JulianCalendar) return;
  Sides().main = main;
  main->Toolbar().SetButtonEnabled(kCommandEvents, false);
  main->Menu().Enable(kItemEvents, false);
  if (main->IsMinimised()) main->Menu().Enable(kItemMoonPhases, false);
  EventsWindowRecord record;
  record.list = EventsListNow();
  record.tallScreenExtra = main->TallScreenExtra();
  record.closed = EventsWindowClosed;
  record.otherKeys = KeysTo(*main);
  Sides().events = new TEventsWindow(std::move(record));
  shell.EventsWindowOpen = true;
  ShowArranged(*main, *Sides().events);
}

void OpenMoonPhaseWindow(QWidget *parent) {
  ShellState &shell = Shell();
  auto *main = qobject_cast<TCalendarWindow *>(parent);
  if (main == nullptr || shell.MoonPhaseWindowOpen) return;
  Sides().main = main;
  main->Toolbar().SetButtonEnabled(kCommandMoonPhases, false);
  main->Menu().Enable(kItemMoonPhases, false);
  if (main->IsMinimised()) main->Menu().Enable(kItemEvents, false);
  shell.MoonPhaseWindowOpen = true;
  MoonPhaseWindowRecord record;
  record.view = MoonPhasesNow(*main);
  record.tallScreenExtra = main->TallScreenExtra();
  record.font = CalendarStripFont();
  record.closed = MoonPhaseWindowClosed;
  record.otherKeys = KeysTo(*main);
  Sides().moonPhases = new TMoonPhaseWindow(std::move(record));
  ShowArranged(*main, *Sides().moonPhases);
}

void RefreshEventsWindow() {
  if (Sides().events) Sides().events->Refresh(EventsListNow());
}

void RefreshMoonPhaseWindow() {
  if (Sides().moonPhases && Sides().main) Sides().moonPhases->Refresh(MoonPhasesNow(*Sides().main));
}

void CloseEventsWindow() {
  if (Sides().events) Sides().events->close();
}

void CloseSideWindows() {
  // The calendar window is going: nothing is arranged any more.
  Sides().main = nullptr;
  for (QWidget *window : {static_cast<QWidget *>(Sides().events), static_cast<QWidget *>(Sides().moonPhases)}) {
    if (window != nullptr) window->close();
  }
}

void ArrangeWindows(QWidget *parent) {
  auto *main = qobject_cast<TCalendarWindow *>(parent);
  if (main == nullptr) main = Sides().main;
  if (main == nullptr) return;
  const QRect screen = main->screen() != nullptr ? main->screen()->geometry() : QRect(0, 0, 640, 480);
  ArrangeWindowsOn(*main, screen.width(), screen.height());
}

void ArrangeWindowsOn(TCalendarWindow &main, int screenWidth, int screenHeight) {
  ArrangementRequest request;
  request.screenWidth = screenWidth;
  request.screenHeight = screenHeight;
  request.tallScreenExtra = main.TallScreenExtra();
  request.mainMinimised = main.IsMinimised();
  request.moonPhasesOpen = Shell().MoonPhaseWindowOpen && Sides().moonPhases;
  request.eventsOpen = Shell().EventsWindowOpen && Sides().events;
  const Arrangement a = PlanArrangement(request);
  main.SetOrigin(a.originX, a.originY);
  if (a.main) main.MoveTo(a.main->left, a.main->top);
  if (a.moonPhases) Sides().moonPhases->MoveTo(a.moonPhases->left, a.moonPhases->top);
  if (a.events) Sides().events->MoveTo(a.events->left, a.events->top);
}

}  // namespace kal
