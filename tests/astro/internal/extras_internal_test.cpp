// The routines behind NOWTIMES and ASTROEXTRAS, compiled once per build.
#include <gtest/gtest.h>

#include <string>

#include "extras.h"
#include "real6.h"

namespace {

using orbit::Real;

double D(Real x) { return static_cast<double>(orbit::LongDoubleFromReal6(x.ToReal6())); }

TEST(TwilightText, RoundsMinutesAndCarriesAnHour) {
  const std::string end(1, '\0');
  EXPECT_EQ(orbit::TwilightText(Real(1.995L)), "(2h 0m)" + end);  // 1 h 59.7 min
  EXPECT_EQ(orbit::TwilightText(Real(0.75L)), "(0h 45m)" + end);
  EXPECT_EQ(orbit::TwilightText(Real(1.5L)), "(1h 30m)" + end);
  EXPECT_EQ(orbit::TwilightText(Real(0.004L)), "(0h 0m)" + end);
  EXPECT_EQ(orbit::TwilightText(Real(1.995L)).size(), 8u);  // the 0 character is part of the text
}

TEST(SiderealTimeAt, OneTurnAtMostEachWay) {
  struct Case {
    long double f, theta0;
    double expected;
  } cases[] = {
      {0, 6, 6},
      {0.25L, 6, 12},     // the sidereal excess is in theta0, taken at the instant
      {0.75L, 12, 6},     // 18 + 12 - 24
      {0, -1, 23},        // -1 + 24
      {0.5L, 23.5L, 11.5},
      {0, -30, -6},       // still negative after one turn: left as it is
  };
  for (const auto &c : cases) {
    double g = D(orbit::SiderealTimeAt(Real(c.f), Real(c.theta0)));
    EXPECT_NEAR(g, c.expected, 1e-9) << static_cast<double>(c.f) << " " << static_cast<double>(c.theta0);
  }
}

TEST(HorizontalCoordinates, MeridianAndHorizon) {
  Real h, a;
  // On the meridian at latitude 50 a body of declination 20 stands 60 high in the south.
  orbit::HorizontalCoordinates(Real(50), Real(0), Real(20), h, a);
  EXPECT_NEAR(D(h), 60, 1e-9);
  EXPECT_NEAR(D(a), 180, 1e-9);
  // Six hours east of the meridian, just risen a little north of east.
  orbit::HorizontalCoordinates(Real(10), Real(-90), Real(5), h, a);
  EXPECT_NEAR(D(h), 0.86717, 1e-5);
  EXPECT_NEAR(D(a), 85.0756, 1e-4);
  // North of the zenith from the southern hemisphere.
  orbit::HorizontalCoordinates(Real(-30), Real(0), Real(10), h, a);
  EXPECT_NEAR(D(h), 50, 1e-9);
  EXPECT_NEAR(D(a), 0, 1e-9);
}

TEST(MoonsAngle, QuadrantsOfTheLimbAngle) {
  EXPECT_NEAR(D(orbit::MoonsAngle(Real(0), Real(10), Real(90), Real(0))), 280, 1e-6);
  EXPECT_NEAR(D(orbit::MoonsAngle(Real(90), Real(10), Real(0), Real(0))), 80, 1e-6);
  EXPECT_NEAR(D(orbit::MoonsAngle(Real(0), Real(-10), Real(90), Real(0))), 260, 1e-6);
  EXPECT_NEAR(D(orbit::MoonsAngle(Real(90), Real(-10), Real(0), Real(0))), 100, 1e-6);
}

TEST(MoonsFraction, FullAndNew) {
  EXPECT_GT(D(orbit::MoonsFraction(Real(2460689.435L))), 0.99);
  EXPECT_LT(D(orbit::MoonsFraction(Real(2460705.025L))), 0.01);
}

}  // namespace
