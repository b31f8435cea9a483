// The help system: the program's help pages, opened by topic number.
//
// The desktop service shows the pages of resources/help in a help window
// (platform/help_window.h); without a display nothing is shown; tests
// install FakeHelpSystem.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kal::platform {

// The name the program opens its help by; every page belongs to it.
inline constexpr char kProgramHelpFile[] = "KL_HELP.HLP";

class HelpSystem {
 public:
  virtual ~HelpSystem() = default;
  virtual void ShowTopic(const std::string &file, int topic) = 0;
  // The help's index of keywords and pages.
  virtual void ShowIndex(const std::string &file) = 0;
  // Closes the help window of `file` if one is open.
  virtual void Close(const std::string &file) = 0;

  // The installed service; by default the desktop's help window, or
  // nothing when nothing can be seen.
  static HelpSystem &Current();
  // Installs `help` (not owned), returning the one it replaces; null
  // restores the default.
  static HelpSystem *Install(HelpSystem *help);
};

// Records what was asked, for tests; the index is recorded as topic
// kIndexTopic.
class FakeHelpSystem final : public HelpSystem {
 public:
  static constexpr int kIndexTopic = 0;
  void ShowTopic(const std::string &file, int topic) override { topics.emplace_back(file, topic); }
  void ShowIndex(const std::string &file) override { topics.emplace_back(file, kIndexTopic); }
  void Close(const std::string &file) override { closed.push_back(file); }
  std::vector<std::pair<std::string, int>> topics;
  std::vector<std::string> closed;
};

}  // namespace kal::platform
