// The desktop's own programs for everyday jobs: a terminal, a calculator, a
// text editor, a file manager and so on, found the way the desktop's menus
// find them.
//
// A tool is looked for, in this order, as a Debian alternative
// (x-terminal-emulator), as a desktop entry that is known to be such a
// tool or whose categories say so ("Calculator"), as a program of a known
// name on the PATH, and last as such an entry of a program that runs in a
// terminal, started in the terminal of the Debian alternative.  The command comes from the entry's Exec line,
// split into a list of arguments as the desktop entry rules quote them, the
// files put where its field codes ask; nothing goes through a shell.
// Plain C++ without Qt: the folders to look in are handed in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kal::platform {

enum class DesktopTool {
  Terminal,
  ClipboardViewer,
  CdPlayer,
  Settings,
  FileManager,
  MediaPlayer,
  MenuEditor,
  VolumeControl,
  PrintQueue,
  ConfigurationEditor,
  CardGame,
  Minesweeper,
  Calculator,
  DiskUtility,
  CharacterMap,
  TextEditor,
  PaintProgram,
  WordProcessor,
};

// "terminal", "calculator", ... for messages and traces.
const char *DesktopToolName(DesktopTool tool);

// Where to look.
struct ProgramSearch {
  // Folders holding "applications/" with the desktop entries, the first
  // one winning when two hold an entry of the same name (the user's own
  // data folder first).
  std::vector<std::string> dataDirs;
  // The PATH's folders.
  std::vector<std::string> pathDirs;
  // The folder of the Debian alternatives' links.
  std::string alternativesDir = "/etc/alternatives";
  // The desktops of XDG_CURRENT_DESKTOP, for OnlyShowIn and NotShowIn.
  std::vector<std::string> currentDesktops;

  // From XDG_DATA_HOME, XDG_DATA_DIRS, HOME, PATH and XDG_CURRENT_DESKTOP.
  static ProgramSearch FromEnvironment();
};

// The program file of `name`: itself when it holds a "/" and is an
// executable file, otherwise the first executable of that name on the
// PATH.
std::optional<std::string> FindExecutable(const std::string &name, const ProgramSearch &search);

// The arguments of a desktop entry's Exec value with `files` put in: %f
// and %u take the first file, %F and %U all of them, %i, %c, %k and the
// old codes go, "%%" is a "%".  Files are added at the end when the line
// has no file code.  Nothing when the line is not well quoted or empty.
std::optional<std::vector<std::string>> ExecArguments(const std::string &exec, const std::vector<std::string> &files);

// The command that starts `tool` on `files`: the program first, then its
// arguments.  Nothing when no such tool is installed.
std::optional<std::vector<std::string>> FindDesktopTool(DesktopTool tool, const std::vector<std::string> &files,
                                                       const ProgramSearch &search);

}  // namespace kal::platform
