#include "app/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "location/atomic_file.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

std::string Lines(const std::vector<std::string> &lines) {
  std::string out;
  for (const auto &line : lines) out += line + "\r\n";
  return out;
}

// The first-run file, line by line, with the three lines that depend on
// the shell given.
std::string FirstRunFile(const std::string &iconSeconds, const std::string &iconMoonPhase,
                         const std::string &gdiAlert) {
  return Lines({"+", "0", "0", ".", "0", "0", "1", iconSeconds, "1", iconMoonPhase, "0", "1", "1", "1",
                "1", "1", "1", "0", "1", "0", "1", "0", "0", "0", "0", "1", "1", "0", gdiAlert, "1",
                "1", "0", "2", "135", "0", "2", "135", "9", "108", "1", "83", "6", "38", "4", "5", "-2",
                "-2", "-2", "-2", "-2", "-2"});
}

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-settings-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string &name) const { return dir_ + "/" + name; }
  static void Write(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }
  std::string dir_;
};

TEST(SettingsFile, FirstRunFileOfBothShells) {
  EXPECT_EQ(FormatSettingsFile(FirstRunSettings(true), "+00.0"), FirstRunFile("1", "0", "0"));
  EXPECT_EQ(FormatSettingsFile(FirstRunSettings(false), "+00.0"), FirstRunFile("0", "1", "1"));
}

TEST(SettingsFile, ShellsDifferInIconSecondsIconMoonPhaseAndGdiAlertOnly) {
  Settings newer = FirstRunSettings(true), older = FirstRunSettings(false);
  EXPECT_NE(newer, older);
  older.IconSeconds = newer.IconSeconds;
  older.IconMoonPhase = newer.IconMoonPhase;
  older.GdiAlert = newer.GdiAlert;
  EXPECT_EQ(newer, older);
}

Settings UnusualSettings() {
  Settings s = FirstRunSettings(true);
  s.ZoneText = "-05.5";
  s.Clock24 = true;
  s.DayMonthOrder = false;
  s.AlwaysOnTop = true;
  s.ShowSaints = false;
  s.ApproxPhases = true;
  s.DstCountry = 27;
  s.OnThisDayAtStartup = false;
  s.DistanceUnit = 3;
  s.TwilightType = 2;
  s.JulianCalendar = true;
  s.DstMode = 2;
  s.WeekStartsSunday = true;
  s.PositionContinent = 10;
  s.PositionCity = -1;
  s.UserCity = true;
  s.RecentPlaces[0] = {10, -1};
  s.RecentPlaces[7] = {9, 4321};
  return s;
}

TEST(SettingsFile, RoundTripKeepsEveryField) {
  Settings s = UnusualSettings();
  std::string file = FormatSettingsFile(s, s.ZoneText);
  EXPECT_EQ(ParseSettingsFile(file, Settings()), s);
  EXPECT_EQ(FormatSettingsFile(ParseSettingsFile(file, Settings()), s.ZoneText), file);
}

TEST(SettingsFile, HasFiftyOneLinesEndedByCrLf) {
  std::string file = FormatSettingsFile(UnusualSettings(), "-05.5");
  std::size_t crlf = 0;
  for (std::size_t i = 0; i + 1 < file.size(); ++i) crlf += file.compare(i, 2, "\r\n") == 0;
  EXPECT_EQ(crlf, 51u);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  EXPECT_EQ(file.find('\n'), file.find("\r\n") + 1);
}

TEST(SettingsFile, ZoneLinesComeFromTheSavedZoneText) {
  Settings s = FirstRunSettings(true);
  s.ZoneText = "+01.0";
  std::string file = FormatSettingsFile(s, "+10.0");
  EXPECT_EQ(file.substr(0, 15), "+\r\n1\r\n0\r\n.\r\n0\r\n");
}

// Lines of a file with line `number` (1-based) replaced.
std::string WithLine(std::string_view base, int number, const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < base.size()) {
    std::size_t end = base.find("\r\n", start);
    lines.emplace_back(base.substr(start, end - start));
    start = end + 2;
  }
  lines[number - 1] = text;
  return Lines(lines);
}

