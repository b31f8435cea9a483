// The shell's process-wide records: the settings, the values derived from
// them and the platform at start-up, and the run-time state that every
// window and dialog of the program reads.
#pragma once

#include <optional>
#include <string>

#include "app/settings.h"
#include "calendar/seasons.h"
#include "location/location.h"
#include "views/reports.h"

namespace kal {

class OrbitModule;

struct CalendarDate {
  int year = 2000, month = 1, day = 1;
  int dayOfWeek = 5;  // 0 Monday .. 6 Sunday
  friend bool operator==(const CalendarDate &, const CalendarDate &) = default;
};

// ShowNational, ShowChristian, ShowWorldwide and ShowSaints, put aside while
// the Julian calendar switches the day texts off.
struct EventFlags {
  bool ShowNational = true;
  bool ShowChristian = true;
  bool ShowWorldwide = true;
  bool ShowSaints = true;
  friend bool operator==(const EventFlags &, const EventFlags &) = default;
};

// A place of the city database chosen for one run (--city GROUP:INDEX).
struct CityRef {
  int group = 0;
  int index = 0;
  friend bool operator==(const CityRef &, const CityRef &) = default;
};

struct ShellState {
  Settings settings;

  // The zone text that SaveSettings writes on lines 1-5; the location code
  // keeps it up to date.
  std::string SavedZoneText = "+00.0";

  double ZoneOffset = 0;    // hours east of Greenwich
  bool Win95Shell = true;
  CalendarDate Today;
  std::string HomeDir, DataDir, ResearchDir;
  EventFlags SavedEventFlags;
  bool FirstRun = false;
  bool Ctl3dActive = true;
  std::optional<CityRef> CityOverride;
  // The DstCountry the settings file holds.  While CityOverride is in use,
  // settings.DstCountry is the city's for this run and this one is saved.
  int SettingsFileDstCountry = 0;

  // The current place of observation, loaded on the main window's first
  // paint; its DstCountry mirrors settings.DstCountry.
  Location Place;
  // The month the main window shows (the scroll bars' positions).
  int DisplayedMonth = 1, DisplayedYear = 2000;

  // Run-time state.
  bool Closing = false;
  bool LocationLoaded = false;
  bool SystemMenuBuilt = false;
  bool EventsWindowOpen = false;
  bool MoonPhaseWindowOpen = false;
  bool TwoDateSelection = false;  // TwoDateStart is pending
  CalendarDate TwoDateStart;
  bool HelpMode = false;
  bool OnThisDayShown = false;  // the start-up On This Day has been offered
  bool CaptionForced = false;   // the minimised window's caption is to be written anew
  int ExitCode = 0;             // what the program ends with
  // The switches of the Reports dialog, kept for the run.
  ReportSwitches ReportSwitchesInUse;

  // The loaded library build, from the main window's set-up to its close.
  const OrbitModule *Library = nullptr;
};

// The one record of the process.
ShellState &Shell();

// The place and the rules the events list and the day texts follow.
EventPlace EventPlaceOf(const ShellState &state);

// The paths of the settings file and the location file in the home folder.
std::string SettingsPath(const ShellState &state);
std::string LocationPath(const ShellState &state);

// The group and index of the place in use: the --city place, else the
// settings' place (group 10 for the own place).
CityRef CurrentPlaceRef(const ShellState &state);

// The settings as the settings file keeps them: without what a --city
// place changes for its run.
Settings SettingsToSave(const ShellState &state);

// The name of the current place: the own place's name from the location
// file, or the city's name from the database.
std::string PlaceNameOf(const ShellState &state);

}  // namespace kal
