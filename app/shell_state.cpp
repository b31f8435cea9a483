#include "app/shell_state.h"

namespace kal {

ShellState &Shell() {
  static ShellState state;
  return state;
}

EventPlace EventPlaceOf(const ShellState &state) {
  return {state.settings.DstCountry, state.Place.Latitude, state.Place.ZoneOffset, state.settings.DstSuppressed,
          state.settings.DstMode};
}

namespace {

std::string HomeFile(const ShellState &state, const char *name) {
  if (state.HomeDir.empty()) return name;
  return state.HomeDir + "/" + name;
}

}  // namespace

std::string SettingsPath(const ShellState &state) { return HomeFile(state, kSettingsFileName); }

std::string LocationPath(const ShellState &state) { return HomeFile(state, kLocationFileName); }

CityRef CurrentPlaceRef(const ShellState &state) {
  if (state.CityOverride) return *state.CityOverride;
  const Settings &s = state.settings;
  return {s.PositionCity < 0 ? kOwnPlaceGroup : s.PositionContinent, s.PositionCity};
}

Settings SettingsToSave(const ShellState &state) {
  Settings saved = state.settings;
  if (state.CityOverride) saved.DstCountry = state.SettingsFileDstCountry;
  return saved;
}

std::string PlaceNameOf(const ShellState &state) {
  return LocationName(state.Place, LocationFileAt(LocationPath(state)));
}

}  // namespace kal