TEST(SettingsFile, FlagIsOnOnlyWhenItsLineBeginsWithOne) {
  const std::string base = FormatSettingsFile(FirstRunSettings(true), "+00.0");
  struct Case {
    std::string line;
    bool on;
  } cases[] = {{"1", true}, {"1abc", true}, {"10", true}, {" 1", false}, {"0", false},
               {"", false}, {"yes", false}, {"\xC3\xBC", false}, {"\t1", false}};
  for (const Case &c : cases) {
    // Line 6 is Clock24 (off in the base file); line 9 HourlyChime (on).
    EXPECT_EQ(ParseSettingsFile(WithLine(base, 6, c.line), Settings()).Clock24, c.on) << c.line;
    EXPECT_EQ(ParseSettingsFile(WithLine(base, 9, c.line), Settings()).HourlyChime, c.on) << c.line;
  }
}

TEST(SettingsFile, IntegerSkipsLeadingBlanksAndIgnoresTheRest) {
  const std::string base = FormatSettingsFile(FirstRunSettings(true), "+00.0");
  Settings before;
  before.DstCountry = 3;
  struct Case {
    std::string line;
    int dstCountry;
  } cases[] = {{"9", 9},     {"  9", 9},   {"\t 12xyz", 12}, {"27", 27}, {"6 Europe", 6},
               {"+4", 4},    {"abc", 3},   {"", 3},          {"28", 3},  {"-1", 3},
               {"99999999999999", 3}};
  for (const Case &c : cases) {
    EXPECT_EQ(ParseSettingsFile(WithLine(base, 20, c.line), before).DstCountry, c.dstCountry) << c.line;
  }
  EXPECT_EQ(ParseSettingsFile(WithLine(base, 34, " -1"), before).PositionCity, -1);
  EXPECT_EQ(ParseSettingsFile(WithLine(base, 51, "  -2 empty"), before).RecentPlaces[7].city, -2);
}

TEST(SettingsFile, ShortFileClearsTheMissingFlagsAndKeepsTheIntegers) {
  Settings before;
  before.DstCountry = 5;
  before.PositionContinent = 2;
  before.PositionCity = 135;
  std::string file = Lines({"-", "0", "5", ".", "5", "1", "1"});
  Settings s = ParseSettingsFile(file, before);
  EXPECT_EQ(s.ZoneText, "-05.5");
  EXPECT_TRUE(s.Clock24);
  EXPECT_TRUE(s.DayMonthOrder);
  EXPECT_FALSE(s.IconSeconds);
  EXPECT_FALSE(s.HourlyChime);
  EXPECT_FALSE(s.DialogSounds);
  EXPECT_FALSE(s.OnThisDayAtStartup);
  EXPECT_EQ(s.DstCountry, 5);
  EXPECT_EQ(s.PositionContinent, 2);
  EXPECT_EQ(s.PositionCity, 135);
  for (const RecentPlace &p : s.RecentPlaces) EXPECT_EQ(p, RecentPlace{});
}

TEST(SettingsFile, EmptyFileReadsAsAllFlagsOff) {
  Settings s = ParseSettingsFile("", Settings());
  EXPECT_EQ(s.ZoneText, "+00.0");
  EXPECT_FALSE(s.DayMonthOrder);
  EXPECT_FALSE(s.ShowChristian);
  EXPECT_FALSE(s.AstroWatch);
  EXPECT_EQ(s.PositionContinent, 2);
}

TEST(SettingsFile, OtherLineEndsAndForeignCharacters) {
  Settings s = UnusualSettings();
  std::string crlf = FormatSettingsFile(s, s.ZoneText);
  std::string lf, cr;
  for (char c : crlf) {
    if (c != '\r') lf += c;
    if (c != '\n') cr += c;
  }
  EXPECT_EQ(ParseSettingsFile(lf, Settings()), s);
  EXPECT_EQ(ParseSettingsFile(cr, Settings()), s);

  // A zone character that is not printable ASCII keeps the one before.
  std::string foreign = WithLine(crlf, 2, "\xC3\xA9");
  EXPECT_EQ(ParseSettingsFile(foreign, Settings()).ZoneText, "-05.5");
  Settings before;
  before.ZoneText = "+11.0";
  EXPECT_EQ(ParseSettingsFile(foreign, before).ZoneText, "-15.5");
}

TEST(SettingsFile, RecentPlaceOutsideTheDatabaseBecomesAnEmptySlot) {
  Settings s = FirstRunSettings(true);
  std::string file = FormatSettingsFile(s, "+00.0");
  Settings read = ParseSettingsFile(WithLine(file, 36, "42"), Settings());
  EXPECT_EQ(read.RecentPlaces[0], RecentPlace{});
  EXPECT_EQ(read.RecentPlaces[1], (RecentPlace{9, 108}));
}

