// How often the hardware build's checked evaluation cannot decide a result
// and its exports run the extended evaluation again, per export: the chosen
// cases and N random calls of the identity check (default 1000000) into
// ORBIT_FP_COUNTED, the hardware build that counts them.
//
//   fallback_rates [N]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "orbit_fixture.h"
#include "orbit_identity.h"

namespace {

using UndecidedCounts = int(const char **names, std::uint64_t *calls, std::uint64_t *undecided, int capacity);

}  // namespace

int main(int argc, char **argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: fallback_rates [N]\n");
    return 2;
  }
  const std::size_t randomCalls = argc == 2 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  const std::string path = std::string(KALENDRION_BUILD_DIR) + "/ORBIT_FP_COUNTED.so";
  const std::unique_ptr<kal::OrbitModule> module = kal::OrbitModule::Load(path);
  auto *counts = module ? reinterpret_cast<UndecidedCounts *>(module->Find("ORBIT_UNDECIDED_COUNTS")) : nullptr;
  if (counts == nullptr) {
    std::fprintf(stderr, "fallback_rates: cannot load %s\n", path.c_str());
    return 2;
  }
  kal::test::RecordFixedCases(*module, "FP");
  kal::test::RandomCalls calls(*module, "FP");
  constexpr std::size_t kSlice = 50000;
  for (std::size_t done = 0; done < randomCalls; done += kSlice) calls.Next(std::min(kSlice, randomCalls - done));

  constexpr int kCapacity = 32;
  const char *names[kCapacity];
  std::uint64_t made[kCapacity], undecided[kCapacity];
  const int n = counts(names, made, undecided, kCapacity);
  std::uint64_t allMade = 0, allUndecided = 0;
  std::printf("%-20s %10s %10s %8s\n", "export", "calls", "again", "rate");
  for (int i = 0; i < n && i < kCapacity; ++i) {
    if (made[i] == 0) continue;
    allMade += made[i];
    allUndecided += undecided[i];
    std::printf("%-20s %10llu %10llu %7.3f%%\n", names[i], static_cast<unsigned long long>(made[i]),
                static_cast<unsigned long long>(undecided[i]), 100.0 * static_cast<double>(undecided[i]) / made[i]);
  }
  std::printf("%-20s %10llu %10llu %7.3f%%\n", "all", static_cast<unsigned long long>(allMade),
              static_cast<unsigned long long>(allUndecided),
              allMade ? 100.0 * static_cast<double>(allUndecided) / allMade : 0.0);
  return 0;
}
