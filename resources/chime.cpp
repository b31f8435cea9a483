#include "resources/chime.h"

#include <cstddef>

extern const unsigned char kChimeWav[];
extern const std::size_t kChimeWav_size;

namespace kal {

std::span<const unsigned char> BuiltInChime() { return {kChimeWav, kChimeWav_size}; }

}  // namespace kal
