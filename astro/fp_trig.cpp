// The double-double routines behind FastSin, FastCos and FastArcTan
// (fp_trig.h), compiled for processors with fused multiply-add and called
// only where the processor has it.  This file is compiled without
// contraction of a * b + c: every fused operation here is written out.
//
// SineOfQuarterShift
//   1. x = j s + r with s = P/256 and j the nearest integer to x / s (from
//      the double xh: one step more or less near a half step changes
//      nothing below).  s is split into a 53-bit head and an exact 13-bit
//      tail; xh - j head is exact (one fused operation), so is xl - j tail,
//      and their two-sum gives r = rh + rl exactly.
//   2. sin x = a cos r + b sin r, a and b being the sine and cosine of the
//      row angle of j (a multiple of s plus the quarter turns the unit
//      counts, as double-double pairs).  With z = rh^2, cos r - 1 =
//      -z/2 + z^2 (C4 + z C6) and sin r - r = rh z (S3 + z (S5 + z S7)):
//        sin x = [a1 + b1 rh] - a1 z / 2 + m,
//      the bracket summed exactly, a1 z exactly as a product and its error,
//      m the small rest (below 2^-24 of the result), in plain doubles.
//   3. The unit counts the quarter of the nearest multiple of P/2: where r
//      sits on the boundary between two quarters (j an odd multiple of 64),
//      a negative r belongs to the lower one (rows 512..515).
//   4. The final sum rounds once, in the unit's extended format.
//
// ArcTan
//   1. |x| <= 1: atan x = atan(i/64) + atan u, i the nearest integer to
//      64 |x|, u = (|x| - i/64) / (1 + |x| i/64), |u| <= 1/128.  The
//      numerator is exact, the denominator a double-double, and u = q + ql
//      with ql from the exact remainder of q.  atan u - u is a Taylor series
//      in u^2.
//   2. |x| > 1: P/2 - atan v with v = 1/|x| formed as vh + vl from the exact
//      remainder of 1 / xh, and v taken through step 1.
#include "fp_trig.h"

#include <cstdint>
#include <cstring>

#include "fp_trig_tables.h"

namespace orbit::fp_trig {

bool HasFusedMultiplyAdd() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") != 0;
  }();
  return has;
}

namespace {

#define FMA_TARGET __attribute__((target("fma")))

// a + b exactly as a sum and its error (Knuth).
struct Pair {
  double hi, lo;
};

FMA_TARGET inline Pair TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly when |a| >= |b| or a is 0 (Dekker).
FMA_TARGET inline Pair FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, (a - s) + b};
}

// a b exactly as a product and its error.
FMA_TARGET inline Pair TwoProduct(double a, double b) {
  const double p = a * b;
  return {p, __builtin_fma(a, b, -p)};
}

// hi + ((mid1 + mid2) + lo) rounded once to the extended format: the inner
// sums are formed in extended precision, far below the result's last bit.
inline long double Extended(double hi, double mid1, double mid2, double lo) {
  return static_cast<long double>(hi) + ((static_cast<long double>(mid1) + mid2) + lo);
}

// The nearest integer to y (|y| < 2^51) as a double and as an integer.
FMA_TARGET inline double NearestWhole(double y, std::int64_t &n) {
  constexpr double kShift = 0x1.8p52;
  const double shifted = y + kShift;
  std::int64_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  n = static_cast<std::int64_t>(static_cast<std::int32_t>(bits));  // the low word: y's two's complement
  return shifted - kShift;
}

}  // namespace

