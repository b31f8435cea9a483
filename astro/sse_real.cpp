#include "sse_real.h"

namespace orbit::sse_arith {

namespace {

// x to 40 bits, the nearest (either one at a tie).
double Head40(double x) {
  const double c = x * 8193.0;  // 2^13 + 1
  return c - (c - x);
}

// The Real6 value nearest to an exact double x within the range, a half
// away from zero: |x| plus half a Real6 last bit, cut to 40 bits.  The sum
// is exact unless it carries into the next binade, where it can lose its
// last bit and still cuts to that binade's power of two.
double RoundedExactly(double x) {
  const double size = Abs(x);
  if (!(size >= 0x1p-126 && size < 0x1p126)) Undecided();
  const double raised = size + Binade(size) * 0x1p-40;
  std::uint64_t bits;
  std::memcpy(&bits, &raised, sizeof bits);
  bits &= ~((std::uint64_t{1} << (52 - 39)) - 1);
  double r;
  std::memcpy(&r, &bits, sizeof r);
  return x < 0 ? -r : r;
}

}  // namespace

// The cases the inline test leaves: an exact value (zero, or a half-way
// point, which rounds away from zero as every Real6 store does); the edges
// of the range (never decided); a pair whose low part is not below the last
// bit of its head (taken again from the normalized pair); and a head on a
// half-way point with the rest of the value beyond it (the head rounded
// toward the rest).
double StoredSlowly(double hi, double lo, double err) {
  if (lo == 0 && err == 0) return hi == 0 ? 0 : RoundedExactly(hi);
  const fp_trig::Pair v = fp_trig::TwoSum(hi, lo);
  const double size = Abs(v.hi);
  if (!(size >= 0x1p-126 && size < 0x1p126)) Undecided();
  double r = Head40(v.hi);
  if (v.lo != 0 && Abs(v.hi - r) == Binade(Abs(r) * (1 - kDouble)) * 0x1p-40) {
    const double step = Binade(v.hi) * 0x1p-52;  // the head's last bit
    r = Head40(v.hi + (v.lo > 0 ? step : -step));
  }
  const double d = (v.hi - r) + v.lo;
  const double half = Binade(Abs(r) * (1 - kDouble)) * 0x1p-40;
  if (MulAdd(kMargin, err, Abs(d)) < half * (1 - 0x1p-50)) return r;
  if (err == 0 && v.lo == 0) return RoundedExactly(v.hi);
  Undecided();
}

}  // namespace orbit::sse_arith

namespace orbit {

SseExpr AltitudeSine(SseReal sinLat, SseReal sinDecl, SseReal cosLat, SseReal cosDecl, SseReal hourAngle,
                     SseReal radian) {
  using namespace sse_arith;
  // The cosine of the unit's rounding of the exact argument.
  const SseProduct argument = hourAngle * radian;
  if (!fp_trig::WithinMagnitudes(argument.p, 0x1p-40, 0x1p22)) Undecided();
  const fp_trig::Pair c = SinePairOfPair(argument.p, UnitLow(argument.p, argument.q), 1);
  const double cosineError = MulAdd(0x1p-61, Abs(c.hi), MulAdd(kDouble, Abs(c.lo), kSineLeftOut));

  // cos(latitude) cos(decl) exactly, its unit rounding within 2^-63 of it;
  // times the cosine as a pair, the product of the low parts left out.
  const SseProduct b = cosLat * cosDecl;
  const double hi = b.p * c.hi;
  const double lo = Fma(b.p, c.lo, Fma(b.q, c.hi, Fma(b.p, c.hi, -hi)));
  const double productError = MulAdd(Abs(b.p), cosineError,
                                     MulAdd(kExtended, Abs(b.p) * Abs(c.hi) + Abs(hi),
                                            MulAdd(Abs(b.q), Abs(c.lo), 2 * kDouble * Abs(lo))));

  // sin(latitude) sin(decl) exactly, its unit rounding within 2^-63 of it;
  // the sum exactly but for its low part's roundings, and the unit's.
  const SseProduct a = sinLat * sinDecl;
  const fp_trig::Pair head = fp_trig::TwoSum(a.p, hi);
  const double sumLo = head.lo + (a.q + lo);
  const double error = MulAdd(kExtended, Abs(a.p) + Abs(head.hi),
                              MulAdd(2 * kDouble, Abs(a.q) + Abs(lo) + Abs(sumLo), productError));
  return {head.hi, sumLo, error};
}

}  // namespace orbit
