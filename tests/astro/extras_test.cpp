// NOWTIMES, ASTROEXTRAS, ASTROEXTRAS2, CALCMOONSFRACTION and MOONS_ANGLE
// through the loaded libraries, both builds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "orbit_fixture.h"

namespace {

using kal::OrbitBuild;
using kal::test::OrbitFor;
using kal::test::OrbitModuleFor;

constexpr Real6 kSentinel = {{0x8A, 0x11, 0x22, 0x33, 0x44, 0x55}};

bool Same(const Real6 &a, const Real6 &b) { return std::memcmp(a.b, b.b, 6) == 0; }

const std::string kNoTwilight(1, '\0');

// London, 51 30 N, 0 10 W, zone 0.
constexpr double kLatitude = 51.5;
constexpr double kLongitude = 1.0 / 6;

class Extras : public testing::TestWithParam<OrbitBuild> {
 protected:
  const kal::Orbit &orbit() const { return OrbitFor(GetParam()); }
  template <typename Fn>
  Fn *Export(const char *name) const {
    auto *fn = reinterpret_cast<Fn *>(OrbitModuleFor(GetParam()).Find(name));
    EXPECT_NE(fn, nullptr) << name;
    return fn;
  }
  // The sun's RISEANDSET for London on a date of 2025 (1 January a Wednesday).
  kal::RiseSetResult LondonSun(int day, int month) const {
    return orbit().RiseAndSet(1, 2, 0, day, month, 2025, kLatitude, kLongitude, 0, false, 0);
  }
};

TEST_P(Extras, MoonDistanceFromTheParallaxInEveryUnit) {
  EXPECT_NEAR(orbit().AstroExtras2(0, 0.9920), 228927.4, 1);
  EXPECT_NEAR(orbit().AstroExtras2(1, 0.9920), 368405.8, 1);
  EXPECT_NEAR(orbit().AstroExtras2(2, 0.9920), 57.7607, 0.0001);
  EXPECT_NEAR(orbit().AstroExtras2(3, 0.9920), 0.00246261, 1e-8);

  Real6 distance = kSentinel;
  Export<decltype(ASTROEXTRAS2)>("ASTROEXTRAS2")(4, kal::ToReal6(0.9920), &distance);
  EXPECT_TRUE(Same(distance, kSentinel));
}

TEST_P(Extras, SunDistanceNearPerihelion) {
  double jd = orbit().GregToJul(3, 1, 2025);
  auto au = orbit().AstroExtras(0, 3, 0, jd, kLatitude, -22.8, 60);
  EXPECT_NEAR(au.sunDistance, 0.9833, 0.0001);
  auto km = orbit().AstroExtras(0, 1, 0, jd, kLatitude, -22.8, 60);
  EXPECT_NEAR(km.sunDistance / 1e6, 147.1, 0.05);
  EXPECT_NEAR(orbit().AstroExtras(0, 0, 0, jd, kLatitude, -22.8, 60).sunDistance, km.sunDistance * 0.6214, 10);
  EXPECT_NEAR(orbit().AstroExtras(0, 2, 0, jd, kLatitude, -22.8, 60).sunDistance, km.sunDistance / 6378.137, 0.01);
  // Early January the sundial is about four minutes slow.
  EXPECT_NEAR(au.eqTime * 60, -4.3, 0.5);
}

TEST_P(Extras, TwilightAfterSunsetInEachDepth) {
  auto sun = LondonSun(21, 12);
  ASSERT_EQ(sun.status, 0);
  double jd = orbit().GregToJul(21, 12, 2025);
  double previous = 0;
  for (int type = 0; type < 3; ++type) {
    auto t = orbit().AstroExtras(sun.status, 3, type, jd, kLatitude, sun.declination, sun.semiDiurnalArc);
    EXPECT_GT(t.twilightHours, previous) << type;  // civil < nautical < astronomical
    previous = t.twilightHours;
    int h = static_cast<int>(t.twilightHours);
    int m = static_cast<int>(std::lround((t.twilightHours - h) * 60));
    if (m == 60) {
      m = 0;
      ++h;
    }
    EXPECT_EQ(t.twilightText, "(" + std::to_string(h) + "h " + std::to_string(m) + "m)" + std::string(1, '\0'));
  }
  // Civil twilight at midwinter in London lasts about 41 minutes.
  auto civil = orbit().AstroExtras(sun.status, 3, 0, jd, kLatitude, sun.declination, sun.semiDiurnalArc);
  EXPECT_NEAR(civil.twilightHours * 60, 41, 2);
  // A type outside 0..2 is taken as civil.
  auto other = orbit().AstroExtras(sun.status, 3, 9, jd, kLatitude, sun.declination, sun.semiDiurnalArc);
  EXPECT_EQ(other.twilightHours, civil.twilightHours);
}

TEST_P(Extras, NoTwilightIsZeroAndTheBareEndCharacter) {
  // Midsummer in London: the sun never gets 18 degrees below the horizon.
  auto sun = LondonSun(21, 6);
  double jd = orbit().GregToJul(21, 6, 2025);
  auto deep = orbit().AstroExtras(sun.status, 3, 2, jd, kLatitude, sun.declination, sun.semiDiurnalArc);
  EXPECT_EQ(deep.twilightHours, 0.0);
  EXPECT_EQ(deep.twilightText, kNoTwilight);
  // No sunrise at all: the same, while distance and equation of time are still given.
  auto none = orbit().AstroExtras(1, 3, 0, jd, 80, 23.4, 0);
  EXPECT_EQ(none.twilightHours, 0.0);
  EXPECT_EQ(none.twilightText, kNoTwilight);
  EXPECT_NEAR(none.sunDistance, 1.0163, 0.0005);
  EXPECT_NEAR(none.eqTime * 60, -1.6, 0.5);
}

TEST_P(Extras, AstroExtrasLeavesTheReservedOutputAndAnUnknownUnit) {
  Real6 reserved = kSentinel, distance = kSentinel, hours = kSentinel, eq = kSentinel;
  OrbitText text{};
  Export<decltype(ASTROEXTRAS)>("AstroExtras")(0, 7, 0, kal::ToReal6(2460665.5), kal::ToReal6(kLatitude),
                                                kal::ToReal6(-23.4), kal::ToReal6(58.7), kSentinel, &reserved,
                                                &distance, &hours, &eq, &text);
  EXPECT_TRUE(Same(reserved, kSentinel));
  EXPECT_TRUE(Same(distance, kSentinel));
  EXPECT_FALSE(Same(hours, kSentinel));
  EXPECT_FALSE(Same(eq, kSentinel));
  EXPECT_GT(text[0], 0);
  EXPECT_EQ(text[text[0]], 0);  // the text ends with the character of code 0
}

TEST_P(Extras, BrightLimbAngle) {
  EXPECT_NEAR(orbit().MoonsAngle(0, 10, 90, 0), 280.0, 1e-6);
  EXPECT_NEAR(orbit().MoonsAngle(90, 10, 0, 0), 80.0, 1e-6);
  // Sun west of the moon on the ecliptic's side: the limb faces west (270 +- a little).
  double chi = orbit().MoonsAngle(100, 23, 190, -5);
  EXPECT_GT(chi, 240);
  EXPECT_LT(chi, 300);
}

TEST_P(Extras, IlluminatedFractionThroughALunation) {
  // New moon 29 January 2025 12:36 UT, full moon 13 January 22:27 UT.
  EXPECT_LT(orbit().CalcMoonsFraction(2460705.025), 0.01);
  EXPECT_GT(orbit().CalcMoonsFraction(2460689.435), 0.99);
  double previous = orbit().CalcMoonsFraction(2460705.5);
  for (int day = 1; day <= 13; ++day) {  // waxing to the full moon of 12 February
    double now = orbit().CalcMoonsFraction(2460705.5 + day);
    EXPECT_GT(now, previous) << day;
    previous = now;
  }
}

struct RawNow {
  Real6 v[9];
  RawNow() {
    for (Real6 &x : v) x = kSentinel;
  }
  void Call(OrbitBuild build, double jd, int bodies) {
    auto *fn = reinterpret_cast<decltype(&NOWTIMES)>(OrbitModuleFor(build).Find("NOWTIMES"));
    ASSERT_NE(fn, nullptr);
    fn(kal::ToReal6(jd), kal::ToReal6(kLatitude), kal::ToReal6(kLongitude), kal::ToReal6(0), 0,
       static_cast<int16_t>(bodies), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
  }
  bool Zero(int i) const { return v[i].b[0] == 0; }
  bool Kept(int i) const { return Same(v[i], kSentinel); }
};

TEST_P(Extras, NowTimesFillsOnlyTheBodiesAskedFor) {
  const double jd = 2460848.0;  // 21 June 2025, 12:00 on the clock
  RawNow sun;
  sun.Call(GetParam(), jd, 0);
  EXPECT_FALSE(sun.Kept(0));
  EXPECT_FALSE(sun.Kept(1));
  EXPECT_TRUE(sun.Kept(2));  // moon's right ascension and declination untouched
  EXPECT_TRUE(sun.Kept(3));
  EXPECT_FALSE(sun.Zero(4));
  EXPECT_FALSE(sun.Zero(5));
  EXPECT_TRUE(sun.Zero(6));  // moon's altitude, azimuth and lit part set to 0
  EXPECT_TRUE(sun.Zero(7));
  EXPECT_TRUE(sun.Zero(8));

  RawNow moon;
  moon.Call(GetParam(), jd, 1);
  EXPECT_TRUE(moon.Kept(0));
  EXPECT_TRUE(moon.Kept(1));
  EXPECT_FALSE(moon.Kept(2));
  EXPECT_FALSE(moon.Kept(3));
  EXPECT_TRUE(moon.Zero(4));
  EXPECT_TRUE(moon.Zero(5));
  EXPECT_FALSE(moon.Zero(6));
  EXPECT_TRUE(moon.Zero(8));  // the lit part only for Bodies 3

  RawNow none;
  none.Call(GetParam(), jd, 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(none.Kept(i)) << i;
  for (int i = 4; i < 9; ++i) EXPECT_TRUE(none.Zero(i)) << i;
}

TEST_P(Extras, SunAtNoonAndAtSunriseInLondon) {
  // Clock noon on the Greenwich meridian (zone 0, no daylight saving): the
  // sun stands close to south at its midsummer height.
  auto noon = orbit().NowTimes(orbit().GregToJul(21.5, 6, 2025), kLatitude, 0, 0, false, 0);
  EXPECT_NEAR(noon.sunAzimuth, 180, 3);
  EXPECT_NEAR(noon.sunAltitude, 90 - kLatitude + 23.44, 0.3);
  EXPECT_NEAR(noon.sunDecl, 23.44, 0.01);

  // At the clock time RISEANDSET gives for sunrise (daylight saving in
  // force) the sun is at the standard altitude of -0.83 degrees.
  auto rise = LondonSun(21, 6);
  double jd = orbit().GregToJul(21 + (rise.riseHour + rise.riseMinute / 60.0) / 24, 6, 2025);
  auto now = orbit().NowTimes(jd, kLatitude, kLongitude, 0, true, 0);
  EXPECT_NEAR(now.sunAltitude, -0.83, 0.4);
  EXPECT_NEAR(now.sunAzimuth, rise.riseAzimuth, 0.5);
}

// Positions belong to the universal instant of the clock time: the same
// moment read on clocks of other zones, with or without the summer hour,
// gives the same sky.  Taking the clock time as universal time put the
// moon some 5 degrees off at zone +10 (Sydney, 16 January 2025, 21:00).
TEST_P(Extras, NowTimesTakesTheUniversalInstantOfTheClockTime) {
  const double sydneyLatitude = -33.87, sydneyLongitude = -151.2;
  const double ut = orbit().GregToJul(16 + 10.0 / 24, 1, 2025);  // 10:00 UT
  const auto atGreenwichClock = orbit().NowTimes(ut, sydneyLatitude, sydneyLongitude, 0, false, 3);
  struct Clock {
    double zone;
    bool dst;
  } clocks[] = {{10, false}, {10, true}, {-8, false}, {5.5, true}};
  for (const Clock &c : clocks) {
    const double clock = ut + (c.zone + (c.dst ? 1 : 0)) / 24;
    const auto now = orbit().NowTimes(clock, sydneyLatitude, sydneyLongitude, c.zone, c.dst, 3);
    SCOPED_TRACE(std::to_string(c.zone) + (c.dst ? " with summer time" : ""));
    EXPECT_NEAR(now.moonAltitude, atGreenwichClock.moonAltitude, 0.002);
    EXPECT_NEAR(now.moonAzimuth, atGreenwichClock.moonAzimuth, 0.005);
    EXPECT_NEAR(now.sunAltitude, atGreenwichClock.sunAltitude, 0.002);
    EXPECT_NEAR(now.moonRA, atGreenwichClock.moonRA, 0.002);
    EXPECT_NEAR(now.moonLitPercent, atGreenwichClock.moonLitPercent, 0.01);
  }
  // At the moon's transit by RISEANDSET (Sydney, zone +10 and summer time)
  // the moon stands on the meridian, north of the zenith.
  const auto moon = orbit().RiseAndSet(0, 2, 9, 16, 1, 2025, sydneyLatitude, sydneyLongitude, 10, false, 0);
  ASSERT_NE(moon.transitHour, 88);
  const double transit = orbit().GregToJul(16 + (moon.transitHour + moon.transitMinute / 60.0) / 24, 1, 2025);
  const auto onMeridian = orbit().NowTimes(transit, sydneyLatitude, sydneyLongitude, 10, true, 1);
  EXPECT_LT(std::fabs(std::remainder(onMeridian.moonAzimuth, 360.0)), 3);
}

TEST_P(Extras, MoonLitPercentAtFullAndNewMoon) {
  // 13 January 2025 22:27 UT full moon; 29 January 12:36 UT new moon.
  auto full = orbit().NowTimes(orbit().GregToJul(13 + 22.45 / 24, 1, 2025), kLatitude, kLongitude, 0, false, 3);
  EXPECT_GT(full.moonLitPercent, 99);
  EXPECT_GT(full.moonAltitude, 40);  // high in the south near midnight
  auto dark = orbit().NowTimes(orbit().GregToJul(29 + 12.6 / 24, 1, 2025), kLatitude, kLongitude, 0, false, 3);
  EXPECT_LT(dark.moonLitPercent, 1);
  // The position of Bodies 3 is the one of Bodies 2.
  auto both = orbit().NowTimes(orbit().GregToJul(13 + 22.45 / 24, 1, 2025), kLatitude, kLongitude, 0, false, 2);
  EXPECT_EQ(both.moonAzimuth, full.moonAzimuth);
  EXPECT_EQ(both.moonLitPercent, 0);
}

// A zero divisor ends the program with the run-time error report: the
// software build at the division (200), the hardware build when the
// infinite or undefined quotient is stored (205).
class ExtrasDeathTest : public Extras {
 protected:
  int ExpectedCode() const { return GetParam() == OrbitBuild::Software ? 200 : 205; }
};

TEST_P(ExtrasDeathTest, ZeroParallaxAndCoincidentBodies) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const std::string message = "Runtime error " + std::to_string(ExpectedCode()) + " at ";
  EXPECT_EXIT(orbit().AstroExtras2(1, 0), testing::ExitedWithCode(ExpectedCode()), message);
  // The sun and the moon at the same place: y = x = 0 in MOONS_ANGLE.
  EXPECT_EXIT(orbit().MoonsAngle(10, 10, 10, 10), testing::ExitedWithCode(ExpectedCode()), message);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, ExtrasDeathTest, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

INSTANTIATE_TEST_SUITE_P(BothBuilds, Extras, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

}  // namespace
