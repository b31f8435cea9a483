// A file compiled into the program: its name and its bytes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kal {

struct EmbeddedFile {
  const char *name;
  const unsigned char *data;
  std::size_t size;

  std::string_view Name() const { return name; }
  std::string_view Text() const { return {reinterpret_cast<const char *>(data), size}; }
};

// The file of that name in `files`, compared without regard to case; null
// when there is none.
const EmbeddedFile *FindEmbeddedFile(std::span<const EmbeddedFile> files, std::string_view name);

}  // namespace kal
