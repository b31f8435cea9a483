#include "app/calendar_app.h"

#include <QApplication>
#include <QScreen>
#include <cstdlib>

#include "app/calendar_window.h"
#include "app/shell_state.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/instance_guard.h"
#include "platform/message_box.h"
#include "platform/platform_info.h"
#include "platform/termination.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

void ReportSettingsProblems(const StartupReport &report) {
  bool beep = Shell().settings.DialogSounds;
  if (report.settingsWriteError) {
    platform::ShowMessage(nullptr, kFileErrorTitle, FirstRunWriteErrorText(*report.settingsWriteError),
                          platform::MessageIcon::Exclamation, platform::MessageButtons::Ok, beep);
  }
  if (report.settingsReadError) {
    platform::ShowMessage(nullptr, kFileErrorTitle, SettingsReadErrorText(*report.settingsReadError),
                          platform::MessageIcon::Exclamation, platform::MessageButtons::Ok, beep);
  }
}

OrbitBuild LibraryBuildFor(const CommandLine &line) {
  std::optional<OrbitBuild> forced = line.orbit;
  if (!forced) {
    if (const char *env = std::getenv("KALENDRION_ORBIT")) forced = ParseOrbitBuild(env);
  }
  return ChooseOrbitBuild(platform::PlatformInfo::Current().Coprocessor(), forced);
}

}  // namespace

StartupReport StartShellOnPlatform(const std::string &homeDir) {
  platform::PlatformVersion v = platform::PlatformInfo::Current().Version();
  platform::LocalDateTime now = platform::Clock::Current().Now();
  return StartShell(Shell(), {v.major, v.minor}, {now.year, now.month, now.day, now.dayOfWeek}, homeDir);
}

int RunCalendarApp(const CommandLine &line, const std::string &homeDir, int &argc, char **argv) {
  QApplication app(argc, argv);
  platform::InitialisePlatform(kApplicationName);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationName));
  QApplication::setWindowIcon(ProgramIcon());

  StartupReport report = StartShellOnPlatform(homeDir);
  Shell().CityOverride = line.city;
  ReportSettingsProblems(report);

  platform::PlatformVersion v = platform::PlatformInfo::Current().Version();
  if (!VersionSupported({v.major, v.minor})) {
    platform::ShowMessage(nullptr, kVersionErrorTitle, kVersionErrorText, platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok, Shell().settings.DialogSounds);
    return 1;
  }

  platform::SingleInstanceGuard guard(platform::InstanceSocketPath(homeDir, platform::CurrentDisplayKey()));
  if (!guard.Claim()) {
    platform::Trace("already running: the first instance was asked to come forward");
    return 0;
  }

  QRect screen = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry()
                                                             : QRect(0, 0, 640, 480);
  TCalendarWindow window(LibraryBuildFor(line), screen.width(), screen.height());
  QObject::connect(&guard, &platform::SingleInstanceGuard::ActivationRequested, &window, [&window] {
    platform::Trace(window.IsMinimised() ? "activation: restoring the minimised window"
                                         : "activation: bringing the window to the top");
    window.Activate();
  });
  // Ready for SIGTERM before the set-up says the library is loaded: a
  // request that comes early waits for the event loop instead of killing
  // the process.
  platform::TerminationRequests termination([&window] {
    platform::Trace("asked to end: closing the window");
    window.close();
  });
  if (!window.SetUp()) return 0;
  window.show();
  platform::Trace("window shown");
  // A process whose window is gone ends and leaves the guard to the next
  // start, instead of answering for a window nobody can see.
  guard.SetWindowCheck([&window] { return window.isVisible(); });
  QObject::connect(&guard, &platform::SingleInstanceGuard::WindowGone, &app, [] {
    platform::Trace("asked to come forward without a window: ending");
    QCoreApplication::quit();
  });
  app.exec();
  return Shell().ExitCode;
}

}  // namespace kal
