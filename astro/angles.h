// Angle constants and the inverse functions built from the arctangent.
//
// Every sine and cosine of the library takes degrees multiplied by kRad, the
// Real6 nearest to pi/180 (bytes 7B 95 12 35 FA 0E) in both builds.  Results
// of an arctangent come back to degrees through kDegreesPerRadian, unless a
// routine names another factor.
#pragma once

#include "number.h"

namespace ORBIT_FORMULAS {

// pi/180 rounded to Real6: 0.01745329251994576.
inline const Real kRad = Real(0.017453292519943295769L);

// Degrees per radian, held at full working precision by the hardware build.
inline constexpr long double kDegreesPerRadian = 57.29577951308232L;

// AltitudeSine
//   Given the sines and cosines of latitude and declination and the hour
//   angle in degrees, returns sin(latitude) sin(decl) + cos(latitude)
//   cos(decl) cos(hour angle), unstored.
template <class R>
auto AltitudeSine(const R &sinLat, const R &sinDecl, const R &cosLat, const R &cosDecl, const R &hourAngle,
                  const R &radian) {
  return sinLat * sinDecl + cosLat * cosDecl * Cos(hourAngle * radian);
}

// ArcSinRadians
//   Given s, returns arctan(s / sqrt(1 - s^2)) unstored.  The checked
//   evaluation takes its own overload (sse_real.h), which gives the same
//   value from a series with a bound, without the root, quotient and
//   arctangent in a row.
template <class R>
inline auto ArcSinRadians(const R &s) {
  return ArcTan(s / Sqrt(Real(1) - s * s));
}

// ArcSinDegrees
//   Given s, returns arcsin s in degrees, formed as arctan(s / sqrt(1 - s^2)).
//   1. |s| = 1 divides by zero: run-time error 200 in the software build; the
//      hardware build passes the infinite quotient and returns +-90.
//   2. |s| > 1 takes the root of a negative number: run-time error 207 in the
//      software build.
inline Real ArcSinDegrees(Real s) { return ArcSinRadians(s) * kDegreesPerRadian; }

// ArcCosAsArcTan
//   Given c, returns arctan(sqrt(1 - c^2) / c) unstored: arccos c for c > 0,
//   arccos c - pi for c < 0.  The checked evaluation takes its own overload
//   (sse_real.h), as for ArcSinRadians.
template <class R>
inline auto ArcCosAsArcTan(const R &c) {
  return ArcTan(Sqrt(Real(1) - c * c) / c);
}

// ArcCosDegrees
//   Given c, returns arccos c in degrees in [0, 180], formed as
//   arctan(sqrt(1 - c^2) / c) plus 180 when that is negative.
//   1. c = 0 divides by zero, as note 1 above (the hardware build gives 90).
inline Real ArcCosDegrees(Real c) {
  Real a = ArcCosAsArcTan(c) * kDegreesPerRadian;
  if (a < 0) a = a + 180;
  return a;
}

// WithinOneTurn
//   Given an angle in degrees, returns it less its whole turns, in
//   (-360, 360) with its sign.  From the largest multiple 360 * 2^j below
//   |x| down to 360 itself, each that still fits is taken off: every
//   subtraction is exact, so the result is the exact remainder, in 119
//   steps for any Real6 (all below 2 * 360 * 2^118).
inline Real WithinOneTurn(Real x) {
  Real rest = Abs(x);
  Real turns = 360.0L * 0x1p118L;  // the largest such multiple within the Real6 range
  for (int j = 118; j >= 0; --j) {
    if (rest >= turns) rest = rest - turns;
    turns = turns / 2;
  }
  if (x < 0) rest = -rest;
  return rest;
}

}  // namespace ORBIT_FORMULAS
