// RISEANDSET and TRANSITTIME through the loaded libraries, both builds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "orbit_fixture.h"

namespace {

using kal::OrbitBuild;
using kal::test::OrbitFor;
using kal::test::OrbitModuleFor;

// Weekday of 1 January, 0 Monday .. 6 Sunday.
int Jan1Weekday(int year) {
  int y = year - 1;
  int fromSunday = (1 + 5 * (y % 4) + 4 * (y % 100) + 6 * (y % 400)) % 7;
  return (fromSunday + 6) % 7;
}

struct Place {
  const char *name;
  double latitude, longitude;  // longitude west positive
  double zone;
  int country;
};

constexpr Place kLondon{"London", 51.5, 1.0 / 6, 0, 0};          // 51 30 N, 0 10 W
constexpr Place kNewYork{"New York", 40.7128, 74.006, -5, 5};
constexpr Place kSydney{"Sydney", -33.8688, -151.2093, 10, 9};  // daylight saving across the year end
constexpr Place kNorth80{"80 N", 80, 0, 0, 8};

constexpr Real6 kSentinel = {{0x8A, 0x11, 0x22, 0x33, 0x44, 0x55}};  // an arbitrary value the call must keep

bool Same(const Real6 &a, const Real6 &b) { return std::memcmp(a.b, b.b, 6) == 0; }

// A direct call of the export, every output primed with a sentinel, so that
// what the call leaves alone can be seen.
struct RawRiseSet {
  int16_t riseHour = -7, riseMinute = -7, transitHour = -7, transitMinute = -7, setHour = -7, setMinute = -7;
  Real6 riseAzimuth = kSentinel, setAzimuth = kSentinel, declination = kSentinel, semiDiurnalArc = kSentinel;
  Real6 sunRA = kSentinel, sunDecl = kSentinel, moonRA = kSentinel, moonDecl = kSentinel, moonParallax = kSentinel;
  OrbitText text{};
  int16_t status = -7;
  OrbitFlag above = 7;

  RawRiseSet() {
    text[0] = 4;
    std::memcpy(&text[1], "keep", 4);
  }
  bool TextKept() const { return text[0] == 4 && std::memcmp(&text[1], "keep", 4) == 0; }

  void Call(OrbitBuild build, int body, const Place &p, int day, int month, int year) {
    auto *fn = reinterpret_cast<decltype(&RISEANDSET)>(OrbitModuleFor(build).Find("RISEANDSET"));
    ASSERT_NE(fn, nullptr);
    fn(static_cast<int16_t>(body), static_cast<int16_t>(Jan1Weekday(year)), static_cast<int16_t>(p.country),
       static_cast<int16_t>(day), static_cast<int16_t>(month), year, kal::ToReal6(p.latitude),
       kal::ToReal6(p.longitude), kal::ToReal6(p.zone), 0, 0, &riseHour, &riseMinute, &transitHour, &transitMinute,
       &setHour, &setMinute, &riseAzimuth, &setAzimuth, &declination, &semiDiurnalArc, &sunRA, &sunDecl, &moonRA,
       &moonDecl, &moonParallax, &text, &status, &above);
  }
};

std::string OneDecimal(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", x);
  return buffer;
}

class RiseAndSet : public testing::TestWithParam<OrbitBuild> {
 protected:
  kal::RiseSetResult Sun(const Place &p, int day, int month, int year) const {
    return OrbitFor(GetParam()).RiseAndSet(1, Jan1Weekday(year), p.country, day, month, year, p.latitude,
                                           p.longitude, p.zone, false, 0);
  }
  kal::RiseSetResult Moon(const Place &p, int day, int month, int year) const {
    return OrbitFor(GetParam()).RiseAndSet(0, Jan1Weekday(year), p.country, day, month, year, p.latitude,
                                           p.longitude, p.zone, false, 0);
  }
};

// Sunrise and sunset against almanac values (local civil time, daylight
// saving included), within two minutes.
TEST_P(RiseAndSet, SunAgainstTheAlmanac) {
  struct Case {
    Place place;
    int day, month;
    int riseH, riseM, setH, setM;
  } cases[] = {
      {kLondon, 21, 6, 4, 43, 21, 21},   {kLondon, 21, 12, 8, 4, 15, 53},
      // Sunset after 0h UT: the negative zone moves the set estimate a day on.
      {kNewYork, 21, 6, 5, 25, 20, 31},  {kNewYork, 21, 12, 7, 17, 16, 32},
      {kSydney, 21, 6, 7, 0, 16, 54},    {kSydney, 21, 12, 5, 41, 20, 6},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.place.name) + " " + std::to_string(c.day) + "." + std::to_string(c.month));
    auto r = Sun(c.place, c.day, c.month, 2025);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.riseHour * 60 + r.riseMinute, c.riseH * 60 + c.riseM, 2);
    EXPECT_NEAR(r.setHour * 60 + r.setMinute, c.setH * 60 + c.setM, 2);
    // The day length from the clock times, seconds included.
    int length = (r.setHour - r.riseHour) * 60 + r.setMinute - r.riseMinute;
    std::string prefix = "(" + std::to_string(length / 60) + "h ";
    EXPECT_EQ(r.eventText.rfind(prefix, 0), 0u) << r.eventText;
    EXPECT_EQ(r.eventText.back(), ')');
    // Transit near local noon, azimuths on the proper sides of the meridian.
    EXPECT_GT(r.transitHour, 10);
    EXPECT_LT(r.transitHour, 14);
    EXPECT_LT(r.riseAzimuth, 180);
    EXPECT_GT(r.setAzimuth, 180);
  }
}

