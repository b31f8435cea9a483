// SseReal: the hardware build's checked double evaluation.  The formulas
// are compiled a second time over it (namespace orbit::sse, number.h): each
// export runs there first and, only where this number cannot tell what the
// extended evaluation (FpReal) stores or decides, once more on FpReal
// (exports.cpp).  Its results are therefore FpReal's, bit for bit.
//
// An expression carries a first-order bound err on its distance to the
// value E that FpReal's evaluation of the same expression holds in the
// unit's extended registers.  Every operation adds its own rounding and the
// unit's (2^-64 of its result) to the operands' bounds carried through it.
// A Real6 value has 40 significant bits, so a store is decided unless E's
// interval reaches a Real6 rounding boundary; whatever depends on E alone
// is decided from the interval:
//  - a store rounds to the Real6 nearest the value when no rounding
//    boundary (a half-way point between two Real6 values) lies within err
//    of it;
//  - a comparison, Trunc and Round give their result when it is the same
//    over the whole interval;
//  - a fault (a zero or nearly zero divisor, the root of a value that may be
//    negative, a value outside the range of Real6 or of the integer) is
//    never decided here.
// What is not decided throws SseUndecided.  Stored values (SseReal) are
// Real6 values and so exactly the values FpReal stores.
//
// Two forms, told apart by type at compile time:
//  - what may be exact (SseExpr: stored values, integers, constants and
//    what is formed from them alone, a running sum) is a pair hi + lo in
//    double-double arithmetic.  Exact results matter: sums of stored values
//    land on half-way points as often as not, where only the exact value
//    decides the store, and the unit forms those sums exactly; so does a
//    time argument of thousands of degrees, whose sine wants the unit's own
//    argument to all its digits.  An exact result of exact operands has the
//    bound 0.  A product of two stored values (SseProduct) is kept as its
//    exact pair and rounded to the unit's 64 bits where that is wanted;
//    other products of such operands (SsePendingProduct) are formed where
//    they are used, as a pair or, beside a value that cannot be exact, as a
//    double.
//  - what cannot be exact (SseInexact: results of the sine, cosine,
//    arctangent and root and all that depends on them) is a plain double,
//    its bound growing by a double rounding (2^-53) at each operation.  A
//    Real6 value has 13 bits fewer than a double, so such a store is
//    decided unless its interval comes within about 2^-53 of it to a
//    rounding boundary.  A sum with a pair stays a pair (a series' running
//    sum, a stored value plus a term), so that its roundings do not pile up
//    in the bound.
// The integer combinations of the lunar elements (SseMultiple) are formed
// exactly, as the unit forms them.
//
// The sine, cosine and arctangent reduce the argument by the unit's pi as
// fp_trig.h does, with the same tables, to about 2^-64 of their values,
// and give a double; with the extended routines' own last-bit rounding
// both lie within a double rounding and 2^-62 of each other.
//
// Bounds are rigorous to first order; the second-order parts (roundings of
// the bounds themselves, products of two bounds) are far below the margin
// of 2^-40 of the bound that every decision keeps.
//
// The products need fused multiply-adds: the exports run this path only on
// processors that have them, and its code is compiled for those alone
// (astro/CMakeLists.txt), contraction off so that each operation rounds as
// written.  Code compiled without them (a test of these operations) gets
// the library's correctly rounded fma, the same values more slowly.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "fp_trig.h"
#include "real6.h"

