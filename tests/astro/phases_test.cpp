// FLMOON, CALCNEXTMOONPHASES and NEXTGIVENPHASE through the loaded
// libraries, both builds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "orbit_fixture.h"

namespace {

using kal::GivenPhase;
using kal::MonthPhaseList;
using kal::OrbitBuild;
using kal::test::OrbitFor;

constexpr int kNew = 0, kFirst = 1, kFull = 2, kLast = 3;
constexpr int kEngland = 0, kEurope = 6, kWorld = 8, kAustralia = 9;

int Jan1Weekday(int year) {
  int y = year - 1;
  return ((1 + 5 * (y % 4) + 4 * (y % 100) + 6 * (y % 400)) % 7 + 6) % 7;
}

// Minutes after midnight of a 24-hour "hh:mm" text.
int Minutes(const std::string &text) { return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2)); }

struct Place {
  int country;
  double zone;
};

class Phases : public testing::TestWithParam<OrbitBuild> {
 protected:
  const kal::Orbit &orbit() const { return OrbitFor(GetParam()); }
  MonthPhaseList Month(int month, int year, Place place, bool clock24 = true, bool approx = false) const {
    return orbit().CalcNextMoonPhases(place.country, month, year, Jan1Weekday(year), place.zone, false, 0, clock24,
                                      approx);
  }
  GivenPhase Next(int day, int month, int year, int hour, int minute, int phase, Place place,
                  bool clock24 = true) const {
    return orbit().NextGivenPhase(place.country, Jan1Weekday(year), day, month, year, hour, minute, place.zone, 0,
                                  clock24, false, false, phase);
  }
};

TEST_P(Phases, FlMoonAtTheStartOf1900And2000) {
  auto a = orbit().FlMoon(0, kNew, false);
  EXPECT_EQ(a.jd, 2415021);
  EXPECT_NEAR(a.frac, 0.0767, 0.0001);  // 1 January 1900, about 13:50 ephemeris time
  auto b = orbit().FlMoon(0, kNew, true);
  EXPECT_EQ(b.jd, 2415021);
  EXPECT_NEAR(b.frac, 0.0861, 0.0001);  // the two largest terms only: 14:04
  auto c = orbit().FlMoon(1237, kNew, false);
  EXPECT_EQ(c.jd, 2451550);
  EXPECT_NEAR(c.frac, 0.2604, 0.0001);  // 6 January 2000, about 18:15
  EXPECT_LT(std::abs(orbit().FlMoon(1237, kNew, true).frac - c.frac), 0.01);
}

TEST_P(Phases, FlMoonFractionStaysInItsDay) {
  for (int n = -200; n <= 3000; n += 7) {
    for (int p = 0; p < 4; ++p) {
      auto r = orbit().FlMoon(n, p, false);
      ASSERT_GE(r.frac, 0) << n << " " << p;
      ASSERT_LT(r.frac, 1) << n << " " << p;
      // The mean instant without the periodic terms is 2415020.75933 + 29.53058868 (n + p/4).
      double mean = 2415020.75933 + 29.53058868 * (n + p / 4.0);
      ASSERT_LT(std::abs(r.jd + r.frac - mean), 1.0) << n << " " << p;
    }
  }
  // A phase outside 0..3 keeps the mean instant (within the small secular terms).
  auto odd = orbit().FlMoon(1237, 4, false);
  EXPECT_NEAR(odd.jd + odd.frac, 2415020.75933 + 29.53058868 * 1238, 0.001);
}

