#include "real6.h"

#include <cstring>

#include "runtime_error.h"

namespace orbit {

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;

int BitWidth(unsigned __int128 v) {
  auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  auto low = static_cast<std::uint64_t>(v);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}
}  // namespace

Real6Parts Unpack(Real6 r) {
  Real6Parts p;
  if (r.b[0] == 0) return p;
  p.exponent = r.b[0];
  p.negative = (r.b[5] & 0x80) != 0;
  std::uint64_t f = 0;
  for (int i = 5; i >= 1; --i) f = (f << 8) | r.b[i];
  f &= kHiddenBit - 1;
  p.mantissa = f | kHiddenBit;
  return p;
}

Real6 Pack(const Real6Parts &p) {
  Real6 r{};
  if (p.mantissa == 0) return r;
  std::uint64_t f = p.mantissa & (kHiddenBit - 1);
  r.b[0] = static_cast<std::uint8_t>(p.exponent);
  for (int i = 1; i <= 5; ++i) {
    r.b[i] = static_cast<std::uint8_t>(f & 0xFF);
    f >>= 8;
  }
  if (p.negative) r.b[5] |= 0x80;
  return r;
}

Real6 PackRounded(bool negative, unsigned __int128 mantissa, int exponent2) {
  if (mantissa == 0) return Real6{};
  int width = BitWidth(mantissa);
  int shift = width - 40;
  if (shift > 0) {
    unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    mantissa = (mantissa + half) >> shift;  // a half rounds away from zero
    exponent2 += shift;
    if ((mantissa >> 40) != 0) {
      mantissa >>= 1;
      ++exponent2;
    }
  } else if (shift < 0) {
    mantissa <<= -shift;
    exponent2 += shift;
  }
  // value = mantissa * 2^exponent2 with mantissa in [2^39, 2^40)
  int biased = exponent2 + kFractionBits + kBias;
  if (biased < 1) return Real6{};
  if (biased > 255) RaiseRuntimeError(kFloatingPointOverflow);
  Real6Parts p;
  p.negative = negative;
  p.exponent = biased;
  p.mantissa = static_cast<std::uint64_t>(mantissa);
  return Pack(p);
}

namespace {

// Packs |value| = mantissa * 2^(exponent2 - 63), mantissa with its leading
// one in bit 63, rounded to 40 bits with a half away from zero: the common
// case of PackRounded in 64-bit integers.
Real6 PackRoundedNormal(bool negative, std::uint64_t mantissa, int exponent2) {
  std::uint64_t m = (mantissa >> 24) + ((mantissa >> 23) & 1);
  if (m >> 40) {  // the rounding carried into a new binade
    m >>= 1;
    ++exponent2;
  }
  int biased = exponent2 + kBias;
  if (biased < 1) return Real6{};
  if (biased > 255) RaiseRuntimeError(kFloatingPointOverflow);
  return Real6FromBits(static_cast<std::uint64_t>(biased) | ((m & (kHiddenBit - 1)) << 8) |
                  (static_cast<std::uint64_t>(negative) << 47));
}

}  // namespace

Real6 Real6FromLongDouble(long double x) {
  static_assert(sizeof(long double) >= 10, "x87 extended long double expected");
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t mant = 0;
  std::memcpy(&mant, bytes, 8);
  unsigned se = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
  bool negative = (se & 0x8000u) != 0;
  int exp = static_cast<int>(se & 0x7FFFu);
  if (exp == 0x7FFF) RaiseRuntimeError(kFloatingPointOverflow);  // infinity or NaN
  if (mant == 0) return Real6{};
  if (exp != 0 && (mant >> 63) != 0) return PackRoundedNormal(negative, mant, exp - 16383);
  // value = mant * 2^(exp - 16383 - 63); denormals have exp 0 and count as 2^-16382
  int exponent2 = (exp == 0 ? 1 : exp) - 16383 - 63;
  return PackRounded(negative, mant, exponent2);
}

// The values that are not Real6 values already, and zero and the edges of
// the range.
Real6 Real6FromDoubleRounded(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bool negative = (bits >> 63) != 0;
  int exp = static_cast<int>((bits >> 52) & 0x7FF);
  if (exp == 0x7FF) RaiseRuntimeError(kFloatingPointOverflow);  // infinity or NaN
  if (exp == 0) return Real6{};                                  // zero, or far below the Real6 range
  std::uint64_t mantissa = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) << 11;
  return PackRoundedNormal(negative, mantissa, exp - 1023);
}

long double RoundToReal6(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t mant = 0;
  std::memcpy(&mant, bytes, 8);
  unsigned se = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
  int exp = static_cast<int>(se & 0x7FFFu);
  if (exp == 0x7FFF) RaiseRuntimeError(kFloatingPointOverflow);
  if (exp == 0 || mant == 0) return 0.0L;  // zero, or far below the Real6 range
  // A normal extended value has its leading one in bit 63: keep 40 bits,
  // rounding a half away from zero.
  mant = (mant + (std::uint64_t{1} << 23)) & ~((std::uint64_t{1} << 24) - 1);
  if (mant == 0) {  // the rounding carried out of bit 63
    mant = std::uint64_t{1} << 63;
    ++exp;
  }
  int biased = exp - 16383 + 129;
  if (biased < 1) return 0.0L;
  if (biased > 255) RaiseRuntimeError(kFloatingPointOverflow);
  std::memcpy(bytes, &mant, 8);
  se = static_cast<unsigned>(exp) | (se & 0x8000u);
  bytes[8] = static_cast<unsigned char>(se & 0xFF);
  bytes[9] = static_cast<unsigned char>(se >> 8);
  long double r;
  std::memcpy(&r, bytes, sizeof r);
  return r;
}

long double LongDoubleFromReal6(Real6 r) {
  // Every Real6 is a double exactly; widening it is exact too, and loads the
  // value without assembling the ten bytes of an extended value in memory.
  return DoubleFromReal6(r);
}


}  // namespace orbit
