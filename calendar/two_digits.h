// A day, hour, minute or second as the texts write it: two digits, a
// leading zero below 10.  Plain C++ without Qt.
#pragma once

#include <string>

namespace kal {

inline std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace kal
