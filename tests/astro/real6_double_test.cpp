// The double conversions of Real6 (the program side's and the loaded
// value's path) against the extended ones: the same bytes, the same values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "real6.h"

namespace {

std::string Hex(Real6 r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02X %02X %02X %02X %02X %02X", r.b[0], r.b[1], r.b[2], r.b[3], r.b[4], r.b[5]);
  return buf;
}

double FromBits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

TEST(Real6Double, EncodingADoubleMatchesEncodingItsExtendedValue) {
  const double edges[] = {0.0, -0.0, 1.0, -1.0, 0.1, 1.0 + std::ldexp(1.0, -40), -(1.0 + std::ldexp(1.0, -40)),
                          2.0 - std::ldexp(1.0, -41), std::ldexp(1.0, -128), std::ldexp(1.0, -128) * (1 - std::ldexp(1.0, -42)),
                          std::ldexp(1.0, -129), -std::ldexp(1.0, -140), 1e-310 /* subnormal */,
                          std::ldexp(2.0 - std::ldexp(1.0, -39), 126), -std::ldexp(1.0, -128),
                          -std::ldexp(2.0 - std::ldexp(1.0, -39), 126), std::ldexp(1.0, 126) * (1 + std::ldexp(1.0, -52))};
  for (double x : edges) {
    EXPECT_EQ(Hex(orbit::Real6FromDouble(x)), Hex(orbit::Real6FromLongDouble(x))) << x;
  }
  std::uint64_t seed = 7;
  for (int i = 0; i < 200000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint64_t fraction = (seed >> 12);
    if (i % 3 == 0) fraction = (fraction & ~0x1FFFull) | 0x1000ull;  // exactly a half of the last Real6 place
    if (i % 3 == 1) fraction |= 0x1FFFull << 39;                   // carries into the next binade
    std::uint64_t exponent = 1023 - 131 + (seed % 257);            // 2^-131 .. 2^125
    double x = FromBits(((seed & 1) << 63) | (exponent << 52) | (fraction & ((std::uint64_t{1} << 52) - 1)));
    ASSERT_EQ(Hex(orbit::Real6FromDouble(x)), Hex(orbit::Real6FromLongDouble(x))) << x;
    // ... and the general rounding of a mantissa of any width.
    std::uint64_t mantissa = (fraction & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    ASSERT_EQ(Hex(orbit::Real6FromDouble(x)),
              Hex(orbit::PackRounded(seed & 1, mantissa, static_cast<int>(exponent) - 1023 - 52)))
        << x;
  }
}

TEST(Real6Double, DecodingGivesTheExactValueInBothWidths) {
  std::uint64_t seed = 11;
  for (int i = 0; i < 200000; ++i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    Real6 r{};
    for (int k = 0; k < 6; ++k) r.b[k] = static_cast<std::uint8_t>(seed >> (8 * k + 8));
    double d = orbit::DoubleFromReal6(r);
    long double x = orbit::LongDoubleFromReal6(r);
    ASSERT_EQ(static_cast<long double>(d), x) << Hex(r);
    if (r.b[0] == 0) {
      ASSERT_EQ(d, 0.0);
      ASSERT_FALSE(std::signbit(d)) << Hex(r);
      continue;
    }
    // value = (-1)^s (1 + f / 2^39) 2^(e - 129)
    std::uint64_t f = 0;
    for (int k = 5; k >= 1; --k) f = (f << 8) | r.b[k];
    bool negative = (f >> 39) & 1;
    f &= (std::uint64_t{1} << 39) - 1;
    long double want = std::ldexp(1.0L + std::ldexp(static_cast<long double>(f), -39), r.b[0] - 129);
    ASSERT_EQ(x, negative ? -want : want) << Hex(r);
    ASSERT_EQ(Hex(orbit::Real6FromDouble(d)), Hex(r));
  }
}

TEST(Real6DoubleDeathTest, TooLargeAndInfiniteAreRuntimeError205) {
  EXPECT_EXIT(orbit::Real6FromDouble(std::ldexp(1.0, 127)), testing::ExitedWithCode(205), "Runtime error 205");
  EXPECT_EXIT(orbit::Real6FromDouble(-INFINITY), testing::ExitedWithCode(205), "Runtime error 205");
  EXPECT_EXIT(orbit::Real6FromDouble(NAN), testing::ExitedWithCode(205), "Runtime error 205");
}

}  // namespace
