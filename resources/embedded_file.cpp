#include "resources/embedded_file.h"

#include <algorithm>
#include <cctype>

namespace kal {

const EmbeddedFile *FindEmbeddedFile(std::span<const EmbeddedFile> files, std::string_view name) {
  auto same = [](std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
  };
  for (const EmbeddedFile &file : files) {
    if (file.data != nullptr && same(file.Name(), name)) return &file;
  }
  return nullptr;
}

}  // namespace kal
