#include "sse_series.h"

#include <immintrin.h>

#include <cstring>

namespace orbit::sse_arith {

namespace {

using Vector = __m256d;

[[gnu::always_inline]] inline Vector All(double x) { return _mm256_set1_pd(x); }
[[gnu::always_inline]] inline Vector Magnitude(Vector x) { return _mm256_andnot_pd(All(-0.0), x); }
[[gnu::always_inline]] inline bool AnyLane(Vector mask) { return _mm256_movemask_pd(mask) != 0; }
// b where the mask is set, else a, by the bits (a variable blend would be
// taken apart lane by lane by the compiler).
[[gnu::always_inline]] inline Vector Select(Vector mask, Vector a, Vector b) {
  return _mm256_or_pd(_mm256_and_pd(mask, b), _mm256_andnot_pd(mask, a));
}

// Four consecutive multiples of a column as doubles.
[[gnu::always_inline]] inline Vector Multiples(const std::int8_t *column) {
  std::int32_t word;
  std::memcpy(&word, column, sizeof word);
  return _mm256_cvtepi32_pd(_mm_cvtepi8_epi32(_mm_cvtsi32_si128(word)));
}

constexpr double kShift = 0x1.8p52;

// The sines (kQuarters 0) or cosines (1) of four arguments, each the exact
// product of a combination and the radian rounded as the unit rounds it,
// as SineOfProduct takes them, lane by lane, with their bounds.  A lane
// outside `valid` (a padding term) takes the argument 1, which the sine
// takes without a question.
struct Sines {
  Vector value, error;
};

template <int kQuarters>
[[gnu::always_inline]] inline Sines SinesOfProducts(Vector combination, Vector radian, Vector valid) {
  using namespace fp_trig;
  const Vector p = Select(valid, All(1), _mm256_mul_pd(combination, radian));
  const Vector q = _mm256_and_pd(_mm256_fmsub_pd(combination, radian, p), valid);
  const Vector size = Magnitude(p);
  const Vector outside =
      _mm256_or_pd(_mm256_cmp_pd(size, All(0x1p-40), _CMP_NGT_UQ), _mm256_cmp_pd(size, All(0x1p22), _CMP_NLT_UQ));
  const Vector binade = _mm256_and_pd(p, _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FF0000000000000ll)));
  const Vector onPower = _mm256_and_pd(_mm256_cmp_pd(size, binade, _CMP_EQ_OQ), _mm256_cmp_pd(q, All(0), _CMP_NEQ_UQ));
  if (AnyLane(_mm256_or_pd(outside, onPower))) [[unlikely]] Undecided();
  const Vector shift = _mm256_mul_pd(binade, All(0x1.8p-11));
  const Vector low = _mm256_sub_pd(_mm256_add_pd(q, shift), shift);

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
        (static_cast<unsigned>(whole[k]) + kStepsPerTurn / 4 * static_cast<unsigned>(kQuarters)) & (kStepsPerTurn - 1);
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
  const Vector sine = _mm256_fmadd_pd(z2, All(kSin5), _mm256_mul_pd(z, All(static_cast<double>(kSin3))));
  const Vector rest = _mm256_fmadd_pd(product, sine, _mm256_fmadd_pd(a1, cosine, a2));
  const Vector value = _mm256_add_pd(headHi, _mm256_add_pd(headLo, rest));
  return {value, _mm256_fmadd_pd(All(kRoutine), Magnitude(value), All(kSineLeftOut))};
}

// A coefficient within its bound times a sine within its own, as
// PlainProduct forms it.
[[gnu::always_inline]] inline Sines Product(Vector coefficient, Vector coefficientError, Sines s) {
  const Vector term = _mm256_mul_pd(coefficient, s.value);
  const Vector carried = _mm256_fmadd_pd(Magnitude(coefficient), s.error,
                                         _mm256_mul_pd(_mm256_add_pd(Magnitude(s.value), s.error), coefficientError));
  return {term, _mm256_fmadd_pd(All(kBoth), Magnitude(term), carried)};
}

