// The main window's position command: the "Your Position on Earth" dialog
// and what a new place changes afterwards.
#include <QWidget>

#include "app/calendar_window.h"
#include "app/dialog_entries.h"
#include "app/position_choice.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "location/position_dialog_ui.h"
#include "platform/message_box.h"

namespace kal {
namespace {

constexpr int kEurope = 6;

// The place the window shows; loaded here when the dialog comes before the
// window's first paint (the first run).
Location CurrentPlace(const ShellState &shell) {
  if (shell.LocationLoaded) return shell.Place;
  const CityRef current = CurrentPlaceRef(shell);
  Location place = LoadLocation(current.group, current.index, LocationFileAt(LocationPath(shell))).location;
  if (!shell.CityOverride) place.DstCountry = static_cast<int16_t>(shell.settings.DstCountry);
  return place;
}

// Ends the program with `code` by closing the main window.
void EndProgram(QWidget *parent, int code) {
  Shell().ExitCode = code;
  if (parent != nullptr) parent->window()->close();
}

// The new place in the settings and on the main window, then saved.
void TakeNewPlace(QWidget *parent, bool ownPlaceUsed) {
  ShellState &shell = Shell();
  Settings &s = shell.settings;
  const Location &place = shell.Place;
  if (ownPlaceUsed) s.UserCity = true;
  s.PositionContinent = place.PositionContinent;
  s.PositionCity = place.PositionCity;
  s.DstCountry = place.DstCountry;
  s.ZoneText = place.ZoneText;
  shell.SavedZoneText = place.ZoneText;
  shell.ZoneOffset = place.ZoneOffset;
  shell.CityOverride.reset();
  shell.LocationLoaded = true;

  s.DstSuppressed = DstSuppressedAfterChoice(s, place);
  if (!s.JulianCalendar && s.DstCountry != kEurope) {
    shell.DisplayedMonth = shell.Today.month;
    shell.DisplayedYear = shell.Today.year;
  }
  if (auto *window = qobject_cast<TCalendarWindow *>(parent)) {
    window->SetScrollRanges();
    window->RefreshToday();
  }
  RefreshMoonPhaseWindow();
  RefreshEventsWindow();
  s.RecentPlaces = RecentPlacesAfterChoice(s.RecentPlaces, {s.PositionContinent, s.PositionCity}, shell.FirstRun);
  StoreSettings(parent);
}

}  // namespace

void RunPositionDialog(QWidget *parent) {
  ShellState &shell = Shell();
  const Location before = CurrentPlace(shell);
  shell.Place = before;
  const PositionDialogSetup setup{before, shell.settings.UserCity, LocationPath(shell), shell.settings.DialogSounds};
  const PositionChoice choice = ChoosePosition(parent, setup, shell.Place);
  const bool beep = shell.settings.DialogSounds;
  switch (choice.outcome) {
    case PositionOutcome::kLocationFileMissing:
      shell.Place = before;
      platform::ShowMessage(parent, kFatalErrorTitle, kLocationMissingText, platform::MessageIcon::Stop,
                            platform::MessageButtons::Ok, beep);
      EndProgram(parent, 1);
      return;
    case PositionOutcome::kLocationFileNotWritten:
      shell.Place = before;
      platform::ShowMessage(parent, kFileErrorTitle, LocationWriteErrorText(choice.writeError->reason),
                            platform::MessageIcon::Stop, platform::MessageButtons::Ok, beep);
      EndProgram(parent, 1);
      return;
    case PositionOutcome::kNotChosen:
      // The first run needs a place: it takes the one shown last.
      if (!shell.FirstRun) {
        shell.Place = before;
        return;
      }
      TakeNewPlace(parent, false);
      return;
    case PositionOutcome::kChosen:
    case PositionOutcome::kOwnPlaceUsed:
      TakeNewPlace(parent, choice.outcome == PositionOutcome::kOwnPlaceUsed);
      return;
  }
}

}  // namespace kal
