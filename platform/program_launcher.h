// Starting other programs: a program file with its arguments, or the
// desktop's tool for a job (platform/desktop_programs.h) on some files.
//
// Nothing goes through a shell: a program gets its arguments as a list, so
// a file name with blanks or quotes stays one argument.  The show state is
// what the user asked for with Shift (maximised) or Ctrl (minimised); the
// desktop launcher asks the window manager for it when the new program's
// window appears.  Without a display nothing is started; tests install
// FakeProgramLauncher.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/desktop_programs.h"

namespace kal::platform {

enum class ShowState { Normal, Maximised, Minimised };

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // Starts `program` (a path, or a name looked up on the PATH) with
  // `arguments` in `workingDir` (the current folder when empty); false when
  // it could not be started.
  virtual bool StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                            const std::string &workingDir, ShowState show) = 0;
  // Starts the desktop's `tool` on `files`; false when there is none or it
  // could not be started.
  virtual bool StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState show) = 0;

  // The installed launcher; by default the desktop one, or one that starts
  // nothing when nothing can be seen.
  static ProgramLauncher &Current();
  // Installs `launcher` (not owned), returning the one it replaces; null
  // restores the default.
  static ProgramLauncher *Install(ProgramLauncher *launcher);
};

class DesktopProgramLauncher final : public ProgramLauncher {
 public:
  bool StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                    const std::string &workingDir, ShowState show) override;
  bool StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState show) override;
};

// Starts nothing and says so on standard error, for runs without a display.
class NoProgramLauncher final : public ProgramLauncher {
 public:
  bool StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                    const std::string &workingDir, ShowState show) override;
  bool StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState show) override;
};

// Records every start; programs start unless `refuse` is set, tools when
// they are in `installed`.
class FakeProgramLauncher final : public ProgramLauncher {
 public:
  struct Start {
    bool tool = false;
    DesktopTool which = DesktopTool::Terminal;
    std::string program;  // for a program
    std::vector<std::string> arguments;  // the program's arguments, or the tool's files
    std::string workingDir;
    ShowState show = ShowState::Normal;
  };
  bool StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                    const std::string &workingDir, ShowState show) override;
  bool StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState show) override;

  std::vector<Start> starts;
  std::set<DesktopTool> installed;
  bool refuse = false;
};

}  // namespace kal::platform