FMA_TARGET long double SineOfQuarterShift(double xh, double xl, int quarters) {
  std::int64_t j;
  const double steps = NearestWhole(xh * kStepsPerRadian, j);
  const Pair r = TwoSum(__builtin_fma(-steps, kStepHead, xh), __builtin_fma(-steps, kStepTail, xl));
  const double rh = r.hi, rl = r.lo;

  constexpr unsigned kQuarter = kStepsPerTurn / 4;
  unsigned index = static_cast<unsigned>(j + kQuarter * quarters) & (kStepsPerTurn - 1);
  if ((index & (kQuarter - 1)) == kQuarter / 2 && rh < 0) index = kStepsPerTurn + index / kQuarter;
  const SineRow &e = kSineRows[index];

  // a cos r + b sin r with r = rh + rl, z = rh^2 = zh + zl, b rh = p + pl:
  //   a1 + p                                     exactly (head)
  //   - a1 zh / 2 + S3 p zh                      each as a product and its error
  //   the rest, below 2^-30 of the result        in doubles (m)
  const Pair z = TwoProduct(rh, rh);
  const Pair p = TwoProduct(e.b1, rh);
  const Pair head = FastTwoSum(e.a1, p.hi);  // |a1| >= |b1 rh| unless a1 is 0
  const Pair az = TwoProduct(e.a1, z.hi);
  const Pair pz = TwoProduct(p.hi, z.hi);
  const Pair s3 = TwoProduct(pz.hi, kSin3);
  double m = head.lo + p.lo + e.a2 + e.b1 * rl + e.b2 * rh;
  m += -0.5 * (az.lo + e.a1 * z.lo + e.a2 * z.hi) - e.a1 * rh * rl - 0.5 * e.b1 * rl * z.hi;
  m += s3.lo + pz.hi * kSin3Tail + kSin3 * (pz.lo + (p.lo + e.b2 * rh) * z.hi + p.hi * z.lo);
  m += e.a1 * (z.hi * z.hi * (kCos4 + z.hi * kCos6)) + e.b1 * (rh * z.hi * z.hi * (kSin5 + z.hi * kSin7));
  return Extended(head.hi, -0.5 * az.hi, s3.hi, m);
}

FMA_TARGET long double ArcTan(double xh, double xl) {
  const bool negative = xh < 0;
  double vh = negative ? -xh : xh, vl = negative ? -xl : xl;
  const bool inverted = vh > 1 || (vh == 1 && vl > 0);
  if (inverted) {
    // 1 / (vh + vl) = q / (1 - e), e = 1 - q (vh + vl) of the order of 2^-53.
    const double q = 1 / vh;
    const double e = __builtin_fma(-q, vh, 1.0) - q * vl;
    const Pair v = FastTwoSum(q, q * e);
    vh = v.hi;
    vl = v.lo;
  }

  std::int64_t i;
  const double b = NearestWhole(vh * 64, i) * 0x1p-6;
  const double numerator = vh - b;  // exact: within a factor 2 of each other, or b is 0
  const Pair vb = TwoProduct(vh, b);
  const Pair denominator = FastTwoSum(1.0, vb.hi);
  const double denominatorLo = denominator.lo + vb.lo + vl * b;
  const double q = numerator / denominator.hi;
  const double remainder = __builtin_fma(-q, denominator.hi, numerator);
  const double ql = (remainder + vl - q * denominatorLo) / denominator.hi;

  // atan(q + ql) = q + ql (1 - q^2) - q^3 / 3 + q^5 (A5 + ...), the cube as
  // a product and its error.
  const Pair w = TwoProduct(q, q);
  const Pair cube = TwoProduct(q, w.hi);
  const Pair a3 = TwoProduct(cube.hi, kArcTan3);
  const double higher = cube.hi * w.hi * (kArcTan5 + w.hi * (kArcTan7 + w.hi * (kArcTan9 + w.hi * kArcTan11)));
  const ArcTanRow &row = kArcTanRows[i];
  const Pair s = FastTwoSum(row.head, q);  // |head| >= |q| unless head is 0
  const double m = s.lo + row.tail + (ql - ql * w.hi) + a3.lo + cube.hi * kArcTan3Tail +
                   kArcTan3 * (cube.lo + q * w.lo) + higher;

  long double result;
  if (inverted) {
    const Pair t = FastTwoSum(kHalfPiHead, -s.hi);
    result = Extended(t.hi, t.lo, -a3.hi, kHalfPiTail - m);
  } else {
    result = Extended(s.hi, a3.hi, 0.0, m);
  }
  return negative ? -result : result;
}

}  // namespace orbit::fp_trig