TEST_P(RiseAndSet, DayLengthTextOfLondonMidsummer) {
  auto r = Sun(kLondon, 21, 6, 2025);
  // 04:43 to 21:21 with the seconds of both conversions: 16 h 38 m and some seconds.
  ASSERT_GE(r.eventText.size(), 12u);
  EXPECT_EQ(r.eventText.substr(0, 9), "(16h 38m ");
  EXPECT_EQ(r.eventText.substr(r.eventText.size() - 2), "s)");
}

// No sunrise: only the status, the flag and the sun's 0h position are
// written; every other output keeps what the caller had.
TEST_P(RiseAndSet, PolarDayAndNightWriteOnlyStatusFlagAndPosition) {
  struct Case {
    int day, month;
    int above;
    double sunRA, sunDecl;
  } cases[] = {{21, 6, 1, 89.5, 23.44}, {21, 12, 0, 269.5, -23.44}};
  for (const auto &c : cases) {
    RawRiseSet raw;
    raw.Call(GetParam(), 1, kNorth80, c.day, c.month, 2025);
    EXPECT_EQ(raw.status, 1);
    EXPECT_EQ(raw.above, c.above);
    EXPECT_NEAR(kal::FromReal6(raw.sunRA), c.sunRA, 1.0);
    EXPECT_NEAR(kal::FromReal6(raw.sunDecl), c.sunDecl, 0.01);
    EXPECT_EQ(raw.riseHour, -7);
    EXPECT_EQ(raw.riseMinute, -7);
    EXPECT_EQ(raw.transitHour, -7);
    EXPECT_EQ(raw.setHour, -7);
    EXPECT_EQ(raw.setMinute, -7);
    for (const Real6 *v : {&raw.riseAzimuth, &raw.setAzimuth, &raw.declination, &raw.semiDiurnalArc, &raw.moonRA,
                           &raw.moonDecl, &raw.moonParallax}) {
      EXPECT_TRUE(Same(*v, kSentinel));
    }
    EXPECT_TRUE(raw.TextKept());
  }
}

