// The checked evaluation's sums of periodic series (periodic_series.h),
// four terms at a time in the vector registers.
//
// The extended evaluation sums the terms T_1 .. T_n in table order, each
// partial sum S_k rounded to the unit's 64 bits.  Here every term is formed
// as a double y_k within a bound e_k of T_k, as the scalar operations form
// it (the argument exactly and rounded as the unit rounds it, the sine as
// sse_real.h takes it, the two products with their bounds), and the y_k are
// summed exactly, in four lanes of double-double sums, in whatever order.
// The unit's roundings of the partial sums are bounded together:
//   |S_k| <= sum of |T_j| over j <= k <= sum of (|y_j| + e_j) over all j,
// so they come to at most n 2^-64 of that sum (taken as 2^-63, as every
// bound here takes the unit's rounding).  Its result lies within
//   sum e_k + n 2^-63 sum (|y_k| + e_k) + the double-double sums' roundings
// of S_n: the same interval, a little wider than the scalar running sum
// gives, and so the same stores and decisions wherever it decides.
//
// The combinations are formed in doubles, which holds them exactly when no
// angle is 0 and none is too small beside the others for the largest
// multiples (ExactCombinations); where that fails the series is summed in
// table order by the scalar operations (the generic sum).  What those would
// not decide is not decided here either: arguments outside the sine's
// range or on a power of two that the unit rounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "periodic_series.h"
#include "sse_real.h"

namespace orbit {

namespace sse_arith {

// The columns of a series as the vector sum reads them.
struct SeriesColumns {
  const SseConstant *coefficient;
  const std::int8_t *ePower;
  const std::int8_t *multiple[4];
  const int *largestMultiple;
  std::size_t terms, padded;
};

struct LinearSeriesColumns {
  const SseConstant *a, *b;
  const std::int8_t *multiple[5];
  const int *largestMultiple;
  std::size_t terms, padded;
};

// Nothing where the combinations may not be exact in doubles.
std::optional<SseExpr> SumOfLinearSines(const LinearSeriesColumns &series, SseReal t, const SseReal (&angles)[5],
                                        SseReal radian);
std::optional<SseExpr> SumOfSines(const SeriesColumns &series, const SseReal (&angles)[4],
                                  const SseReal (&ePowers)[3], SseReal radian);
std::optional<SseExpr> SumOfCosines(const SeriesColumns &series, const SseReal (&angles)[4],
                                    const SseReal (&ePowers)[3], SseReal radian);

}  // namespace sse_arith

template <int kQuarters, std::size_t N>
SseExpr SumOfPeriodicTerms(const PeriodicSeries<SseConstant, N> &series, const SseReal (&angles)[4],
                           const SseReal (&ePowers)[3], const SseReal &radian) {
  const sse_arith::SeriesColumns columns{series.coefficient.data(),
                                         series.ePower.data(),
                                         {series.multiple[0].data(), series.multiple[1].data(),
                                          series.multiple[2].data(), series.multiple[3].data()},
                                         series.largestMultiple.data(),
                                         N,
                                         series.kPadded};
  const std::optional<SseExpr> sum = kQuarters == 0 ? sse_arith::SumOfSines(columns, angles, ePowers, radian)
                                                    : sse_arith::SumOfCosines(columns, angles, ePowers, radian);
  if (sum) return *sum;
  // The generic sum, named by its template arguments.
  return SumOfPeriodicTerms<kQuarters, SseReal, SseConstant, N>(series, angles, ePowers, radian);
}

template <std::size_t N>
SseExpr SumOfLinearTerms(const LinearPeriodicSeries<SseConstant, N> &series, const SseReal &t,
                         const SseReal (&angles)[5], const SseReal &radian) {
  const auto &m = series.multiple;
  const std::optional<SseExpr> sum = sse_arith::SumOfLinearSines(
      {series.a.data(), series.b.data(), {m[0].data(), m[1].data(), m[2].data(), m[3].data(), m[4].data()},
       series.largestMultiple.data(), N, series.kPadded},
      t, angles, radian);
  if (sum) return *sum;
  return SumOfLinearTerms<SseReal, SseConstant, N>(series, t, angles, radian);
}

}  // namespace orbit
