// The bit-for-bit check of every export's results, which speed work on the
// library must pass: not one result bit may change.
//
//   fp_identity_check reference [N]      the hardware build against the same
//                                        build on the floating-point unit's
//                                        own sine, cosine and arctangent
//                                        (ORBIT_FP_X87): the chosen cases and
//                                        N random calls (default 1000000)
//   fp_identity_check record FILE [N]    both builds' results of the chosen
//                                        cases and N random calls (default 0)
//   fp_identity_check compare FILE [N]   the same, compared with a recording
//
// record before a change and compare after it; reference needs no
// recording.  The cases and the way outputs are caught are those of
// tests/support/orbit_identity.h.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "orbit_fixture.h"
#include "orbit_identity.h"

namespace {

using kal::test::IdentityRecord;

std::vector<IdentityRecord> BothBuilds(std::size_t randomCalls) {
  std::vector<IdentityRecord> all;
  for (kal::OrbitBuild build : {kal::OrbitBuild::Hardware, kal::OrbitBuild::Software}) {
    const kal::OrbitModule &module = kal::test::OrbitModuleFor(build);
    const std::string name = kal::test::BuildName(build);
    auto append = [&all](std::vector<IdentityRecord> records) {
      all.insert(all.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    };
    append(kal::test::RecordFixedCases(module, name));
    append(kal::test::RandomCalls(module, name).Next(randomCalls));
  }
  return all;
}

// File: per record, the description and the outputs, each as a 32-bit length and its bytes.
void Put(std::ofstream &out, const void *data, std::uint32_t size) {
  out.write(reinterpret_cast<const char *>(&size), sizeof size);
  out.write(static_cast<const char *>(data), size);
}

bool Get(std::ifstream &in, std::string &bytes) {
  std::uint32_t size = 0;
  if (!in.read(reinterpret_cast<char *>(&size), sizeof size)) return false;
  bytes.resize(size);
  return static_cast<bool>(in.read(bytes.data(), size));
}

int Usage() {
  std::fprintf(stderr, "usage: fp_identity_check reference [N] | record FILE [N] | compare FILE [N]\n");
  return 2;
}

std::size_t Count(const char *text) { return static_cast<std::size_t>(std::strtoull(text, nullptr, 10)); }

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) return Usage();
  const std::string mode = argv[1];

  if (mode == "reference") {
    if (argc > 3) return Usage();
    const std::size_t randomCalls = argc == 3 ? Count(argv[2]) : 1000000;
    const kal::OrbitModule &fp = kal::test::OrbitModuleFor(kal::OrbitBuild::Hardware);
    const kal::OrbitModule &x87 = kal::test::ReferenceHardwareModule();
    std::size_t calls = 0, differences = 0;
    auto check = [&](const std::vector<IdentityRecord> &expected, const std::vector<IdentityRecord> &actual) {
      calls += actual.size();
      differences += kal::test::CountDifferences(expected, actual, 10);
    };
    check(kal::test::RecordFixedCases(x87, "FP"), kal::test::RecordFixedCases(fp, "FP"));
    // In slices, so that a million calls' outputs are never all held at once.
    kal::test::RandomCalls expected(x87, "FP"), actual(fp, "FP");
    constexpr std::size_t kSlice = 50000;
    for (std::size_t done = 0; done < randomCalls; done += kSlice) {
      const std::size_t n = std::min(kSlice, randomCalls - done);
      check(expected.Next(n), actual.Next(n));
    }
    std::printf("%zu calls of the hardware build compared with its reference on the unit's instructions, %zu differ\n",
                calls, differences);
    return differences == 0 ? 0 : 1;
  }

  if ((mode != "record" && mode != "compare") || argc < 3 || argc > 4) return Usage();
  const std::vector<IdentityRecord> records = BothBuilds(argc == 4 ? Count(argv[3]) : 0);
  if (mode == "record") {
    std::ofstream out(argv[2], std::ios::binary);
    for (const IdentityRecord &r : records) {
      Put(out, r.call.data(), static_cast<std::uint32_t>(r.call.size()));
      Put(out, r.outputs.data(), static_cast<std::uint32_t>(r.outputs.size()));
    }
    if (!out) {
      std::fprintf(stderr, "fp_identity_check: cannot write %s\n", argv[2]);
      return 2;
    }
    std::printf("recorded %zu calls to %s\n", records.size(), argv[2]);
    return 0;
  }

  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "fp_identity_check: cannot read %s\n", argv[2]);
    return 2;
  }
  std::vector<IdentityRecord> recorded;
  std::string call, outputs;
  while (Get(in, call) && Get(in, outputs)) recorded.push_back({call, {outputs.begin(), outputs.end()}});
  const std::size_t differences = kal::test::CountDifferences(recorded, records, 10);
  std::printf("%zu calls compared with %zu recorded, %zu differ\n", records.size(), recorded.size(), differences);
  return differences == 0 ? 0 : 1;
}