namespace orbit {

// A store, comparison or conversion that the checked evaluation cannot
// decide.
struct SseUndecided {};

[[noreturn, gnu::cold, gnu::noinline]] inline void Undecided() { throw SseUndecided{}; }

namespace sse_arith {

// a b + c rounded once.
[[gnu::always_inline]] inline double Fma(double a, double b, double c) { return __builtin_fma(a, b, c); }

[[gnu::always_inline]] inline double Abs(double x) { return __builtin_fabs(x); }
[[gnu::always_inline]] inline double Min(double a, double b) { return b < a ? b : a; }

// 2^e for the binade [2^e, 2^(e+1)) of a normal x.
[[gnu::always_inline]] inline double Binade(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits &= 0x7FF0000000000000ull;
  double b;
  std::memcpy(&b, &bits, sizeof b);
  return b;
}

// The unit's rounding of a result of magnitude m is at most 2^-64 m; the
// factor 2 leaves room for the first-order parts left out.
constexpr double kExtended = 0x1p-63;
// One double rounding.
constexpr double kDouble = 0x1p-53;
// Both, for a result that cannot be exact.
constexpr double kBoth = kDouble + kExtended;
// The margin of a decision: the bound grows by this part before it is used.
constexpr double kMargin = 1 + 0x1p-40;

// A bound known to be zero at compile time, so that the arithmetic of an
// exact operand (a stored value, an integer) drops the terms it does not
// have.
struct Zero {};
constexpr double Value(double x) { return x; }
constexpr double Value(Zero) { return 0; }
constexpr Zero operator+(Zero, Zero) { return {}; }
constexpr double operator+(double a, Zero) { return a; }
constexpr double operator+(Zero, double b) { return b; }
constexpr Zero operator-(Zero) { return {}; }
constexpr Zero operator-(Zero, Zero) { return {}; }
constexpr double operator-(double a, Zero) { return a; }
constexpr double operator-(Zero, double b) { return -b; }
constexpr Zero Abs(Zero) { return {}; }
// a b + c, each possibly zero.
[[gnu::always_inline]] inline double MulAdd(double a, double b, double c) { return Fma(a, b, c); }
[[gnu::always_inline]] inline double MulAdd(double a, double b, Zero) { return a * b; }
template <class C>
[[gnu::always_inline]] inline C MulAdd(Zero, double, C c) {
  return c;
}
template <class C>
[[gnu::always_inline]] inline C MulAdd(double, Zero, C c) {
  return c;
}
template <class C>
[[gnu::always_inline]] inline C MulAdd(Zero, Zero, C c) {
  return c;
}
constexpr Zero operator*(Zero, Zero) { return {}; }
constexpr Zero operator*(Zero, double) { return {}; }
constexpr Zero operator*(double, Zero) { return {}; }

// An operand taken apart: value hi + lo, bound err (Zero for exact
// operands), and whether it may be exact.
template <class Lo, class Err, bool kMaybeExact>
struct Parts {
  static constexpr bool kMayBeExact = kMaybeExact;
  double hi;
  Lo lo;
  Err err;
};
template <class Lo, class Err>
constexpr bool kExactDouble = std::same_as<Lo, Zero> && std::same_as<Err, Zero>;

// The Real6 value that every value within err of hi + lo stores as (below).
[[gnu::always_inline]] inline double Stored(double hi, double lo, double err);

// The nearest Real6 value to a constant, half away from zero, as FpReal
// rounds its constants; at compile time for the literals of the formulas.
// Formed at run time (a literal stored in a formula), it is the exact pair
// of the constant stored, which the compiler folds for a literal.
constexpr double NearestReal6(long double c) {
  if (!std::is_constant_evaluated()) {
    const double hi = static_cast<double>(c);
    return Stored(hi, static_cast<double>(c - hi), 0);
  }
  if (c == 0) return 0;
  long double a = c < 0 ? -c : c;
  int e = 0;
  while (a >= 2) {
    a /= 2;
    ++e;
  }
  while (a < 1) {
    a *= 2;
    --e;
  }
  const long double scaled = a * 0x1p39L;  // [2^39, 2^40), exact
  auto whole = static_cast<std::uint64_t>(scaled);
  if (scaled - static_cast<long double>(whole) >= 0.5L) ++whole;
  double r = static_cast<double>(whole);
  for (; e > 39; --e) r *= 2;
  for (; e < 39; ++e) r /= 2;
  return c < 0 ? -r : r;
}

// The unit's 64-bit rounding of the exact product p + q of two doubles (p
// their double product), as the low part of a pair with p: q to the unit's
// grid of 2^-63 of p's binade.  The sum's last bit has that weight and the
// shift is an even multiple of it, so ties go to even as the unit's do.
// Just below a power of two the grid is finer: a product next to one (one
// in 2^52) is not decided; a power of two itself, q = 0, is exact.
[[gnu::always_inline]] inline double UnitLow(double p, double q) {
  const double binade = Binade(p);
  if (Abs(p) == binade) [[unlikely]] {
    if (q != 0) Undecided();
  }
  const double shift = binade * 0x1.8p-11;
  return (q + shift) - shift;
}

}  // namespace sse_arith

// An unstored intermediate within err of the extended value.
// kMaybeExact: whether err may be 0 (SseExpr) or not (SseInexact).  SseExpr
// is held as a pair hi + lo, so that an exact value is held exactly and a
// time argument of a few thousand degrees keeps the digits its sine needs;
// SseInexact, everything that depends on a sine, cosine, arctangent or
// root, is a plain double.
template <bool kMaybeExact>
struct SseValue;

template <>
struct SseValue<true> {
  double hi = 0, lo = 0, err = 0;
  SseValue() = default;
  constexpr SseValue(double h, double l, double e) : hi(h), lo(l), err(e) {}
  constexpr SseValue(const SseValue<false> &e);
  constexpr SseValue(int x) : hi(x) {}
  SseValue(double) = delete;  // constants are long double literals
};

template <>
struct SseValue<false> {
  double hi = 0, err = 0;
  SseValue() = default;
  constexpr SseValue(double h, double e) : hi(h), err(e) {}
  constexpr SseValue(const SseValue<true> &e) : hi(e.hi), err(e.err + __builtin_fabs(e.lo)) {}
  constexpr SseValue(int x) : hi(x) {}
  SseValue(double) = delete;  // constants are long double literals
};

constexpr SseValue<true>::SseValue(const SseValue<false> &e) : hi(e.hi), err(e.err) {}

using SseExpr = SseValue<true>;
using SseInexact = SseValue<false>;

// The exact product p + q of two exact doubles, q from the fused
// multiply-add; rounded to the unit's 64 bits only where that is wanted (a
// store, a sine), else taken as p within the bound below.
struct SseProduct {
  double p, q;
  operator SseExpr() const;
};

// A product of operands that may be exact, formed where it is used: as a
// pair where the result may be exact, is stored or compared, as a double
// where it meets a value that cannot be exact (a series' coefficient times
// its sine), whose bound its own few digits do not change.
template <class XL, class XE, class YL, class YE>
struct SsePendingProduct {
  sse_arith::Parts<XL, XE, true> x;
  sse_arith::Parts<YL, YE, true> y;
  operator SseExpr() const;
};

// A constant of the extended width, held exactly in two doubles: the
// constants of the formulas' tables (RealConstant, number.h).
struct SseConstant {
  double hi, lo;
  constexpr SseConstant(long double c)
      : hi(static_cast<double>(c)), lo(static_cast<double>(c - static_cast<long double>(static_cast<double>(c)))) {}
};

// A stored value: a Real6 value, held exactly as a double.
class SseReal {
 public:
  SseReal() = default;
  [[gnu::always_inline]] SseReal(const SseExpr &e) : v_(sse_arith::Stored(e.hi, e.lo, e.err)) {}
  [[gnu::always_inline]] SseReal(const SseInexact &e) : v_(sse_arith::Stored(e.hi, 0, e.err)) {}
  [[gnu::always_inline]] SseReal(const SseProduct &x) : SseReal(static_cast<SseExpr>(x)) {}
  template <class XL, class XE, class YL, class YE>
  [[gnu::always_inline]] SseReal(const SsePendingProduct<XL, XE, YL, YE> &x) : SseReal(static_cast<SseExpr>(x)) {}
  constexpr SseReal(long double c) : v_(sse_arith::NearestReal6(c)) {}
  SseReal(SseConstant c) : v_(sse_arith::Stored(c.hi, c.lo, 0)) {}
  constexpr SseReal(int i) : v_(i) {}  // 32 bits: exact in Real6
  SseReal(long i) : v_(DoubleFromReal6(Real6FromLongDouble(static_cast<long double>(i)))) {}
  SseReal(double) = delete;

  static SseReal FromReal6(Real6 r) {
    SseReal x;
    x.v_ = DoubleFromReal6(r);
    return x;
  }
  Real6 ToReal6() const { return Real6FromDouble(v_); }
  operator SseExpr() const { return {v_, 0, 0}; }
  constexpr double value() const { return v_; }
  SseReal operator-() const {
    SseReal x;
    x.v_ = -v_;
    return x;
  }

  template <class E>
  SseReal &operator+=(const E &e);
  template <class E>
  SseReal &operator-=(const E &e);
  template <class E>
  SseReal &operator*=(const E &e);
  template <class E>
  SseReal &operator/=(const E &e);

