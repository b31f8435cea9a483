// Finding the desktop's tools in a made-up set of folders, splitting Exec
// lines, and starting a program with an argument list.
#include "platform/desktop_programs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/program_launcher.h"

namespace kal::platform {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

class DesktopProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-programs-XXXXXX";
    root_ = mkdtemp(pattern);
    for (const char *dir : {"user/applications", "system/applications/kde", "bin", "alternatives"}) {
      fs::create_directories(root_ + "/" + dir);
    }
    search_.dataDirs = {root_ + "/user", root_ + "/system"};
    search_.pathDirs = {root_ + "/bin"};
    search_.alternativesDir = root_ + "/alternatives";
    search_.currentDesktops = {"XFCE"};
  }
  void TearDown() override { fs::remove_all(root_); }

  // An executable file that does nothing.
  std::string Program(const std::string &name, const std::string &dir = "bin") {
    const std::string path = root_ + "/" + dir + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n";
    chmod(path.c_str(), 0755);
    return path;
  }

  void Entry(const std::string &relative, const std::string &body, const std::string &dir = "system") {
    std::ofstream(root_ + "/" + dir + "/applications/" + relative) << "[Desktop Entry]\nType=Application\n" << body;
  }

  std::optional<Args> Find(DesktopTool tool, const Args &files = {}) {
    return FindDesktopTool(tool, files, search_);
  }

  std::string root_;
  ProgramSearch search_;
};

TEST_F(DesktopProgramsTest, ACalendarEntryOfTheRightCategoryIsFound) {
  const std::string calc = Program("qcalc");
  Entry("qcalc.desktop", "Name=Q Calc\nExec=qcalc --start %U\nCategories=Utility;Calculator;\n");
  Entry("notes.desktop", "Name=Notes\nExec=qcalc\nCategories=Utility;TextEditor;\n");
  EXPECT_EQ(Find(DesktopTool::Calculator), (Args{calc, "--start"}));
  EXPECT_EQ(Find(DesktopTool::Calculator, {"/tmp/a b.txt"}), (Args{calc, "--start", "/tmp/a b.txt"}));
  EXPECT_EQ(Find(DesktopTool::FileManager), std::nullopt);
}

TEST_F(DesktopProgramsTest, AKnownEntryComesBeforeOthersOfItsCategory) {
  Program("aaa-edit");
  const std::string gedit = Program("gedit");
  Entry("aaa-edit.desktop", "Exec=aaa-edit %F\nCategories=TextEditor;\n");
  Entry("org.gnome.gedit.desktop", "Exec=gedit %U\nCategories=GNOME;TextEditor;\n");
  EXPECT_EQ(Find(DesktopTool::TextEditor, {"x.txt"}), (Args{gedit, "x.txt"}));
}

TEST_F(DesktopProgramsTest, EntriesThatCannotServeAreLeftOut) {
  Program("calc-a");
  Program("calc-b");
  Program("calc-c");
  Program("calc-d");
  const std::string good = Program("calc-e");
  Entry("a.desktop", "Exec=calc-a\nCategories=Calculator;\nHidden=true\n");
  Entry("b.desktop", "Exec=calc-b\nCategories=Calculator;\nNoDisplay=true\n");
  Entry("c.desktop", "Exec=calc-c\nCategories=Calculator;\nTerminal=true\n");
  Entry("d.desktop", "Exec=calc-d\nCategories=Calculator;\nOnlyShowIn=KDE;\n");
  Entry("d2.desktop", "Exec=calc-d\nCategories=Calculator;\nNotShowIn=XFCE;\n");
  Entry("d3.desktop", "Exec=no-such-program\nCategories=Calculator;\n");
  Entry("d4.desktop", "Exec=calc-d\nTryExec=not-installed\nCategories=Calculator;\n");
  Entry("d5.desktop", "Exec=\"calc-d\nCategories=Calculator;\n");
  std::ofstream(root_ + "/system/applications/d6.desktop") << "[Desktop Entry]\nType=Link\nExec=calc-d\nCategories=Calculator;\n";
  Entry("e.desktop", "Exec=calc-e\nCategories=Calculator;\nOnlyShowIn=XFCE;GNOME;\n");
  EXPECT_EQ(Find(DesktopTool::Calculator), (Args{good}));
}