// Just inside the polar circle before midsummer the sun dips below the
// horizon for minutes only; the correction pass moves the estimate by more
// than an hour, which counts as no proper rise and set: Status 1, with the
// first estimate in the rise and set pairs and nothing else written.
TEST_P(RiseAndSet, SunCorrectionJumpKeepsTheFirstEstimate) {
  const Place arctic{"66.97 N", 66.97, 0, 0, 8};
  RawRiseSet raw;
  raw.Call(GetParam(), 1, arctic, 2, 6, 2025);
  EXPECT_EQ(raw.status, 1);
  EXPECT_EQ(raw.above, 1);
  EXPECT_EQ(raw.riseHour, 0);
  EXPECT_EQ(raw.riseMinute, 2);
  EXPECT_EQ(raw.setHour, 23);
  EXPECT_EQ(raw.setMinute, 53);
  EXPECT_NEAR(kal::FromReal6(raw.semiDiurnalArc), 178.84, 0.01);
  EXPECT_NEAR(kal::FromReal6(raw.declination), 22.19, 0.01);
  EXPECT_EQ(raw.transitHour, -7);
  EXPECT_EQ(raw.transitMinute, -7);
  EXPECT_TRUE(Same(raw.riseAzimuth, kSentinel));
  EXPECT_TRUE(Same(raw.setAzimuth, kSentinel));
  EXPECT_TRUE(raw.TextKept());
}

// A day that ends before the sun sets (it sets after local midnight) has a
// negative day length: Status 1 with the times and an emptied text.
TEST_P(RiseAndSet, SunsetAfterMidnightIsNoProperDay) {
  const Place reykjavik{"Reykjavik", 64.1466, 21.9426, 0, 8};
  RawRiseSet raw;
  raw.Call(GetParam(), 1, reykjavik, 21, 6, 2025);
  EXPECT_EQ(raw.status, 1);
  EXPECT_EQ(raw.above, 1);
  EXPECT_EQ(raw.riseHour, 2);
  EXPECT_EQ(raw.setHour, 0);
  EXPECT_EQ(raw.text[0], 0);
}

TEST_P(RiseAndSet, SunCallLeavesTheMoonOutputsAndMoonCallTheSunOutputs) {
  RawRiseSet sun;
  sun.Call(GetParam(), 1, kLondon, 12, 4, 1992);
  EXPECT_EQ(sun.status, 0);
  EXPECT_TRUE(Same(sun.moonRA, kSentinel));
  EXPECT_TRUE(Same(sun.moonDecl, kSentinel));
  EXPECT_TRUE(Same(sun.moonParallax, kSentinel));
  EXPECT_FALSE(Same(sun.sunRA, kSentinel));

  RawRiseSet moon;
  moon.Call(GetParam(), 0, kLondon, 12, 4, 1992);
  EXPECT_TRUE(Same(moon.sunRA, kSentinel));
  EXPECT_TRUE(Same(moon.sunDecl, kSentinel));
  // The moon at 0h UT of 12 April 1992.
  EXPECT_NEAR(kal::FromReal6(moon.moonRA), 134.68, 0.01);
  EXPECT_NEAR(kal::FromReal6(moon.moonDecl), 13.77, 0.01);
  EXPECT_NEAR(kal::FromReal6(moon.moonParallax), 0.9920, 0.0001);
  EXPECT_NEAR(kal::FromReal6(moon.declination), 13.77, 0.01);
}

// Each event keeps the summer hour of the date asked for: on Saturday 26
// October 2024 (British summer time ends on the 27th) the moonrise at
// 00:50 once made the conversions after it count for the 27th, without the
// summer hour, so that the moonset came an hour early (15:06).  The whole
// day is summer time, so the times equal those with the hour always added.
TEST_P(RiseAndSet, EveryEventKeepsTheSummerHourOfTheDateAskedFor) {
  auto automatic = OrbitFor(GetParam()).RiseAndSet(0, Jan1Weekday(2024), 0, 26, 10, 2024, kLondon.latitude,
                                                   kLondon.longitude, 0, false, 0);
  auto always = OrbitFor(GetParam()).RiseAndSet(0, Jan1Weekday(2024), 0, 26, 10, 2024, kLondon.latitude,
                                                kLondon.longitude, 0, false, 1);
  EXPECT_EQ(automatic.status, 0);
  EXPECT_EQ(automatic.riseHour, 0);
  EXPECT_EQ(automatic.setHour, 16);
  EXPECT_EQ(automatic.setMinute, 6);
  for (auto field : {&kal::RiseSetResult::riseHour, &kal::RiseSetResult::riseMinute, &kal::RiseSetResult::transitHour,
                     &kal::RiseSetResult::transitMinute, &kal::RiseSetResult::setHour,
                     &kal::RiseSetResult::setMinute, &kal::RiseSetResult::status})
    EXPECT_EQ(automatic.*field, always.*field);
  EXPECT_EQ(automatic.eventText, always.eventText);
}