// Published instants of full moons, universal time.
TEST_P(Phases, FullMoonsWithinTenMinutesOfPublishedInstants) {
  struct Case {
    int day, month, year, hour, minute;
  } cases[] = {
      {21, 1, 2000, 4, 40}, {23, 4, 2024, 23, 49}, {2, 3, 1999, 6, 58}, {31, 3, 1999, 22, 49},
      {28, 9, 2015, 2, 50}, {14, 11, 2016, 13, 52},
  };
  for (const auto &c : cases) {
    MonthPhaseList list = Month(c.month, c.year, {kWorld, 0});
    int found = -1;
    for (int i = 0; i < list.count; ++i) {
      if (list.phases[i] == kFull && list.days[i] == c.day) found = i;
    }
    ASSERT_GE(found, 0) << c.day << "." << c.month << "." << c.year;
    EXPECT_LE(std::abs(Minutes(list.texts[found]) - (c.hour * 60 + c.minute)), 10)
        << c.day << "." << c.month << "." << c.year << " got " << list.texts[found];
  }
}

TEST_P(Phases, January2000) {
  MonthPhaseList list = Month(1, 2000, {kWorld, 0});
  ASSERT_EQ(list.count, 4);
  const int days[] = {6, 14, 21, 28}, phases[] = {kNew, kFirst, kFull, kLast};
  const char *texts[] = {"18:13", "13:33", "04:40", "07:57"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.days[i], days[i]);
    EXPECT_EQ(list.phases[i], phases[i]);
    EXPECT_EQ(list.texts[i], texts[i]);
  }
  EXPECT_EQ(list.nextDay, 5);
  EXPECT_EQ(list.nextMonth, 2);
  EXPECT_EQ(list.nextYear, 2000);
  EXPECT_EQ(list.days[5], 5);
  EXPECT_EQ(list.phases[5], kNew);
}

TEST_P(Phases, TwoFullMoonsInMarchAndNoneInFebruary1999) {
  MonthPhaseList march = Month(3, 1999, {kWorld, 0});
  ASSERT_EQ(march.count, 5);
  EXPECT_EQ(march.days[0], 2);
  EXPECT_EQ(march.phases[0], kFull);
  EXPECT_EQ(march.days[4], 31);
  EXPECT_EQ(march.phases[4], kFull);

  MonthPhaseList february = Month(2, 1999, {kWorld, 0});
  ASSERT_EQ(february.count, 3);
  for (int i = 0; i < february.count; ++i) EXPECT_NE(february.phases[i], kFull);
  EXPECT_EQ(february.nextDay, 2);
  EXPECT_EQ(february.nextMonth, 3);
  EXPECT_EQ(february.nextYear, 1999);
  EXPECT_EQ(february.days[5], 2);
  EXPECT_EQ(february.phases[5], kFull);
}

TEST_P(Phases, DaylightSavingMovesTheLastFullMoonOfMarch1999IntoApril) {
  // 31 March 1999, 23:48 standard time at +1; summer time from 28 March.
  MonthPhaseList standard = Month(3, 1999, {kWorld, 1});
  ASSERT_EQ(standard.count, 5);
  EXPECT_EQ(standard.texts[4], "23:48");

  MonthPhaseList summer = Month(3, 1999, {kEurope, 1});
  ASSERT_EQ(summer.count, 4);
  EXPECT_EQ(summer.phases[3], kFirst);
  EXPECT_EQ(summer.nextDay, 1);
  EXPECT_EQ(summer.nextMonth, 4);
  EXPECT_EQ(summer.nextYear, 1999);
  EXPECT_EQ(summer.days[5], 1);
  EXPECT_EQ(summer.phases[5], kFull);
  EXPECT_EQ(summer.texts[5], "00:48");

  MonthPhaseList april = Month(4, 1999, {kEurope, 1});
  EXPECT_EQ(april.days[0], 1);
  EXPECT_EQ(april.phases[0], kFull);
  EXPECT_EQ(april.texts[0], "00:48");
}

