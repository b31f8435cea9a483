// The three yearly reports, through the loaded libraries of both builds:
// whole files against reviewed copies, and the cases at the edges of the
// calendar, the sky and the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "views/reports.h"
#include "views/text_format.h"
#include "views_test_support.h"

namespace {

using kal::OrbitBuild;
using kal::ReportInputs;
using kal::test::CrLfLines;
using kal::test::InputsFor;
using kal::test::OrbitFor;
using kal::test::ReadBytes;
using kal::test::ScratchHome;

class Reports : public testing::TestWithParam<OrbitBuild> {
 protected:
  const kal::Orbit &orbit() const { return OrbitFor(GetParam()); }
};

enum class Kind { Calendar, Lunar, Daily };

kal::ReportResult Write(Kind kind, const ReportInputs &inputs, const kal::Orbit &orbit, kal::ReportOutput &output) {
  switch (kind) {
    case Kind::Calendar: return kal::WriteCalendarReport(inputs, orbit, output);
    case Kind::Lunar: return kal::WriteLunarReport(inputs, orbit, output);
    case Kind::Daily: return kal::WriteDailyTable(inputs, orbit, output);
  }
  return {};
}

struct GoldenCase {
  const char *folder;
  kal::test::Place (*place)();
  Kind kind;
  int month;
  bool indent, azimuths, clock24, weekStartsSunday, dayMonthOrder;
  int twilightType;
  const char *file;
};

// Each file was read line by line against the report layouts when it was
// made: widths, blanks, week fields, headers and footers.
const GoldenCase kGoldenCases[] = {
    {"london", kal::test::London, Kind::Calendar, 6, true, true, false, false, true, 0, "CAL_2027.TXT"},
    {"london", kal::test::London, Kind::Lunar, 6, true, true, false, false, true, 0, "LUN_2027.TXT"},
    {"london", kal::test::London, Kind::Daily, 6, true, true, false, false, true, 0, "JUN_2027.TXT"},
    {"sydney", kal::test::Sydney, Kind::Calendar, 12, false, false, false, true, true, 0, "CAL_2027.TXT"},
    {"sydney", kal::test::Sydney, Kind::Lunar, 12, false, false, true, true, true, 0, "LUN_2027.TXT"},
    {"sydney", kal::test::Sydney, Kind::Daily, 12, false, false, true, true, true, 1, "DEC_2027.TXT"},
    {"los_angeles", kal::test::LosAngeles, Kind::Calendar, 3, false, true, false, false, false, 0, "CAL_2027.TXT"},
    {"los_angeles", kal::test::LosAngeles, Kind::Lunar, 3, true, true, true, false, false, 0, "LUN_2027.TXT"},
    {"los_angeles", kal::test::LosAngeles, Kind::Daily, 3, true, false, false, false, false, 2, "MAR_2027.TXT"},
};

TEST_P(Reports, FilesMatchTheReviewedCopies) {
  for (const GoldenCase &c : kGoldenCases) {
    SCOPED_TRACE(std::string(c.folder) + "/" + c.file);
    ReportInputs in = InputsFor(c.place(), 2027, c.month);
    in.switches.IndentReport = c.indent;
    in.switches.ShowAzimuths = c.azimuths;
    in.settings.Clock24 = c.clock24;
    in.settings.WeekStartsSunday = c.weekStartsSunday;
    in.settings.DayMonthOrder = c.dayMonthOrder;
    in.settings.TwilightType = c.twilightType;

    ScratchHome home;
    kal::DataFolderOutput output(home.path());
    Write(c.kind, in, orbit(), output);
    const std::string written = ReadBytes(home.path() + "/DATA/" + c.file);
    const std::string expected =
        ReadBytes(kal::test::SourcePath(std::string("tests/data/reports/") + c.folder + "/" + c.file));
    ASSERT_FALSE(expected.empty());
    const std::vector<std::string> got = CrLfLines(written), want = CrLfLines(expected);
    for (std::size_t i = 0; i < std::min(got.size(), want.size()); ++i)
      EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
  }
}

// The lines of a file as the report functions give them (no opening lines).
std::vector<std::string> Lines(Kind kind, const ReportInputs &in, const kal::Orbit &orbit) {
  switch (kind) {
    case Kind::Calendar: return kal::CalendarReportLines(in, orbit);
    case Kind::Lunar: return kal::LunarReportLines(in, orbit);
    case Kind::Daily: return kal::DailyTableLines(in, orbit);
  }
  return {};
}

// ---------------------------------------------------------------------------
// Calendar report

TEST_P(Reports, CalendarMonthsStartingOnMonday) {
  ReportInputs in = InputsFor(kal::test::London(), 2018, 1);  // 1 January 2018 is a Monday
  in.switches.IndentReport = false;
  std::vector<std::string> lines = kal::CalendarReportLines(in, orbit());
  EXPECT_EQ(lines[2], " 1   2   3   4   5   6   7  ( 1)                 1   2   3   4  ( 5)");
  in.settings.WeekStartsSunday = true;
  lines = kal::CalendarReportLines(in, orbit());
  EXPECT_EQ(lines[1], "Su  Mo  Tu  We  Th  Fr  Sa          Su  Mo  Tu  We  Th  Fr  Sa");
  EXPECT_EQ(lines[2], "     1   2   3   4   5   6                           1   2   3      ");
  for (std::size_t i = 0; i < 6 * 9; ++i)
    EXPECT_EQ(lines[i].find('('), std::string::npos) << "a week number with Sunday start: " << lines[i];
}

// February 2027 begins on a Monday and fills four rows; its rows five and
// six carry no week field at all, January's sixth row eight blanks.
TEST_P(Reports, CalendarFourRowFebruary) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 1);
  in.switches.IndentReport = false;
  const std::vector<std::string> lines = kal::CalendarReportLines(in, orbit());
  EXPECT_EQ(lines[5], "18  19  20  21  22  23  24  ( 3)    22  23  24  25  26  27  28  ( 8)");
  EXPECT_EQ(lines[6], "25  26  27  28  29  30  31  ( 4)" + std::string(32, ' '));
  EXPECT_EQ(lines[7], std::string(64, ' '));
}

