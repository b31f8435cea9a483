/*
 * Checks how command lines are parsed and what the built program prints, writes and exits with.
 * The first tests call the parser and the help texts in-process; the later ones go through a
 * fixture that starts the program in a shell with a scratch home folder, then reads back its exit
 * code, its two output streams and the files left behind. Across these runs exit code 2 goes with
 * refused arguments, 1 with a command that could not do its work, and 0 with success. A derived
 * fixture prepares damaged location files, pipes and blocked names before the run. The tests need
 * the program to be present in the build folder, and a POSIX shell.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

// Takes the vector by value so that tests can pass a braced list of literals directly.
ParsedCommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

TEST(CommandLine, NothingOpensTheWindow) {
  ParsedCommandLine p = Parse({});
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(p.line.command.empty());
  // Home and orbit are tested for presence here: a false value means the option was not given,
  // which is different from a given one.
  EXPECT_FALSE(p.line.home);
  EXPECT_FALSE(p.line.orbit);
}

TEST(CommandLine, GlobalOptionsInBothForms) {
  // The value may follow as the next word or after an equals sign, and the two halves of this test
  // swap the forms so that each option is seen in both. The upper-case SW here and the lower-case
  // fp below are both accepted.
  ParsedCommandLine p = Parse({"--home", "/tmp/k", "--orbit=SW", "--city", "2:135"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.home, "/tmp/k");
  EXPECT_EQ(p.line.orbit, OrbitBuild::Software);
  EXPECT_EQ(p.line.city, (CityRef{2, 135}));

  p = Parse({"--home=rel/dir", "--orbit", "fp", "--city=9:0"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.home, "rel/dir");
  EXPECT_EQ(p.line.orbit, OrbitBuild::Hardware);
  // Zero is a valid city number, whereas a group of 0 or 10 is refused in the list of bad
  // arguments further down.
  EXPECT_EQ(p.line.city, (CityRef{9, 0}));
}

TEST(CommandLine, CommandKeepsItsOwnArgumentsAndGlobalOptionsAnywhere) {
  // Global options are taken out wherever they stand, before or after the command. What the parser
  // does not know after the command, such as --year, stays in the arguments in its original order
  // for the command itself to judge.
  ParsedCommandLine p = Parse({"--orbit", "sw", "report", "all", "--year", "1996", "--home", "/h", "--no-indent"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.command, "report");
  EXPECT_EQ(p.line.arguments, (std::vector<std::string>{"all", "--year", "1996", "--no-indent"}));
  EXPECT_EQ(p.line.home, "/h");

  // A word with a leading dash after the command is not an error at this stage: -5 is handed on
  // like the date before it. The same kind of word in front of a command, such as -x, is refused.
  p = Parse({"stats", "1996-01-01", "-5"});
  ASSERT_TRUE(p.ok()) << p.error;
  EXPECT_EQ(p.line.arguments, (std::vector<std::string>{"1996-01-01", "-5"}));

  for (const char *command : {"report", "astro", "events", "stats", "export", "ical"}) {
    EXPECT_EQ(Parse({command}).line.command, command);
  }
}

TEST(CommandLine, HelpAndVersion) {
  EXPECT_TRUE(Parse({"--help"}).line.help);
  EXPECT_TRUE(Parse({"-h"}).line.help);
  EXPECT_TRUE(Parse({"--version"}).line.version);
  EXPECT_EQ(VersionText(), "Kalendrion v4.03");
  // Calling rfind with position 0 can only match at the very start, so a result of 0 means "begins
  // with". The same idiom is used for the prefix checks below.
  EXPECT_EQ(UsageText().rfind("usage: kalendrion", 0), 0u);
  EXPECT_EQ(UsageText().back(), '\n');
}

TEST(CommandLine, BadArgumentsGiveOneLineErrors) {
  // Covers unknown options and commands, missing and empty values, malformed or out-of-range city
  // references, and flags that were given a value although they take none.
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

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/settings.h"
#include "location/location.h"
#include "orbit_fixture.h"

namespace kal {
namespace {

// The exit code starts at -1, which no test expects, so a run that did not end normally cannot
// pass for a good one.
struct ProgramResult {
  int exitCode = -1;
  std::string out, err;
};

// Reads in binary so that carriage returns survive for the comparisons. A file that cannot be
// opened gives an empty string, not an error, so a missing output shows up as a failed comparison.
std::string Slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits at line feeds only: a carriage return stays at the end of its line, a final line feed
// adds no empty line, and empty text gives no lines at all. For example "a\r\nb\r\n" becomes "a\r"
// and "b\r".
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string &word) {
  std::string q = "'";
  for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Every command and option the program takes, in the summary of --help and
// in the manual page; and every command the summary names is one.
TEST(CommandLine, HelpAndManualPageTellEveryCommandAndOption) {
  std::string manual = Slurp(test::SourcePath("packaging/kalendrion.1"));
  // The manual page source writes its hyphens as a backslash and a hyphen, so they are turned into
  // plain ones before the options are searched for. Each replacement removes one backslash, so the
  // search from the start comes to an end.
  for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.replace(at, 2, "-");
  for (const char *word : {"report", "calendar", "lunar", "daily", "all", "astro", "events", "stats", "export",
                           "ical", "--home", "--orbit", "fp", "sw", "--city", "-h", "--help", "--version", "--year",
                           "--month", "--[no-]indent", "--[no-]azimuths", "--date", "--time", "--years", "--out"}) {
    EXPECT_NE(UsageText().find(word), std::string::npos) << word;
    EXPECT_NE(manual.find(word), std::string::npos) << word;
  }
  const std::string marker = "kalendrion [options] ";
  int commands = 0;
  // Steps from one usage line to the next: the position moves past the marker, and the command is
  // the text from there up to the next space or line end. Moving past the marker also keeps the
  // search from finding the same place again.
  for (std::size_t at = 0; (at = UsageText().find(marker, at)) != std::string::npos; ++commands) {
    at += marker.size();
    const std::string command = UsageText().substr(at, UsageText().find_first_of(" \n", at) - at);
    EXPECT_TRUE(IsCommandName(command)) << command;
  }
  // Guards the loop above: if the wording of the marker changed in the usage text, the loop would
  // find nothing and check nothing, and only this count would tell. A new command with its own
  // usage line needs the number raised.
  EXPECT_EQ(commands, 6);
}

// Gives each test its own scratch folder and runs the program in it. Output captures and other
// helper files go beside the home folder, not into it, so that an empty home folder proves the
// program wrote nothing there.
class Commands : public testing::Test {
 protected:
  Commands() {
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // fixtures made within one process apart.
    static int counter = 0;
    base_ = (std::filesystem::temp_directory_path() /
             ("kal_cli_" + std::to_string(::getpid()) + "_" + std::to_string(++counter)))
                .string();
    home_ = base_ + "/home";
    std::filesystem::create_directories(home_);
  }
  ~Commands() override { std::filesystem::remove_all(base_); }

  // Builds one shell line, runs it and waits for it to end. The environment text is put in front
  // unquoted on purpose: it may be a variable assignment, a wrapper such as "timeout 20" or a
  // whole statement such as "ulimit -f 1;". The program path, the folders and the arguments are
  // quoted, so they reach the program unchanged. The scratch home comes first, and a test may
  // still pass a --home of its own, which then takes effect.
  ProgramResult Run(const std::vector<std::string> &args, const std::string &environment = "") {
    std::string command = environment + " " + Quoted(std::string(KALENDRION_BUILD_DIR) + "/kalendrion") +
                          " --home " + Quoted(home_);
    for (const std::string &arg : args) command += " " + Quoted(arg);
    command += " > " + Quoted(base_ + "/out") + " 2> " + Quoted(base_ + "/err");
    ProgramResult result;
    const int status = std::system(command.c_str());
    // The status from system is packed, so the exit code must be taken out with the wait macros,
    // and only if the shell ended normally.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(base_ + "/out");
    result.err = Slurp(base_ + "/err");
    return result;
  }

  // Lists files and folders at every depth, relative to the home folder, so even an empty DATA
  // folder counts as something written.
  std::vector<std::string> HomeEntries() const {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(home_))
      names.push_back(entry.path().lexically_relative(home_).string());
    return names;
  }

  // Replaces any settings file already there, so a test can switch settings between runs. The
  // stream is a temporary: it is closed at the end of the statement, before the next run reads the
  // file.
  void WriteSettings(const Settings &settings) {
    std::ofstream(home_ + "/" + kSettingsFileName, std::ios::binary) << FormatSettingsFile(settings, "+00.0");
  }

  std::string base_, home_;
};

TEST_F(Commands, BadArgumentsWriteNothing) {
  // Each row must be refused before anything is printed or written. Some are wrong only in
  // combination: a time needs a date, statistics need exactly two dates, and five years from 2150
  // would end in 2154, one past the last year. The last rows have an output path that is a folder,
  // lies in a folder that does not exist, or is a device.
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
      {"ical", "--years", "0"},
      {"ical", "--years", "many"},
      {"ical", "--year", "1752"},  // 1583 only for Europe
      {"ical", "--year", "2150", "--years", "5"},
      {"ical", "--out"},
      {"ical", "--out="},
      {"ical", "--out", home_},
      {"ical", "--out", base_ + "/no-such-folder/year.ics"},
      {"ical", "--out", "/dev/null"},
      {"ical", "2027"},
  };
  for (const auto &args : cases) {
    // The arguments joined together, to tell in a failure message which row went wrong.
    std::string shown;
    for (const auto &a : args) shown += a + " ";
    const ProgramResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << shown << r.err;
    EXPECT_EQ(r.err.rfind("kalendrion: ", 0), 0u) << shown << r.err;
    const std::vector<std::string> errors = Lines(r.err);
    ASSERT_FALSE(errors.empty()) << shown;
    EXPECT_EQ(errors[1].rfind("usage: kalendrion", 0), 0u) << shown << "one line, then the usage";
    EXPECT_TRUE(r.out.empty()) << shown;
    // The message is only evaluated when the expectation fails, that is when there is at least one
    // entry, so front is not called on an empty list.
    EXPECT_TRUE(HomeEntries().empty()) << shown << "wrote " << HomeEntries().front();
  }
}

TEST_F(Commands, YearRangesFollowTheSettings) {
  // With the Julian calendar on, the limits turn round: years after the change of calendar are
  // refused instead of those before it. The change depends on the place, so 1583 is already too
  // late for Paris, while the default place goes on into 1752.
  Settings julian = FirstRunSettings(true);
  julian.JulianCalendar = true;
  WriteSettings(julian);
  EXPECT_EQ(Run({"report", "lunar", "--year", "1753"}).exitCode, 2);
  EXPECT_EQ(Run({"--city", "9:108", "report", "lunar", "--year", "1583"}).exitCode, 2);  // Paris: Europe
  // In the Julian calendar every fourth year is a leap year, 1700 included. In the Gregorian
  // calendar a century year must divide by 400, which is why 29 February 1900 is refused at the
  // end of this test.
  EXPECT_EQ(Run({"astro", "--date", "1700-02-29"}).exitCode, 0) << "a Julian leap day";
  EXPECT_EQ(Run({"astro", "--date", "1752-08-31"}).exitCode, 0);
  EXPECT_EQ(Run({"astro", "--date", "1752-09-01"}).exitCode, 2) << "the Julian calendar ends with August 1752";
  EXPECT_EQ(Run({"report", "daily", "--year", "1752", "--month", "9"}).exitCode, 2);
  // For a European place the last whole Julian month is September 1582, as the change came in
  // October of that year; so month 9 is accepted and month 10 is not.
  EXPECT_EQ(Run({"--city", "9:108", "report", "daily", "--year", "1582", "--month", "9"}).exitCode, 0);
  EXPECT_EQ(Run({"--city", "9:108", "report", "daily", "--year", "1582", "--month", "10"}).exitCode, 2);
  // The Julian calendar has no events list: said so, and nothing printed.
  const ProgramResult events = Run({"events", "--year", "1700"});
  // The arguments are valid here but the command has nothing to give under these settings, hence 1
  // and a message without the usage, not 2.
  EXPECT_EQ(events.exitCode, 1);
  EXPECT_TRUE(events.out.empty());
  EXPECT_EQ(events.err, "kalendrion: the Julian calendar has no events list; switch the Julian calendar off to "
                        "list a year's events\n");

  EXPECT_EQ(Run({"ical", "--year", "1753"}).exitCode, 0) << "an iCalendar file counts in the Gregorian calendar";

  Settings gregorian = FirstRunSettings(true);
  WriteSettings(gregorian);
  EXPECT_EQ(Run({"--city", "9:108", "events", "--year", "1583"}).exitCode, 0);
  EXPECT_EQ(Run({"events", "--year", "1583"}).exitCode, 2);
  EXPECT_EQ(Run({"astro", "--date", "1900-02-29"}).exitCode, 2);
}

// Phoenix keeps standard time all year although the U.S.A. keep summer
// time: a run there shows none.
TEST_F(Commands, APlaceThatKeepsStandardTimeGetsNoSummerTime) {
  // The two places share the time zone -7.0 and the date lies in summer, so the only difference
  // between the two lines is whether summer time is active. The second run shows that the first is
  // not inactive for all places.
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
  // The paths are printed one to a line in the order calendar, lunar, daily, whatever the order of
  // the directory.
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
  // Report lines end in a carriage return and a line feed; the split removes only the latter, so
  // the former is part of the expected text.
  EXPECT_EQ(lines[6], " Date    Dawn   Sunrise/Transit/Set   Dusk      Moonrise/Transit/Set   \r");
  EXPECT_FALSE(std::filesystem::exists(home_ + "/DATA/CAL_2027.TXT"));
}

TEST_F(Commands, AstroPrintsEighteenLines) {
  // The variable fixes the program's idea of the present, without which the output of a bare astro
  // would change from minute to minute. The runs below with the same moment as --date and --time,
  // under either orbit choice, must then print exactly the same text.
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
  // A date without a time stands for noon of that day.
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
  // The first 32 characters are six blanks of margin and the 26 characters of the entry; what
  // follows on the line is left unchecked.
  EXPECT_EQ(lines[1].substr(0, 6 + 26), "      Mon 01 Jan, New Year's Day");

  const ProgramResult stats = Run({"stats", "1996-01-01", "1996-01-07"});
  ASSERT_EQ(stats.exitCode, 0) << stats.err;
  // Days is the difference of the dates, 7 - 1 = 6, while the weekday counts include both ends and
  // add up to seven. Monday 1 to Friday 5 January gives 5 working days, New Year's Day among them,
  // and these give 5 x 7 = 35 and 5 x 8 = 40 hours.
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
  // Three lines for each of 682 places, 2046 in all.
  EXPECT_EQ(Lines(Slurp(research + "LOCATION.TXT")).size(), 682u * 3);
}

// Without --out the calendar goes to standard output; with it, it replaces
// the file, whose name is printed.  Nothing else is written, nothing is
// said on standard error.
TEST_F(Commands, IcalToStandardOutputOrIntoAFile) {
  const ProgramResult shown = Run({"ical", "--year", "2027"});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  EXPECT_EQ(shown.out.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(shown.out.find("X-WR-CALNAME:Kalendrion: London, England\r\n"), std::string::npos);
  EXPECT_TRUE(HomeEntries().empty());

  const std::string file = base_ + "/calendar.ics";
  std::ofstream(file) << "an older calendar";
  const ProgramResult written = Run({"ical", "--year=2027", "--out=" + file});
  ASSERT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.err, "");
  EXPECT_EQ(written.out, file + "\n");
  // The same calendar but for the moment it was made.
  const std::regex stamp("DTSTAMP:[0-9T]*Z");
  // The two runs may fall in different seconds, so the time stamps are cut from both texts before
  // they are compared; the rest must match byte for byte.
  EXPECT_EQ(std::regex_replace(Slurp(file), stamp, ""), std::regex_replace(shown.out, stamp, ""));
  EXPECT_EQ(HomeEntries().size(), 0u);

  // Through a link the file it names is replaced, and the link stays.
  const std::string link = base_ + "/link.ics";
  std::filesystem::create_symlink(file, link);
  // Puts old content back, so that the comparison below can only succeed if the run through the
  // link really replaced the target.
  std::ofstream(file) << "an older calendar";
  const ProgramResult linked = Run({"ical", "--year", "2027", "--out", link});
  ASSERT_EQ(linked.exitCode, 0) << linked.err;
  EXPECT_EQ(linked.out, link + "\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::regex_replace(Slurp(file), stamp, ""), std::regex_replace(shown.out, stamp, ""));

  // Ten years from 2027 end with 2036, so finding the Christmas of 2036 shows that the last year
  // is included.
  const ProgramResult years = Run({"--city", "4:21", "--orbit", "sw", "ical", "--year", "2027", "--years", "10"});
  ASSERT_EQ(years.exitCode, 0) << years.err;
  EXPECT_NE(years.out.find("TZID:Kalendrion Australia UTC+1000\r\n"), std::string::npos);
  EXPECT_NE(years.out.find("UID:holiday-australia-2036-christmas-day@kalendrion"), std::string::npos);
}

TEST_F(Commands, OwnPlaceWithoutItsFile) {
  Settings own = FirstRunSettings(true);
  // These settings point to a place of the user's own, but no location file is written, so the run
  // must stop with the message below.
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

// ---------------------------------------------------------------------------
// Damaged, hostile and special files in the home folder.

namespace kal {
namespace {

// Adds to the fixture a user's own place, whose location file each test can spoil in one spot.
class DamagedHome : public Commands {
 protected:
  // The settings of an own place, and its location file with `zone` and the
  // other lines as given.
  void OwnPlace(const std::vector<std::string> &lines) {
    Settings own = FirstRunSettings(true);
    own.PositionContinent = kOwnPlaceGroup;
    own.PositionCity = kOwnPlaceCity;
    own.UserCity = true;
    WriteSettings(own);
    std::string file;
    for (const std::string &line : lines) file += line + "\r\n";
    std::ofstream(home_ + "/" + kLocationFileName, std::ios::binary) << file;
  }
  // A valid location file to start from, so that a test which changes one line knows that any
  // complaint is about that line.
  std::vector<std::string> Cambridge() const { return {"Cambridge, England", "52", "12", "NE", "0", "7", "0", "+00.0"}; }
};

TEST_F(DamagedHome, ReportThatCannotBeWrittenFailsNamingTheFileAndKeepsTheOldOne) {
  const std::string data = home_ + "/DATA/";
  std::filesystem::create_directories(data);
  std::ofstream(data + "LUN_2027.TXT") << "old lunar report";
  // A folder that is not empty cannot be replaced by a file, so the report of this name is bound
  // to fail.
  std::filesystem::create_directories(data + "CAL_2027.TXT/keep");
  struct Case {
    const char *why;
    std::string limit;  // put before the program on its shell line
    std::vector<std::string> args;
    std::vector<std::string> failed, written;
  } cases[] = {
      {"the file-size limit", "ulimit -f 1;", {"report", "lunar", "--year", "2027"}, {"LUN_2027.TXT"}, {}},
      {"a folder has the name", "", {"report", "all", "--year", "2027", "--month", "6"}, {"CAL_2027.TXT"},
       {"LUN_2027.TXT", "JUN_2027.TXT"}},
  };
  for (const Case &c : cases) {
    // Read again for each case, since an earlier case may have changed the file.
    const std::string lunarBefore = Slurp(data + "LUN_2027.TXT");
    const ProgramResult r = Run(c.args, c.limit);
    // Going over the file-size limit raises a signal that ends a process by default, so an exit
    // code of 1 with a message also shows that the program outlived it.
    EXPECT_EQ(r.exitCode, 1) << c.why << r.err;
    const std::vector<std::string> errors = Lines(r.err);
    ASSERT_EQ(errors.size(), c.failed.size()) << c.why << r.err;
    for (std::size_t i = 0; i < errors.size(); ++i) {
      EXPECT_EQ(errors[i].rfind("kalendrion: " + c.failed[i] + " could not be written in " + home_ + "/DATA (", 0),
                0u)
          << c.why << errors[i];
    }
    std::vector<std::string> written;
    for (const std::string &name : c.written) written.push_back(data + name);
    EXPECT_EQ(Lines(r.out), written) << c.why;
    if (written.empty()) {
      EXPECT_EQ(Slurp(data + "LUN_2027.TXT"), lunarBefore) << c.why;
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(data + "CAL_2027.TXT/keep"));
  // A name that starts with a dot would be a temporary file; a failed write must clear its own
  // away.
  for (const auto &entry : std::filesystem::directory_iterator(data))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST_F(DamagedHome, IcalFileThatCannotBeWrittenFailsNamingItAndKeepsTheOldOne) {
  const std::string file = base_ + "/calendar.ics";
  std::ofstream(file) << "an older calendar";
  // The five years make the calendar larger than the limit allows, so the write breaks off part
  // way, and the old file must still be complete afterwards.
  const ProgramResult r = Run({"ical", "--year", "2027", "--years", "5", "--out", file}, "ulimit -f 1;");
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.err.rfind("kalendrion: calendar.ics could not be written in " + base_ + " (", 0), 0u) << r.err;
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Slurp(file), "an older calendar");
  for (const auto &entry : std::filesystem::directory_iterator(base_))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST_F(DamagedHome, ExportThatCannotBeWrittenFailsNamingTheFile) {
  // Blocks the second of the three files. The other two must still be written and printed, and the
  // exit code must still be 1.
  std::filesystem::create_directories(home_ + "/RESEARCH/OTHISDAY.TXT/keep");
  const ProgramResult r = Run({"export"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
  EXPECT_EQ(r.err.rfind("kalendrion: OTHISDAY.TXT could not be written in " + home_ + "/RESEARCH (", 0), 0u) << r.err;
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{home_ + "/RESEARCH/RELIGION.TXT", home_ + "/RESEARCH/LOCATION.TXT"}));
}

TEST_F(DamagedHome, ValuesOutsideTheirLinesAreToldNeverALibraryFault) {
  struct Case {
    int line;
    const char *text;
  } cases[] = {{8, "1e38"}, {8, "+1e30"}, {8, "+14.0"}, {8, "-12.5"}, {8, "+1.0"}, {2, "91"},
               {3, "60"},   {5, "360"},   {6, "-1"},    {7, "28"}};
  for (const Case &c : cases) {
    std::vector<std::string> lines = Cambridge();
    // Case numbers count from 1, as the program's message does, and the vector counts from 0.
    lines[c.line - 1] = c.text;
    OwnPlace(lines);
    const ProgramResult r = Run({"astro", "--date", "2027-06-21"});
    EXPECT_EQ(r.exitCode, 1) << c.text << r.err;
    EXPECT_EQ(r.err.rfind("kalendrion: " + home_ + "/" + kLocationFileName + ", line " + std::to_string(c.line) +
                              ": \"" + c.text + "\" is no ",
                          0),
              0u)
        << r.err;
    EXPECT_EQ(r.err.find("Runtime error"), std::string::npos) << r.err;
  }
  // In range, and numbers that are no numbers (read as 0 by the file's rules).
  for (const char *zone : {"+13.0", "-12.0", "+05.5", "+01.0 and more", ""}) {
    std::vector<std::string> lines = Cambridge();
    lines[7] = zone;
    OwnPlace(lines);
    EXPECT_EQ(Run({"astro", "--date", "2027-06-21"}).exitCode, 0) << zone;
  }
  std::vector<std::string> lines = Cambridge();
  // This line refuses 360 but takes 1e10, so the exponent is not read as a power of ten; otherwise
  // the value would be far out of range.
  lines[4] = "1e10";
  OwnPlace(lines);
  EXPECT_EQ(Run({"astro", "--date", "2027-06-21"}).exitCode, 0);
}

TEST_F(DamagedHome, SpecialFilesAreUnreadableAndNeverWaitedFor) {
  // Opening a named pipe for reading normally waits for a writer, and none ever comes here. The
  // timeout turns such a wait into a wrong exit code instead of a test that hangs.
  ASSERT_EQ(::mkfifo((home_ + "/" + kSettingsFileName).c_str(), 0600), 0);
  ProgramResult r = Run({"astro", "--date", "2027-06-21"}, "timeout 20");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find(kSettingsFileName + std::string(" could not be read (not a regular file)")), std::string::npos)
      << r.err;
  EXPECT_EQ(Lines(r.out).size(), 18u) << "the first-run values stand in";

  // The pipe must go before the settings are written again: opening it for writing would make the
  // test itself wait for a reader.
  std::filesystem::remove(home_ + "/" + kSettingsFileName);
  OwnPlace(Cambridge());
  // The regular file just written has to be removed, since mkfifo fails if the name is taken.
  std::filesystem::remove(home_ + "/" + kLocationFileName);
  ASSERT_EQ(::mkfifo((home_ + "/" + kLocationFileName).c_str(), 0600), 0);
  r = Run({"astro"}, "timeout 20");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, std::string("kalendrion: ") + kLocationMissingText + "\n");
}

TEST_F(DamagedHome, StaleTemporariesOfOursAreRemovedAtTheNextWrite) {
  const std::string data = home_ + "/DATA/";
  std::filesystem::create_directories(data);
  // Temporary names consist of a dot, the name of one of the program's own files, another dot and
  // six characters. The kept names each miss one condition: a foreign file name, eight characters
  // instead of six, a recent time, or no leading dot.
  const std::vector<std::string> stale = {".CAL_2027.TXT.AbC123", ".JUN_2026.TXT.x9Y8z7", ".KALENDR4.INI.qqqqqq"};
  const std::vector<std::string> kept = {".notes.txt.AbC123", ".CAL_2027.TXT.toolong1", ".CAL_2027.TXT.fresh1",
                                         "CAL_2027.TXT.AbC123"};
  for (const std::string &name : stale) std::ofstream(data + name) << "half";
  for (const std::string &name : kept) std::ofstream(data + name) << "someone's";
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // Age is part of the rule, so the files are dated back by an hour. The kept ones are too, so
  // that their names alone must save them, except for the fresh one, which gets a later time just
  // below.
  for (const std::string &name : stale) std::filesystem::last_write_time(data + name, hourAgo);
  for (const std::string &name : kept) std::filesystem::last_write_time(data + name, hourAgo);
  // Written while the next run goes on: a live writer's.
  std::filesystem::last_write_time(data + ".CAL_2027.TXT.fresh1",
                                   std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));

  // Writing the lunar report also clears temporaries of other reports, of another year and of the
  // settings file, so the cleaning covers the folder and not just the file being written.
  ASSERT_EQ(Run({"report", "lunar", "--year", "2027"}).exitCode, 0);
  std::set<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(data)) names.insert(entry.path().filename().string());
  std::set<std::string> expected(kept.begin(), kept.end());
  expected.insert("LUN_2027.TXT");
  EXPECT_EQ(names, expected);
}

TEST_F(DamagedHome, BadArgumentsComeFirstAndMakeNoFolders) {
  OwnPlace(Cambridge());
  // With the location file gone, a command that loads the place would fail with 1. Getting 2 and
  // the usage therefore proves that the arguments are checked first.
  std::filesystem::remove(home_ + "/" + kLocationFileName);
  // The own place cannot be loaded, and that is not what these are told.
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {"astro", "--date", "2027-02-30"}, {"report", "all", "--month", "13"}, {"export", "now"}}) {
    const ProgramResult r = Run(args);
    EXPECT_EQ(r.exitCode, 2) << args[0] << r.err;
    EXPECT_EQ(Lines(r.err)[1].rfind("usage: kalendrion", 0), 0u) << r.err;
  }
  // Export and statistics do not need the place.
  ProgramResult r = Run({"stats", "1996-01-01", "1996-01-07"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  r = Run({"export"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Lines(r.out).size(), 3u);

  // A home folder that is not there yet is made only for a good command that writes.
  const std::string absent = base_ + "/absent/home";
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {"report", "weekly"}, {"export", "now"}, {"astro", "--date", "2027-06-21"}, {"ical"}}) {
    std::vector<std::string> withHome = {"--home", absent};
    withHome.insert(withHome.end(), args.begin(), args.end());
    // The result is ignored because the list mixes refused commands with good ones that only
    // print; what counts is that none of them makes the folder.
    Run(withHome);
    EXPECT_FALSE(std::filesystem::exists(base_ + "/absent")) << args[0];
  }
  r = Run({"--home", absent, "report", "lunar", "--year", "2027"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(absent + "/DATA/LUN_2027.TXT"));
}

}  // namespace
}  // namespace kal
