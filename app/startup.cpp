#include "app/startup.h"

namespace kal {

bool IsWin95Shell(VersionNumber version) {
  return version.major > 3 || (version.major == 3 && version.minor >= 95);
}

bool VersionSupported(VersionNumber version) {
  return version.major > 3 || (version.major == 3 && version.minor > 0);
}

EventFlags InitialSavedEventFlags(const Settings &s) {
  if (s.JulianCalendar) return EventFlags{};
  return {s.ShowNational, s.ShowChristian, s.ShowWorldwide, s.ShowSaints};
}

void ResetRunTimeState(ShellState &state) {
  state.Closing = false;
  state.LocationLoaded = false;
  state.SystemMenuBuilt = false;
  state.EventsWindowOpen = false;
  state.MoonPhaseWindowOpen = false;
  state.TwoDateSelection = false;
  state.HelpMode = false;
  state.OnThisDayShown = false;
  state.ReportSwitchesInUse = ReportSwitches();
  state.Library = nullptr;
}

StartupReport StartShell(ShellState &state, VersionNumber version, const CalendarDate &today,
                         const std::string &homeDir) {
  StartupReport report;
  state.Win95Shell = IsWin95Shell(version);
  state.Ctl3dActive = true;

  Settings before;  // position 2/135 until the file says otherwise
  before.PositionContinent = 2;
  before.PositionCity = 135;
  state.FirstRun = false;
  state.Today = today;

  state.HomeDir = homeDir;
  LoadedSettings loaded = LoadSettings(SettingsPath(state), state.Win95Shell, before);
  state.settings = loaded.settings;
  state.FirstRun = loaded.firstRun;
  report.settingsWriteError = loaded.writeError;
  report.settingsReadError = loaded.readError;
  state.SavedZoneText = state.settings.ZoneText;
  state.SettingsFileDstCountry = state.settings.DstCountry;
  state.ZoneOffset = ZoneOffsetFromText(state.settings.ZoneText);

  std::string base = homeDir == "/" ? std::string() : homeDir;
  state.DataDir = base + "/DATA";
  state.ResearchDir = base + "/RESEARCH";

  ResetRunTimeState(state);
  state.SavedEventFlags = InitialSavedEventFlags(state.settings);
  return report;
}

}  // namespace kal