// The moon's transit belongs to the local day as its rise and set do.  Near
// the full moon of June 2027 it comes after midnight summer time: on the
// 17th there is none (the moon passes the meridian at 23:16 on the 16th and
// next at 00:08 on the 18th), and those of the 18th and 19th (00:08, 01:00)
// are no longer the following days' (01:00, 01:52).
TEST_P(RiseAndSet, MoonTransitOfTheLocalDay) {
  auto transit = [&](const Place &p, int day, int month) {
    auto r = Moon(p, day, month, 2027);
    return r.transitHour == 88 ? -1 : r.transitHour * 60 + r.transitMinute;
  };
  EXPECT_NEAR(transit(kLondon, 16, 6), 23 * 60 + 16, 3);
  EXPECT_EQ(transit(kLondon, 17, 6), -1);
  EXPECT_EQ(Moon(kLondon, 17, 6, 2027).transitMinute, 88);
  EXPECT_NEAR(transit(kLondon, 18, 6), 0 * 60 + 8, 3);
  EXPECT_NEAR(transit(kLondon, 19, 6), 1 * 60 + 0, 3);
  EXPECT_NEAR(transit(kLondon, 20, 6), 1 * 60 + 52, 3);
  // West and east of Greenwich: the day's own transit, not the day before's
  // or after's (New York, 4 November; Sydney, 16 January in summer time).
  EXPECT_NEAR(transit(kNewYork, 4, 11), 17 * 60 + 56, 3);
  EXPECT_NEAR(transit(kSydney, 16, 1), 19 * 60 + 4, 3);
}

// Over a year at three places, each transit is the instant at which NOWTIMES
// puts the moon on the meridian (within four minutes), and a day without a
// transit has no such instant.
TEST_P(RiseAndSet, MoonTransitsAreWhereNowTimesPutsTheMoonOnTheMeridian) {
  const kal::Orbit &orbit = OrbitFor(GetParam());
  struct Where {
    Place place;
    double meridianAzimuth;
  } places[] = {{kLondon, 180}, {kNewYork, 180}, {kSydney, 0}};
  for (const Where &w : places) {
    const Place &p = w.place;
    int withoutTransit = 0;
    for (int n = 0; n < 365; n += 2) {
      const int month = 1 + n / 31 % 12, day = 1 + n % 28;
      const int year = 2027;
      auto summer = [&](int hour) { return orbit.LocalTime(year, p.country, 0, false, 0, {day, month, hour}).hour != hour; };
      if (summer(0) != summer(23)) continue;  // a day of 23 or 25 hours
      const bool dst = summer(12);
      const double jd0 = orbit.GregToJul(day, month, year);
      // Side of the meridian at a clock minute of the day: negative before.
      auto side = [&](double minute) {
        const double az = orbit.NowTimes(jd0 + minute / 1440, p.latitude, p.longitude, p.zone, dst, 1).moonAzimuth;
        return std::remainder(az - w.meridianAzimuth, 360.0);
      };
      std::vector<double> crossings;
      double before = side(0);
      for (double minute = 20; minute <= 1440; minute += 20) {
        const double now = side(minute);
        if (std::fabs(now) < 90 && std::fabs(before) < 90 && (before < 0) != (now < 0)) {
          double lo = minute - 20, hi = minute;
          for (int k = 0; k < 10; ++k) ((side((lo + hi) / 2) < 0) == (before < 0) ? lo : hi) = (lo + hi) / 2;
          crossings.push_back(lo);
        }
        before = now;
      }
      const auto r = Moon(p, day, month, year);
      SCOPED_TRACE(std::string(p.name) + " " + std::to_string(day) + "." + std::to_string(month));
      if (r.transitHour == 88) {
        ++withoutTransit;
        EXPECT_TRUE(crossings.empty());
      } else {
        ASSERT_EQ(crossings.size(), 1u);
        EXPECT_NEAR(r.transitHour * 60 + r.transitMinute, crossings[0], 4);
      }
    }
    EXPECT_GE(withoutTransit, 3) << p.name;
  }
}