TEST_F(DesktopProgramsTest, TheUsersOwnEntryOverridesTheSystemsAndSubfoldersCount) {
  const std::string mine = Program("my-konsole");
  Program("konsole");
  Entry("kde/org.kde.konsole.desktop", "Exec=konsole\nCategories=System;TerminalEmulator;\n");
  EXPECT_EQ(Find(DesktopTool::Terminal), (Args{root_ + "/bin/konsole"}));
  // "kde/org.kde.konsole.desktop" has the id "kde-org.kde.konsole".
  Entry("kde-org.kde.konsole.desktop", "Exec=my-konsole\nCategories=TerminalEmulator;\n", "user");
  EXPECT_EQ(Find(DesktopTool::Terminal), (Args{mine}));
}

TEST_F(DesktopProgramsTest, TheAlternativeComesFirstAndThePathLast) {
  const std::string xterm = Program("xterm");
  EXPECT_EQ(Find(DesktopTool::Terminal), (Args{xterm}));
  const std::string chosen = Program("x-terminal-emulator", "alternatives");
  EXPECT_EQ(Find(DesktopTool::Terminal), (Args{chosen}));
  // A link that leads nowhere is no alternative.
  fs::remove(chosen);
  fs::create_symlink(root_ + "/nowhere", chosen);
  EXPECT_EQ(Find(DesktopTool::Terminal), (Args{xterm}));
}

TEST_F(DesktopProgramsTest, AProgramOfTheTerminalRunsInTheChosenTerminal) {
  const std::string vim = Program("vim");
  Entry("vim.desktop", "Exec=vim %F\nTerminal=true\nCategories=Utility;TextEditor;\n");
  // Without Debian's terminal there is nothing to run it in.
  EXPECT_EQ(Find(DesktopTool::TextEditor, {"a b.txt"}), std::nullopt);
  const std::string terminal = Program("x-terminal-emulator", "alternatives");
  EXPECT_EQ(Find(DesktopTool::TextEditor, {"a b.txt"}), (Args{terminal, "-e", vim, "a b.txt"}));
  // An editor with a window of its own comes first.
  const std::string mousepad = Program("mousepad");
  EXPECT_EQ(Find(DesktopTool::TextEditor, {"a b.txt"}), (Args{mousepad, "a b.txt"}));
}

TEST(ExecArguments, SplitAsTheDesktopEntryRulesQuote) {
  struct Case {
    const char *exec;
    Args files;
    std::optional<Args> expected;
  } cases[] = {
      {"gedit %U", {"a b.txt", "c"}, Args{"gedit", "a b.txt", "c"}},
      {"gedit %u", {"a b.txt", "c"}, Args{"gedit", "a b.txt"}},
      {"gedit %f", {}, Args{"gedit"}},
      {"mousepad", {"notes.txt"}, Args{"mousepad", "notes.txt"}},
      {"app --icon %i --name %c %k", {}, Args{"app", "--icon", "--name"}},
      {"app --file=%f", {"x"}, Args{"app", "--file=x"}},
      {"app 100%%", {}, Args{"app", "100%"}},
      {R"("/opt/My App/run" "with \"quotes\" and \$ \\ \`")", {}, Args{"/opt/My App/run", R"(with "quotes" and $ \ `)"}},
      {"  app   two  ", {}, Args{"app", "two"}},
      {"\"unclosed", {}, std::nullopt},
      {"", {}, std::nullopt},
      {"%U", {}, std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(ExecArguments(c.exec, c.files), c.expected) << c.exec;
}

// The desktop launcher hands the arguments over as they are: a name with
// blanks, quotes and shell characters stays one argument.
TEST_F(DesktopProgramsTest, AProgramGetsItsArgumentsAsAList) {
  const std::string out = root_ + "/arguments";
  const std::string script = root_ + "/bin/record arguments";
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$OUT.tmp\"\n"
                        << "pwd >> \"$OUT.tmp\"\nmv \"$OUT.tmp\" \"$OUT\"\n";
  chmod(script.c_str(), 0755);
  setenv("OUT", out.c_str(), 1);
  DesktopProgramLauncher launcher;
  ASSERT_TRUE(launcher.StartProgram(script, {"a \"quoted\" name.txt", "$HOME; rm -rf x", "*"}, root_,
                                    ShowState::Normal));
  unsetenv("OUT");
  QElapsedTimer clock;
  clock.start();
  while (!fs::exists(out) && clock.elapsed() < 5000) QTest::qWait(20);
  std::ifstream in(out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (Args{"a \"quoted\" name.txt", "$HOME; rm -rf x", "*", root_}));
  EXPECT_FALSE(launcher.StartProgram(root_ + "/no such program", {}, "", ShowState::Normal));
}

}  // namespace
}  // namespace kal::platform
