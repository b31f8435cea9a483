#include "text.h"

#include <algorithm>
#include <cstring>

namespace ORBIT_FORMULAS {

void SetText(OrbitText *out, std::string_view s) {
  std::size_t n = std::min<std::size_t>(s.size(), 255);
  (*out)[0] = static_cast<std::uint8_t>(n);
  std::memcpy(&(*out)[1], s.data(), n);
}

std::string IntText(std::int64_t v) { return std::to_string(v); }

std::string TwoDigits(int v) {
  std::string s = std::to_string(v);
  return (v >= 0 && v < 10) ? "0" + s : s;
}

std::string FixedText(Real x, int decimals) {
  bool negative = x < 0;
  Real magnitude = Abs(x);
  Real scale = 1;
  for (int i = 0; i < decimals; ++i) scale = scale * 10;
  std::int32_t units = Round(magnitude * scale);
  std::string digits = std::to_string(units);
  if (decimals > 0) {
    if (static_cast<int>(digits.size()) <= decimals) {
      digits.insert(0, static_cast<std::size_t>(decimals + 1 - static_cast<int>(digits.size())), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  }
  if (negative && units != 0) digits.insert(0, "-");
  return digits;
}

}  // namespace ORBIT_FORMULAS
