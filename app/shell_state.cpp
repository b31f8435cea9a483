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

std::string SettingsPath(const ShellState &state) {
  if (state.HomeDir.empty()) return kSettingsFileName;
  return state.HomeDir + "/" + kSettingsFileName;
}

}  // namespace kal
