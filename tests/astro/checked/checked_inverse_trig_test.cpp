// The checked evaluation's arctangent, arcsine and arccosine against the
// extended values they stand for: the unit's fpatan of the extended
// argument, and arctan(s / sqrt(1 - s^2)) and arctan(sqrt(1 - c^2) / c)
// formed in extended precision as the hardware build forms them.  Each
// checked value must lie within its bound of that value.  Compiled for the
// processors the checked evaluation runs on; skipped elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "sse_real.h"

namespace {

using orbit::SseExpr;
using orbit::SseInexact;
using orbit::SseReal;
using orbit::SseUndecided;
using orbit::X87ArcTan;

bool HasFma() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}

// The stored value nearest to x.
SseReal Stored(double x) { return SseReal(SseExpr{x, 0, 0}); }

long double Extended(SseReal s) { return s.value(); }

long double ExtendedArcSin(long double s) { return X87ArcTan(s / sqrtl(1.0L - s * s)); }
long double ExtendedArcCos(long double c) { return X87ArcTan(sqrtl(1.0L - c * c) / c); }

// Arguments of the arcsine and arccosine: each side of 1/2 where the series
// changes form, next to +-1, small ones down to the smallest decided, and a
// uniform spread.
std::vector<double> InverseArguments() {
  std::vector<double> v = {0.5, -0.5, 0.25, 0.75, 0x1p-30, -0x1p-30, 0x1p-20, 0.1, -0.9, 0.999, -0.999999};
  for (int k = 1; k <= 40; ++k) {
    v.push_back(1 - std::ldexp(1.0, -k));
    v.push_back(-(1 - std::ldexp(1.0, -k)));
    v.push_back(0.5 + std::ldexp(1.0, -k - 1));
    v.push_back(0.5 - std::ldexp(1.0, -k - 1));
  }
  std::mt19937_64 random(19);
  std::uniform_real_distribution<double> spread(-1, 1);
  for (int i = 0; i < 200000; ++i) v.push_back(spread(random));
  for (int i = 0; i < 50000; ++i) v.push_back(std::ldexp(spread(random), -static_cast<int>(random() % 30)));
  return v;
}

template <class Checked, class Reference>
void ExpectWithinBound(const char *name, Checked checked, Reference reference) {
  int decided = 0;
  for (double x : InverseArguments()) {
    const SseReal s = Stored(x);
    if (!(std::fabs(s.value()) < 1)) continue;
    try {
      const SseInexact y = checked(s);
      const long double e = reference(Extended(s));
      ASSERT_LE(std::fabs(static_cast<long double>(y.hi) - e), static_cast<long double>(y.err))
          << name << " of " << std::hexfloat << s.value();
      ++decided;
    } catch (const SseUndecided &) {
      EXPECT_TRUE(std::fabs(s.value()) < 0x1p-30 || std::fabs(s.value()) == 1) << name << " left " << s.value();
    }
  }
  EXPECT_GT(decided, 200000);
}

TEST(CheckedInverseTrig, ArcSineWithinItsBoundOfTheExtendedFormula) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  ExpectWithinBound("asin", [](SseReal s) { return orbit::ArcSinRadians(s); }, ExtendedArcSin);
}

TEST(CheckedInverseTrig, ArcCosineWithinItsBoundOfTheExtendedFormula) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  ExpectWithinBound("acos", [](SseReal c) { return orbit::ArcCosAsArcTan(c); }, ExtendedArcCos);
}

TEST(CheckedInverseTrig, ZeroAndOneAreExactOrLeftToTheExtendedEvaluation) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  const SseInexact zero = orbit::ArcSinRadians(Stored(0));
  EXPECT_EQ(zero.hi, 0);
  EXPECT_EQ(zero.err, 0);
  for (double x : {1.0, -1.0, 0x1p-31}) {
    EXPECT_THROW(orbit::ArcSinRadians(Stored(x)), SseUndecided) << x;
    EXPECT_THROW(orbit::ArcCosAsArcTan(Stored(x)), SseUndecided) << x;
  }
  EXPECT_THROW(orbit::ArcCosAsArcTan(Stored(0)), SseUndecided);
}

// The arctangent of a pair, through the table rows' edges (multiples of
// 1/128 and their reciprocals) and a spread of magnitudes: within the
// routines' bound of the unit's instruction.
TEST(CheckedInverseTrig, ArcTangentWithinItsBoundOfTheInstruction) {
  if (!HasFma()) GTEST_SKIP() << "no fused multiply-add";
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> spread(-1, 1);
  std::vector<double> heads;
  for (int k = 0; k <= 128; ++k) {
    const double edge = k / 128.0;
    for (double d : {0.0, 0x1p-52, -0x1p-52, 0x1p-40, -0x1p-40}) {
      if (edge + d > 0) {
        heads.push_back(edge + d);
        heads.push_back(1 / (edge + d));
      }
    }
  }
  for (int i = 0; i < 300000; ++i) heads.push_back(std::ldexp(spread(random), static_cast<int>(random() % 60) - 29));
  for (double head : heads) {
    if (!(std::fabs(head) > 0x1p-30 && std::fabs(head) < 0x1p30)) continue;
    for (double low : {0.0, head * 0x1p-54 * spread(random)}) {
      const orbit::fp_trig::Pair x = orbit::fp_trig::TwoSum(head, low);
      try {
        const double t = orbit::sse_arith::ArcTanOfPair(x.hi, x.lo);
        const long double e = X87ArcTan(static_cast<long double>(x.hi) + x.lo);
        ASSERT_LE(std::fabs(static_cast<long double>(t) - e), orbit::sse_arith::kRoutine * std::fabs(t))
            << std::hexfloat << x.hi << " + " << x.lo;
      } catch (const SseUndecided &) {
        // Only a value within a last bit below 1/128 may be left.
        EXPECT_NEAR(std::fabs(x.hi), 1 / 128.0, 0x1p-58) << std::hexfloat << x.hi;
      }
    }
  }
}

}  // namespace
