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
// way wherever the instructions round correctly.  The work is done in
// double-double arithmetic with fused multiply-adds (fp_trig.cpp); on a
// processor without them, and for arguments outside the routines' ranges
// (zero, tiny and huge values, infinities, NaNs), the instructions
// themselves are taken.
#pragma once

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

// Whether the processor has fused multiply-add (decided once).
bool HasFusedMultiplyAdd();

// sin(x + quarters pi/2) for x = xh + xl, 2^-40 < |x| < 2^22, quarters 0 or
// 1 (the cosine); only where HasFusedMultiplyAdd().
long double SineOfQuarterShift(double xh, double xl, int quarters);

// atan x for x = xh + xl, 2^-30 < |x| < 2^30; only where
// HasFusedMultiplyAdd().
long double ArcTan(double xh, double xl);

}  // namespace fp_trig

// x as a double and the exact rest, then the routine.
inline long double FastSin(long double x) {
  const long double a = x < 0 ? -x : x;
  if (!(a > 0x1p-40L && a < 0x1p22L) || !fp_trig::HasFusedMultiplyAdd()) [[unlikely]] return X87Sin(x);
  const double xh = static_cast<double>(x);
  return fp_trig::SineOfQuarterShift(xh, static_cast<double>(x - xh), 0);
}

inline long double FastCos(long double x) {
  const long double a = x < 0 ? -x : x;
  if (!(a > 0x1p-40L && a < 0x1p22L) || !fp_trig::HasFusedMultiplyAdd()) [[unlikely]] return X87Cos(x);
  const double xh = static_cast<double>(x);
  return fp_trig::SineOfQuarterShift(xh, static_cast<double>(x - xh), 1);
}

inline long double FastArcTan(long double x) {
  const long double a = x < 0 ? -x : x;
  if (!(a > 0x1p-30L && a < 0x1p30L) || !fp_trig::HasFusedMultiplyAdd()) [[unlikely]] return X87ArcTan(x);
  const double xh = static_cast<double>(x);
  return fp_trig::ArcTan(xh, static_cast<double>(x - xh));
}

}  // namespace orbit