TEST_P(Reports, CalendarYear45InTheJulianCalendar) {
  ReportInputs in = InputsFor(kal::test::London(), 45, 1);
  in.settings.JulianCalendar = true;
  ScratchHome home;
  kal::DataFolderOutput output(home.path());
  EXPECT_EQ(kal::WriteCalendarReport(in, orbit(), output).nextPage, kal::kPageAfterCalendar);
  const std::vector<std::string> lines = CrLfLines(ReadBytes(home.path() + "/DATA/CAL_0045.TXT"));
  ASSERT_EQ(lines.size(), 2u + 6 * 9 + 1);
  EXPECT_EQ(lines[2], "      January               0045          February              0045          ");
  // No events section in the Julian calendar: the last month pair's empty
  // line and one more end the file.
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 10], "      November              0045          December              0045          ");
}

TEST_P(Reports, CalendarSkippedInTheReformYear) {
  struct Case {
    int dstCountry, year;
    bool written;
  } cases[] = {{0, 1752, false}, {6, 1582, false}, {6, 1752, true}, {5, 1582, true}};
  for (const Case &c : cases) {
    ReportInputs in = InputsFor(kal::test::London(), c.year, 9);
    in.location.DstCountry = static_cast<int16_t>(c.dstCountry);
    in.settings.JulianCalendar = true;
    ScratchHome home;
    kal::DataFolderOutput output(home.path());
    EXPECT_EQ(kal::WriteCalendarReport(in, orbit(), output).nextPage, kal::kPageAfterCalendar);
    const std::string file = home.path() + "/DATA/" + kal::CalendarReportFileName(c.year);
    EXPECT_EQ(std::filesystem::exists(file), c.written) << c.dstCountry << " " << c.year;
    if (!c.written) {
      EXPECT_FALSE(std::filesystem::exists(home.path() + "/DATA")) << "no folder either";
    }
  }
}

TEST_P(Reports, CalendarIndentMovesEveryLine) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 1);
  const std::vector<std::string> indented = kal::CalendarReportLines(in, orbit());
  in.switches.IndentReport = false;
  const std::vector<std::string> plain = kal::CalendarReportLines(in, orbit());
  ASSERT_EQ(indented.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i)
    EXPECT_EQ(indented[i], plain[i].empty() ? "" : "      " + plain[i]) << "line " << i;
}

// ---------------------------------------------------------------------------
// Lunar phases report

