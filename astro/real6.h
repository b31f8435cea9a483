// Conversion between the 6-byte real of the interface and long double.
//
// Real6: byte 0 the exponent biased by 129 (0 means zero), bytes 1..5 a
// 39-bit fraction (least significant byte first) with the sign in bit 7 of
// byte 5, value (-1)^s (1 + f/2^39) 2^(e-129).
//
// Notes:
//  1. Encoding rounds to the nearest 40-bit mantissa, a half away from zero.
//  2. Magnitudes below 2^-128 (the smallest exponent) become 0.
//  3. Magnitudes of 2^127 (1 + (2^39-1)/2^39) or more after rounding, and
//     infinities and NaNs, are run-time error 205.
//  4. Both directions work on the bits alone: no floating-point instruction
//     computes the result, so the software build may use them freely (a
//     long double result is a double built from the bits, widened by the
//     load).
#pragma once

#include <cstdint>

#include <cstring>

#include "orbit_abi.h"
#include "runtime_error.h"

namespace orbit {

// A Real6 taken apart: value = (-1)^negative * mantissa * 2^(exponent - 129 - 39)
// with mantissa in [2^39, 2^40), or mantissa 0 for zero.
struct Real6Parts {
  bool negative = false;
  int exponent = 0;            // biased as in byte 0, 1..255 when mantissa != 0
  std::uint64_t mantissa = 0;  // 40 bits including the leading 1
};

Real6Parts Unpack(Real6 r);
Real6 Pack(const Real6Parts &p);

// Rounds a mantissa of any width to 40 bits (half away from zero) and packs
// it; |value| = mantissa * 2^(exponent2), exponent2 unbiased.  Underflow gives
// 0, overflow raises error 205.
Real6 PackRounded(bool negative, unsigned __int128 mantissa, int exponent2);

Real6 Real6FromLongDouble(long double x);
long double LongDoubleFromReal6(Real6 r);

// The same conversions for double, which holds every Real6 exactly.  They
// are inline: the checked evaluation (sse_real.h) converts every input and
// output of an export, and a double that already is a Real6 value (every
// value it stores) packs from its bits without rounding.
Real6 Real6FromDoubleRounded(double x);

// The six bytes of a Real6 as the low 48 bits of an integer, and back.  A
// Real6 passed by value arrives in a register and is stored by the caller
// as a 4-byte and a 2-byte piece: taken as those same two pieces, each load
// is served from its own store, where one 8-byte load over both would wait
// for them to reach the cache.
inline std::uint64_t BitsOfReal6(const Real6 &r) {
  std::uint32_t low;
  std::uint16_t high;
  std::memcpy(&low, r.b, sizeof low);
  std::memcpy(&high, r.b + sizeof low, sizeof high);
  return low | (std::uint64_t{high} << 32);
}

inline Real6 Real6FromBits(std::uint64_t bits) {
  const auto low = static_cast<std::uint32_t>(bits);
  const auto high = static_cast<std::uint16_t>(bits >> 32);
  Real6 r;
  std::memcpy(r.b, &low, sizeof low);
  std::memcpy(r.b + sizeof low, &high, sizeof high);
  return r;
}

inline Real6 Real6FromDouble(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  // Double exponents 895..1149 are the Real6 exponents 1..255 (bias 129).
  const std::uint64_t biased = ((bits >> 52) & 0x7FF) - (1023 - 129);
  constexpr std::uint64_t kBelowReal6Fraction = (std::uint64_t{1} << (52 - 39)) - 1;
  // Zero (of either sign) is the all-zero Real6, as the rounding path gives it.
  if ((bits << 1) == 0) return Real6{};
  if ((bits & kBelowReal6Fraction) != 0 || biased - 1 >= 255) return Real6FromDoubleRounded(x);
  const std::uint64_t fraction = (bits & ((std::uint64_t{1} << 52) - 1)) >> (52 - 39);
  const std::uint64_t packed = biased | (fraction << 8) | ((bits >> 63) << 47);
  return Real6FromBits(packed);
}

inline double DoubleFromReal6(Real6 r) {
  const std::uint64_t bits = BitsOfReal6(r);
  if ((bits & 0xFF) == 0) return 0.0;
  // The 39-bit fraction fills the top of the double's 52; the exponent
  // moves from bias 129 to bias 1023.
  const std::uint64_t fraction = (bits >> 8) & ((std::uint64_t{1} << 39) - 1);
  const std::uint64_t exponent = (bits & 0xFF) - 129 + 1023;
  const std::uint64_t sign = (bits >> 47) & 1;
  const std::uint64_t d = (sign << 63) | (exponent << 52) | (fraction << (52 - 39));
  double x;
  std::memcpy(&x, &d, sizeof x);
  return x;
}

// The Real6 value nearest to x, as a long double (what storing x does),
// found from the bits; the same faults as Real6FromLongDouble.  The hardware
// build rounds its stores in registers (StoreRounded, fp_real.h) and comes
// here only for zero, the edges of the range, possible halves and the
// faults.
long double RoundToReal6(long double x);

}  // namespace orbit