TEST_P(Phases, APhaseCarriedPastNewYearOpensJanuary) {
  // First quarter on 31 December 2030 at 23:37 standard time at +10, in
  // the Australian summer: 1 January 2031, 00:37.
  MonthPhaseList december = Month(12, 2030, {kAustralia, 10});
  EXPECT_EQ(december.nextDay, 1);
  EXPECT_EQ(december.nextMonth, 1);
  EXPECT_EQ(december.nextYear, 2031);
  EXPECT_EQ(december.phases[5], kFirst);
  EXPECT_EQ(december.texts[5], "00:37");
  for (int i = 0; i < december.count; ++i) EXPECT_NE(december.days[i], 31);

  MonthPhaseList january = Month(1, 2031, {kAustralia, 10});
  ASSERT_GE(january.count, 4);
  EXPECT_EQ(january.days[0], 1);
  EXPECT_EQ(january.phases[0], kFirst);
  EXPECT_EQ(january.texts[0], "00:37");
}

TEST_P(Phases, TwelveHourTexts) {
  MonthPhaseList january = Month(1, 2031, {kAustralia, 10}, /*clock24=*/false);
  EXPECT_EQ(january.texts[0], "12:37 am");
  // Every text of a year on both clocks.
  for (int month = 1; month <= 12; ++month) {
    MonthPhaseList h24 = Month(month, 2024, {kEngland, 0});
    MonthPhaseList h12 = Month(month, 2024, {kEngland, 0}, false);
    ASSERT_EQ(h24.count, h12.count);
    for (int i = 0; i < 6; ++i) {
      if (i >= h24.count && i != 5) continue;
      int hour = std::stoi(h24.texts[i].substr(0, 2));
      int shown = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
      char expected[16];
      std::snprintf(expected, sizeof expected, "%02d:%s %s", shown, h24.texts[i].substr(3, 2).c_str(),
                    hour < 12 ? "am" : "pm");
      EXPECT_EQ(h12.texts[i], expected) << h24.texts[i];
    }
  }
}

TEST_P(Phases, AMonthOutsideTheYearFindsNothing) {
  for (int month : {0, 13, -3, 40}) {
    MonthPhaseList list = Month(month, 2000, {kWorld, 0});
    EXPECT_EQ(list.count, 0) << month;
    EXPECT_EQ(list.nextDay, 0) << month;
    EXPECT_EQ(list.days[5], 0) << month;
    EXPECT_EQ(list.texts[0], "") << month;
  }
}

// Month after month the lists must chain: phases in strict rotation, each
// month's entry 6 the next month's first entry, a few days between phases.
TEST_P(Phases, MonthListsChainWithoutGapsOrRepeats) {
  for (Place place : {Place{kWorld, 0}, Place{kEurope, 1}, Place{kAustralia, 10}, Place{5, -5}}) {
    int lastPhase = -1;
    double lastJd = 0;
    MonthPhaseList previous;
    for (int year = 1900; year <= 2100; year += (year < 1990 || year > 2040) ? 7 : 1) {
      for (int month = 1; month <= 12; ++month) {
        MonthPhaseList list = Month(month, year, place);
        ASSERT_GE(list.count, 3) << month << "." << year;
        ASSERT_LE(list.count, 5) << month << "." << year;
        if (previous.nextMonth == month && lastPhase >= 0) {
          // Each list takes delta T of its own year (66 s in 2000, almost 0 in 2001).
          ASSERT_LE(std::abs(list.days[0] * 1440 + Minutes(list.texts[0]) -
                             (previous.days[5] * 1440 + Minutes(previous.texts[5]))),
                    year == 2001 ? 2 : 1)
              << month << "." << year;
          ASSERT_EQ(list.phases[0], previous.phases[5]) << month << "." << year;
          ASSERT_EQ(list.phases[0], (lastPhase + 1) % 4) << month << "." << year;
        }
        for (int i = 0; i < list.count; ++i) {
          double jd = orbit().GregToJul(list.days[i] + Minutes(list.texts[i]) / 1440.0, month, year);
          if (i > 0) {
            ASSERT_EQ(list.phases[i], (list.phases[i - 1] + 1) % 4) << month << "." << year;
            ASSERT_GT(jd - lastJd, 5.5) << month << "." << year;
            ASSERT_LT(jd - lastJd, 9.0) << month << "." << year;
          }
          lastJd = jd;
        }
        lastPhase = list.phases[list.count - 1];
        ASSERT_EQ(list.nextMonth, month % 12 + 1) << month << "." << year;
        ASSERT_EQ(list.nextYear, month == 12 ? year + 1 : year) << month << "." << year;
        ASSERT_EQ(list.phases[5], (lastPhase + 1) % 4) << month << "." << year;
        previous = list;
      }
      if (year < 1990 || year > 2040) lastPhase = -1;  // years skipped: no chain across them
    }
  }
}