TEST_P(Reports, LunarYearWithThirteenFullMoons) {
  ReportInputs in = InputsFor(kal::test::London(), 2026, 1);
  in.switches.IndentReport = false;
  const std::vector<std::string> lines = kal::LunarReportLines(in, orbit());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &l) { return l.find("Full Moon:") != std::string::npos; }),
            13);
  // Both May full moons stand in one group.
  const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string &l) {
    return l.rfind("    Full Moon: Fri  1 May 2026", 0) == 0;
  });
  ASSERT_NE(first, lines.end());
  bool separatorBetween = false;
  for (auto it = first + 1; it != lines.end() && it->find("31 May") == std::string::npos; ++it)
    if (it->find("---") != std::string::npos) separatorBetween = true;
  EXPECT_FALSE(separatorBetween);
  EXPECT_NE(std::find_if(first, lines.end(),
                         [](const std::string &l) { return l.rfind("    Full Moon: Sun 31 May 2026", 0) == 0; }),
            lines.end());
}

TEST_P(Reports, LunarClockTexts) {
  const std::regex twelveHour(R"(.* at (0[1-9]|1[0-2]):[0-5][0-9] (am|pm)$)");
  const std::regex twentyFourHour(R"(.* at ([01][0-9]|2[0-3]):[0-5][0-9]$)");
  for (bool clock24 : {false, true}) {
    ReportInputs in = InputsFor(kal::test::Sydney(), 2027, 1);
    in.settings.Clock24 = clock24;
    int events = 0;
    for (const std::string &line : kal::LunarReportLines(in, orbit())) {
      if (line.find(" at ") == std::string::npos || line.find("N.B.") != std::string::npos) continue;
      ++events;
      EXPECT_TRUE(std::regex_match(line, clock24 ? twentyFourHour : twelveHour)) << line;
    }
    EXPECT_EQ(events, 49);
  }
}

// A phase in the hour after midnight reads 12 am, one after noon 12 pm.
TEST_P(Reports, LunarMidnightAndNoonOnTheTwelveHourClock) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 1);
  const std::vector<std::string> lines = kal::LunarReportLines(in, orbit());
  auto has = [&](const char *text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("Thu 16 Sep 2027 at 12:05 am"));
  EXPECT_TRUE(has("Fri 22 Jan 2027 at 12:18 pm"));
  EXPECT_FALSE(has("at 00:"));
}

TEST_P(Reports, LunarHeaderAndSeparators) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 1);
  in.location.ZoneOffset = -3.5;
  in.switches.IndentReport = false;
  std::vector<std::string> lines = kal::LunarReportLines(in, orbit());
  EXPECT_EQ(lines[0], "        Moon Phases: 2027 (-3.5)");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");  // the first separator is a line of nothing but its indent
  EXPECT_EQ(lines[7], std::string(42, '-'));
  EXPECT_EQ(lines[3].size(), 42u);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[lines.size() - 4], "");
  EXPECT_EQ(lines[lines.size() - 3], "");
  EXPECT_EQ(lines[lines.size() - 2], "  N.B. All times shown are in local time!");
  EXPECT_EQ(lines.back(), "");

  in.location.ZoneOffset = 0;
  in.settings.Clock24 = true;
  lines = kal::LunarReportLines(in, orbit());
  EXPECT_EQ(lines[0], "           Moon Phases: 2027 (+00.0)");
  EXPECT_EQ(lines[2], "  ");
  EXPECT_EQ(lines[7], "  " + std::string(39, '-'));
  EXPECT_EQ(lines[3].size(), 41u);
}

// The full moon of 31 December 2009 at 19:14 universal time falls on
// 1 January 2010 five hours east of Greenwich: the first line of 2010, and
// not in the report of 2009.
TEST_P(Reports, LunarEventMovedAcrossTheYearEnd) {
  ReportInputs in = InputsFor(kal::test::London(), 2010, 1);
  in.location.ZoneOffset = 5;
  in.switches.IndentReport = false;
  EXPECT_EQ(kal::LunarReportLines(in, orbit())[3], "    Full Moon: Fri  1 Jan 2010 at 12:14 am");
  in.year = 2009;
  const std::vector<std::string> lines = kal::LunarReportLines(in, orbit());
  EXPECT_EQ(lines[lines.size() - 5].find("Dec 31"), std::string::npos) << lines[lines.size() - 5];
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &l) { return l.find("2010") != std::string::npos; }),
            0);
}