// Per lane a double-double sum of the terms, and the parts of the bound.
class LaneSums {
 public:
  [[gnu::always_inline]] void Add(Sines term) {
    const Vector sum = _mm256_add_pd(hi_, term.value);
    const Vector back = _mm256_sub_pd(sum, hi_);
    const Vector lost = _mm256_add_pd(_mm256_sub_pd(hi_, _mm256_sub_pd(sum, back)), _mm256_sub_pd(term.value, back));
    hi_ = sum;
    lo_ = _mm256_add_pd(lo_, lost);
    lows_ = _mm256_add_pd(lows_, Magnitude(lo_));
    errors_ = _mm256_add_pd(errors_, term.error);
    magnitudes_ = _mm256_add_pd(magnitudes_, Magnitude(term.value));
  }

  // The sum of n terms with its bound: the terms' bounds, the unit's
  // roundings of the partial sums, and the roundings of the low parts (each
  // within a double rounding of its sum).
  SseExpr Total(std::size_t n) const {
    alignas(32) double hi[4], lo[4], errors[4], magnitudes[4], lows[4];
    _mm256_store_pd(hi, hi_);
    _mm256_store_pd(lo, lo_);
    _mm256_store_pd(errors, errors_);
    _mm256_store_pd(magnitudes, magnitudes_);
    _mm256_store_pd(lows, lows_);
    double sumHi = hi[0], sumLo = lo[0];
    double error = errors[0], magnitude = magnitudes[0], low = lows[0];
    for (int k = 1; k < 4; ++k) {
      const fp_trig::Pair s = fp_trig::TwoSum(sumHi, hi[k]);
      const double part = lo[k] + s.lo;
      sumHi = s.hi;
      sumLo = sumLo + part;
      error += errors[k];
      magnitude += magnitudes[k];
      low += lows[k] + Abs(part) + Abs(sumLo);
    }
    const fp_trig::Pair total = fp_trig::TwoSum(sumHi, sumLo);
    const double bound = error + static_cast<double>(n) * kExtended * (magnitude + error) + 2 * kDouble * low;
    return {total.hi, total.lo, bound};
  }

 private:
  Vector hi_ = All(0), lo_ = All(0), errors_ = All(0), magnitudes_ = All(0), lows_ = All(0);
};

// Four consecutive constants, heads and rests.
struct Constants {
  Vector hi, lo;
};

[[gnu::always_inline]] inline Constants FourConstants(const SseConstant *c) {
  const Vector pairs01 = _mm256_loadu_pd(&c[0].hi);                       // h0 l0 h1 l1
  const Vector pairs23 = _mm256_loadu_pd(&c[2].hi);                       // h2 l2 h3 l3
  const Vector pairs02 = _mm256_permute2f128_pd(pairs01, pairs23, 0x20);  // h0 l0 h2 l2
  const Vector pairs13 = _mm256_permute2f128_pd(pairs01, pairs23, 0x31);  // h1 l1 h3 l3
  return {_mm256_unpacklo_pd(pairs02, pairs13), _mm256_unpackhi_pd(pairs02, pairs13)};
}

// Which lanes of the four terms from i hold terms of the series.
[[gnu::always_inline]] inline Vector ValidLanes(std::size_t i, std::size_t terms) {
  return _mm256_cmp_pd(_mm256_add_pd(_mm256_set_pd(3, 2, 1, 0), All(static_cast<double>(i))),
                       All(static_cast<double>(terms)), _CMP_LT_OQ);
}

// Whether every combination of the angles with at most the largest
// multiples is exact in doubles, as in the unit: each multiple k a_j is
// exact and a multiple of the smallest last-bit weight of the angles (a
// Real6 value is a multiple of 2^-39 of its binade); below 2^52 of those,
// so is every sum of them.  An angle of 0 has no such weight.
template <std::size_t K>
bool ExactCombinations(const SseReal (&angles)[K], const int *largestMultiple) {
  double quantum = Binade(angles[0].value()), size = 0;
  for (std::size_t j = 0; j < K; ++j) {
    quantum = Min(quantum, Binade(angles[j].value()));
    size += largestMultiple[j] * Abs(angles[j].value());
  }
  return size < quantum * 0x1p-39 * 0x1p52;
}

