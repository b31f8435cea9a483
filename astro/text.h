// Texts that cross the interface: a length byte followed by up to 255
// characters of Windows-1252 (the degree sign is the single byte 0xB0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "number.h"
#include "orbit_abi.h"

namespace ORBIT_FORMULAS {

inline constexpr char kDegreeSign = '\xB0';

// Stores s (cut at 255 characters) as a length-prefixed text.
void SetText(OrbitText *out, std::string_view s);

// Decimal integer without padding ("-5", "12").
std::string IntText(std::int64_t v);

// Decimal integer with a leading zero below 10 ("05", "12").
std::string TwoDigits(int v);

// A real with a fixed number of decimals and no padding ("256.9", "-0.5"),
// the last digit rounded, computed with the build's own arithmetic.
std::string FixedText(Real x, int decimals);

}  // namespace ORBIT_FORMULAS