TEST(SettingsFile, ZoneOffsetFromZoneText) {
  struct Case {
    const char *text;
    double hours;
  } cases[] = {{"-05.5", -5.5}, {"+10.0", 10}, {"+00.0", 0},   {"+05.0", 5},  {"-00.5", -0.5},
               {"+12.0", 12},   {"-12.0", -12}, {"+1x.0", 10}, {"?03.5", 3.5}, {"+03.7", 3},
               {"", 0},         {"-0", 0}};
  for (const Case &c : cases) EXPECT_DOUBLE_EQ(ZoneOffsetFromText(c.text), c.hours) << c.text;
}

TEST_F(TempDir, MissingFileIsAFirstRunAndWritesTheFirstRunFile) {
  for (bool win95 : {true, false}) {
    std::string path = Path(win95 ? "new.ini" : "old.ini");
    LoadedSettings loaded = LoadSettings(path, win95);
    EXPECT_TRUE(loaded.firstRun);
    EXPECT_FALSE(loaded.writeError);
    EXPECT_EQ(loaded.settings, FirstRunSettings(win95));
    EXPECT_EQ(ReadWholeFile(path), win95 ? FirstRunFile("1", "0", "0") : FirstRunFile("0", "1", "1"));
  }
}

TEST_F(TempDir, PresentFileIsReadAndLeftAlone) {
  std::string path = Path(kSettingsFileName);
  std::string damaged = "-\r\n0\r\n5\r\n.\r\n5\r\n1junk\r\n \r\n";
  Write(path, damaged);
  LoadedSettings loaded = LoadSettings(path, true);
  EXPECT_FALSE(loaded.firstRun);
  EXPECT_TRUE(loaded.settings.Clock24);
  EXPECT_EQ(ReadWholeFile(path), damaged);
}

TEST_F(TempDir, FirstRunFileThatCannotBeWrittenKeepsTheValuesInMemory) {
  LoadedSettings loaded = LoadSettings(Path("missing/KALENDR4.INI"), true);
  EXPECT_TRUE(loaded.firstRun);
  ASSERT_TRUE(loaded.writeError);
  EXPECT_EQ(loaded.settings, FirstRunSettings(true));
}

TEST_F(TempDir, UnreadableFileIsLeftAloneAndReported) {
  std::string path = Path(kSettingsFileName);
  fs::create_directory(path);
  LoadedSettings loaded = LoadSettings(path, false);
  EXPECT_FALSE(loaded.firstRun);
  ASSERT_TRUE(loaded.readError);
  EXPECT_FALSE(loaded.writeError);
  EXPECT_EQ(loaded.settings, FirstRunSettings(false));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_NE(SettingsReadErrorText(*loaded.readError).find(kSettingsFileName), std::string::npos);
}

TEST_F(TempDir, SaveWritesTheWholeFileAndLeavesNoTemporaryFile) {
  std::string path = Path(kSettingsFileName);
  Write(path, "old");
  Settings s = UnusualSettings();
  EXPECT_FALSE(SaveSettings(path, s, "+03.5"));
  EXPECT_EQ(ReadWholeFile(path), FormatSettingsFile(s, "+03.5"));
  EXPECT_EQ(Entries(), std::vector<std::string>{kSettingsFileName});
}

TEST_F(TempDir, SaveThatCannotReplaceTheFileReportsAndKeepsTheOldOne) {
  // A folder in the file's place cannot be replaced by a file.
  std::string path = Path(kSettingsFileName);
  fs::create_directory(path);
  Write(path + "/keep", "x");
  auto error = SaveSettings(path, FirstRunSettings(true), "+00.0");
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  EXPECT_EQ(ReadWholeFile(path + "/keep"), "x");
  EXPECT_EQ(Entries(), std::vector<std::string>{kSettingsFileName});
  EXPECT_NE(SettingsWriteErrorText(*error, true).find(kSettingsFileName), std::string::npos);
}

TEST_F(TempDir, ReadOnlyFileOrFolderIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  std::string path = Path(kSettingsFileName);
  std::string old = FormatSettingsFile(FirstRunSettings(true), "+00.0");
  Write(path, old);
  chmod(path.c_str(), 0444);
  EXPECT_TRUE(SaveSettings(path, UnusualSettings(), "+00.0"));
  EXPECT_EQ(ReadWholeFile(path), old);
  chmod(path.c_str(), 0644);
  chmod(dir_.c_str(), 0555);
  EXPECT_TRUE(SaveSettings(path, UnusualSettings(), "+00.0"));
  EXPECT_EQ(ReadWholeFile(path), old);
}

}  // namespace
}  // namespace kal
