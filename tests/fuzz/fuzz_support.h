// What the fuzz targets share: a check that ends the run with a message
// the fuzzer keeps, and the reading of typed values from the input bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                  \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
      std::abort();                                                                            \
    }                                                                                          \
  } while (false)

namespace kal::fuzz {

// Values taken from the front of the input, a byte at a time; past its
// end every value is the lowest of its range.
class InputBytes {
 public:
  InputBytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

  // An integer in [low, high].
  long Int(long low, long high) {
    const unsigned long span = static_cast<unsigned long>(high - low) + 1;
    unsigned long value = 0;
    for (unsigned long reach = 1; reach < span && reach != 0; reach <<= 8) value = (value << 8) | Byte();
    return low + static_cast<long>(value % span);
  }
  // A value in [low, high] on a grid of `steps` equal steps.
  double Real(double low, double high, long steps) {
    return low + (high - low) * static_cast<double>(Int(0, steps)) / static_cast<double>(steps);
  }
  bool Flag() { return (Byte() & 1) != 0; }
  std::size_t left() const { return size_; }

 private:
  unsigned Byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  const std::uint8_t *data_;
  std::size_t size_;
};

}  // namespace kal::fuzz