TEST_P(Phases, NextFullMoonOnItsOwnDay) {
  // Full moon on 21 January 2000 at 04:40.
  GivenPhase before = Next(21, 1, 2000, 4, 39, kFull, {kWorld, 0});
  EXPECT_EQ(before.day, 21);
  EXPECT_EQ(before.month, 1);
  EXPECT_EQ(before.year, 2000);
  EXPECT_EQ(before.text, "04:40");
  EXPECT_EQ(before.jan1Weekday, Jan1Weekday(2000));

  for (int minute : {40, 41}) {
    GivenPhase after = Next(21, 1, 2000, 4, minute, kFull, {kWorld, 0});
    EXPECT_EQ(after.day, 19) << minute;
    EXPECT_EQ(after.month, 2) << minute;
    EXPECT_EQ(after.year, 2000) << minute;
  }
  GivenPhase dayBefore = Next(20, 1, 2000, 23, 0, kFull, {kWorld, 0});
  EXPECT_EQ(dayBefore.day, 21);
}

TEST_P(Phases, NextPhaseReadsTheTwelveHourClockBack) {
  // Full moon on 23 April 2024 at 23:51 by the series, "11:51 pm".
  GivenPhase evening = Next(23, 4, 2024, 23, 0, kFull, {kWorld, 0}, /*clock24=*/false);
  EXPECT_EQ(evening.day, 23);
  EXPECT_EQ(evening.text, "11:51 pm");
  EXPECT_EQ(Next(23, 4, 2024, 23, 50, kFull, {kWorld, 0}, false).day, 23);
  EXPECT_EQ(Next(23, 4, 2024, 23, 51, kFull, {kWorld, 0}, false).month, 5);
  // First quarter on 1 January 2031 at 00:37, "12:37 am": hour 12 reads as 0.
  EXPECT_EQ(Next(1, 1, 2031, 0, 10, kFirst, {kAustralia, 10}, false).day, 1);
  GivenPhase afterMidnight = Next(1, 1, 2031, 0, 40, kFirst, {kAustralia, 10}, false);
  EXPECT_EQ(afterMidnight.month, 1);
  EXPECT_GT(afterMidnight.day, 20);
}

TEST_P(Phases, NextNewMoonAcrossTheYearEnd) {
  // After 28 December 2010 the next new moon is on 4 January 2011.
  GivenPhase g = Next(28, 12, 2010, 12, 0, kNew, {kWorld, 0});
  EXPECT_EQ(g.day, 4);
  EXPECT_EQ(g.month, 1);
  EXPECT_EQ(g.year, 2011);
  EXPECT_EQ(g.jan1Weekday, Jan1Weekday(2011));
  // From a leap year the weekday moves on by two.
  GivenPhase leap = Next(28, 12, 2000, 12, 0, kNew, {kWorld, 0});
  EXPECT_EQ(leap.year, 2001);
  EXPECT_EQ(leap.month, 1);
  EXPECT_EQ(leap.day, 24);
  EXPECT_EQ(leap.jan1Weekday, Jan1Weekday(2001));
  // A February without a full moon is skipped.
  GivenPhase skip = Next(1, 2, 1999, 0, 0, kFull, {kWorld, 0});
  EXPECT_EQ(skip.day, 2);
  EXPECT_EQ(skip.month, 3);
}

