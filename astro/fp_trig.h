// The hardware build's sine, cosine and arctangent, giving the values of the
// floating-point unit's fsin, fcos and fpatan in a fraction of their time.
//
// What the instructions compute (measured on the unit): fsin and fcos
// reduce their argument by pi/2 taken from the unit's pi, pi truncated after
// 66 bits (P below), and round the sine or cosine of the exactly reduced
// argument; fpatan of x and 1 rounds atan x for |x| <= 1 and P/2 - atan(1/x)
// beyond.  They round those values correctly except where the exact value
// lies within about 0.04 of an ulp of a rounding midpoint.
//
// FastSin, FastCos and FastArcTan compute the same functions to about a
// thousandth of an ulp before one final rounding, so they round the same
// way wherever the instructions round correctly.  Most of the work is done
// in double-double arithmetic in the SSE registers, whose operations take a
// third of the time of the unit's (exact products by Dekker's splitting);
// the few terms that want more than a double's width but not an exact
// product, and the final sum, are extended operations.  Everything is
// inline: a call would make the compiler empty the unit's register stack.
// Outside the routines' ranges (zero, tiny and huge values, infinities,
// NaNs) the instructions themselves are taken.
//
// FastSin, FastCos (Reduce, SineOfReduced)
//   1. x = xh + xl (a double and the exact rest); x = j s + r with s = P/256
//      and j the nearest integer to xh / s (one step more or less near a
//      half step changes nothing below).  s is held in three parts of 24,
//      24 and 18 bits: j (below 2^29) times each is exact, xh - j s1 and
//      then - j s2 are exact, so is xl - j s3, and the two-sum of the two
//      gives r = rh + rl exactly.
//   2. sin x = a cos r + b sin r, a and b being the sine and cosine of the
//      row angle of j (a multiple of s plus the quarter turns the unit
//      counts, as double-double values):
//        sin x = [a1 + b1 rh] + [-a1 z/2 + S3 b1 rh z] + m,   z = rh^2,
//      the first bracket summed exactly, the second in extended precision
//      (below 2^-14 of the result), m the small rest (below 2^-30 of it:
//      a2, the errors of the first bracket, the parts of rl, the higher
//      Taylor terms) in doubles.
//   3. The unit counts the quarter of the nearest multiple of P/2: where r
//      sits on the boundary between two quarters (j an odd multiple of 64),
//      a negative r belongs to the lower one (rows 512..515).
//
// FastArcTan (ArcTanOfPair)
//   1. |x| <= 1: atan x = atan(i/64) + atan u, i the nearest integer to
//      64 |x|, u = (|x| - i/64) / (1 + |x| i/64), |u| <= 1/128.  The
//      numerator is exact, the denominator a double-double, and u = q + ql
//      with q near the quotient and ql from q's exact remainder.
//      atan u = q + ql (1 - q^2) - q^3/3 + q^5 (A5 + ...), the cube in
//      extended precision.
//   2. |x| > 1: P/2 - atan v with v = 1/|x| formed as vh + vl from the exact
//      remainder of 1 / xh, and v taken through step 1.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "fp_trig_tables.h"

namespace orbit {

inline long double X87Sin(long double x) {
  long double r;
  __asm__("fsin" : "=t"(r) : "0"(x));
  return r;
}
inline long double X87Cos(long double x) {
  long double r;
  __asm__("fcos" : "=t"(r) : "0"(x));
  return r;
}
inline long double X87ArcTan(long double x) {
  long double r;
  __asm__("fpatan" : "=t"(r) : "0"(1.0L), "u"(x) : "st(1)");
  return r;
}

namespace fp_trig {

// A value as an unevaluated sum of two doubles.
struct Pair {
  double hi, lo;
};

// a + b exactly (Knuth).
inline Pair TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b| or a is 0 (Dekker).
inline Pair FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, (a - s) + b};
}

// x as a head of 26 significant bits and an exact rest (Veltkamp).
inline Pair Split(double x) {
  const double c = x * 134217729.0;  // 2^27 + 1
  const double h = c - (c - x);
  return {h, x - h};
}

// a b exactly, both given split (Dekker).
inline Pair TwoProduct(double a, Pair as, Pair bs) {
  const double p = a * (bs.hi + bs.lo);
  return {p, (((as.hi * bs.hi - p) + as.hi * bs.lo) + as.lo * bs.hi) + as.lo * bs.lo};
}

// a b exactly, b given split.
inline Pair TwoProduct(double a, Pair bs) { return TwoProduct(a, Split(a), bs); }

// The nearest integer to y (|y| < 2^31) as a double and as an integer.
inline double NearestWhole(double y, std::int32_t &n) {
  constexpr double kShift = 0x1.8p52;
  const double shifted = y + kShift;
  std::uint64_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  n = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));  // the low word: y's two's complement
  return shifted - kShift;
}

// x = j s + rh + rl and what the sine and the cosine of x share.
struct Reduced {
  std::int32_t j;
  double rh, rl;
  Pair rhParts;    // rh split
  double z;        // rh^2
  long double zx;  // rh^2 at the extended width
};

// x = xh + xl reduced, for 2^-40 < |x| < 2^22 (any other x gives a harmless
// value that the caller drops).
inline Reduced Reduce(double xh, double xl) {
  std::int32_t j;
  const double steps = NearestWhole(xh * kStepsPerRadian, j);
  // The sum of the two is exact when |first| < |second|: a fast two-sum serves.
  const Pair r = FastTwoSum((xh - steps * kStep1) - steps * kStep2, xl - steps * kStep3);
  return {j, r.hi, r.lo, Split(r.hi), r.hi * r.hi, static_cast<long double>(r.hi) * r.hi};
}