template <int kQuarters>
std::optional<SseExpr> Sum(const SeriesColumns &series, const SseReal (&angles)[4], const SseReal (&ePowers)[3],
                           SseReal radian) {
  if (!ExactCombinations(angles, series.largestMultiple)) return std::nullopt;

  const Vector angle[4] = {All(angles[0].value()), All(angles[1].value()), All(angles[2].value()),
                           All(angles[3].value())};
  const Vector powers[3] = {All(ePowers[0].value()), All(ePowers[1].value()), All(ePowers[2].value())};
  const Vector rad = All(radian.value());
  LaneSums sums;
  for (std::size_t i = 0; i < series.padded; i += 4) {
    Vector combination = _mm256_mul_pd(Multiples(series.multiple[0] + i), angle[0]);
    for (int j = 1; j < 4; ++j) combination = _mm256_fmadd_pd(Multiples(series.multiple[j] + i), angle[j], combination);
    const Sines s = SinesOfProducts<kQuarters>(combination, rad, ValidLanes(i, series.terms));

    // coefficient x E^k, then times the sine, each with its bound.
    const Vector power = Multiples(series.ePower + i);
    Vector factor = Select(_mm256_cmp_pd(power, All(1), _CMP_EQ_OQ), powers[0], powers[1]);
    factor = Select(_mm256_cmp_pd(power, All(2), _CMP_EQ_OQ), factor, powers[2]);
    const Constants coefficient = FourConstants(&series.coefficient[i]);
    const Vector scaled = _mm256_mul_pd(coefficient.hi, factor);
    const Vector scaledError =
        _mm256_fmadd_pd(All(kBoth), Magnitude(scaled), _mm256_mul_pd(Magnitude(factor), Magnitude(coefficient.lo)));
    sums.Add(Product(scaled, scaledError, s));
  }
  return sums.Total(series.terms);
}

}  // namespace

std::optional<SseExpr> SumOfLinearSines(const LinearSeriesColumns &series, SseReal t, const SseReal (&angles)[5],
                                        SseReal radian) {
  if (!ExactCombinations(angles, series.largestMultiple)) return std::nullopt;
  Vector angle[5];
  for (int j = 0; j < 5; ++j) angle[j] = All(angles[j].value());
  const Vector time = All(t.value()), timeSize = All(Abs(t.value()));
  const Vector rad = All(radian.value());
  LaneSums sums;
  for (std::size_t i = 0; i < series.padded; i += 4) {
    Vector combination = _mm256_mul_pd(Multiples(series.multiple[0] + i), angle[0]);
    for (int j = 1; j < 5; ++j) combination = _mm256_fmadd_pd(Multiples(series.multiple[j] + i), angle[j], combination);
    const Sines s = SinesOfProducts<0>(combination, rad, ValidLanes(i, series.terms));

    // a + b T: the unit rounds b T and the sum, here rounded once.
    const Constants a = FourConstants(&series.a[i]), b = FourConstants(&series.b[i]);
    const Vector coefficient = _mm256_fmadd_pd(b.hi, time, a.hi);
    const Vector rests = _mm256_fmadd_pd(_mm256_fmadd_pd(All(kExtended), Magnitude(b.hi), Magnitude(b.lo)), timeSize,
                                         Magnitude(a.lo));
    sums.Add(Product(coefficient, _mm256_fmadd_pd(All(kBoth), Magnitude(coefficient), rests), s));
  }
  return sums.Total(series.terms);
}

std::optional<SseExpr> SumOfSines(const SeriesColumns &series, const SseReal (&angles)[4],
                                  const SseReal (&ePowers)[3], SseReal radian) {
  return Sum<0>(series, angles, ePowers, radian);
}

std::optional<SseExpr> SumOfCosines(const SeriesColumns &series, const SseReal (&angles)[4],
                                    const SseReal (&ePowers)[3], SseReal radian) {
  return Sum<1>(series, angles, ePowers, radian);
}

}  // namespace orbit::sse_arith
