#include "sse_series.h"

#include <immintrin.h>

#include <cstring>

namespace orbit::sse_arith {

namespace {

using Vector = __m256d;

[[gnu::always_inline]] inline Vector All(double x) { return _mm256_set1_pd(x); }
[[gnu::always_inline]] inline Vector Magnitude(Vector x) { return _mm256_andnot_pd(All(-0.0), x); }
[[gnu::always_inline]] inline bool AnyLane(Vector mask) { return _mm256_movemask_pd(mask) != 0; }

// Four consecutive multiples of a column as doubles.
[[gnu::always_inline]] inline Vector Multiples(const std::int8_t *column) {
  std::int32_t word;
  std::memcpy(&word, column, sizeof word);
  return _mm256_cvtepi32_pd(_mm_cvtepi8_epi32(_mm_cvtsi32_si128(word)));
}

// The sum of the lanes' double-double sums and of their bounds' parts.
struct LaneSums {
  Vector hi, lo, errors, magnitudes, lows;
};

template <int kQuarters>
SseExpr Sum(const SeriesColumns &series, const SseReal (&angles)[4], const SseReal (&ePowers)[3],
            SseReal radian) {
  // Each multiple k a_j is exact and a multiple of the smallest last-bit
  // weight of the angles; below 2^52 of those, so is every sum of them, as
  // in the unit.  An angle of 0 has no such weight and is not decided.
  double quantum = Binade(angles[0].value()), size = 0;
  for (int j = 0; j < 4; ++j) {
    quantum = Min(quantum, Binade(angles[j].value()));
    size += series.largestMultiple[j] * Abs(angles[j].value());
  }
  if (!(size < quantum * 0x1p-39 * 0x1p52)) Undecided();

  using namespace fp_trig;
  const Vector angle[4] = {All(angles[0].value()), All(angles[1].value()), All(angles[2].value()),
                           All(angles[3].value())};
  const Vector powers[3] = {All(ePowers[0].value()), All(ePowers[1].value()), All(ePowers[2].value())};
  const Vector rad = All(radian.value());
  const Vector laneIndex = _mm256_set_pd(3, 2, 1, 0);
  const Vector exponentBits = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FF0000000000000ll));
  constexpr double kShift = 0x1.8p52;
  constexpr double kSin3Double = static_cast<double>(kSin3);

