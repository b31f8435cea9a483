// FpReal: the hardware build's number.  An expression is evaluated in the
// x87 extended format (FpExpr); the value is rounded to Real6 precision when
// it is stored in a variable (FpReal) or an output.  Storing an infinite or
// undefined value is run-time error 205, as is a value too large for Real6.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "fp_trig.h"
#include "real6.h"
#include "runtime_error.h"

namespace orbit {

// StoreRounded
//   Given an extended value, returns the nearest Real6 value (40-bit
//   mantissa, a half away from zero) as an extended value: the same result
//   as RoundToReal6, computed in the floating-point registers.
//   1. The rounding is Veltkamp's split: with c = (2^24 + 1) x, the value
//      c - (c - x) is x rounded to 64 - 24 = 40 bits, to nearest.  Three
//      operations, no extended value through memory: this runs at every
//      store of the hardware build.
//   2. The split may take either neighbour of a value exactly halfway
//      between two Real6 values, and the Real6 rule wants the one away from
//      zero.  Such a half has the 24 low mantissa bits 1000...0, so its
//      double (53 bits) is exact and ends in the 13 bits 1 0000 0000 0000;
//      a value whose double ends so, about one in 8000 of the others, takes
//      the bit path.
//   3. The same double tells the range: zero, magnitudes below 2^-128 or
//      from 2^126 on (in double), infinities and NaNs take the bit path of
//      RoundToReal6, which also raises its faults.  A value just below
//      2^-128 whose double is 2^-128 rounds up to 2^-128 either way.
//   4. The floating-point unit works in its default state: 64-bit precision,
//      rounding to nearest.
inline long double StoreRounded(long double x) {
  const double nearest = static_cast<double>(x);
  std::uint64_t bits;
  std::memcpy(&bits, &nearest, sizeof bits);
  const unsigned exponent = static_cast<unsigned>(bits >> 52) & 0x7FFu;  // biased by 1023
  const bool outsideRange = exponent - (1023u - 128u) > 253u;             // 2^-128 <= |x| < 2^126
  const bool maybeHalf = (bits & 0x1FFFu) == 0x1000u;
  if (outsideRange | maybeHalf) [[unlikely]] {
    return RoundToReal6(x);
  }
  const long double c = x * 16777217.0L;  // 2^24 + 1
  return c - (c - x);
}

// An unrounded intermediate of extended precision.
struct FpExpr {
  long double v;
  constexpr FpExpr(long double x) : v(x) {}
  constexpr FpExpr(int x) : v(x) {}
  constexpr FpExpr(long x) : v(static_cast<long double>(x)) {}
  FpExpr(double) = delete;  // write constants as long double literals
};

class FpReal {
 public:
  FpReal() = default;
  FpReal(FpExpr e) : v_(StoreRounded(e.v)) {}
  FpReal(long double c) : v_(StoreRounded(c)) {}
  FpReal(int i) : v_(i) {}  // 32 bits: exact in Real6
  FpReal(long i) : v_(StoreRounded(static_cast<long double>(i))) {}
  FpReal(double) = delete;

  static FpReal FromReal6(Real6 r) {
    FpReal x;
    x.v_ = LongDoubleFromReal6(r);
    return x;
  }
  Real6 ToReal6() const { return Real6FromLongDouble(v_); }
  operator FpExpr() const { return FpExpr(v_); }

  FpReal &operator+=(FpExpr e) { return *this = FpExpr(v_ + e.v); }
  FpReal &operator-=(FpExpr e) { return *this = FpExpr(v_ - e.v); }
  FpReal &operator*=(FpExpr e) { return *this = FpExpr(v_ * e.v); }
  FpReal &operator/=(FpExpr e) { return *this = FpExpr(v_ / e.v); }

 private:
  long double v_ = 0.0L;
};

inline FpExpr operator+(FpExpr a, FpExpr b) { return a.v + b.v; }
inline FpExpr operator-(FpExpr a, FpExpr b) { return a.v - b.v; }
inline FpExpr operator*(FpExpr a, FpExpr b) { return a.v * b.v; }
inline FpExpr operator/(FpExpr a, FpExpr b) { return a.v / b.v; }
inline FpExpr operator-(FpExpr a) { return -a.v; }
inline FpExpr operator-(FpReal a) { return -FpExpr(a).v; }

inline bool operator<(FpExpr a, FpExpr b) { return a.v < b.v; }
inline bool operator<=(FpExpr a, FpExpr b) { return a.v <= b.v; }
inline bool operator>(FpExpr a, FpExpr b) { return a.v > b.v; }
inline bool operator>=(FpExpr a, FpExpr b) { return a.v >= b.v; }
inline bool operator==(FpExpr a, FpExpr b) { return a.v == b.v; }
inline bool operator!=(FpExpr a, FpExpr b) { return a.v != b.v; }

// Sine, cosine and arctangent from the routines of fp_trig.h, which give
// the values of the floating-point unit's own instructions (and hand those
// any argument outside their ranges).  A build with ORBIT_X87_TRIG defined
// takes the instructions themselves: the reference that the identity check
// compares the hardware build with.
#if defined(ORBIT_X87_TRIG)
inline FpExpr Sin(FpExpr x) { return X87Sin(x.v); }
inline FpExpr Cos(FpExpr x) { return X87Cos(x.v); }
inline FpExpr ArcTan(FpExpr x) { return X87ArcTan(x.v); }
#else
inline FpExpr Sin(FpExpr x) { return FastSin(x.v); }
inline FpExpr Cos(FpExpr x) { return FastCos(x.v); }
inline FpExpr ArcTan(FpExpr x) { return FastArcTan(x.v); }
#endif
inline FpExpr Sqrt(FpExpr x) { return sqrtl(x.v); }
inline FpExpr Ln(FpExpr x) { return logl(x.v); }
inline FpExpr Exp(FpExpr x) { return expl(x.v); }
inline FpExpr Abs(FpExpr x) { return fabsl(x.v); }
inline FpExpr Sqr(FpExpr x) { return x.v * x.v; }

// Truncation toward zero; the value must fit a 32-bit integer.
inline std::int32_t Trunc(FpExpr x) {
  if (!(x.v > -2147483649.0L && x.v < 2147483648.0L)) RaiseRuntimeError(kInvalidFloatingPointOperation);
  long long t;
  __asm__("fisttpll %0" : "=m"(t) : "t"(x.v) : "st");  // truncating store, no control-word switch
  return static_cast<std::int32_t>(t);
}

// Rounding to the nearest integer in the unit's default mode: halves go to
// the even neighbour.
inline std::int32_t Round(FpExpr x) {
  long double t;
  __asm__("frndint" : "=t"(t) : "0"(x.v));
  if (!(t >= -2147483648.0L && t <= 2147483647.0L)) RaiseRuntimeError(kInvalidFloatingPointOperation);
  long long r;
  __asm__("fistpll %0" : "=m"(r) : "t"(t) : "st");
  return static_cast<std::int32_t>(r);
}

}  // namespace orbit
