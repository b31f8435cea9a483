// kalendrion: the calendar window, or one of the commands that run without
// it.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/calendar_app.h"
#include "app/command_line.h"
#include "platform/clock.h"
#include "platform/home_dir.h"
#include "platform/platform_info.h"

namespace {

const char *Getenv(const char *name) { return std::getenv(name); }

bool DisplayAvailable() {
  for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char *value = std::getenv(name); value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  using namespace kal;
  // A write beyond the file-size limit fails with EFBIG and is reported as
  // any failed write, instead of ending the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok()) {
    std::fprintf(stderr, "kalendrion: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  const CommandLine &line = parsed.line;
  if (line.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("%s\n", VersionText().c_str());
    return 0;
  }

  std::string home = platform::ResolveHomeDir(line.home, Getenv, platform::CurrentDir(),
                                              platform::PasswordHomeDir());

  if (!line.command.empty()) {
    const platform::LocalDateTime now = platform::Clock::Current().Now();
    const platform::PlatformVersion version = platform::PlatformInfo::Current().Version();
    CommandEnvironment environment;
    environment.homeDir = home;
    environment.enterHome = [home] { return platform::EnterHomeDir(home); };
    environment.today = {now.year, now.month, now.day, now.dayOfWeek};
    environment.hour = now.hour;
    environment.minute = now.minute;
    environment.utcSeconds = static_cast<std::int64_t>(std::time(nullptr));
    environment.libraryDir = ProgramDir();
    environment.coprocessor = platform::PlatformInfo::Current().Coprocessor();
    environment.win95Shell = IsWin95Shell({version.major, version.minor});
    return RunCommand(line, environment);
  }

  if (!DisplayAvailable()) {
    std::fprintf(stderr,
                 "kalendrion: no display to open the window on (set DISPLAY, or QT_QPA_PLATFORM=offscreen)\n");
    return 1;
  }
  if (auto error = platform::EnterHomeDir(home)) {
    std::fprintf(stderr, "kalendrion: %s\n", error->c_str());
    return 1;
  }
  return RunCalendarApp(line, home, argc, argv);
}