  LaneSums sums{All(0), All(0), All(0), All(0), All(0)};
  for (std::size_t i = 0; i < series.padded; i += 4) {
    // The argument: the exact combination times the radian, exactly as the
    // pair p + q, and the unit's rounding of it.
    Vector combination = _mm256_mul_pd(Multiples(series.multiple[0] + i), angle[0]);
    for (int j = 1; j < 4; ++j) combination = _mm256_fmadd_pd(Multiples(series.multiple[j] + i), angle[j], combination);
    const Vector valid = _mm256_cmp_pd(_mm256_add_pd(laneIndex, All(static_cast<double>(i))),
                                       All(static_cast<double>(series.terms)), _CMP_LT_OQ);
    // A padding lane (coefficient 0) takes the argument 1, which the sine
    // takes without a question.
    const Vector p = _mm256_blendv_pd(All(1), _mm256_mul_pd(combination, rad), valid);
    const Vector q = _mm256_and_pd(_mm256_fmsub_pd(combination, rad, p), valid);
    const Vector size = Magnitude(p);
    const Vector outside =
        _mm256_or_pd(_mm256_cmp_pd(size, All(0x1p-40), _CMP_NGT_UQ), _mm256_cmp_pd(size, All(0x1p22), _CMP_NLT_UQ));
    const Vector binade = _mm256_and_pd(p, exponentBits);
    const Vector onPower = _mm256_and_pd(_mm256_cmp_pd(size, binade, _CMP_EQ_OQ), _mm256_cmp_pd(q, All(0), _CMP_NEQ_UQ));
    if (AnyLane(_mm256_or_pd(outside, onPower))) [[unlikely]] Undecided();
    const Vector shift = _mm256_mul_pd(binade, All(0x1.8p-11));
    const Vector low = _mm256_sub_pd(_mm256_add_pd(q, shift), shift);

    // The sine of p + low, as SineOfPair takes it, lane by lane.
    const Vector shifted = _mm256_add_pd(_mm256_mul_pd(p, All(kStepsPerRadian)), All(kShift));
    const Vector steps = _mm256_sub_pd(shifted, All(kShift));
    const Vector r = _mm256_add_pd(_mm256_fnmadd_pd(steps, All(kStep2), _mm256_fnmadd_pd(steps, All(kStep1), p)),
                                   _mm256_fnmadd_pd(steps, All(kStep3), low));
    const Vector z = _mm256_mul_pd(r, r);
    alignas(32) std::uint64_t whole[4];
    _mm256_store_pd(reinterpret_cast<double *>(whole), shifted);
    Vector rows[4];
    for (int k = 0; k < 4; ++k) {
      const unsigned index =
          (static_cast<unsigned>(whole[k]) + kStepsPerTurn / 4 * static_cast<unsigned>(kQuarters)) &
          (kStepsPerTurn - 1);
      rows[k] = _mm256_loadu_pd(&kSineRows[index].a1);  // a1, a2, b1h, b1l
    }
    const Vector t0 = _mm256_unpacklo_pd(rows[0], rows[1]), t1 = _mm256_unpackhi_pd(rows[0], rows[1]);
    const Vector t2 = _mm256_unpacklo_pd(rows[2], rows[3]), t3 = _mm256_unpackhi_pd(rows[2], rows[3]);
    const Vector a1 = _mm256_permute2f128_pd(t0, t2, 0x20), b1h = _mm256_permute2f128_pd(t0, t2, 0x31);
    const Vector a2 = _mm256_permute2f128_pd(t1, t3, 0x20), b1l = _mm256_permute2f128_pd(t1, t3, 0x31);
    const Vector product = _mm256_mul_pd(_mm256_add_pd(b1h, b1l), r);
    const Vector headHi = _mm256_add_pd(a1, product);
    const Vector headLo = _mm256_add_pd(_mm256_sub_pd(a1, headHi), product);
    const Vector z2 = _mm256_mul_pd(z, z);
    const Vector cosine = _mm256_fmadd_pd(z2, _mm256_fmadd_pd(z, All(kCos6), All(kCos4)), _mm256_mul_pd(z, All(kCos2)));
    const Vector sine = _mm256_fmadd_pd(z2, All(kSin5), _mm256_mul_pd(z, All(kSin3Double)));
    const Vector rest = _mm256_fmadd_pd(product, sine, _mm256_fmadd_pd(a1, cosine, a2));
    const Vector s = _mm256_add_pd(headHi, _mm256_add_pd(headLo, rest));
    const Vector sineError = _mm256_fmadd_pd(All(kRoutine), Magnitude(s), All(kSineLeftOut));

    // coefficient x E^k, then times the sine, each with its bound (PlainProduct).
    const Vector power = Multiples(series.ePower + i);
    Vector factor = _mm256_blendv_pd(powers[0], powers[1], _mm256_cmp_pd(power, All(1), _CMP_EQ_OQ));
    factor = _mm256_blendv_pd(factor, powers[2], _mm256_cmp_pd(power, All(2), _CMP_EQ_OQ));
    const Vector pairs01 = _mm256_loadu_pd(&series.coefficient[i].hi);      // h0 l0 h1 l1
    const Vector pairs23 = _mm256_loadu_pd(&series.coefficient[i + 2].hi);  // h2 l2 h3 l3
    const Vector pairs02 = _mm256_permute2f128_pd(pairs01, pairs23, 0x20);  // h0 l0 h2 l2
    const Vector pairs13 = _mm256_permute2f128_pd(pairs01, pairs23, 0x31);  // h1 l1 h3 l3
    const Vector coefficientHi = _mm256_unpacklo_pd(pairs02, pairs13);
    const Vector coefficientLo = _mm256_unpackhi_pd(pairs02, pairs13);
    const Vector scaled = _mm256_mul_pd(coefficientHi, factor);
    const Vector scaledError =
        _mm256_fmadd_pd(All(kBoth), Magnitude(scaled), _mm256_mul_pd(Magnitude(factor), Magnitude(coefficientLo)));
    const Vector term = _mm256_mul_pd(scaled, s);
    const Vector carried = _mm256_fmadd_pd(Magnitude(scaled), sineError,
                                           _mm256_mul_pd(_mm256_add_pd(Magnitude(s), sineError), scaledError));
    const Vector termError = _mm256_fmadd_pd(All(kBoth), Magnitude(term), carried);

    // The exact two-sum of the lane's sum and the term.
    const Vector sum = _mm256_add_pd(sums.hi, term);
    const Vector back = _mm256_sub_pd(sum, sums.hi);
    const Vector lost = _mm256_add_pd(_mm256_sub_pd(sums.hi, _mm256_sub_pd(sum, back)), _mm256_sub_pd(term, back));
    sums.hi = sum;
    sums.lo = _mm256_add_pd(sums.lo, lost);
    sums.lows = _mm256_add_pd(sums.lows, Magnitude(sums.lo));
    sums.errors = _mm256_add_pd(sums.errors, termError);
    sums.magnitudes = _mm256_add_pd(sums.magnitudes, Magnitude(term));
  }

  alignas(32) double hi[4], lo[4], errors[4], magnitudes[4], lows[4];
  _mm256_store_pd(hi, sums.hi);
  _mm256_store_pd(lo, sums.lo);
  _mm256_store_pd(errors, sums.errors);
  _mm256_store_pd(magnitudes, sums.magnitudes);
  _mm256_store_pd(lows, sums.lows);
  double sumHi = hi[0], sumLo = lo[0];
  double error = errors[0], magnitude = magnitudes[0], low = lows[0];
  for (int k = 1; k < 4; ++k) {
    const Pair s = TwoSum(sumHi, hi[k]);
    const double part = lo[k] + s.lo;
    sumHi = s.hi;
    sumLo = sumLo + part;
    error += errors[k];
    magnitude += magnitudes[k];
    low += lows[k] + Abs(part) + Abs(sumLo);
  }
  const Pair total = TwoSum(sumHi, sumLo);
  // The terms' bounds, the unit's roundings of the partial sums, and the
  // roundings of the low parts (each within a double rounding of its sum).
  const double bound = error + static_cast<double>(series.terms) * kExtended * (magnitude + error) + 2 * kDouble * low;
  return {total.hi, total.lo, bound};
}

}  // namespace

SseExpr SumOfSines(const SeriesColumns &series, const SseReal (&angles)[4], const SseReal (&ePowers)[3],
                   SseReal radian) {
  return Sum<0>(series, angles, ePowers, radian);
}

SseExpr SumOfCosines(const SeriesColumns &series, const SseReal (&angles)[4], const SseReal (&ePowers)[3],
                     SseReal radian) {
  return Sum<1>(series, angles, ePowers, radian);
}

}  // namespace orbit::sse_arith
