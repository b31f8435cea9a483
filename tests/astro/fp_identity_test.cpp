// The hardware build against the same build on the floating-point unit's own
// sine, cosine and arctangent instructions: every output of every export,
// bit for bit, over the chosen cases and a slice of the random calls that
// bench/fp_identity_check runs by the million.
#include <gtest/gtest.h>

#include "orbit_fixture.h"
#include "orbit_identity.h"

namespace {

using kal::test::CountDifferences;

TEST(HardwareIdentity, EveryExportGivesTheResultsOfTheUnitsInstructions) {
  const kal::OrbitModule &fp = kal::test::OrbitModuleFor(kal::OrbitBuild::Hardware);
  const kal::OrbitModule &x87 = kal::test::ReferenceHardwareModule();
  EXPECT_EQ(CountDifferences(kal::test::RecordFixedCases(x87, "FP"), kal::test::RecordFixedCases(fp, "FP"), 10), 0u);
  kal::test::RandomCalls expected(x87, "FP"), actual(fp, "FP");
  EXPECT_EQ(CountDifferences(expected.Next(30000), actual.Next(30000), 10), 0u);
}

}  // namespace
