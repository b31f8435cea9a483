// Series of periodic terms, summed in table order as one expression: each
// a coefficient times the sine or cosine of an integer combination of
// angles in degrees.  In PeriodicSeries the coefficient is a constant times
// a power of a factor (E^0, E^1 or E^2) and there are four angles; in
// LinearPeriodicSeries it is a + b T and there are five.
//
// The tables are held by columns, padded with terms of coefficient 0 to a
// multiple of four, so that an evaluation may take four terms at a time;
// the generic sums below take the first N in order and nothing else.  The
// checked evaluation of the hardware build has its own sums
// (sse_series.h), chosen by overload on its number type, and takes the
// generic ones where its own cannot serve.  The multiples enter as ints:
// the checked evaluation forms an int times a stored value as its exact
// pair, whatever the sizes of the angles.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace orbit {

// One term: coefficient x factor^ePower x sin or cos(d a0 + m a1 + mp a2 + f a3).
template <class Constant>
struct PeriodicTerm {
  Constant coefficient;
  std::int8_t ePower;
  std::int8_t d, m, mp, f;
};

// The largest magnitude of each angle's multiples.
template <std::size_t K, std::size_t P>
constexpr std::array<int, K> LargestMultiples(const std::array<std::array<std::int8_t, P>, K> &multiple) {
  std::array<int, K> largest{};
  for (std::size_t j = 0; j < K; ++j) {
    for (std::int8_t k : multiple[j]) {
      const int size = k < 0 ? -k : k;
      if (size > largest[j]) largest[j] = size;
    }
  }
  return largest;
}

template <class Constant, std::size_t N>
struct PeriodicSeries {
  static constexpr std::size_t kTerms = N;
  static constexpr std::size_t kPadded = (N + 3) / 4 * 4;

  std::array<Constant, kPadded> coefficient;
  std::array<std::int8_t, kPadded> ePower;
  // multiple[j][i]: the multiple of angle j in term i.
  std::array<std::array<std::int8_t, kPadded>, 4> multiple;
  std::array<int, 4> largestMultiple;

  constexpr explicit PeriodicSeries(const PeriodicTerm<Constant> (&terms)[N])
      : PeriodicSeries(terms, std::make_index_sequence<kPadded>{}) {}

 private:
  template <std::size_t... I>
  constexpr PeriodicSeries(const PeriodicTerm<Constant> (&terms)[N], std::index_sequence<I...>)
      : coefficient{(I < N ? terms[I < N ? I : 0].coefficient : Constant(0.0L))...},
        ePower{(I < N ? terms[I < N ? I : 0].ePower : std::int8_t{0})...},
        multiple{{{(I < N ? terms[I < N ? I : 0].d : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].m : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].mp : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].f : std::int8_t{0})...}}},
        largestMultiple(LargestMultiples(multiple)) {}
};

// A term whose coefficient is linear in T: (a + b T) sin(m0 a0 + ... + m4 a4).
template <class Constant>
struct LinearPeriodicTerm {
  Constant a, b;
  std::int8_t multiple[5];
};

template <class Constant, std::size_t N>
struct LinearPeriodicSeries {
  static constexpr std::size_t kTerms = N;
  static constexpr std::size_t kPadded = (N + 3) / 4 * 4;

  std::array<Constant, kPadded> a, b;
  std::array<std::array<std::int8_t, kPadded>, 5> multiple;
  std::array<int, 5> largestMultiple;

  constexpr explicit LinearPeriodicSeries(const LinearPeriodicTerm<Constant> (&terms)[N])
      : LinearPeriodicSeries(terms, std::make_index_sequence<kPadded>{}) {}

 private:
  template <std::size_t... I>
  constexpr LinearPeriodicSeries(const LinearPeriodicTerm<Constant> (&terms)[N], std::index_sequence<I...>)
      : a{(I < N ? terms[I < N ? I : 0].a : Constant(0.0L))...},
        b{(I < N ? terms[I < N ? I : 0].b : Constant(0.0L))...},
        multiple{{{(I < N ? terms[I < N ? I : 0].multiple[0] : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].multiple[1] : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].multiple[2] : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].multiple[3] : std::int8_t{0})...},
                  {(I < N ? terms[I < N ? I : 0].multiple[4] : std::int8_t{0})...}}},
        largestMultiple(LargestMultiples(multiple)) {}
};

// The sum of the first N terms in table order, with `radian` the factor
// from degrees to radians: kQuarters 0 takes the sines, 1 the cosines.  The
// running sum is left unstored, as one long expression leaves it.
template <int kQuarters, class R, class C, std::size_t N>
auto SumOfPeriodicTerms(const PeriodicSeries<C, N> &series, const R (&angles)[4], const R (&ePowers)[3],
                        const R &radian) {
  decltype(R() + R()) sum = R(0);
  for (std::size_t i = 0; i < N; ++i) {
    const auto argument = (int{series.multiple[0][i]} * angles[0] + int{series.multiple[1][i]} * angles[1] +
                           int{series.multiple[2][i]} * angles[2] + int{series.multiple[3][i]} * angles[3]) *
                          radian;
    if constexpr (kQuarters == 0) {
      sum = sum + series.coefficient[i] * ePowers[series.ePower[i]] * Sin(argument);
    } else {
      sum = sum + series.coefficient[i] * ePowers[series.ePower[i]] * Cos(argument);
    }
  }
  return sum;
}

// The sum of the first N terms of a series with coefficients linear in T,
// in table order, sines only.
template <class R, class C, std::size_t N>
auto SumOfLinearTerms(const LinearPeriodicSeries<C, N> &series, const R &t, const R (&angles)[5], const R &radian) {
  decltype(R() + R()) sum = R(0);
  for (std::size_t i = 0; i < N; ++i) {
    const auto argument = (int{series.multiple[0][i]} * angles[0] + int{series.multiple[1][i]} * angles[1] +
                           int{series.multiple[2][i]} * angles[2] + int{series.multiple[3][i]} * angles[3] +
                           int{series.multiple[4][i]} * angles[4]) *
                          radian;
    sum = sum + (series.a[i] + series.b[i] * t) * Sin(argument);
  }
  return sum;
}

}  // namespace orbit