TEST_P(Phases, NextPhaseAgreesWithTheMonthLists) {
  for (int phase : {kNew, kFull}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 10, 20, 28}) {
        GivenPhase g = Next(day, month, 2023, 12, 0, phase, {kEurope, 1});
        MonthPhaseList list = Month(g.month, g.year, {kEurope, 1});
        bool listed = false;
        for (int i = 0; i < list.count; ++i) {
          listed |= list.days[i] == g.day && list.phases[i] == phase && list.texts[i] == g.text;
        }
        EXPECT_TRUE(listed) << day << "." << month;
        double ref = orbit().GregToJul(day + 0.5, month, 2023);
        double got = orbit().GregToJul(g.day + Minutes(g.text) / 1440.0, g.month, g.year);
        EXPECT_GT(got, ref) << day << "." << month;
        EXPECT_LT(got - ref, 29.6) << day << "." << month;
      }
    }
  }
}

TEST_P(Phases, APhaseOutsideTheFourWritesNothing) {
  auto *fn =
      reinterpret_cast<decltype(&NEXTGIVENPHASE)>(kal::test::OrbitModuleFor(GetParam()).Find("NEXTGIVENPHASE"));
  ASSERT_NE(fn, nullptr);
  int16_t d = -7, m = -7, y = -7, w = -7;
  OrbitText text = {3, 'a', 'b', 'c'};
  fn(kWorld, static_cast<int16_t>(Jan1Weekday(2000)), 1, 1, 2000, 0, 0, kal::ToReal6(0), 0, 1, 0, 0, 4, &d, &m, &y,
     &w, &text);
  EXPECT_EQ(d, -7);
  EXPECT_EQ(m, -7);
  EXPECT_EQ(y, -7);
  EXPECT_EQ(w, -7);
  EXPECT_EQ(text[0], 3);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Phases, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

TEST(PhaseBuilds, FlMoonAgreesToTheEleventhDigit) {
  const auto &fp = OrbitFor(OrbitBuild::Hardware);
  const auto &sw = OrbitFor(OrbitBuild::Software);
  for (int n = -1500; n <= 3500; ++n) {
    for (int p = 0; p < 4; ++p) {
      for (bool approx : {false, true}) {
        auto a = fp.FlMoon(n, p, approx);
        auto b = sw.FlMoon(n, p, approx);
        // The fraction is what is left of a real near 1.53 n days.
        ASSERT_NEAR(a.jd + a.frac, b.jd + b.frac, 1e-10 * (100 + std::abs(1.53 * n))) << n << " " << p;
      }
    }
  }
}

TEST(PhaseBuilds, MonthListsAgreeToTheMinute) {
  const auto &fp = OrbitFor(OrbitBuild::Hardware);
  const auto &sw = OrbitFor(OrbitBuild::Software);
  for (int year = 1800; year <= 2150; ++year) {
    for (int month = 1; month <= 12; ++month) {
      MonthPhaseList a = fp.CalcNextMoonPhases(kEurope, month, year, Jan1Weekday(year), 1, false, 0, true, false);
      MonthPhaseList b = sw.CalcNextMoonPhases(kEurope, month, year, Jan1Weekday(year), 1, false, 0, true, false);
      ASSERT_EQ(a.count, b.count) << month << "." << year;
      for (int i = 0; i < 6; ++i) {
        if (i >= a.count && i != 5) continue;
        ASSERT_EQ(a.phases[i], b.phases[i]) << month << "." << year;
        int ma = a.days[i] * 1440 + Minutes(a.texts[i]), mb = b.days[i] * 1440 + Minutes(b.texts[i]);
        ASSERT_LE(std::abs(ma - mb), 1) << month << "." << year << " " << a.texts[i] << " " << b.texts[i];
      }
    }
  }
}

}  // namespace
