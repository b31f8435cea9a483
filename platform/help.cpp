#include "platform/help.h"

#include "platform/application.h"
#include "platform/help_window.h"

namespace kal::platform {
namespace {

class NoHelp final : public HelpSystem {
 public:
  void ShowTopic(const std::string &, int) override {}
  void ShowIndex(const std::string &) override {}
  void Close(const std::string &) override {}
};

HelpSystem *g_installed = nullptr;

}  // namespace

HelpSystem &HelpSystem::Current() {
  if (g_installed != nullptr) return *g_installed;
  static NoHelp none;
  if (RunningHeadless()) return none;
  // Made on first use and left to the end of the process: the window it
  // owns goes with the application.
  static DesktopHelpSystem *desktop = new DesktopHelpSystem;
  return *desktop;
}

HelpSystem *HelpSystem::Install(HelpSystem *help) {
  HelpSystem *previous = g_installed;
  g_installed = help;
  return previous;
}

}  // namespace kal::platform
