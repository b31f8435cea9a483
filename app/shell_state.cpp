#include "app/shell_state.h"

namespace kal {

ShellState &Shell() {
  static ShellState state;
  return state;
}

namespace {

std::string InHomeDir(const ShellState &state, const char *name) {
  return state.HomeDir.empty() ? std::string(name) : state.HomeDir + "/" + name;
}

}  // namespace

std::string SettingsPath(const ShellState &state) { return InHomeDir(state, kSettingsFileName); }

std::string LocationFilePath(const ShellState &state) { return InHomeDir(state, kLocationFileName); }

}  // namespace kal
