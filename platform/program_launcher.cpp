#include "platform/program_launcher.h"

#include <QProcess>
#include <QStringList>
#include <cstdio>

#include "platform/application.h"
#include "platform/window_states.h"

namespace kal::platform {
namespace {

ProgramLauncher *g_installed = nullptr;

QStringList ToQt(const std::vector<std::string> &list) {
  QStringList out;
  for (const std::string &s : list) out << QString::fromStdString(s);
  return out;
}

std::string Joined(const std::vector<std::string> &list) {
  std::string out;
  for (const std::string &s : list) out += " [" + s + "]";
  return out;
}

}  // namespace

ProgramLauncher &ProgramLauncher::Current() {
  if (g_installed != nullptr) return *g_installed;
  static NoProgramLauncher none;
  static DesktopProgramLauncher desktop;
  if (RunningHeadless()) return none;
  return desktop;
}

ProgramLauncher *ProgramLauncher::Install(ProgramLauncher *launcher) {
  ProgramLauncher *previous = g_installed;
  g_installed = launcher;
  return previous;
}

bool DesktopProgramLauncher::StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                                          const std::string &workingDir, ShowState show) {
  qint64 pid = 0;
  if (!QProcess::startDetached(QString::fromStdString(program), ToQt(arguments), QString::fromStdString(workingDir),
                               &pid)) {
    Trace("could not start " + program);
    return false;
  }
  Trace("started " + program + Joined(arguments));
  if (show != ShowState::Normal) AskForWindowState(pid, show);
  return true;
}

bool DesktopProgramLauncher::StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState show) {
  const auto command = FindDesktopTool(tool, files, ProgramSearch::FromEnvironment());
  if (!command) {
    Trace(std::string("no ") + DesktopToolName(tool) + " installed");
    return false;
  }
  return StartProgram(command->front(), std::vector<std::string>(command->begin() + 1, command->end()), "", show);
}

bool NoProgramLauncher::StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                                     const std::string &, ShowState) {
  std::fprintf(stderr, "kalendrion: no display: not starting %s%s\n", program.c_str(), Joined(arguments).c_str());
  return false;
}

bool NoProgramLauncher::StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState) {
  std::fprintf(stderr, "kalendrion: no display: not starting the %s%s\n", DesktopToolName(tool),
               Joined(files).c_str());
  return false;
}

bool FakeProgramLauncher::StartProgram(const std::string &program, const std::vector<std::string> &arguments,
                                       const std::string &workingDir, ShowState show) {
  starts.push_back({false, DesktopTool::Terminal, program, arguments, workingDir, show});
  return !refuse;
}

bool FakeProgramLauncher::StartTool(DesktopTool tool, const std::vector<std::string> &files, ShowState show) {
  starts.push_back({true, tool, "", files, "", show});
  return installed.count(tool) != 0;
}

}  // namespace kal::platform
