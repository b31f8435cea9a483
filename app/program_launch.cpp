// LaunchProgram: the old platform's utility programs started as their
// counterparts of the Linux desktop, any other program file directly.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "app/startup.h"
#include "app/system_menu.h"
#include "platform/message_box.h"
#include "platform/program_launcher.h"

namespace kal {
namespace {

using platform::DesktopTool;

// The desktop's tool for each program file the menu and the window start.
constexpr std::array<std::pair<const char *, DesktopTool>, 19> kCounterparts{{
    {"DOSPRMPT.PIF", DesktopTool::Terminal},
    {"CDPLAYER.EXE", DesktopTool::CdPlayer},
    {"CLIPBRD.EXE", DesktopTool::ClipboardViewer},
    {"CONTROL.EXE", DesktopTool::Settings},
    {"WINFILE.EXE", DesktopTool::FileManager},
    {"MPLAYER.EXE", DesktopTool::MediaPlayer},
    {"PIFEDIT.EXE", DesktopTool::MenuEditor},
    {"SNDVOL32.EXE", DesktopTool::VolumeControl},
    {"PRINTMAN.EXE", DesktopTool::PrintQueue},
    {"SYSEDIT.EXE", DesktopTool::ConfigurationEditor},
    {"FREECELL.EXE", DesktopTool::CardGame},
    {"WINMINE.EXE", DesktopTool::Minesweeper},
    {"SOL.EXE", DesktopTool::CardGame},
    {"CALC.EXE", DesktopTool::Calculator},
    {"DEFRAG.EXE", DesktopTool::DiskUtility},
    {"CHARMAP.EXE", DesktopTool::CharacterMap},
    {"NOTEPAD.EXE", DesktopTool::TextEditor},
    {"PBRUSH.EXE", DesktopTool::PaintProgram},
    {"WRITE.EXE", DesktopTool::WordProcessor},
}};

std::optional<DesktopTool> CounterpartOf(const std::string &fileName) {
  std::string upper = fileName;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  for (const auto &[program, tool] : kCounterparts) {
    if (upper == program) return tool;
  }
  return std::nullopt;
}

}  // namespace

void LaunchProgram(QWidget *parent, const std::string &fileName, bool shift, bool control) {
  const platform::ShowState show = shift     ? platform::ShowState::Maximised
                                   : control ? platform::ShowState::Minimised
                                             : platform::ShowState::Normal;
  platform::ProgramLauncher &launcher = platform::ProgramLauncher::Current();
  const auto tool = CounterpartOf(fileName);
  const bool started = tool ? launcher.StartTool(*tool, {}, show) : launcher.StartProgram(fileName, {}, "", show);
  if (!started) {
    platform::ShowMessage(parent, kFileErrorTitle, kProgramMissingText, platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok, Shell().settings.DialogSounds);
  }
}

}  // namespace kal
