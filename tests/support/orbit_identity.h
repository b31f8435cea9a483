// The results of the library's exports, recorded call by call so that two
// modules (or one module before and after a change) can be compared byte
// for byte.  The exports are called raw, through the loaded module as the
// program finds them, with every output buffer filled with a marker byte
// first, so an output that a path used to leave untouched and now writes
// (or the reverse) shows up as well.  The inputs are exact in Real6, drawn
// from a fixed pseudo-random sequence: the same on every run and machine.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "orbit.h"

namespace kal::test {

// One call: a readable description and the bytes of its outputs.
struct IdentityRecord {
  std::string call;
  std::vector<unsigned char> outputs;
};

// A few thousand chosen dates, places and settings per export, besides
// random ones; `label` starts every description.
std::vector<IdentityRecord> RecordFixedCases(const OrbitModule &module, const std::string &label);

// Random calls spread over every export, with inputs over the ranges the
// program passes (years 1 to 2200 and their Julian Days, latitudes up to 89
// degrees, every longitude, zone, country and setting), from one fixed
// sequence: every RandomCalls object makes the same calls in the same order.
class RandomCalls {
 public:
  RandomCalls(const OrbitModule &module, const std::string &label);
  ~RandomCalls();
  RandomCalls(const RandomCalls &) = delete;
  RandomCalls &operator=(const RandomCalls &) = delete;

  // The next `count` calls.
  std::vector<IdentityRecord> Next(std::size_t count);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The hardware build on the floating-point unit's own sine, cosine and
// arctangent instructions (ORBIT_FP_X87): the reference of the hardware
// build's results.
const OrbitModule &ReferenceHardwareModule();

// Compares two recordings call by call; returns the number of calls that
// differ and prints the first `shown` of them.
std::size_t CountDifferences(const std::vector<IdentityRecord> &expected, const std::vector<IdentityRecord> &actual,
                             std::size_t shown);

}  // namespace kal::test