// January 2025 in London: the 6th has no moonset (it sets after midnight),
// the 15th sets in the morning and rises in the evening, the 20th sets in
// the morning and rises only after midnight.
TEST_P(RiseAndSet, MoonWithoutASetOnTheLocalDay) {
  auto r = Moon(kLondon, 6, 1, 2025);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.setHour, 88);
  EXPECT_EQ(r.setMinute, 88);
  EXPECT_EQ(r.riseHour, 11);
  EXPECT_EQ(r.eventText, "(" + OneDecimal(r.riseAzimuth) + "\u00B0, N/A)");
}

TEST_P(RiseAndSet, MoonSettingFirstExchangesThePairs) {
  auto r = Moon(kLondon, 15, 1, 2025);
  EXPECT_EQ(r.status, 2);
  // The rise pair holds the morning set, the set pair the evening rise.
  EXPECT_EQ(r.riseHour, 9);
  EXPECT_EQ(r.setHour, 18);
  EXPECT_GT(r.riseAzimuth, 180);  // the azimuths are exchanged with the pairs
  EXPECT_LT(r.setAzimuth, 180);
  EXPECT_EQ(r.eventText, "(" + OneDecimal(r.riseAzimuth) + "\u00B0, " + OneDecimal(r.setAzimuth) + "\u00B0)");
}

TEST_P(RiseAndSet, MoonWithoutARiseOnTheLocalDay) {
  auto r = Moon(kLondon, 20, 1, 2025);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.riseHour, 10);  // the set
  EXPECT_EQ(r.setHour, 88);   // no rise
  EXPECT_EQ(r.setMinute, 88);
  EXPECT_GT(r.riseAzimuth, 180);
  EXPECT_EQ(r.eventText, "(" + OneDecimal(r.riseAzimuth) + "\u00B0, N/A)");
  // The next day the rise comes just after midnight.
  auto next = Moon(kLondon, 21, 1, 2025);
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.riseHour, 0);
}

// Over a whole year every moon day is one of the three shapes, 88:88 only
// ever stands for a whole pair, and the transit hour stays on the clock.
TEST_P(RiseAndSet, MoonDaysOfAYearAreWellFormed) {
  int noSet = 0, noRise = 0, setFirst = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 28; ++day) {
      auto r = Moon(kLondon, day, month, 2025);
      SCOPED_TRACE(std::to_string(day) + "." + std::to_string(month));
      ASSERT_TRUE(r.status == 0 || r.status == 2);
      EXPECT_EQ(r.riseHour == 88, r.riseMinute == 88);
      EXPECT_EQ(r.setHour == 88, r.setMinute == 88);
      EXPECT_NE(r.riseHour, 88);  // a missing event always ends up in the second pair
      EXPECT_EQ(r.transitHour == 88, r.transitMinute == 88);
      if (r.transitHour != 88) {
        EXPECT_GE(r.transitHour, 0);
        EXPECT_LE(r.transitHour, 23);
      }
      if (r.setHour == 88) (r.status == 0 ? noSet : noRise)++;
      if (r.status == 2) ++setFirst;
      if (r.setHour != 88) {
        EXPECT_LT(r.riseHour * 60 + r.riseMinute, r.setHour * 60 + r.setMinute);
      }
    }
  }
  // About one day a month without a set and one without a rise.
  EXPECT_GE(noSet, 8);
  EXPECT_GE(noRise, 8);
  EXPECT_GT(setFirst, 100);
}

