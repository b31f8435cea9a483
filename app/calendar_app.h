// TCalendarApp: the application object and its run, from the platform
// checks to the end of the message loop.
#pragma once

#include <string>

#include "app/command_line.h"
#include "app/startup.h"

namespace kal {

// The program's name on the desktop: its window class (WM_CLASS) and the
// name of its desktop entry, kalendrion.desktop.
inline constexpr char kApplicationName[] = "kalendrion";

// Start-up with the window, in its order: platform version, settings file,
// folders, run-time state, version check, single instance, main window and
// its set-up, message loop.  `homeDir` is the working directory already.
// Gives the exit code.
int RunCalendarApp(const CommandLine &line, const std::string &homeDir, int &argc, char **argv);

}  // namespace kal

namespace kal {

// Start-up steps 2 to 8 with the platform's version and clock: fills
// Shell() and tells what went wrong with the settings file, if anything.
StartupReport StartShellOnPlatform(const std::string &homeDir);

}  // namespace kal