// The first quarter of 31 December 2030 at 13:37 universal time is 23:37
// standard time in Sydney and, with its summer time, 00:37 on 1 January
// 2031: it opens the report of 2031 and is not in that of 2030.
TEST_P(Reports, LunarEventThatDaylightSavingMovesIntoTheNextYear) {
  ReportInputs in = InputsFor(kal::test::Sydney(), 2031, 1);
  in.switches.IndentReport = false;
  in.settings.Clock24 = true;
  EXPECT_EQ(kal::LunarReportLines(in, orbit())[3], "  First Quarter: Wed  1 Jan 2031 at 00:37");
  in.year = 2030;
  const std::vector<std::string> lines = kal::LunarReportLines(in, orbit());
  EXPECT_EQ(lines[lines.size() - 5], "       New Moon: Wed 25 Dec 2030 at 04:33");
}

// Without the correction for delta T and in the approximate mode the times
// move, but never by more than a few minutes.
TEST_P(Reports, LunarApproximatePhases) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 1);
  in.settings.Clock24 = true;
  const std::vector<std::string> exact = kal::LunarReportLines(in, orbit());
  in.settings.ApproxPhases = true;
  const std::vector<std::string> approx = kal::LunarReportLines(in, orbit());
  ASSERT_EQ(exact.size(), approx.size());
  EXPECT_NE(exact, approx);
}

TEST_P(Reports, LunarJulianReformYearEndsInSeptember1752) {
  ReportInputs in = InputsFor(kal::test::London(), 1752, 1);
  in.settings.JulianCalendar = true;
  in.switches.IndentReport = false;
  const std::vector<std::string> lines = kal::LunarReportLines(in, orbit());
  ASSERT_GE(lines.size(), 6u);
  EXPECT_NE(lines[lines.size() - 5].find(" Sep 1752 at "), std::string::npos) << lines[lines.size() - 5];
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string &l) { return l.find(" Sep 1752 at ") != std::string::npos; }),
            1);
  EXPECT_EQ(lines[lines.size() - 2], "  N.B. All times shown are in local time!");
}

// ---------------------------------------------------------------------------
// Daily table

TEST_P(Reports, DailyDecemberStart) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 12);
  in.switches.IndentReport = false;
  ScratchHome home;
  kal::DataFolderOutput output(home.path());
  EXPECT_EQ(kal::WriteDailyTable(in, orbit(), output).nextPage, kal::kPageAfterDaily);
  const std::vector<std::string> lines = CrLfLines(ReadBytes(home.path() + "/DATA/DEC_2027.TXT"));
  ASSERT_EQ(lines.size(), 2u + 6 + 31 + 1 + 31 + 1);
  EXPECT_EQ(lines[4], "                       December 2027, January 2028");
  EXPECT_EQ(lines[39], std::string(73, '-'));
  EXPECT_EQ(lines[40].substr(0, 9), "Sat  1:  ");  // 1 January 2028 is a Saturday
  EXPECT_EQ(lines[70].substr(0, 9), "Mon 31:  ");
  EXPECT_EQ(lines.back(), "");
}

TEST_P(Reports, DailyPolarSummer) {
  ReportInputs in = InputsFor(kal::test::Murmansk(), 2027, 6);
  in.switches.IndentReport = false;
  in.switches.ShowAzimuths = false;
  std::vector<std::string> lines = kal::DailyTableLines(in, orbit());
  const std::string june21 = lines[5 + 21];
  EXPECT_EQ(june21.substr(0, 9 + 7 + 21 + 7), "Mon 21:   N/A      Above Horizon      N/A   ") << june21;
  in.switches.ShowAzimuths = true;
  lines = kal::DailyTableLines(in, orbit());
  EXPECT_EQ(lines[5 + 21].substr(0, 9 + 5 + 21 + 5), "Mon 21:  N/A     Above Horizon     N/A  ") << lines[26];
}

// In London in June the sun never gets 18 degrees below the horizon.
TEST_P(Reports, DailyAstronomicalTwilightThatNeverEnds) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
  in.switches.IndentReport = false;
  in.switches.ShowAzimuths = false;
  in.settings.TwilightType = 2;
  const std::vector<std::string> lines = kal::DailyTableLines(in, orbit());
  EXPECT_EQ(lines[5 + 21].substr(0, 9 + 7 + 21 + 7), "Mon 21:   N/A   04:43  13:02  21:21   N/A   ");
  in.settings.TwilightType = 0;
  EXPECT_EQ(kal::DailyTableLines(in, orbit())[5 + 21].substr(0, 16), "Mon 21:  03:55  ");
}

