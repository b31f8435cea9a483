// The program's own hourly chime, compiled in from resources/sounds (drawn
// up by tools/sounds/make_chime.sh): the bytes of a wave file.
#pragma once

#include <span>

namespace kal {

std::span<const unsigned char> BuiltInChime();

}  // namespace kal
