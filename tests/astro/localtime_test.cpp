// LOCAL_TIME through the loaded libraries, both builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbit_fixture.h"

namespace {

using kal::LocalClock;
using kal::OrbitBuild;
using kal::test::OrbitFor;

bool IsLeap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int MonthLength(int month, int year) {
  static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLengths[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

// Weekday of 1 January, 0 Monday .. 6 Sunday (Gauss's rule).
int Jan1Weekday(int year) {
  int y = year - 1;
  int fromSunday = (1 + 5 * (y % 4) + 4 * (y % 100) + 6 * (y % 400)) % 7;
  return (fromSunday + 6) % 7;
}

int Weekday(int day, int month, int year) {
  int w = Jan1Weekday(year);
  for (int m = 1; m < month; ++m) w += MonthLength(m, year);
  return (w + day - 1) % 7;
}

class LocalTime : public testing::TestWithParam<OrbitBuild> {
 protected:
  LocalClock Call(int year, int country, int day, int month, int hour, bool suppressed = false, int mode = 0) const {
    return OrbitFor(GetParam()).LocalTime(year, country, Jan1Weekday(year), suppressed, mode, {day, month, hour});
  }
};

// One changeover hour: the hour a standard-time hour becomes.
struct HourCase {
  int country, year, day, month, hour, expectedHour;
};

TEST_P(LocalTime, ChangeoverHoursAsTheLawHasThem) {
  const HourCase cases[] = {
      // Britain 2024: last Sunday of March (31st) at 01:00 GMT, last Sunday
      // of October (27th) at 02:00 BST, which is 01:00 GMT.
      {0, 2024, 31, 3, 0, 0},
      {0, 2024, 31, 3, 1, 2},
      {0, 2024, 30, 3, 23, 23},
      {0, 2024, 27, 10, 0, 1},
      {0, 2024, 27, 10, 1, 1},
      {0, 2024, 26, 10, 23, 0},  // still in force, carried to the next day
      // 2021: the last Sunday of October is the 31st, not the fourth Sunday.
      {0, 2021, 24, 10, 12, 13},
      {0, 2021, 31, 10, 0, 1},
      {0, 2021, 31, 10, 1, 1},
      // U.S.A. since 2007: second Sunday of March (10 Mar 2024) at 02:00,
      // first Sunday of November (3 Nov 2024) at 02:00 EDT, 01:00 EST.
      {5, 2024, 10, 3, 1, 1},
      {5, 2024, 10, 3, 2, 3},
      {5, 2024, 7, 4, 12, 13},
      {5, 2024, 27, 10, 12, 13},
      {5, 2024, 3, 11, 0, 1},
      {5, 2024, 3, 11, 1, 1},
      // Before 2007 the first Sunday of April and the last of October.
      {5, 2006, 2, 4, 2, 3},
      {5, 2006, 1, 4, 12, 12},
      {5, 2006, 29, 10, 0, 1},
      {5, 2006, 29, 10, 1, 1},
      // Europe at 01:00 UT: until 1995 the last Sunday of September (24 Sep
      // 1995), from 1996 the last Sunday of October.
      {6, 1995, 26, 3, 1, 1},
      {6, 1995, 26, 3, 2, 3},
      {6, 1995, 24, 9, 1, 2},
      {6, 1995, 24, 9, 2, 2},
      {6, 1995, 1, 10, 12, 12},
      {6, 1996, 29, 9, 12, 13},
      {6, 1996, 27, 10, 1, 2},
      {6, 1996, 27, 10, 2, 2},
      {6, 2000, 29, 10, 1, 2},  // 1 October a Sunday: the 29th, not the 22nd
      // Australia (Sydney) spans the year end: since 2008 the first Sunday of
      // April at 03:00 summer time (02:00 standard) and the first Sunday of
      // October at 02:00.
      {9, 2024, 15, 1, 12, 13},
      {9, 2024, 15, 6, 12, 12},
      {9, 2024, 7, 4, 1, 2},
      {9, 2024, 7, 4, 2, 2},
      {9, 2024, 6, 10, 1, 1},
      {9, 2024, 6, 10, 2, 3},
      {9, 2024, 31, 12, 22, 23},
      // New Zealand since 2007/2008: last Sunday of September to the first
      // Sunday of April.
      {10, 2024, 29, 9, 2, 3},
      {10, 2024, 7, 4, 1, 2},
      {10, 2024, 7, 4, 2, 2},
      // Egypt keeps summer time again since 2023: last Friday of April at
      // 00:00 to the last Thursday of October at 24:00 summer time.
      {11, 2024, 26, 4, 0, 1},
      {11, 2024, 25, 4, 23, 23},
      {11, 2024, 31, 10, 22, 23},
      {11, 2024, 31, 10, 23, 23},
      // Chile changes at midnight: first Sunday of September at 00:00, and
      // back on the Saturday before the first Sunday of April at 23:00.
      {16, 2024, 8, 9, 0, 1},
      {16, 2024, 6, 4, 22, 23},
      {16, 2024, 6, 4, 23, 23},
      // Israel: the Friday before the last Sunday of March.
      {25, 2024, 29, 3, 1, 1},
      {25, 2024, 29, 3, 2, 3},
      // Codes whose countries keep no summer time today.
      {12, 2024, 15, 7, 12, 12},  // Iraq, since 2008
      {18, 2024, 15, 7, 12, 12},  // Mexico, since 2023
      {19, 2024, 15, 7, 12, 12},  // Tunisia, since 2009
      {21, 2024, 15, 7, 12, 12},  // China, since 1992
      {23, 2024, 15, 7, 12, 12},  // Jordan, since the end of 2022
      {24, 2024, 15, 7, 12, 12},  // Iran, since 2023
      {26, 2024, 15, 7, 12, 12},  // Algeria, since 1981
      {27, 2024, 15, 1, 12, 12},  // Brazil, since 2019
      // World has no daylight saving; codes outside the table neither, nor
      // any code before summer time was first kept.
      {8, 2024, 15, 7, 12, 12},
      {28, 2024, 15, 7, 12, 12},
      {-1, 2024, 15, 7, 12, 12},
      {0, 1900, 15, 7, 12, 12},
      {5, 1800, 15, 7, 12, 12},
      // Years far ahead keep the standing rule, in the table to 2153 and
      // computed after it.
      {0, 2154, 31, 3, 1, 2},
      {0, 2154, 30, 3, 12, 12},
      {0, 2154, 27, 10, 0, 1},
      {0, 2154, 27, 10, 1, 1},
      {5, 2200, 9, 3, 1, 1},
      {5, 2200, 9, 3, 2, 3},
      {5, 2200, 2, 11, 0, 1},
      {5, 2200, 2, 11, 1, 1},
      {9, 2200, 6, 4, 1, 2},
      {9, 2200, 5, 10, 2, 3},
      {16, 2200, 6, 9, 23, 23},  // Chile: ahead at 24:00 of the first Saturday of September
      {16, 2200, 7, 9, 0, 1},
      {14, 2200, 25, 10, 22, 23},  // Lebanon: back at 23:00 before the last Sunday of October
      {14, 2200, 25, 10, 23, 23},
      {12, 2200, 15, 7, 12, 12},  // no standing rule: none
      {0, 2040, 25, 3, 1, 2},
      {0, 2040, 24, 3, 12, 12},
      {0, 2040, 28, 10, 0, 1},
      {0, 2040, 28, 10, 1, 1},
      {5, 2100, 14, 3, 2, 3},
      {5, 2100, 7, 11, 0, 1},
      {5, 2100, 7, 11, 1, 1},
      {9, 2153, 1, 4, 1, 2},
      {9, 2153, 1, 4, 2, 2},
      {16, 2050, 2, 4, 22, 23},  // back at 23:00 of the Saturday, ahead at 24:00 of one
      {16, 2050, 2, 4, 23, 23},
      {16, 2050, 4, 9, 0, 1},
      {14, 2050, 29, 10, 22, 23},  // Lebanon: the last Sunday of October at 00:00 summer time
      {14, 2050, 29, 10, 23, 23},
      {25, 2050, 25, 3, 2, 3},  // Israel: the fourth Thursday of March at 26:00
      {25, 2050, 24, 3, 12, 12},
      {12, 2050, 15, 7, 12, 12},  // no standing rule: none
  };
  for (const auto &c : cases) {
    LocalClock r = Call(c.year, c.country, c.day, c.month, c.hour);
    EXPECT_EQ(r.hour, c.expectedHour) << "code " << c.country << " " << c.day << "." << c.month << "." << c.year
                                      << " " << c.hour << "h";
  }
}

TEST_P(LocalTime, TheWeekdayOfTheFirstOfJanuaryIsNotRead) {
  for (int year : {1995, 2024, 2050}) {
    for (int jan1 : {0, 3, 6}) {
      for (int month = 1; month <= 12; ++month) {
        const LocalClock asked{15, month, 12};
        EXPECT_EQ(OrbitFor(GetParam()).LocalTime(year, 0, jan1, false, 0, asked).hour,
                  Call(year, 0, 15, month, 12).hour)
            << year << " " << jan1 << " " << month;
      }
    }
  }
}

TEST_P(LocalTime, SwitchesAndModes) {
  EXPECT_EQ(Call(2024, 0, 15, 7, 12, /*suppressed=*/true).hour, 12);
  EXPECT_EQ(Call(2024, 0, 15, 7, 12, false, /*mode=*/2).hour, 12);
  EXPECT_EQ(Call(2024, 8, 15, 1, 12, false, 1).hour, 13);
  EXPECT_EQ(Call(2024, 8, 15, 1, 12, /*suppressed=*/true, 1).hour, 13);  // mode 1 ignores the switch
  EXPECT_EQ(Call(2024, 0, 15, 7, 12, false, 1).hour, 13);                // and adds one hour only
  EXPECT_EQ(Call(2024, 0, 15, 7, 12, false, 7).hour, 12);                // any other mode adds none
}

TEST_P(LocalTime, CarryIntoTheNextDayAndMonth) {
  struct Case {
    int country, year, day, month, hour, mode;
    LocalClock expected;
  } cases[] = {
      {9, 2024, 31, 12, 23, 0, {1, 13, 0}},  // month 13: the year is not an output
      {8, 2024, 31, 12, 23, 1, {1, 13, 0}},
      {8, 2024, 30, 4, 23, 1, {1, 5, 0}},
      {8, 2024, 28, 2, 23, 1, {29, 2, 0}},   // leap year
      {8, 2023, 28, 2, 23, 1, {1, 3, 0}},
      {8, 2100, 28, 2, 23, 1, {1, 3, 0}},    // Gregorian rule: 2100 is not leap
      {8, 2024, 15, 6, 25, 0, {16, 6, 0}},   // an hour above 23 on entry is carried too
      {8, 2024, 15, 13, 24, 0, {1, 14, 0}},  // a month outside 1..12 has length 0
  };
  for (const auto &c : cases) {
    LocalClock r = Call(c.year, c.country, c.day, c.month, c.hour, false, c.mode);
    EXPECT_EQ(r.day, c.expected.day) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(r.month, c.expected.month) << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(r.hour, c.expected.hour) << c.day << "." << c.month << "." << c.year;
  }
}

// Where each rule switches at noon: the day of a window of days with the
// weekday, and `after` days more for a change made late in the evening of
// the day before.
struct Window {
  int month, first, last, weekday;  // last 0: the last seven days of the month
  int after = 0;
};
constexpr int kSunday = 6, kFriday = 4, kThursday = 3, kAny = -1;
constexpr Window FirstSunday(int m) { return {m, 1, 7, kSunday}; }
constexpr Window SecondSunday(int m) { return {m, 8, 14, kSunday}; }
constexpr Window LastSunday(int m) { return {m, 0, 0, kSunday}; }
constexpr Window Last(int m, int weekday) { return {m, 0, 0, weekday}; }
constexpr Window DayAfterLast(int m, int weekday) { return {m, 0, 0, weekday, 1}; }
constexpr Window NoChange() { return {0, 0, 0, kAny}; }

// The law of each code over a span of years, written out from the
// countries' own rules (the day of the change only; the hours are above).
// A rule with no change keeps standard time all year.
struct LawSpan {
  int code, firstYear, lastYear;
  Window start, end;
};

const LawSpan kLawSpans[] = {
    {0, 1996, 2200, LastSunday(3), LastSunday(10)},   // Summer Time Order 1994: the EU rule
    {3, 1996, 2200, LastSunday(3), LastSunday(10)},
    {4, 1996, 2200, LastSunday(3), LastSunday(10)},   // Eire follows the same directive
    {5, 2007, 2200, SecondSunday(3), FirstSunday(11)},  // Energy Policy Act 2005
    {5, 1987, 2006, FirstSunday(4), LastSunday(10)},
    {6, 1996, 2200, LastSunday(3), LastSunday(10)},
    {6, 1981, 1995, LastSunday(3), LastSunday(9)},
    {7, 2007, 2200, SecondSunday(3), FirstSunday(11)},  // Ontario follows the U.S. dates
    {9, 2008, 2200, FirstSunday(10), FirstSunday(4)},   // NSW since 2008
    {10, 2008, 2200, LastSunday(9), FirstSunday(4)},    // NZ Daylight Time Order 2007
    {11, 2024, 2200, Last(4, kFriday), DayAfterLast(10, kThursday)},  // back at 24:00 on the Thursday
    {14, 1999, 2200, LastSunday(3), LastSunday(10)},  // back at 00:00 of the Sunday
    {17, 2013, 2200, SecondSunday(3), FirstSunday(11)},  // Cuba
    {22, 2007, 2200, SecondSunday(3), FirstSunday(11)},  // the Bahamas follow the U.S. dates
    {12, 2008, 2200, NoChange(), NoChange()},
    {13, 2023, 2200, NoChange(), NoChange()},
    {15, 2017, 2200, NoChange(), NoChange()},
    {18, 2023, 2200, NoChange(), NoChange()},
    {19, 2009, 2200, NoChange(), NoChange()},
    {20, 2025, 2200, NoChange(), NoChange()},
    {21, 1992, 2200, NoChange(), NoChange()},
    {23, 2023, 2200, NoChange(), NoChange()},
    {24, 2023, 2200, NoChange(), NoChange()},
    {26, 1982, 2200, NoChange(), NoChange()},
    {27, 2020, 2200, NoChange(), NoChange()},
};

int DayOfYear(int day, int month, int year) {
  int n = day;
  for (int m = 1; m < month; ++m) n += MonthLength(m, year);
  return n;
}

int SwitchDayOfYear(const Window &w, int year) {
  int first = w.last == 0 ? MonthLength(w.month, year) - 6 : w.first;
  int last = w.last == 0 ? MonthLength(w.month, year) : w.last;
  for (int d = first; d <= last; ++d) {
    if (w.weekday == kAny || Weekday(d, w.month, year) == w.weekday) return DayOfYear(d, w.month, year) + w.after;
  }
  return -1;
}

TEST_P(LocalTime, EveryCodeKeepsSummerTimeOnTheDaysOfItsLaw) {
  for (const auto &law : kLawSpans) {
    for (int year = law.firstYear; year <= law.lastYear; ++year) {
      const bool none = law.start.month == 0;
      int start = none ? 0 : SwitchDayOfYear(law.start, year);
      int end = none ? 0 : SwitchDayOfYear(law.end, year);
      bool spans = start > end;
      std::string got, want;
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(month, year); ++day) {
          int n = DayOfYear(day, month, year);
          // Noon: after a change at night, whatever its hour.
          bool on = !none && (spans ? (n >= start || n < end) : (n >= start && n < end));
          want += on ? '+' : '.';
          got += Call(year, law.code, day, month, 12).hour == 13 ? '+' : '.';
        }
      }
      EXPECT_EQ(got, want) << "code " << law.code << " in " << year;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, LocalTime, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

}  // namespace
