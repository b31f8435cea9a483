#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

ParsedCommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(CommandLine, NothingOpensTheWindow) {
  ParsedCommandLine p = Parse({});
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(p.line.command.empty());
  EXPECT_FALSE(p.line.home);
  EXPECT_FALSE(p.line.orbit);
}

TEST(CommandLine, GlobalOptionsInBothForms) {
  ParsedCommandLine p = Parse({"--home", "/tmp/k", "--orbit=SW", "--city", "2:135"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.home, "/tmp/k");
  EXPECT_EQ(p.line.orbit, OrbitBuild::Software);
  EXPECT_EQ(p.line.city, (CityRef{2, 135}));

  p = Parse({"--home=rel/dir", "--orbit", "fp", "--city=9:0"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.home, "rel/dir");
  EXPECT_EQ(p.line.orbit, OrbitBuild::Hardware);
  EXPECT_EQ(p.line.city, (CityRef{9, 0}));
}

TEST(CommandLine, CommandKeepsItsOwnArgumentsAndGlobalOptionsAnywhere) {
  ParsedCommandLine p = Parse({"--orbit", "sw", "report", "all", "--year", "1996", "--home", "/h", "--no-indent"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.command, "report");
  EXPECT_EQ(p.line.arguments, (std::vector<std::string>{"all", "--year", "1996", "--no-indent"}));
  EXPECT_EQ(p.line.home, "/h");

  p = Parse({"stats", "1996-01-01", "-5"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.arguments, (std::vector<std::string>{"1996-01-01", "-5"}));

  for (const char *command : {"report", "astro", "events", "stats", "export"}) {
    EXPECT_EQ(Parse({command}).line.command, command);
  }
}

TEST(CommandLine, HelpAndVersion) {
  EXPECT_TRUE(Parse({"--help"}).line.help);
  EXPECT_TRUE(Parse({"-h"}).line.help);
  EXPECT_TRUE(Parse({"--version"}).line.version);
  EXPECT_EQ(VersionText(), "Kalendrion v4.03");
  EXPECT_EQ(UsageText().rfind("usage: kalendrion", 0), 0u);
  EXPECT_EQ(UsageText().back(), '\n');
}

TEST(CommandLine, BadArgumentsGiveOneLineErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},        {"calendar"},       {"--home"},           {"--home="},
      {"--orbit"},        {"--orbit", "x87"}, {"--city", "2"},      {"--city", "0:5"},
      {"--city", "10:1"}, {"--city", "a:b"},  {"--city", "2:-1"},   {"--help=yes"},
      {"--version=1"},    {"-x", "report"}};
  for (const auto &args : bad) {
    ParsedCommandLine p = Parse(args);
    EXPECT_FALSE(p.ok()) << args[0];
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
  }
}

}  // namespace
}  // namespace kal

// ---------------------------------------------------------------------------
// The commands, run through the built program with a scratch home folder.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/settings.h"
#include "orbit_fixture.h"

namespace kal {
namespace {

struct ProgramResult {
  int exitCode = -1;
  std::string out, err;
};

std::string Slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Quoted(const std::string &word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class Commands : public testing::Test {
 protected:
  Commands() {
    static int counter = 0;
    base_ = (std::filesystem::temp_directory_path() /
             ("kal_cli_" + std::to_string(::getpid()) + "_" + std::to_string(++counter)))
                .string();
    home_ = base_ + "/home";
    std::filesystem::create_directories(home_);
  }
  ~Commands() override { std::filesystem::remove_all(base_); }

  ProgramResult Run(const std::vector<std::string> &args, const std::string &environment = "") {
    std::string command = environment + " " + Quoted(std::string(KALENDRION_BUILD_DIR) + "/kalendrion") +
                          " --home " + Quoted(home_);
    for (const std::string &arg : args) command += " " + Quoted(arg);
    command += " > " + Quoted(base_ + "/out") + " 2> " + Quoted(base_ + "/err");
    ProgramResult result;
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(base_ + "/out");
    result.err = Slurp(base_ + "/err");
    return result;
  }

  std::vector<std::string> HomeEntries() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(home_))
      names.push_back(entry.path().lexically_relative(home_).string());
    return names;
  }

  void WriteSettings(const Settings &settings) {
    std::ofstream(home_ + "/" + kSettingsFileName, std::ios::binary) << FormatSettingsFile(settings, "+00.0");
  }