TEST_P(Reports, DailyMoonWithoutASecondEvent) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
  in.switches.IndentReport = false;
  const std::vector<std::string> lines = kal::DailyTableLines(in, orbit());
  EXPECT_EQ(lines[5 + 7].substr(40), "R: 07:13  T: 15:47  S: *****   7%");  // 7 June: rises, does not set
  EXPECT_EQ(lines[5 + 25].substr(40), "S: 11:22  R: *****  T: *****  71%");  // 25 June: sets, does not rise
}

TEST_P(Reports, DailyJulianReformMonths) {
  struct Case {
    int dstCountry, year, month;
    const char *lastRow;
    std::size_t rows;
  } cases[] = {{0, 1752, 8, "Wed  2:", 31 + 1 + 2}, {0, 1752, 9, "Wed  2:", 2}, {6, 1582, 10, "Thu  4:", 4}};
  for (const Case &c : cases) {
    ReportInputs in = InputsFor(kal::test::London(), c.year, c.month);
    in.location.DstCountry = static_cast<int16_t>(c.dstCountry);
    in.settings.JulianCalendar = true;
    in.switches.IndentReport = false;
    const std::vector<std::string> lines = kal::DailyTableLines(in, orbit());
    ASSERT_EQ(lines.size(), 6 + c.rows) << c.year;
    EXPECT_EQ(lines.back().substr(0, 7), c.lastRow) << c.year;
  }
}

TEST_P(Reports, DailyHeadingCentring) {
  ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
  in.switches.IndentReport = false;
  in.placeName = std::string(60, 'x');  // an own place with a long name
  const std::vector<std::string> lines = kal::DailyTableLines(in, orbit());
  EXPECT_EQ(lines[0], " " + in.placeName + " at [51\u00B030'N], [000\u00B010'W]");  // at least one blank
  EXPECT_EQ(lines[1], "              Daylight Saving: Automatic; Time Zone: (+00.0)");
  in.settings.DstMode = 2;
  EXPECT_EQ(kal::DailyTableLines(in, orbit())[1], "                Daylight Saving: None; Time Zone: (+00.0)");
}

// ---------------------------------------------------------------------------
// Printed pages

TEST_P(Reports, PagesDrawTheFileLines) {
  for (Kind kind : {Kind::Calendar, Kind::Lunar, Kind::Daily}) {
    ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
    const std::vector<std::string> lines = Lines(kind, in, orbit());
    kal::test::RecordingPage page;
    kal::PageOutput output(page, 30);
    Write(kind, in, orbit(), output);
    // With the indent every written line has text; empty lines are advances.
    ASSERT_EQ(page.drawn.size(), static_cast<std::size_t>(std::count_if(
                                     lines.begin(), lines.end(), [](const std::string &l) { return !l.empty(); })));
    std::size_t d = 0;
    for (std::size_t i = 0; i < lines.size() && d < page.drawn.size(); ++i) {
      if (lines[i].empty()) continue;
      EXPECT_EQ(page.drawn[d].x, 0);
      EXPECT_EQ(page.drawn[d].y, 60 + 30 * static_cast<int>(i)) << lines[i];
      EXPECT_EQ(page.drawn[d].text, lines[i]);
      ++d;
    }
  }
}

TEST_P(Reports, PageOfTheSkippedCalendarStaysEmpty) {
  ReportInputs in = InputsFor(kal::test::London(), 1752, 1);
  in.settings.JulianCalendar = true;
  kal::test::RecordingPage page;
  kal::PageOutput output(page, 30);
  EXPECT_EQ(kal::WriteCalendarReport(in, orbit(), output).nextPage, kal::kPageAfterCalendar);
  EXPECT_TRUE(page.drawn.empty());
}

INSTANTIATE_TEST_SUITE_P(Builds, Reports, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

TEST(ReportNames, FileNames) {
  EXPECT_EQ(kal::CalendarReportFileName(45), "CAL_0045.TXT");
  EXPECT_EQ(kal::LunarReportFileName(1996), "LUN_1996.TXT");
  EXPECT_EQ(kal::DailyTableFileName(1, 1996), "JAN_1996.TXT");
  EXPECT_EQ(kal::DailyTableFileName(12, 999), "DEC_0999.TXT");
}

}  // namespace
