#include "sse_real.h"

namespace orbit::sse_arith {

namespace {

// x to 40 bits, the nearest (either one at a tie).
double Head40(double x) {
  const double c = x * 8193.0;  // 2^13 + 1
  return c - (c - x);
}

}  // namespace

// The cases the inline test leaves: an exact zero; the edges of the range
// (never decided); a pair whose low part is not below the last bit of its
// head (taken again from the normalized pair); a head on a half-way point
// with the rest of the value beyond it (the head rounded toward the rest);
// and an exact value on a half-way point, which rounds away from zero as
// every Real6 store does.
double StoredSlowly(double hi, double lo, double err) {
  if (hi == 0 && lo == 0 && err == 0) return 0;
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
  if (err == 0 && v.lo == 0) return DoubleFromReal6(Real6FromDouble(v.hi));
  Undecided();
}

}  // namespace orbit::sse_arith
