// The checked evaluation's sums of periodic series, four terms at a time,
// against the extended sum of the same table in table order: the checked
// pair must lie within its bound of the extended value, whatever the angles,
// for tables whose length leaves padding lanes and for angles far apart in
// size (which the scalar operations sum instead).  Compiled for the
// processors the checked evaluation runs on; skipped elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fp_real.h"
#include "periodic_series.h"
#include "sse_series.h"

namespace {

using orbit::FpReal;
using orbit::LinearPeriodicSeries;
using orbit::LinearPeriodicTerm;
using orbit::PeriodicSeries;
using orbit::PeriodicTerm;
using orbit::SseConstant;
using orbit::SseExpr;
using orbit::SseReal;
using orbit::SseUndecided;

bool HasFma() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}

constexpr long double kRadian = 0.017453292519943295769L;

// Seven terms (one padding lane), every power of E, large and small
// coefficients and multiples of either sign.
template <class C>
constexpr PeriodicTerm<C> kTerms[7] = {
    {6.28875L, 0, 0, 0, 1, 0},  {1.274018L, 0, 2, 0, -1, 0},  {-0.185596L, 1, 0, 1, 0, 0},
    {0.057212L, 1, 2, -1, -1, 0}, {0.002249L, 2, 2, -2, 0, 0}, {-0.00111L, 0, 0, 0, 2, 2},
    {0.000486L, 0, -1, 0, 2, 0},
};

// Six terms linear in T (two padding lanes), over five angles.
template <class C>
constexpr LinearPeriodicTerm<C> kLinearTerms[6] = {
    {-17.2327L, -0.01737L, {0, 0, 1, 0, 0}}, {-1.2729L, -0.00013L, {2, 0, 0, 0, 0}},
    {0.2088L, 0.0L, {0, 0, 2, 0, 0}},        {-0.0342L, 0.0L, {0, 0, -1, 2, 0}},
    {-0.0149L, 0.0L, {2, 0, 0, -2, 1}},      {0.0114L, 0.0L, {0, 0, 0, 2, -1}},
};

SseReal Stored(double x) { return SseReal(SseExpr{x, 0, 0}); }
FpReal Extended(SseReal x) { return FpReal::FromReal6(x.ToReal6()); }

// A mean angle a + b T in degrees, stored.
SseReal Angle(double a, double b, double t) { return Stored(a + b * t); }

void ExpectWithin(const SseExpr &checked, long double extended, const char *what) {
  const long double distance = std::fabs((static_cast<long double>(checked.hi) - extended) + checked.lo);
  ASSERT_LE(distance, static_cast<long double>(checked.err)) << what << std::hexfloat << " " << checked.hi;
  ASSERT_GT(checked.err, 0) << what;
}

TEST(CheckedSeries, SumOfSinesAndCosinesWithinTheBoundOfTheExtendedSum) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  const PeriodicSeries<SseConstant, 7> checkedSeries(kTerms<SseConstant>);
  const PeriodicSeries<long double, 7> extendedSeries(kTerms<long double>);
  const SseReal radian(kRadian);
  const FpReal extendedRadian(kRadian);
  std::mt19937_64 random(41);
  int decided = 0;
  std::uniform_real_distribution<double> centuries(-30, 30);
  for (int i = 0; i < 20000; ++i) {
    // D, M, M' and F of T centuries from 1900.
    const double t = centuries(random);
    const SseReal angles[4] = {Angle(350.737486, 445267.1142, t), Angle(358.4758, 35999.0498, t),
                               Angle(296.104608, 477198.8491, t), Angle(11.250889, 483202.0251, t)};
    const SseReal e = Stored(1 - 0.002495 * t);
    const SseReal powers[3] = {SseReal(1), e, Stored(e.value() * e.value())};
    const FpReal extendedAngles[4] = {Extended(angles[0]), Extended(angles[1]), Extended(angles[2]),
                                      Extended(angles[3])};
    const FpReal extendedPowers[3] = {Extended(powers[0]), Extended(powers[1]), Extended(powers[2])};
    try {
      ExpectWithin(orbit::SumOfPeriodicTerms<0>(checkedSeries, angles, powers, radian),
                   orbit::SumOfPeriodicTerms<0>(extendedSeries, extendedAngles, extendedPowers, extendedRadian).v,
                   "sines");
      ExpectWithin(orbit::SumOfPeriodicTerms<1>(checkedSeries, angles, powers, radian),
                   orbit::SumOfPeriodicTerms<1>(extendedSeries, extendedAngles, extendedPowers, extendedRadian).v,
                   "cosines");
      ++decided;
    } catch (const SseUndecided &) {
    }
  }
  EXPECT_GT(decided, 19000);
}

TEST(CheckedSeries, LinearSumWithinTheBoundOfTheExtendedSum) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  const LinearPeriodicSeries<SseConstant, 6> checkedSeries(kLinearTerms<SseConstant>);
  const LinearPeriodicSeries<long double, 6> extendedSeries(kLinearTerms<long double>);
  const SseReal radian(kRadian);
  const FpReal extendedRadian(kRadian);
  std::mt19937_64 random(43);
  int decided = 0;
  std::uniform_real_distribution<double> centuries(-30, 30), near(-1e-4, 1e-4);
  for (int i = 0; i < 20000; ++i) {
    // L, M, the node, L' and M' of T centuries from 1900; every third T
    // takes the node near zero (about 1913), far smaller than the others:
    // then the scalar operations sum the series.
    const double century = i % 3 ? centuries(random) : 259.1833 / 1934.142 + near(random);
    const SseReal t = Stored(century);
    const SseReal angles[5] = {Angle(279.6967, 36000.76892, century), Angle(358.4758, 35999.0498, century),
                               Angle(259.1833, -1934.142, century), Angle(270.4342, 481267.8831, century),
                               Angle(296.1046, 477198.8491, century)};
    const FpReal extendedAngles[5] = {Extended(angles[0]), Extended(angles[1]), Extended(angles[2]),
                                      Extended(angles[3]), Extended(angles[4])};
    try {
      ExpectWithin(orbit::SumOfLinearTerms(checkedSeries, t, angles, radian),
                   orbit::SumOfLinearTerms(extendedSeries, Extended(t), extendedAngles, extendedRadian).v, "linear");
      ++decided;
    } catch (const SseUndecided &) {
    }
  }
  EXPECT_GT(decided, 19000);
}

// An angle of 0 has no last-bit weight to make the combinations exact by in
// doubles: the series is then summed by the scalar operations, exactly as
// well.
TEST(CheckedSeries, ZeroAngleIsSummedInTableOrder) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  const LinearPeriodicSeries<SseConstant, 6> checkedSeries(kLinearTerms<SseConstant>);
  const LinearPeriodicSeries<long double, 6> extendedSeries(kLinearTerms<long double>);
  const SseReal angles[5] = {Stored(1e4), Stored(2e4), SseReal(0), Stored(3e5), Stored(4e5)};
  const FpReal extendedAngles[5] = {Extended(angles[0]), Extended(angles[1]), Extended(angles[2]),
                                    Extended(angles[3]), Extended(angles[4])};
  ExpectWithin(orbit::SumOfLinearTerms(checkedSeries, Stored(1), angles, SseReal(kRadian)),
               orbit::SumOfLinearTerms(extendedSeries, FpReal(1), extendedAngles, FpReal(kRadian)).v, "zero node");
}

}  // namespace
