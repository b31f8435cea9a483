// The calendar window's commands: the window commands of the toolbar, the
// system menu's items and the keys that reach them, always on top, Run
// Program and the requests to restart or switch off the computer.
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <filesystem>

#include "app/calendar_window.h"
#include "app/main_window_dialogs.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "app/toolbar.h"
#include "platform/file_dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/program_launcher.h"
#include "platform/session_service.h"
#include "resources/string_table.h"

namespace kal {
namespace {

// The filters of the Run dialog.
constexpr int kRunFilterString = 32000;
constexpr char kRunTitle[] = "Run";
// Executable files show under the first filter, "Programs".
constexpr int kProgramsFilter = 1;

constexpr char kRestartTitle[] = "Restart Windows";
constexpr char kRestartQuestion[] = "Are you sure? ";

PlatformAction ActionOf(platform::SessionAction action) {
  switch (action) {
    case platform::SessionAction::Reboot: return PlatformAction::Restart;
    case platform::SessionAction::PowerOff: return PlatformAction::ShutDown;
    case platform::SessionAction::EndSession: return PlatformAction::EndSession;
  }
  return PlatformAction::Restart;
}

PlatformRefusal RefusalOf(platform::SessionAnswer::Outcome outcome) {
  switch (outcome) {
    case platform::SessionAnswer::Outcome::Blocked: return PlatformRefusal::Blocked;
    case platform::SessionAnswer::Outcome::Unavailable: return PlatformRefusal::Unavailable;
    default: return PlatformRefusal::Refused;
  }
}

// Asks the desktop to restart, switch off or end the session.  When it
// agrees, the program ends the normal way (the library goes with the
// window); when it does not, a box says why and nothing else happens.
void AskPlatform(QWidget *window, platform::SessionAction action) {
  QPointer<QWidget> guard(window);
  platform::SessionService::Current().Request(action, [guard, action](const platform::SessionAnswer &answer) {
    if (!guard) return;
    if (answer.outcome == platform::SessionAnswer::Outcome::Accepted) {
      guard->close();
      return;
    }
    const PlatformAction what = ActionOf(action);
    platform::ShowMessage(guard, PlatformActionTitle(what), PlatformRefusalText(what, RefusalOf(answer.outcome), answer.detail),
                          platform::MessageIcon::Exclamation, platform::MessageButtons::Ok,
                          Shell().settings.DialogSounds);
  });
}

ClickKeys KeysHeldNow() {
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  return {static_cast<bool>(held & Qt::ShiftModifier), static_cast<bool>(held & Qt::ControlModifier),
          static_cast<bool>(held & Qt::AltModifier)};
}

}  // namespace

// ---------------------------------------------------------------------------
// Set-up

void TCalendarWindow::BuildSystemMenu() {
  ShellState &shell = Shell();
  if (shell.SystemMenuBuilt) return;
  shell.SystemMenuBuilt = true;
  menu_.Check(kItemAlwaysOnTop, shell.settings.AlwaysOnTop);
}

void TCalendarWindow::ApplyAlwaysOnTop() { SetAlwaysOnTop(Shell().settings.AlwaysOnTop); }

// ---------------------------------------------------------------------------
// Window commands

bool TCalendarWindow::CommandEntry(int command) {
  ShellState &shell = Shell();
  if (command >= kCommandFirstMonth && command < kCommandFirstMonth + 12) {
    if (auto next = ChooseMonth(Shown(), command - kCommandFirstMonth + 1, Rules())) {
      ShowMonth(*next);
      if (shell.MoonPhaseWindowOpen) RefreshMonthPhases();
      Invalidate();
      RefreshMoonPhaseWindow();
    }
    return true;
  }
  if (command >= kCommandFirstRecentPlace && command < kCommandFirstRecentPlace + kRecentPlaceCount) {
    UseRecentPlace(command - kCommandFirstRecentPlace + 1);
    return true;
  }
  if (const auto topic = HelpTopicOfCommand(command); topic && shell.HelpMode) {
    platform::HelpSystem::Current().ShowTopic(kHelpFile, *topic);
    LeaveHelpMode();
    return true;
  }
  auto call = [this](const std::function<void(QWidget *)> &entry) {
    if (entry) entry(this);
    return true;
  };
  switch (command) {
    case kCommandHelpIndex: return call(entries_.helpIndex);
    case kCommandMoonPhases: return shell.MoonPhaseWindowOpen || call(entries_.moonPhaseWindow);
    case kCommandEvents:
      return shell.EventsWindowOpen || shell.settings.JulianCalendar || call(entries_.eventsWindow);
    case kCommandOnThisDay: return call(entries_.onThisDay);
    case kCommandReports: return call(entries_.reports);
    case kCommandPosition: return call(entries_.position);
    case kCommandAstroData: return call(entries_.astroData);
    case kCommandWorldMap: return call(entries_.worldMap);
    case kCommandSystemInfo: return call(entries_.systemInfo);
    case kCommandPreferences: return call(entries_.preferences);
    case kCommandHelpMode:
      shell.HelpMode = true;
      setCursor(Qt::WhatsThisCursor);
      toolbar_->SetButtonEnabled(kCommandHelpMode, false);
      return true;
    default:
      return false;
  }
}

void TCalendarWindow::UpdateSideWindowCommands() {
  const ShellState &shell = Shell();
  const bool julian = shell.settings.JulianCalendar;
  // The Julian calendar has no events list.
  if (julian && shell.EventsWindowOpen) CloseEventsWindow();
  toolbar_->SetButtonEnabled(kCommandMoonPhases, !shell.MoonPhaseWindowOpen);
  toolbar_->SetButtonEnabled(kCommandEvents, !shell.EventsWindowOpen && !julian);
  if (julian) menu_.Enable(kItemEvents, false);
  else if (!shell.EventsWindowOpen) menu_.Enable(kItemEvents, true);
  if (!shell.MoonPhaseWindowOpen) menu_.Enable(kItemMoonPhases, true);
}

void TCalendarWindow::RefreshSideWindows(bool yearChanged) {
  if (yearChanged) RefreshEventsWindow();
  RefreshMoonPhaseWindow();
}

// ---------------------------------------------------------------------------
// The system menu

void TCalendarWindow::OpenSystemMenu(QPoint globalPos) {
  if (!popups_.systemMenu) return;
  const bool minimised = IsMinimised();
  menu_.Enable(kItemPlatformRestore, minimised);
  menu_.Enable(kItemPlatformMove, !minimised);
  menu_.Enable(kItemPlatformMinimise, !minimised);
  const SystemMenuChoice choice = popups_.systemMenu(this, SystemMenuItems(Shell().Win95Shell), menu_, globalPos);
  if (choice.item == 0) return;
  if (choice.help) Shell().HelpMode = true;
  OnSystemCommand(choice.item);
}

bool TCalendarWindow::OnSystemCommand(int item) { return OnSystemCommand(item, KeysHeldNow()); }

bool TCalendarWindow::OnSystemCommand(int item, ClickKeys keys) {
  ShellState &shell = Shell();
  if (shell.HelpMode) {
    if (const auto topic = HelpTopicOfItem(item)) {
      platform::HelpSystem::Current().ShowTopic(kHelpFile, *topic);
      LeaveHelpMode();
      return true;
    }
  }
  if (const auto command = WindowCommandOfItem(item)) return CommandEntry(*command);
  if (item >= kItemFirstUtility && item <= kItemLastUtility) {
    const std::string program = UtilityProgram(item, shell.Win95Shell);
    if (!program.empty() && entries_.launch) entries_.launch(this, program, keys.shift, keys.control);
    return !program.empty();
  }
  switch (item) {
    case kItemRestartPlatform: RestartPlatform(keys.shift); return true;
    case kItemExitPlatform: ExitPlatform(); return true;
    case kItemAlwaysOnTop: ToggleAlwaysOnTop(); return true;
    case kItemArrangeWindows:
      if (entries_.arrange) entries_.arrange(this);
      return true;
    case kItemAbout:
      if (entries_.about) entries_.about(this);
      return true;
    case kItemRunProgram: RunProgram(); return true;
    case kItemPrinterSetup:
      if (entries_.printerSetup) entries_.printerSetup(this);
      return true;
    // The desktop's own items.
    case kItemPlatformRestore: showNormal(); return true;
    case kItemPlatformMinimise: showMinimized(); return true;
    case kItemPlatformClose: close(); return true;
    case kItemPlatformMove:
      if (windowHandle() != nullptr) windowHandle()->startSystemMove();
      return true;
    default:
      return false;
  }
}

bool TCalendarWindow::CommandKey(const platform::KeyInput &input) {
  const bool plain = !input.shift && !input.control && !input.alt;
  if (input.key >= Qt::Key_F1 && input.key <= Qt::Key_F12 && plain) {
    if (const auto item = AcceleratorItem(input.key - Qt::Key_F1 + 1)) return OnSystemCommand(*item);
  }
  const bool menuKey = (input.key == Qt::Key_Menu && plain) ||
                       (input.key == Qt::Key_F10 && input.shift && !input.control && !input.alt) ||
                       (input.key == Qt::Key_Space && input.alt && !input.shift && !input.control);
  if (!menuKey) return false;
  OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
  return true;
}

// ---------------------------------------------------------------------------
// Always on top, Run Program, restart and shut down

void TCalendarWindow::ToggleAlwaysOnTop() {
  Settings &s = Shell().settings;
  SetAlwaysOnTop(!s.AlwaysOnTop);
  s.AlwaysOnTop = !s.AlwaysOnTop;
  menu_.Check(kItemAlwaysOnTop, s.AlwaysOnTop);
  StoreSettings(this);
}

void TCalendarWindow::RunProgram() {
  platform::FileOpenRequest request;
  request.title = kRunTitle;
  for (const FileFilter &filter : ParseFileFilters(LoadString(kRunFilterString).value_or(""))) {
    request.filters.push_back({filter.label, filter.patterns});
  }
  request.filterIndex = runFilterIndex_;
  request.executablesFilter = kProgramsFilter;
  request.folder = Shell().HomeDir;
  const platform::FileOpenAnswer answer = platform::FileDialogs::Current().Open(this, request);
  runFilterIndex_ = answer.filterIndex;
  if (!answer.path) return;

  const std::string &path = *answer.path;
  platform::ProgramLauncher &launcher = platform::ProgramLauncher::Current();
  bool started = false;
  const char *failure = nullptr;
  if (RunTargetOf(path) == RunTarget::TextEditor) {
    started = launcher.StartTool(platform::DesktopTool::TextEditor, {path}, platform::ShowState::Normal);
    failure = kTextEditorMissingText;
  } else {
    // The program starts in its own folder, as it would from the dialog.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    started = launcher.StartProgram(path, {}, folder, platform::ShowState::Normal);
    failure = kProgramMissingText;
  }
  if (!started) {
    platform::ShowMessage(this, kFileErrorTitle, failure, platform::MessageIcon::Stop, platform::MessageButtons::Ok,
                          Shell().settings.DialogSounds);
  }
}

void TCalendarWindow::RestartPlatform(bool atOnce) {
  if (!atOnce) {
    const platform::MessageResult answer =
        platform::ShowMessage(this, kRestartTitle, kRestartQuestion, platform::MessageIcon::Question,
                              platform::MessageButtons::YesNo, Shell().settings.DialogSounds);
    if (answer != platform::MessageResult::Yes) return;
  }
  AskPlatform(this, platform::SessionAction::Reboot);
}

void TCalendarWindow::ExitPlatform() {
  AskPlatform(this, Shell().Win95Shell ? platform::SessionAction::PowerOff : platform::SessionAction::EndSession);
}

void ShowHelpIndex(QWidget *) { platform::HelpSystem::Current().ShowIndex(kHelpFile); }

}  // namespace kal
