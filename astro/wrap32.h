// 32-bit integer results of day and lunation counts that extreme arguments
// carry past the 32-bit range: the sum is formed in 64 bits and wraps
// around on the way back, as 32-bit machine arithmetic does, instead of
// overflowing.  Within the range it is the plain sum.
#pragma once

#include <cstdint>

namespace orbit {

inline std::int32_t Wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

}  // namespace orbit