TEST_P(RiseAndSet, TransitTimeIsTheMidpoint) {
  struct Case {
    int rh, rm, sh, sm, th, tm;
  } cases[] = {{6, 30, 18, 0, 12, 15}, {11, 50, 12, 10, 12, 0}, {23, 50, 23, 58, 23, 54}, {20, 0, 2, 0, 11, 0}};
  for (const auto &c : cases) {
    auto t = OrbitFor(GetParam()).TransitTime(c.rh, c.rm, c.sh, c.sm);
    EXPECT_EQ(t.hour, c.th) << c.rh << ":" << c.rm;
    EXPECT_EQ(t.minute, c.tm) << c.rh << ":" << c.rm;
  }
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, RiseAndSet, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

// The two builds over a few thousand days and places: status, flags and
// 88:88 marks equal, clock times equal or one minute apart.  The reals agree
// to what the arithmetic allows: the mean elements are polynomials in T
// with coefficients up to 481268, whose products the software build rounds
// to Real6 (a last place of about 1e-6 degree) while the hardware build keeps
// them at extended precision; so the sun agrees to about 1e-7 degree and
// the moon to a few 1e-6 degree.
TEST(RiseSetBuilds, BothBuildsAgree) {
  const kal::Orbit &fp = OrbitFor(OrbitBuild::Hardware);
  const kal::Orbit &sw = OrbitFor(OrbitBuild::Software);
  std::uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  auto minutes = [](int h, int m) { return h * 60 + m; };
  auto closeClock = [&](int h1, int m1, int h2, int m2) {
    if (h1 == 88 || h2 == 88) return h1 == h2 && m1 == m2;
    int d = std::abs(minutes(h1, m1) - minutes(h2, m2));
    return d <= 1 || d == 1439;
  };
  auto noEvents = [](const std::string &text) {
    int n = 0;
    for (std::size_t at = text.find("N/A"); at != std::string::npos; at = text.find("N/A", at + 1)) ++n;
    return n;
  };
  int compared = 0;
  for (int i = 0; i < 1500; ++i) {
    int year = 1800 + next(330);
    int month = 1 + next(12);
    int day = 1 + next(28);
    double latitude = (next(13000) - 6500) / 100.0;
    double longitude = (next(36000) - 18000) / 100.0;
    double zone = -std::round(longitude / 15);
    int country = next(28);
    for (int body : {1, 0}) {
      auto a = fp.RiseAndSet(body, Jan1Weekday(year), country, day, month, year, latitude, longitude, zone, false, 0);
      auto b = sw.RiseAndSet(body, Jan1Weekday(year), country, day, month, year, latitude, longitude, zone, false, 0);
      SCOPED_TRACE(std::to_string(body) + " " + std::to_string(day) + "." + std::to_string(month) + "." +
                   std::to_string(year) + " at " + std::to_string(latitude) + " " + std::to_string(longitude));
      const double tolerance = body == 1 ? 1e-6 : 2e-5;  // degrees
      auto closeReal = [tolerance](double x, double y) { return std::abs(x - y) <= tolerance; };
      ASSERT_EQ(a.status, b.status);
      EXPECT_EQ(a.aboveHorizon, b.aboveHorizon);
      EXPECT_TRUE(closeReal(a.sunRA, b.sunRA) && closeReal(a.sunDecl, b.sunDecl));
      EXPECT_TRUE(closeReal(a.moonRA, b.moonRA) && closeReal(a.moonDecl, b.moonDecl) &&
                  closeReal(a.moonParallax, b.moonParallax));
      if (a.status == 1) continue;
      ++compared;
      EXPECT_TRUE(closeClock(a.riseHour, a.riseMinute, b.riseHour, b.riseMinute));
      EXPECT_TRUE(closeClock(a.transitHour, a.transitMinute, b.transitHour, b.transitMinute));
      EXPECT_TRUE(closeClock(a.setHour, a.setMinute, b.setHour, b.setMinute));
      EXPECT_TRUE(closeReal(a.declination, b.declination));
      EXPECT_TRUE(closeReal(a.semiDiurnalArc, b.semiDiurnalArc));
      EXPECT_TRUE(closeReal(a.riseAzimuth, b.riseAzimuth)) << a.riseAzimuth << " " << b.riseAzimuth;
      EXPECT_TRUE(closeReal(a.setAzimuth, b.setAzimuth)) << a.setAzimuth << " " << b.setAzimuth;
      EXPECT_EQ(noEvents(a.eventText), noEvents(b.eventText));
      EXPECT_EQ(a.eventText.empty(), b.eventText.empty());
    }
  }
  EXPECT_GT(compared, 2500);
}

}  // namespace
