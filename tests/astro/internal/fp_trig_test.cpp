// The hardware build's sine, cosine and arctangent against the
// floating-point unit's own instructions, whose values they give.
#include <gtest/gtest.h>

#if !defined(ORBIT_SW)

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "fp_trig.h"

namespace {

using orbit::FastArcTan;
using orbit::FastCos;
using orbit::FastSin;
using orbit::X87ArcTan;
using orbit::X87Cos;
using orbit::X87Sin;

// The 80 value bits of an extended number.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Distance in units of the last place (64-bit mantissa) of b.
long double Ulps(long double a, long double b) {
  int e = 0;
  std::frexp(b, &e);
  return std::fabs(a - b) / std::ldexp(1.0L, e - 64);
}

// Half the unit's pi (pi truncated after 66 bits): its multiples are where
// the instructions change quarter.
constexpr long double kUnitHalfPi = 0xC90FDAA22168C234p-63L;

TEST(FastTrig, TakesTheInstructionsOwnValuesOutsideItsRange) {
  const long double inf = std::numeric_limits<long double>::infinity();
  for (long double x : {0.0L, -0.0L, 0x1p-41L, 0x1p-40L, -0x1p-40L, 0x1p22L, -0x1p22L, 0x1p62L, 0x1p63L, 1e30L, inf,
                        -inf}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_TRUE(SameBits(FastSin(x), X87Sin(x)));
    EXPECT_TRUE(SameBits(FastCos(x), X87Cos(x)));
  }
  for (long double x : {0.0L, -0.0L, 0x1p-31L, 0x1p-30L, 0x1p30L, -0x1p30L, 1e40L, inf, -inf}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_TRUE(SameBits(FastArcTan(x), X87ArcTan(x)));
  }
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(FastSin(nan)) && std::isnan(FastCos(nan)) && std::isnan(FastArcTan(nan)));
}

// Just inside the range's ends and where the arctangent changes method.
TEST(FastTrig, WithinALastBitOfTheInstructionsAtTheRangesEnds) {
  for (long double x : {0x1.0000000000000002p-40L, 0x1.fffffffffffffffep21L, -0x1.fffffffffffffffep21L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_LE(Ulps(FastSin(x), X87Sin(x)), 1);
    EXPECT_LE(Ulps(FastCos(x), X87Cos(x)), 1);
  }
  for (long double x : {0x1.0000000000000002p-30L, 0x1.fffffffffffffffep29L, 1.0L, -1.0L, 0x1.0000000000000002p0L,
                        0x1.fffffffffffffffep-1L}) {
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_LE(Ulps(FastArcTan(x), X87ArcTan(x)), 1);
  }
}

// Beside a multiple of the unit's pi/2 the instructions count the quarter of
// the nearer multiple: just below and just above one, sines and cosines
// change sign or size there.
TEST(FastTrig, CountsQuartersAsTheUnitDoes) {
  for (int k = -40; k <= 40; ++k) {
    for (long double offset : {-1e-9L, -1e-15L, 1e-15L, 1e-9L, 0.5L * kUnitHalfPi - 1e-12L,
                               0.5L * kUnitHalfPi + 1e-12L}) {
      const long double x = k * kUnitHalfPi + offset;
      SCOPED_TRACE(static_cast<double>(x));
      EXPECT_LE(Ulps(FastSin(x), X87Sin(x)), 1);
      EXPECT_LE(Ulps(FastCos(x), X87Cos(x)), 1);
    }
  }
}

// Over the arguments the formulas produce the values are the instructions'
// own but for a last-bit rounding near a midpoint, where the instruction
// itself rounds the wrong way (about one value in a hundred).
TEST(FastTrig, AgreeWithTheInstructionsToTheLastBitAlmostEverywhere) {
  std::mt19937_64 random(19);
  struct Range {
    long double lo, hi;
  } ranges[] = {{-0.8L, 0.8L}, {-10, 10}, {1e3L, 1e4L}, {1e5L, 2e6L}, {-4e6L, 4e6L}};
  for (const Range &range : ranges) {
    int same = 0, count = 20000;
    for (int i = 0; i < count; ++i) {
      const long double u = static_cast<long double>(random() >> 11) * 0x1p-53L;
      const long double x = range.lo + (range.hi - range.lo) * u * (1 + 0x1p-40L * static_cast<long double>(i % 7));
      const long double s = FastSin(x), c = FastCos(x), a = FastArcTan(x / 1000);
      ASSERT_LE(Ulps(s, X87Sin(x)), 1) << static_cast<double>(x);
      ASSERT_LE(Ulps(c, X87Cos(x)), 1) << static_cast<double>(x);
      ASSERT_LE(Ulps(a, X87ArcTan(x / 1000)), 1) << static_cast<double>(x);
      same += SameBits(s, X87Sin(x)) && SameBits(c, X87Cos(x)) && SameBits(a, X87ArcTan(x / 1000));
    }
    EXPECT_GE(same, count * 95 / 100) << static_cast<double>(range.lo) << ".." << static_cast<double>(range.hi);
  }
}

}  // namespace

#endif