  std::string base_, home_;
};

TEST_F(Commands, BadArgumentsWriteNothing) {
  const std::vector<std::vector<std::string>> cases = {
      {"report"},
      {"report", "weekly"},
      {"report", "all", "--month", "13"},
      {"report", "daily", "--month", "0"},
      {"report", "lunar", "--year", "1752"},  // Gregorian calendar: 1753 to 2153
      {"report", "all", "--year", "2154"},
      {"report", "all", "--year"},
      {"report", "all", "--year", "soon"},
      {"report", "calendar", "--sideways"},
      {"astro", "--date", "2027-02-29"},
      {"astro", "--date", "1996-13-01"},
      {"astro", "--date", "21.6.2027"},
      {"astro", "--time", "12:00"},
      {"astro", "--date", "2027-06-21", "--time", "24:00"},
      {"astro", "--date", "2027-06-21", "--time", "7.30"},
      {"events", "--year", "1000"},
      {"stats", "1996-01-01"},
      {"stats", "1996-02-30", "1996-03-01"},
      {"stats", "1996-01-01", "1996-01-02", "1996-01-03"},
      {"export", "now"},
      {"--city", "2:999", "astro"},
      {"--city", "9:166", "report", "all"},
  };
  for (const auto &args : cases) {
    std::string shown;
    for (const auto &a : args) shown += a + " ";
    const ProgramResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << shown << r.err;
    EXPECT_EQ(r.err.rfind("kalendrion: ", 0), 0u) << shown << r.err;
    const std::vector<std::string> errors = Lines(r.err);
    ASSERT_FALSE(errors.empty()) << shown;
    EXPECT_EQ(errors[1].rfind("usage: kalendrion", 0), 0u) << shown << "one line, then the usage";
    EXPECT_TRUE(r.out.empty()) << shown;
    EXPECT_TRUE(HomeEntries().empty()) << shown << "wrote " << HomeEntries().front();
  }
}

TEST_F(Commands, YearRangesFollowTheSettings) {
  Settings julian = FirstRunSettings(true);
  julian.JulianCalendar = true;
  WriteSettings(julian);
  EXPECT_EQ(Run({"report", "lunar", "--year", "1753"}).exitCode, 2);
  EXPECT_EQ(Run({"--city", "9:108", "report", "lunar", "--year", "1583"}).exitCode, 2);  // Paris: Europe
  EXPECT_EQ(Run({"astro", "--date", "1700-02-29"}).exitCode, 0) << "a Julian leap day";
  EXPECT_EQ(Run({"astro", "--date", "1752-08-31"}).exitCode, 0);
  EXPECT_EQ(Run({"astro", "--date", "1752-09-01"}).exitCode, 2) << "the Julian calendar ends with August 1752";
  EXPECT_EQ(Run({"report", "daily", "--year", "1752", "--month", "9"}).exitCode, 2);
  EXPECT_EQ(Run({"--city", "9:108", "report", "daily", "--year", "1582", "--month", "9"}).exitCode, 0);
  EXPECT_EQ(Run({"--city", "9:108", "report", "daily", "--year", "1582", "--month", "10"}).exitCode, 2);
  // The Julian calendar has no events list: said so, and nothing printed.
  const ProgramResult events = Run({"events", "--year", "1700"});
  EXPECT_EQ(events.exitCode, 1);
  EXPECT_TRUE(events.out.empty());
  EXPECT_EQ(events.err, "kalendrion: the Julian calendar has no events list; switch the Julian calendar off to "
                        "list a year's events\n");

  Settings gregorian = FirstRunSettings(true);
  WriteSettings(gregorian);
  EXPECT_EQ(Run({"--city", "9:108", "events", "--year", "1583"}).exitCode, 0);
  EXPECT_EQ(Run({"events", "--year", "1583"}).exitCode, 2);
  EXPECT_EQ(Run({"astro", "--date", "1900-02-29"}).exitCode, 2);
}

// Phoenix keeps standard time all year although the U.S.A. keep summer
// time: a run there shows none.
TEST_F(Commands, APlaceThatKeepsStandardTimeGetsNoSummerTime) {
  const ProgramResult phoenix = Run({"--city", "1:91", "astro", "--date", "2027-07-01"});
  ASSERT_EQ(phoenix.exitCode, 0) << phoenix.err;
  EXPECT_EQ(Lines(phoenix.out)[3], "Daylight Saving: Automatic (Inactive); Time Zone: (-7.0)");
  const ProgramResult denver = Run({"--city", "1:3", "astro", "--date", "2027-07-01"});  // Albuquerque
  ASSERT_EQ(denver.exitCode, 0) << denver.err;
  EXPECT_EQ(Lines(denver.out)[3], "Daylight Saving: Automatic (Active); Time Zone: (-7.0)");
}

TEST_F(Commands, ReportAllWritesTheThreeFilesWithoutASettingsFile) {
  const ProgramResult r = Run({"report", "all", "--year", "2027", "--month", "6"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string data = home_ + "/DATA/";
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{data + "CAL_2027.TXT", data + "LUN_2027.TXT", data + "JUN_2027.TXT"}));
  // The first-run settings (London, the switches on) give the reviewed London files.
  for (const char *file : {"CAL_2027.TXT", "LUN_2027.TXT", "JUN_2027.TXT"})
    EXPECT_EQ(Slurp(data + file), Slurp(test::SourcePath(std::string("tests/data/reports/london/") + file))) << file;
  EXPECT_FALSE(std::filesystem::exists(home_ + "/" + kSettingsFileName)) << "the first-run values stay in memory";
}

TEST_F(Commands, ReportSwitchesAndOneReport) {
  const ProgramResult r = Run({"report", "daily", "--year=2027", "--month=6", "--no-azimuths", "--no-indent"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, home_ + "/DATA/JUN_2027.TXT\n");
  const std::vector<std::string> lines = Lines(Slurp(home_ + "/DATA/JUN_2027.TXT"));
  EXPECT_EQ(lines[6], " Date    Dawn   Sunrise/Transit/Set   Dusk      Moonrise/Transit/Set   \r");
  EXPECT_FALSE(std::filesystem::exists(home_ + "/DATA/CAL_2027.TXT"));
}

TEST_F(Commands, AstroPrintsEighteenLines) {
  const ProgramResult now = Run({"astro"}, "KALENDRION_CLOCK=2027-03-15T21:30");
  ASSERT_EQ(now.exitCode, 0) << now.err;
  const std::vector<std::string> lines = Lines(now.out);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "Monday, 15 March, 2027 at 9:30 pm");
  EXPECT_EQ(lines[2], "London, England at [51\u00B030'N], [000\u00B010'W]");

  const ProgramResult day = Run({"--city", "9:96", "astro", "--date", "2027-06-21"});
  ASSERT_EQ(day.exitCode, 0) << day.err;
  const std::vector<std::string> polar = Lines(day.out);
  ASSERT_EQ(polar.size(), 18u);
  EXPECT_EQ(polar[0], "Monday, 21 June, 2027 at 12:00 pm");
  EXPECT_EQ(polar[4], "The Sun is constantly above the horizon!");

  const ProgramResult timed = Run({"astro", "--date", "2027-03-15", "--time", "21:30"});
  EXPECT_EQ(timed.out, now.out);
  EXPECT_EQ(Run({"--orbit", "sw", "astro", "--date", "2027-03-15", "--time", "21:30"}).out, now.out);
  EXPECT_TRUE(HomeEntries().empty());
}

TEST_F(Commands, EventsAndStatistics) {
  const ProgramResult events = Run({"events", "--year", "1996"});
  ASSERT_EQ(events.exitCode, 0) << events.err;
  const std::vector<std::string> lines = Lines(events.out);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], std::string(6 + 23, ' ') + "Events (England): 1996");
  EXPECT_EQ(lines[1].substr(0, 6 + 26), "      Mon 01 Jan, New Year's Day");

  const ProgramResult stats = Run({"stats", "1996-01-01", "1996-01-07"});
  ASSERT_EQ(stats.exitCode, 0) << stats.err;
  EXPECT_EQ(Lines(stats.out), (std::vector<std::string>{
                                  "Start Date: Monday, 1 January 1996", "End Date: Sunday, 7 January 1996",
                                  "Days: 6 (0 Weeks, 6 Days)", "Weekends: 1", "Working Days: 5 (1 Week, 0 Days)",
                                  "Working Hours: 35 (35), 40 (40)", "Mondays: 1", "Tuesdays: 1", "Wednesdays: 1",
                                  "Thursdays: 1", "Fridays: 1", "Saturdays: 1", "Sundays: 1"}));
  EXPECT_TRUE(HomeEntries().empty());
}

TEST_F(Commands, ExportWritesTheResearchFiles) {
  const ProgramResult r = Run({"export"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string research = home_ + "/RESEARCH/";
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{research + "RELIGION.TXT", research + "OTHISDAY.TXT",
                                                     research + "LOCATION.TXT"}));
  EXPECT_EQ(Lines(Slurp(research + "LOCATION.TXT")).size(), 682u * 3);
}

TEST_F(Commands, OwnPlaceWithoutItsFile) {
  Settings own = FirstRunSettings(true);
  own.PositionContinent = 10;
  own.PositionCity = -1;
  own.UserCity = true;
  WriteSettings(own);
  const ProgramResult r = Run({"astro"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "kalendrion: File: KALENDRN.ZON missing! Please re-install Kalendrion\n");
}

}  // namespace
}  // namespace kal
