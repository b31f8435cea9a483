// The command line: global options, and the command that runs without a
// window.
//
//   kalendrion [--home DIR] [--orbit fp|sw] [--city GROUP:INDEX]
//   kalendrion [options] report|astro|events|stats|export|ical [arguments]
//   kalendrion -h | --help | --version
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell_state.h"
#include "orbit.h"

namespace kal {

struct CommandLine {
  std::optional<std::string> home;    // --home DIR
  std::optional<OrbitBuild> orbit;    // --orbit fp|sw
  std::optional<CityRef> city;        // --city GROUP:INDEX, this run only
  bool help = false;
  bool version = false;
  std::string command;                // empty: open the window
  std::vector<std::string> arguments; // what follows the command, global options taken out
};

struct ParsedCommandLine {
  CommandLine line;
  std::string error;  // empty when the arguments are good
  bool ok() const { return error.empty(); }
};

// The commands that run without a window.
bool IsCommandName(const std::string &word);

// Parses the arguments after the program name.  Global options may stand
// before or after the command; "--opt VALUE" and "--opt=VALUE" both work.
ParsedCommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// The usage text of --help and of a bad command line, lines ended by "\n".
std::string UsageText();

// "Kalendrion v4.03".
std::string VersionText();

// What a command takes from the machine: the home folder, the clock, the
// folder of the library builds and the platform flags that choose defaults.
struct CommandEnvironment {
  std::string homeDir;
  // Creates the home folder when missing and makes it the working folder;
  // the reason when it cannot.  Called only for a command that writes there,
  // once its arguments are known to be good.
  std::function<std::optional<std::string>()> enterHome;
  CalendarDate today;  // with its weekday, 0 Monday
  int hour = 0, minute = 0;
  std::int64_t utcSeconds = 0;  // the same moment, seconds since 1970 in Greenwich time
  std::string libraryDir;
  bool coprocessor = true;
  bool win95Shell = true;
};

// Runs `line.command` without a window: reads the settings of the home
// folder as the program does (a missing settings file gives the first-run
// values, and no file is written for it), checks the command's arguments,
// then loads the place when the command needs one (export and stats do
// not), and prints its result as UTF-8 on standard output.  Exit code 0
// done, 1 the command could not be done (one line per problem on standard
// error, a file that could not be written named in its line), 2 bad
// arguments (a one-line message and the usage on standard error; nothing is
// written and no folder made then).
int RunCommand(const CommandLine &line, const CommandEnvironment &environment);

// The check of the command's arguments that RunCommand makes first, alone:
// the one-line message of exit code 2, or nothing when they are good.
// Reads the settings file of the home folder, writes nothing.
std::optional<std::string> CommandArgumentError(const CommandLine &line, const CommandEnvironment &environment);

}  // namespace kal