 private:
  double v_ = 0;
};

// A small multiple of a stored value, or a sum of such multiples: the
// integer combinations of the lunar elements.  v is their double sum, size
// the sum of their magnitudes and quantum the smallest last-bit weight of
// the stored values (a Real6 value is a multiple of 2^-39 of its binade).
// Every multiple, and so every partial sum, is a multiple of quantum, and
// none exceeds size: below 2^53 quanta each is exact in doubles, as in the
// unit (2^52 leaves room for the roundings of size).  Elements too far
// apart in magnitude for that, or 0, are not decided.
// Only its product with a stored value uses it (below).
struct SseMultiple {
  double v, size, quantum;
};

[[gnu::always_inline]] inline SseMultiple operator*(std::int8_t k, SseReal x) {
  const double multiple = k * x.value();  // 8 + 40 bits: exact
  return {multiple, sse_arith::Abs(multiple), sse_arith::Binade(x.value()) * 0x1p-39};
}

[[gnu::always_inline]] inline SseMultiple operator+(SseMultiple a, SseMultiple b) {
  return {a.v + b.v, a.size + b.size, sse_arith::Min(a.quantum, b.quantum)};
}

// The product as the unit forms it, exactly.
[[gnu::always_inline]] inline SseProduct operator*(SseMultiple a, SseReal b) {
  if (!(a.size < a.quantum * 0x1p52)) Undecided();
  const double p = a.v * b.value();
  return {p, sse_arith::Fma(a.v, b.value(), -p)};
}

// The unit's rounding of the product.
[[gnu::always_inline]] inline SseProduct::operator SseExpr() const {
  return {p, sse_arith::UnitLow(p, q), 0};
}

namespace sse_arith {

template <class T>
struct IsSse : std::false_type {};
template <bool K>
struct IsSse<SseValue<K>> : std::true_type {};
template <>
struct IsSse<SseReal> : std::true_type {};
template <>
struct IsSse<SseProduct> : std::true_type {};
template <class XL, class XE, class YL, class YE>
struct IsSse<SsePendingProduct<XL, XE, YL, YE>> : std::true_type {};
template <>
struct IsSse<SseConstant> : std::true_type {};

[[gnu::always_inline]] constexpr Parts<Zero, Zero, true> PartsOf(SseReal x) { return {x.value(), {}, {}}; }
[[gnu::always_inline]] constexpr Parts<double, double, true> PartsOf(const SseExpr &x) { return {x.hi, x.lo, x.err}; }
[[gnu::always_inline]] constexpr Parts<Zero, double, false> PartsOf(const SseInexact &x) { return {x.hi, {}, x.err}; }
// The unit's product lies within 2^-64 of p + q, and no farther from it
// than p, a value of the unit's grid.
[[gnu::always_inline]] inline Parts<double, double, true> PartsOf(const SseProduct &x) {
  return {x.p, x.q, Min(kExtended * Abs(x.p), Abs(x.q))};
}
[[gnu::always_inline]] constexpr Parts<double, Zero, true> PartsOf(SseConstant c) { return {c.hi, c.lo, {}}; }
template <std::integral I>
  requires(sizeof(I) <= 4)
[[gnu::always_inline]] constexpr Parts<Zero, Zero, true> PartsOf(I i) {
  return {static_cast<double>(i), {}, {}};
}
[[gnu::always_inline]] inline Parts<double, Zero, true> PartsOf(long i) {
  const double hi = static_cast<double>(i);
  return {hi, static_cast<double>(i - static_cast<long>(hi)), {}};
}
[[gnu::always_inline]] constexpr Parts<double, Zero, true> PartsOf(long double c) { return PartsOf(SseConstant(c)); }

template <class XL, class XE, class YL, class YE>
[[gnu::always_inline]] inline Parts<double, double, true> PartsOf(const SsePendingProduct<XL, XE, YL, YE> &x) {
  const SseExpr e = x;
  return {e.hi, e.lo, e.err};
}

// An operand of an operation with a value that cannot be exact: a pending
// product as a double, anything else as it is.
template <class T>
[[gnu::always_inline]] inline auto PlainOf(const T &x) {
  return PartsOf(x);
}

template <class T>
concept Operand = requires(T t) { PartsOf(t); };
// Whether either operand cannot be exact.
template <class X, class Y>
constexpr bool kMeetsInexact = !decltype(PartsOf(std::declval<X>()))::kMayBeExact ||
                               !decltype(PartsOf(std::declval<Y>()))::kMayBeExact;
template <class X, class Y>
concept Arithmetic = Operand<X> && Operand<Y> && (IsSse<X>::value || IsSse<Y>::value);

// The bound of a result hi + lo that lies within `carried` of the exact
// operation on the extended operands: the unit rounds that to its 64 bits,
// which moves it by at most 2^-64 of it, and by no more than its distance
// to hi, a value of the unit's grid.  An exact double result of exact
// operands is the unit's own.
[[gnu::always_inline]] inline double Rounded(double hi, double lo, double carried) {
  return carried + Min(kExtended * Abs(hi), Abs(lo) + carried);
}
[[gnu::always_inline]] inline double Rounded(double hi, double lo, Zero) { return Min(kExtended * Abs(hi), Abs(lo)); }

// The bound of an operand that cannot be exact, its low part taken as part
// of the bound.
template <class L, class E, bool K>
[[gnu::always_inline]] inline auto Spread(Parts<L, E, K> x) {
  return x.err + Abs(x.lo);
}

// x + y.  Of operands that may be exact, or with a pair (a running sum): a
// pair, with the operands' bounds, the roundings of the low parts and the
// unit's rounding, so that the roundings of a long sum stay out of its
// bound.  Else a double, with its rounding and the unit's, the left
// operand's bound added last.
template <class XL, class XE, bool XK, class YL, class YE, bool YK>
[[gnu::always_inline]] inline auto Add(Parts<XL, XE, XK> x, Parts<YL, YE, YK> y) {
  const double s = x.hi + y.hi;
  if constexpr ((XK && YK) || std::same_as<XL, double> || std::same_as<YL, double>) {
    const double bb = s - x.hi;
    const double t = (x.hi - (s - bb)) + (y.hi - bb);
    const double lo = Value(x.lo + (y.lo + t));
    if constexpr (XK && YK) {
      const auto carried = x.err + MulAdd(2 * kDouble, Value(Abs(x.lo) + Abs(y.lo)), y.err);
      return SseExpr{s, lo, Value(Rounded(s, lo, carried))};
    } else {
      // Not exact: the unit's rounding in full, and x's bound added last.
      return SseExpr{s, lo, x.err + MulAdd(2 * kDouble, Value(Abs(x.lo) + Abs(y.lo)), MulAdd(kExtended, Abs(s), y.err))};
    }
  } else {
    return SseInexact{s, Value(x.err + MulAdd(kBoth, Abs(s), y.err))};
  }
}

// x y of two exact doubles: the exact pair.
[[gnu::always_inline]] inline SseProduct Multiply(Parts<Zero, Zero, true> x, Parts<Zero, Zero, true> y) {
  const double p = x.hi * y.hi;
  return {p, Fma(x.hi, y.hi, -p)};
}

// x y of operands that may be exact: a pair, with |x| err_y + (|y| +
// err_y) err_x, the roundings of the low parts (x_lo y_lo is left out) and
// the unit's rounding; a product of an exact double and an exact value is
// the unit's own, rounded as it rounds.
template <class XL, class XE, class YL, class YE>
[[gnu::always_inline]] inline SseExpr PairProduct(Parts<XL, XE, true> x, Parts<YL, YE, true> y) {
  const double p = x.hi * y.hi;
  const double q = Fma(x.hi, y.hi, -p);
  if constexpr (kExactDouble<XL, XE> || kExactDouble<YL, YE>) {
    if (Value(x.lo) == 0 && Value(x.err) == 0 && Value(y.lo) == 0 && Value(y.err) == 0) {
      return {p, UnitLow(p, q), 0};
    }
  }
  const double lo = MulAdd(x.hi, y.lo, MulAdd(x.lo, y.hi, q));
  const auto xLo = Abs(x.lo);
  const auto yLo = Abs(y.lo);
  const auto dropped = MulAdd(Abs(x.hi) * kDouble, yLo, xLo * (yLo + 2 * kDouble * Abs(y.hi)));
  const auto errors = MulAdd(Value(Abs(x.hi) + xLo), y.err, (Value(Abs(y.hi) + yLo) + y.err) * x.err);
  return {p, lo, Value(Rounded(p, lo, errors + dropped))};
}

// x y as a double: |x| err_y + (|y| + err_y) err_x, the low parts taken
// into the bounds, its rounding and the unit's.
template <class XL, class XE, bool XK, class YL, class YE, bool YK>
[[gnu::always_inline]] inline SseInexact PlainProduct(Parts<XL, XE, XK> x, Parts<YL, YE, YK> y) {
  const double p = x.hi * y.hi;
  const auto xErr = Spread(x);
  const auto yErr = Spread(y);
  const auto carried = MulAdd(Abs(x.hi), yErr, (Abs(y.hi) + yErr) * xErr);
  return {p, Value(MulAdd(kBoth, Abs(p), carried))};
}

template <class XL, class XE, class YL, class YE>
[[gnu::always_inline]] inline Parts<Zero, double, false> PlainOf(const SsePendingProduct<XL, XE, YL, YE> &x) {
  const SseInexact p = PlainProduct(x.x, x.y);
  return {p.hi, {}, p.err};
}

// x y: of operands that may be exact, the pending product; else a double.
template <class XL, class XE, bool XK, class YL, class YE, bool YK>
  requires(!(kExactDouble<XL, XE> && kExactDouble<YL, YE>))
[[gnu::always_inline]] inline auto Multiply(Parts<XL, XE, XK> x, Parts<YL, YE, YK> y) {
  if constexpr (XK && YK) {
    return SsePendingProduct<XL, XE, YL, YE>{x, y};
  } else {
    return PlainProduct(x, y);
  }
}

// x / y: the divisor's bound and low part must be well below it (else a
// zero divisor is possible, or the bound is not worth having).  Of
// operands that may be exact: the quotient q and its remainder.  Else a
// double, with |q| err_y / |y| and its rounding and the unit's.
template <class XL, class XE, bool XK, class YL, class YE, bool YK>
[[gnu::always_inline]] inline SseValue<XK && YK> Divide(Parts<XL, XE, XK> x, Parts<YL, YE, YK> y) {
  if constexpr (XK && YK) {
    const double inverse = 1 / y.hi;
    const double q = x.hi * inverse;
    const double r = Fma(-q, y.hi, x.hi);
    const double lo = (r + Value(x.lo - q * y.lo)) * inverse;
    const double size = Abs(inverse);
    if (!(size < 0x1p1000)) Undecided();  // a zero divisor
    // Roundings of lo, and the divisor's low part that it leaves out.
    double carried = MulAdd(Abs(lo), 0x1p-50, Value(Abs(x.lo) + Abs(q) * Abs(y.lo)) * size * 0x1p-52);
    carried = MulAdd(Value(x.err), size, carried);
    if constexpr (!kExactDouble<YL, YE>) {
      const double wobble = Value(y.err + Abs(y.lo)) * size;
      if (!(wobble <= 0x1p-20)) Undecided();
      carried = MulAdd(Abs(lo), Value(Abs(y.lo)) * size, carried);
      carried = MulAdd(Abs(q) * size, Value(y.err), carried) * (1 + 0x1p-18);
    }
    return {q, lo, Rounded(q, lo, carried)};
  } else {
    const double q = x.hi / y.hi;
    const double size = Abs(y.hi);
    if (!(size > 0x1p-1000 && Abs(q) < 0x1p1000)) Undecided();  // a zero divisor, an overflow
    const auto yErr = Spread(y);
    double carried = Value(Spread(x));
    if constexpr (!std::same_as<decltype(yErr), const Zero>) {
      if (!(yErr <= 0x1p-20 * size)) Undecided();
      carried = MulAdd(Abs(q), yErr, carried);
    }
    return {q, MulAdd(kBoth, Abs(q), carried / size * (1 + 0x1p-18))};
  }
}

// The sign of x - y (-1, 0, 1) when it is the same for the extended values.
template <class XL, class XE, bool XK, class YL, class YE, bool YK>
[[gnu::always_inline]] inline int Compare(Parts<XL, XE, XK> x, Parts<YL, YE, YK> y) {
  if constexpr (kExactDouble<XL, XE> && kExactDouble<YL, YE>) {
    return (x.hi > y.hi) - (x.hi < y.hi);
  } else {
    const double head = x.hi - y.hi;
    const auto tail = x.lo - y.lo;
    const double d = Value(head + tail);
    const double bound = MulAdd(kMargin, Value(x.err + y.err), 2 * kDouble * Value(Abs(head) + Abs(tail)));
    if (Abs(d) > bound) return d > 0 ? 1 : -1;
    if (bound == 0 && d == 0) return 0;
    Undecided();
  }
}

// The extended value's integer part (toward zero) or nearest integer (half
// to even, as the unit rounds), when the whole interval has the same one
// within 32 bits.  An exact value has its own, ties included.
template <class L, class E, bool K>
[[gnu::always_inline]] inline std::int32_t WholePart(Parts<L, E, K> x, bool nearest) {
  constexpr double kShift = 0x1.8p52;
  const double v = Value(x.hi + x.lo);
  if (!(Abs(v) < 0x1p32)) Undecided();
  const double n = nearest ? (v + kShift) - kShift : static_cast<double>(static_cast<std::int64_t>(v));
  if (!(n >= -2147483648.0 && n <= 2147483647.0)) Undecided();
  if constexpr (kExactDouble<L, E>) {
    return static_cast<std::int32_t>(n);
  } else {
    if (x.err == 0 && Value(x.lo) == 0) return static_cast<std::int32_t>(n);
    // The fraction beyond n: hi - n is exact; adding lo rounds once.
    const double fraction = Value((x.hi - n) + x.lo);
    double reach = kMargin * Value(x.err);
    if (Value(x.lo) != 0) reach += 0x1p-52 * (Abs(fraction) + 1);
    const double low = fraction - reach, high = fraction + reach;
    bool same;
    if (nearest) {
      same = low > -0.5 && high < 0.5;
    } else if (n > 0) {
      same = low >= 0 && high < 1;
    } else if (n < 0) {
      same = low > -1 && high <= 0;
    } else {
      same = low > -1 && high < 1;
    }
    if (!same) Undecided();
    return static_cast<std::int32_t>(n);
  }
}

// sin(x + quarters pi/2) of x = xh + xl, 2^-40 < |xh| < 2^22, the low part
// within 2^-48 of the head: the reduction of fp_trig.h, x = j s + r, and
// its table, sin x = a cos r + b sin r with
//   a cos r + b sin r = a1 + b1 r + a2 + a1 (cos r - 1) + b1 r (sin r / r - 1),
// the head a1 + b1 r summed exactly.  What is left out is below 2^-58: the
// rounding of r (|r| < 2^-7.3) and of b1 r, b's rest times r, the seventh
// power; the rest lies within 2^-64 of the value.  The unit counts the
// quarter of a remainder on the boundary between two quarters from its
// sign; taking the row of either changes the value by 2^-66 of it, which
// the bound holds.
constexpr double kSineLeftOut = 0x1p-58;
// As a pair: the head and the rest, not yet added.
[[gnu::always_inline]] inline fp_trig::Pair SinePairOfPair(double xh, double xl, int quarters) {
  using namespace fp_trig;
  std::int32_t j;
  const double steps = NearestWhole(xh * kStepsPerRadian, j);
  const double r = Fma(-steps, kStep2, Fma(-steps, kStep1, xh)) + Fma(-steps, kStep3, xl);
  const double z = r * r;
  const unsigned index = (static_cast<unsigned>(j) + kStepsPerTurn / 4 * static_cast<unsigned>(quarters)) &
                         (kStepsPerTurn - 1);
  const SineRow &e = kSineRows[index];
  const double p = (e.b1h + e.b1l) * r;
  const Pair head = FastTwoSum(e.a1, p);
  constexpr double kSin3Double = static_cast<double>(kSin3);
  // By powers of z side by side, which shortens the chain of each term.
  const double z2 = z * z;
  const double cosine = Fma(z2, Fma(z, kCos6, kCos4), z * kCos2);  // cos r - 1
  const double sine = Fma(z2, kSin5, z * kSin3Double);             // sin r / r - 1
  const double rest = Fma(p, sine, Fma(e.a1, cosine, e.a2));
  return {head.hi, head.lo + rest};
}
[[gnu::always_inline]] inline double SineOfPair(double xh, double xl, int quarters) {
  const fp_trig::Pair s = SinePairOfPair(xh, xl, quarters);
  return s.hi + s.lo;
}

// atan(xh + xl), 2^-30 < |xh| < 2^30: fp_trig::ArcTanOfPair with the cube
// in doubles (below 2^-15 of the result) and products by fused
// multiply-adds, to 2^-64 of it before the final rounding to a double.
// The row and the divisor's reciprocal come from the first reciprocal of
// an argument beyond 1, before its correction: the row needs only a
// multiple of 1/64 within 1/128 of v (and the one taken is the one
// subtracted), the reciprocal only a value near 1 / (1 + v b), as the
// remainder corrects the quotient.  Both divisions then start early.  Taken
// so, b can exceed 2 v only when v is within a last bit below 1/128; then
// v - b would not be exact, and the value is not decided.
[[gnu::always_inline]] inline double ArcTanOfPair(double xh, double xl) {
  using namespace fp_trig;
  const bool negative = xh < 0;
  double vh = negative ? -xh : xh, vl = negative ? -xl : xl;
  const bool inverted = vh > 1 || (vh == 1 && vl > 0);
  double near = vh;
  if (inverted) {
    const double q = 1 / vh;
    near = q;
    const double qv = q * vh;
    const double qvLo = Fma(q, vh, -qv);
    const double e = ((1 - qv) - qvLo) - q * vl;
    const Pair v = FastTwoSum(q, q * e);
    vh = v.hi;
    vl = v.lo;
  }
  std::int32_t i;
  const double b = NearestWhole(near * 64, i) * 0x1p-6;
  const double inverse = 1 / Fma(near, b, 1.0);
  if (vh < 0.5 * b) [[unlikely]] Undecided();
  const double numerator = vh - b;  // exact
  const double vb = vh * b;
  const Pair denominator = FastTwoSum(1.0, vb);
  const double denominatorLo = (denominator.lo + Fma(vh, b, -vb)) + vl * b;
  const double q = numerator * inverse;
  const double qd = q * denominator.hi;
  const double qdLo = Fma(q, denominator.hi, -qd);
  const double ql = ((((numerator - qd) - qdLo) + vl) - q * denominatorLo) * inverse;
  const double w = q * q;
  const double higher = q * w * w * (kArcTan5 + w * (kArcTan7 + w * (kArcTan9 + w * kArcTan11)));
  const ArcTanRow &row = kArcTanRows[i];
  const Pair s = FastTwoSum(row.head, q);
  const double m = ((row.tail + higher) + (ql - ql * w)) + s.lo;
  constexpr double kArcTan3Double = static_cast<double>(kArcTan3);
  const double cube = q * w * kArcTan3Double;
  double result;
  if (inverted) {
    const Pair t = FastTwoSum(kHalfPiHead, -s.hi);
    result = t.hi + ((t.lo - cube) + (kHalfPiTail - m));
  } else {
    result = s.hi + (cube + m);
  }
  return negative ? -result : result;
}

// The extended routines round within 2^-64 of their results and these come
// within 2^-64 as well before their double rounding: that rounding and
// 2^-62 of the result cover all three with room.
constexpr double kRoutine = kDouble + 0x1p-62;

// An argument as a pair whose low part lies within 2^-48 of its head (as
// the results of the operations above do unless a sum cancelled): taken as
// it is, or normalized.
template <class L, class E, bool K>
[[gnu::always_inline]] inline fp_trig::Pair Argument(Parts<L, E, K> x) {
  if constexpr (std::same_as<L, Zero>) {
    return {x.hi, 0};
  } else {
    if (Abs(x.lo) <= 0x1p-48 * Abs(x.hi)) [[likely]] return {x.hi, x.lo};
    return fp_trig::TwoSum(x.hi, x.lo);
  }
}

// The sine is 1-Lipschitz: the argument's bound carries over.
template <class L, class E, bool K>
[[gnu::always_inline]] inline SseInexact Sine(Parts<L, E, K> x, int quarters) {
  if (!fp_trig::WithinMagnitudes(x.hi, 0x1p-40, 0x1p22)) [[unlikely]] {
    // sin 0 = 0 and cos 0 = 1, exactly, from the instructions as well.
    if (x.hi == 0 && Value(x.lo) == 0 && Value(x.err) == 0) return {quarters == 0 ? 0.0 : 1.0, 0};
    Undecided();
  }
  const fp_trig::Pair a = Argument(x);
  const double s = SineOfPair(a.hi, a.lo, quarters);
  return {s, MulAdd(kRoutine, Abs(s), Value(x.err) + kSineLeftOut)};
}

// The sine of a product of two stored values, the unit's own argument: its
// low part is within half a last bit of its head.
[[gnu::always_inline]] inline SseInexact SineOfProduct(const SseProduct &x, int quarters) {
  if (!fp_trig::WithinMagnitudes(x.p, 0x1p-40, 0x1p22)) [[unlikely]] {
    if (x.p == 0) return {quarters == 0 ? 0.0 : 1.0, 0};  // then q is 0 as well
    Undecided();
  }
  const double s = SineOfPair(x.p, UnitLow(x.p, x.q), quarters);
  return {s, MulAdd(kRoutine, Abs(s), kSineLeftOut)};
}

// The arctangent's slope is at most 1, and 1 / x^2 beyond 1.
template <class L, class E, bool K>
[[gnu::always_inline]] inline SseInexact ArcTangent(Parts<L, E, K> x) {
  const double size = Abs(x.hi);
  if (!(size > 0x1p-30 && size < 0x1p30)) [[unlikely]] {
    if (x.hi == 0 && Value(x.lo) == 0 && Value(x.err) == 0) return {0, 0};
    Undecided();
  }
  const fp_trig::Pair a = Argument(x);
  const double t = ArcTanOfPair(a.hi, a.lo);
  double carried = Value(x.err);
  if constexpr (!std::same_as<E, Zero>) {
    if (size > 1 && x.err <= 0x1p-20 * size) carried = x.err / (size * size) * (1 + 0x1p-18);
  }
  return {t, MulAdd(kRoutine, Abs(t), carried)};
}

// sqrt(x): the bound halves over the root.  A value that may be zero or
// negative is not decided (nor is an exact 0 worth a path).
template <class L, class E, bool K>
[[gnu::always_inline]] inline SseInexact SquareRoot(Parts<L, E, K> x) {
  const double s = __builtin_sqrt(x.hi);
  const double wobble = Value(Spread(x));
  if (!(x.hi > 0x1p-1000 && wobble <= 0x1p-20 * x.hi)) Undecided();
  return {s, MulAdd(kBoth, s, wobble * (0.5 + 0x1p-19) / s)};
}

// The Real6 value that every value within err of hi + lo stores as: the
// nearest to hi + lo, when no half-way point lies within err of it.
double StoredSlowly(double hi, double lo, double err);
[[gnu::always_inline]] inline double Stored(double hi, double lo, double err) {
  const double size = Abs(hi);
  if (size >= 0x1p-126 && size < 0x1p126) [[likely]] {
    const double c = hi * 8193.0;  // 2^13 + 1: hi to 40 bits
    const double r = c - (c - hi);
    const double d = (hi - r) + lo;
    // Half the spacing of Real6 values below r (the smaller one of a power
    // of two): the nearest half-way point on either side is no closer.
    const double half = Binade(Abs(r) * (1 - kDouble)) * 0x1p-40;
    if (MulAdd(kMargin, err, Abs(d)) < half * (1 - 0x1p-50)) return r;
  }
  return StoredSlowly(hi, lo, err);
}

// The operands of an operation: as doubles where either cannot be exact.
template <class X, class Y>
[[gnu::always_inline]] inline auto OperandParts(const X &x, const Y &y) {
  if constexpr (kMeetsInexact<X, Y>) {
    return std::pair{PlainOf(x), PlainOf(y)};
  } else {
    return std::pair{PartsOf(x), PartsOf(y)};
  }
}

}  // namespace sse_arith

template <class XL, class XE, class YL, class YE>
[[gnu::always_inline]] inline SsePendingProduct<XL, XE, YL, YE>::operator SseExpr() const {
  return sse_arith::PairProduct(x, y);
}

template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline auto operator+(const X &x, const Y &y) {
  const auto [a, b] = sse_arith::OperandParts(x, y);
  return sse_arith::Add(a, b);
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline auto operator-(const X &x, const Y &y) {
  const auto [a, b] = sse_arith::OperandParts(x, y);
  return sse_arith::Add(a, decltype(b){-b.hi, -b.lo, b.err});
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline auto operator*(const X &x, const Y &y) {
  const auto [a, b] = sse_arith::OperandParts(x, y);
  return sse_arith::Multiply(a, b);
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline auto operator/(const X &x, const Y &y) {
  const auto [a, b] = sse_arith::OperandParts(x, y);
  return sse_arith::Divide(a, b);
}
[[gnu::always_inline]] inline SseExpr operator-(const SseExpr &x) { return {-x.hi, -x.lo, x.err}; }
[[gnu::always_inline]] inline SseInexact operator-(const SseInexact &x) { return {-x.hi, x.err}; }
[[gnu::always_inline]] inline SseProduct operator-(const SseProduct &x) { return {-x.p, -x.q}; }
template <class XL, class XE, class YL, class YE>
[[gnu::always_inline]] inline SsePendingProduct<XL, XE, YL, YE> operator-(const SsePendingProduct<XL, XE, YL, YE> &x) {
  return {{-x.x.hi, -x.x.lo, x.x.err}, x.y};
}

template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline bool operator<(const X &x, const Y &y) {
  return sse_arith::Compare(sse_arith::PartsOf(x), sse_arith::PartsOf(y)) < 0;
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline bool operator<=(const X &x, const Y &y) {
  return sse_arith::Compare(sse_arith::PartsOf(x), sse_arith::PartsOf(y)) <= 0;
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline bool operator>(const X &x, const Y &y) {
  return sse_arith::Compare(sse_arith::PartsOf(x), sse_arith::PartsOf(y)) > 0;
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline bool operator>=(const X &x, const Y &y) {
  return sse_arith::Compare(sse_arith::PartsOf(x), sse_arith::PartsOf(y)) >= 0;
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline bool operator==(const X &x, const Y &y) {
  return sse_arith::Compare(sse_arith::PartsOf(x), sse_arith::PartsOf(y)) == 0;
}
template <class X, class Y>
  requires sse_arith::Arithmetic<X, Y>
[[gnu::always_inline]] inline bool operator!=(const X &x, const Y &y) {
  return sse_arith::Compare(sse_arith::PartsOf(x), sse_arith::PartsOf(y)) != 0;
}

template <class E>
SseReal &SseReal::operator+=(const E &e) {
  return *this = *this + e;
}
template <class E>
SseReal &SseReal::operator-=(const E &e) {
  return *this = *this - e;
}
template <class E>
SseReal &SseReal::operator*=(const E &e) {
  return *this = *this * e;
}
template <class E>
SseReal &SseReal::operator/=(const E &e) {
  return *this = *this / e;
}

// Absolute value, square, root, sine, cosine and arctangent.  The sign of
// a pair is its head's; |v| lies within err of |E| as v does of E.
[[gnu::always_inline]] inline SseReal Abs(SseReal x) { return x.value() < 0 ? -x : x; }
[[gnu::always_inline]] inline SseExpr Abs(const SseExpr &x) { return x.hi + x.lo < 0 ? -x : x; }
[[gnu::always_inline]] inline SseInexact Abs(const SseInexact &x) { return {sse_arith::Abs(x.hi), x.err}; }
[[gnu::always_inline]] inline SseProduct Abs(const SseProduct &x) { return x.p < 0 ? -x : x; }
template <class XL, class XE, class YL, class YE>
[[gnu::always_inline]] inline SseExpr Abs(const SsePendingProduct<XL, XE, YL, YE> &x) {
  return Abs(static_cast<SseExpr>(x));
}
template <sse_arith::Operand X>
[[gnu::always_inline]] inline auto Sqr(const X &x) {
  const auto p = sse_arith::PartsOf(x);
  return sse_arith::Multiply(p, p);
}
template <sse_arith::Operand X>
[[gnu::always_inline]] inline SseInexact Sqrt(const X &x) {
  return sse_arith::SquareRoot(sse_arith::PartsOf(x));
}
// A product's sine starts from the unit's rounding of it.
template <class X>
[[gnu::always_inline]] inline auto ArgumentParts(const X &x) {
  if constexpr (std::same_as<X, SseProduct>) {
    return sse_arith::PartsOf(static_cast<SseExpr>(x));
  } else {
    return sse_arith::PartsOf(x);
  }
}
template <sse_arith::Operand X>
[[gnu::always_inline]] inline SseInexact Sin(const X &x) {
  return sse_arith::Sine(ArgumentParts(x), 0);
}
template <sse_arith::Operand X>
[[gnu::always_inline]] inline SseInexact Cos(const X &x) {
  return sse_arith::Sine(ArgumentParts(x), 1);
}
[[gnu::always_inline]] inline SseInexact Sin(const SseProduct &x) { return sse_arith::SineOfProduct(x, 0); }
[[gnu::always_inline]] inline SseInexact Cos(const SseProduct &x) { return sse_arith::SineOfProduct(x, 1); }
template <sse_arith::Operand X>
[[gnu::always_inline]] inline SseInexact ArcTan(const X &x) {
  return sse_arith::ArcTangent(ArgumentParts(x));
}
// Not taken by any formula: left to FpReal.
template <sse_arith::Operand X>
SseInexact Ln(const X &) {
  Undecided();
}
template <sse_arith::Operand X>
SseInexact Exp(const X &) {
  Undecided();
}

// sin(latitude) sin(decl) + cos(latitude) cos(decl) cos(hour angle) of
// stored sines and cosines: near the horizon its two products all but
// cancel, and their roundings to doubles would weigh on the small sum.
// Here the cosine is kept as its pair, within 2^-61 of it and the part
// that the sine leaves out, and the products and the sum as pairs, so that
// the bound comes from the extended evaluation's own roundings and that
// small part alone.
SseExpr AltitudeSine(SseReal sinLat, SseReal sinDecl, SseReal cosLat, SseReal cosDecl, SseReal hourAngle,
                     SseReal radian);

template <sse_arith::Operand X>
[[gnu::always_inline]] inline std::int32_t Trunc(const X &x) {
  return sse_arith::WholePart(sse_arith::PartsOf(x), false);
}
template <sse_arith::Operand X>
[[gnu::always_inline]] inline std::int32_t Round(const X &x) {
  return sse_arith::WholePart(sse_arith::PartsOf(x), true);
}

// ---------------------------------------------------------------------------
// The arcsine of a stored value, for ArcSinRadians (angles.h): FpReal forms
// it as arctan(s / sqrt(1 - s^2)) in the unit's registers; here it comes
// from a series, within a bound of that value.
//
// For |s| <= 1/2, asin s = s + s z P(z) with z = s^2; beyond,
// asin s = pi/2 - 2 asin(sqrt z) with z = (1 - |s|) / 2, exact, and the root
// w carried as a pair w + wLo.  P is a polynomial of degree 12 in z over
// [0, 1/4] (Chebyshev interpolation, coefficients rounded to doubles, from
// tools/trig/arcsine_series.py), within 2^-55 of
// (asin(sqrt z) / sqrt z - 1) / z.  The double evaluation lies
// within 2^-52 of asin s (2^-51 beyond 1/2, where the head pi/2 - 2w is
// summed exactly and the rest rounds a few times at 1/20 of the value).
//
// The unit's value differs from asin s by its roundings: of s^2 and of
// 1 - s^2, which the root halves and the arctangent takes at its slope
// s sqrt(1 - s^2), and those of the root, the quotient and the arctangent
// itself, under 2^-62 of the result together; the first is at most
// 2^-65 s^2 / sqrt(1 - s^2), and beyond 1/2, 1 - s^2 = 2 z (1 + |s|) puts
// that below 2^-65 / w.  |s| = 1 and beyond are not decided, nor are values
// below 2^-30 other than 0, whose arcsine is 0 in the unit as well.
namespace sse_arith {

constexpr double kArcSinSeries[13] = {
    0x1.5555555555556p-3, 0x1.3333333332ecap-4, 0x1.6db6db6e31f13p-5, 0x1.f1c71c1db0623p-6, 0x1.6e8bb1c8209a2p-6,
    0x1.1c4d35cf95421p-6, 0x1.c9cf07674736ap-7, 0x1.782651caa6547p-7, 0x1.52420b04b37bep-7, 0x1.65a9c4dfcf8b2p-8,
    0x1.1d189408314eep-6, -0x1.e6aaa8a0a04ccp-7, 0x1.d72b2bc8155f8p-6,
};

// pi/2 as a pair.
constexpr double kHalfPiHigh = 0x1.921fb54442d18p+0, kHalfPiLow = 0x1.1a62633145c07p-54;

// P(z) by powers of z side by side.
[[gnu::always_inline]] inline double ArcSinSeries(double z) {
  const double *c = kArcSinSeries;
  const double z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
  const double q0 = Fma(z2, Fma(z, c[3], c[2]), Fma(z, c[1], c[0]));
  const double q1 = Fma(z2, Fma(z, c[7], c[6]), Fma(z, c[5], c[4]));
  const double q2 = Fma(z2, Fma(z, c[11], c[10]), Fma(z, c[9], c[8]));
  return Fma(z8, Fma(z4, c[12], q2), Fma(z4, q1, q0));
}

// asin(sqrt z) of z = (1 - |s|) / 2 in (0, 1/4] as w + rest: the root w,
// the rest its rounding error (sqrt z - w = (z - w^2) / (sqrt z + w), the
// difference exact) and the series; and 1 / (2 z) for the bounds.
struct RootArcSin {
  double w, rest, halfInverse;
};
[[gnu::always_inline]] inline RootArcSin ArcSinOfRoot(double z) {
  const double w = __builtin_sqrt(z);
  const double halfInverse = 0.5 / z;
  const double wLo = Fma(-w, w, z) * (w * halfInverse);
  return {w, wLo + w * z * ArcSinSeries(z), halfInverse};
}

}  // namespace sse_arith

[[gnu::always_inline]] inline SseInexact ArcSinRadians(SseReal s) {
  using namespace sse_arith;
  const double x = s.value();
  const double size = Abs(x);
  if (!(size >= 0x1p-30 && size < 1)) [[unlikely]] {
    if (x == 0) return {0, 0};
    Undecided();
  }
  if (size <= 0.5) {
    const double z = x * x;
    const double y = x + x * z * ArcSinSeries(z);
    return {y, Abs(y) * (0x1p-52 + 0x1p-61)};
  }
  const RootArcSin root = ArcSinOfRoot((1 - size) * 0.5);
  const fp_trig::Pair head = fp_trig::FastTwoSum(kHalfPiHigh, -2 * root.w);
  const double y = head.hi + ((head.lo + kHalfPiLow) - 2 * root.rest);
  // 2^-64 w / (2 z) is 2^-65 / w.
  return {x < 0 ? -y : y, Fma(y, 0x1p-51 + 0x1p-61, 0x1p-64 * root.w * root.halfInverse)};
}

// The same for ArcCosAsArcTan (angles.h): arctan(sqrt(1 - c^2) / c) is
// arccos |c| with the sign of c, that is pi/2 - asin |c| for |c| <= 1/2
// (the head summed exactly, the result above pi/3) and 2 asin(sqrt z)
// beyond, each within 2^-52 of it.  The unit's roundings of c^2 and
// 1 - c^2 reach the result at the slope |c| sqrt(1 - c^2): below 2^-63 of it
// up to 1/2, and as above beyond.  c = 0 (a zero divisor in the unit),
// |c| = 1 and beyond, and values below 2^-30 are not decided.
[[gnu::always_inline]] inline SseInexact ArcCosAsArcTan(SseReal c) {
  using namespace sse_arith;
  const double x = c.value();
  const double size = Abs(x);
  if (!(size >= 0x1p-30 && size < 1)) [[unlikely]] Undecided();
  double y, err;
  if (size <= 0.5) {
    const double z = x * x;
    const double t = size * z * ArcSinSeries(z);
    const fp_trig::Pair head = fp_trig::FastTwoSum(kHalfPiHigh, -size);
    y = head.hi + ((head.lo + kHalfPiLow) - t);
    err = y * (0x1p-52 + 0x1p-61);
  } else {
    const RootArcSin root = ArcSinOfRoot((1 - size) * 0.5);
    y = 2 * (root.w + root.rest);
    err = Fma(y, 0x1p-52 + 0x1p-61, 0x1p-64 * root.w * root.halfInverse);
  }
  return {x < 0 ? -y : y, err};
}
// ---------------------------------------------------------------------------

}  // namespace orbit
