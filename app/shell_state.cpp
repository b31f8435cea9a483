#include "app/shell_state.h"

namespace kal {

ShellState &Shell() {
  static ShellState state;
  return state;
}

std::string SettingsPath(const ShellState &state) {
  if (state.HomeDir.empty()) return kSettingsFileName;
  return state.HomeDir + "/" + kSettingsFileName;
}

LocationFileReader HomeLocationFile(const ShellState &state) {
  return LocationFileAt(state.HomeDir.empty() ? std::string(kLocationFileName)
                                              : state.HomeDir + "/" + kLocationFileName);
}

std::string PlaceNameOf(const ShellState &state) { return LocationName(state.Place, HomeLocationFile(state)); }

}  // namespace kal