// sin(x + quarters pi/2) of a reduced x, quarters 0 (the sine) or 1 (the
// cosine).
inline long double SineOfReduced(const Reduced &x, int quarters) {
  const double rh = x.rh, rl = x.rl, z = x.z;
  constexpr unsigned kQuarter = kStepsPerTurn / 4;
  unsigned index = (static_cast<unsigned>(x.j) + kQuarter * static_cast<unsigned>(quarters)) & (kStepsPerTurn - 1);
  if ((index & (kQuarter - 1)) == kQuarter / 2 && rh < 0) index = kStepsPerTurn + index / kQuarter;
  const SineRow &e = kSineRows[index];
  const double b1 = e.b1h + e.b1l;

  // a1 + b1 rh exactly: |a1| >= |b1 rh| unless a1 is 0.
  const Pair p = TwoProduct(rh, x.rhParts, {e.b1h, e.b1l});
  const Pair head = FastTwoSum(e.a1, p.hi);

  // The small rest as a tree of sums, the errors of the head (ready last)
  // added last.
  const double parts = ((e.a2 + b1 * rl) + (e.b2 - e.a1 * rl) * rh) - 0.5 * z * (b1 * rl + e.a2);
  const double higher = z * z * (e.a1 * (kCos4 + z * kCos6) + b1 * rh * (kSin5 + z * kSin7));
  const double m = ((parts + higher) + p.lo) + head.lo;

  const long double middle = x.zx * (-0.5 * e.a1) + (static_cast<long double>(b1) * rh) * kSin3 * x.zx;
  return static_cast<long double>(head.hi) + (middle + m);
}

// atan(xh + xl) for 2^-30 < |x| < 2^30.
inline long double ArcTanOfPair(double xh, double xl) {
  const bool negative = xh < 0;
  double vh = negative ? -xh : xh, vl = negative ? -xl : xl;
  const bool inverted = vh > 1 || (vh == 1 && vl > 0);
  if (inverted) {
    // 1 / (vh + vl) = q / (1 - e), e = 1 - q (vh + vl) of the order of 2^-53.
    const double q = 1 / vh;
    const Pair qv = TwoProduct(q, Split(vh));
    const double e = ((1 - qv.hi) - qv.lo) - q * vl;
    const Pair v = FastTwoSum(q, q * e);
    vh = v.hi;
    vl = v.lo;
  }

  std::int32_t i;
  const double b = NearestWhole(vh * 64, i) * 0x1p-6;
  const double numerator = vh - b;  // exact: within a factor 2 of each other, or b is 0
  // 1 + v b: vh split so that each part times b (7 bits) is exact.
  const double c = vh * 129.0;  // 2^7 + 1
  const double vhHead = c - (c - vh);
  const Pair denominator = FastTwoSum(1.0, vhHead * b);
  const double denominatorLo = (denominator.lo + (vh - vhHead) * b) + vl * b;
  // One division: q need not be the rounded quotient, only near it, for the
  // remainder below is exact all the same.
  const double inverse = 1 / denominator.hi;
  const double q = numerator * inverse;
  const Pair qd = TwoProduct(q, Split(denominator.hi));
  const double ql = ((((numerator - qd.hi) - qd.lo) + vl) - q * denominatorLo) * inverse;

  const double w = q * q;
  const double higher = q * w * w * (kArcTan5 + w * (kArcTan7 + w * (kArcTan9 + w * kArcTan11)));
  const ArcTanRow &row = kArcTanRows[i];
  const Pair s = FastTwoSum(row.head, q);  // |head| >= |q| unless head is 0
  const double m = ((row.tail + higher) + (ql - ql * w)) + s.lo;
  const long double qx = q;
  const long double cube = qx * qx * qx * kArcTan3;

  long double result;
  if (inverted) {
    const Pair t = FastTwoSum(kHalfPiHead, -s.hi);
    result = static_cast<long double>(t.hi) + ((static_cast<long double>(t.lo) - cube) + (kHalfPiTail - m));
  } else {
    result = static_cast<long double>(s.hi) + (cube + m);
  }
  return negative ? -result : result;
}

// Whether a double lies strictly between lo and hi in magnitude (false for
// NaN): the range tests are made on the double nearest x, which stays out
// of range wherever x is.
inline bool WithinMagnitudes(double x, double lo, double hi) {
  const double a = std::fabs(x);
  return a > lo && a < hi;
}

}  // namespace fp_trig

// x as a double and the exact rest, then the routine.  The reduction comes
// before the range test, so that a sine and a cosine of the same argument
// share it.
inline long double FastSin(long double x) {
  const double xh = static_cast<double>(x);
  const fp_trig::Reduced reduced = fp_trig::Reduce(xh, static_cast<double>(x - xh));
  if (!fp_trig::WithinMagnitudes(xh, 0x1p-40, 0x1p22)) [[unlikely]] return X87Sin(x);
  return fp_trig::SineOfReduced(reduced, 0);
}

inline long double FastCos(long double x) {
  const double xh = static_cast<double>(x);
  const fp_trig::Reduced reduced = fp_trig::Reduce(xh, static_cast<double>(x - xh));
  if (!fp_trig::WithinMagnitudes(xh, 0x1p-40, 0x1p22)) [[unlikely]] return X87Cos(x);
  return fp_trig::SineOfReduced(reduced, 1);
}

inline long double FastArcTan(long double x) {
  const double xh = static_cast<double>(x);
  if (!fp_trig::WithinMagnitudes(xh, 0x1p-30, 0x1p30)) [[unlikely]] return X87ArcTan(x);
  return fp_trig::ArcTanOfPair(xh, static_cast<double>(x - xh));
}

}  // namespace orbit
