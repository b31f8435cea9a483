// Arguments far outside anything the program passes, through the loaded
// libraries, both builds: every export comes back (no loop that walks a
// huge value down step by step, no scan without end), writes nothing where
// there is nothing to say, and does no arithmetic that overflows a 32-bit
// integer on the way (which the sanitizer build of the suite would stop
// at).  The results inside the program's ranges are held by the other
// tests and by bench/fp_identity_check.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <tuple>

#include "orbit_fixture.h"

namespace {

using kal::OrbitBuild;
using kal::ToReal6;
using kal::test::OrbitFor;
using kal::test::OrbitModuleFor;

constexpr unsigned char kMarker = 0xA5;

class ExtremeArguments : public testing::TestWithParam<OrbitBuild> {
 protected:
  const kal::Orbit &orbit() const { return OrbitFor(GetParam()); }
  template <typename Fn>
  Fn *Export(const char *name) const {
    return reinterpret_cast<Fn *>(OrbitModuleFor(GetParam()).Find(name));
  }
};

bool Untouched(const void *data, std::size_t size) {
  const auto *bytes = static_cast<const unsigned char *>(data);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != kMarker) return false;
  }
  return true;
}

TEST_P(ExtremeArguments, RiseAndSetAtALongitudeOfManyTurnsIsThatOfItsRemainder) {
  // 1e15 / 360 days lies beyond 2^40, where taking one day off at a time
  // no longer changes a Real6 at all; 1e15 = 360 k + 280 exactly.
  struct Case {
    double longitude, remainder;
  } cases[] = {{1e10, 280}, {-1e10, -280}, {1e15, 280}, {-1e15, -280}, {360.0 * 1048576 * 2 + 0.5, 0.5},
               {std::ldexp(1.0, 126), 64}, {360.5, 0.5}};
  for (const Case &c : cases) {
    for (int body : {0, 1}) {
      const kal::RiseSetResult far = orbit().RiseAndSet(body, 4, 0, 21, 6, 2027, 51.5, c.longitude, 0, false, 0);
      const kal::RiseSetResult near = orbit().RiseAndSet(body, 4, 0, 21, 6, 2027, 51.5, c.remainder, 0, false, 0);
      EXPECT_EQ(std::tie(far.status, far.riseHour, far.riseMinute, far.setHour, far.setMinute, far.eventText,
                         far.riseAzimuth),
                std::tie(near.status, near.riseHour, near.riseMinute, near.setHour, near.setMinute, near.eventText,
                         near.riseAzimuth))
          << c.longitude << " body " << body;
    }
  }
}

TEST_P(ExtremeArguments, PhaseListsOfMonthsAndYearsTheResultsCannotHoldAreEmpty) {
  auto *list = Export<decltype(CALCNEXTMOONPHASES)>("CALCNEXTMOONPHASES");
  struct Case {
    int month, year;
  } cases[] = {{0, 2027}, {13, 2027}, {INT_MAX, 2027}, {INT_MIN, 2027}, {6, 32767},
               {6, -32768}, {6, 40000}, {6, INT_MAX}, {6, INT_MIN}};
  for (const Case &c : cases) {
    int32_t days[6], phases[6], count = -1;
    int16_t next[3];
    OrbitText texts[6];
    std::memset(days, kMarker, sizeof days);
    std::memset(phases, kMarker, sizeof phases);
    std::memset(next, kMarker, sizeof next);
    std::memset(texts, kMarker, sizeof texts);
    list(0, c.month, c.year, 4, ToReal6(1), 0, 0, 1, 0, days, phases, &count, &next[0], &next[1], &next[2], texts);
    EXPECT_EQ(count, 0) << c.month << "/" << c.year;
    EXPECT_TRUE(Untouched(days, sizeof days) && Untouched(phases, sizeof phases) && Untouched(next, sizeof next) &&
                Untouched(texts, sizeof texts))
        << c.month << "/" << c.year;
  }
  EXPECT_GT(orbit().CalcNextMoonPhases(0, 12, 32766, 4, 1, false, 0, true, false).count, 0);
  EXPECT_GT(orbit().CalcNextMoonPhases(0, 1, -32766, 4, 1, false, 0, true, false).count, 0);
}

TEST_P(ExtremeArguments, NextGivenPhaseEndsItsScan) {
  auto *next = Export<decltype(NEXTGIVENPHASE)>("NEXTGIVENPHASE");
  for (int year : {32767, 32768, 40000, INT_MAX, -32768, INT_MIN}) {
    int16_t result[4];
    OrbitText text;
    std::memset(result, kMarker, sizeof result);
    std::memset(text, kMarker, sizeof text);
    next(0, 4, 1, 1, year, 12, 0, ToReal6(0), 0, 1, 0, 0, 0, &result[0], &result[1], &result[2], &result[3], &text);
    EXPECT_TRUE(Untouched(result, sizeof result) && Untouched(text, sizeof text)) << year;
  }
  // After the last phase of the last year the month lists hold (28
  // December 32766), the scan runs into years that list nothing and ends:
  // nothing found, nothing written.
  const kal::GivenPhase late = orbit().NextGivenPhase(0, 4, 30, 12, 32766, 23, 59, 0, 0, true, false, false, 0);
  EXPECT_EQ(std::tie(late.day, late.month, late.year, late.text), std::make_tuple(0, 0, 0, std::string()));
  const kal::GivenPhase early = orbit().NextGivenPhase(0, 4, 1, 1, 32766, 0, 0, 0, 0, true, false, false, 2);
  EXPECT_EQ(early.year, 32766);
  EXPECT_EQ(early.month, 1);
}

TEST_P(ExtremeArguments, DayCountsBeyondThe32BitRangeWrapInsteadOfOverflowing) {
  // Lunation and phase numbers whose day count 2415020 + 28 n + 7 p passes
  // 2^31, Julian Days near the top and bottom of the range, and seasons of
  // years whose 365 Y does.
  for (auto [n, phase] : {std::pair{100000000, 0}, {-100000000, 2}, {0, 400000000}, {0, -400000000}}) {
    (void)orbit().FlMoon(n, phase, false);
  }
  for (double jd : {2147483000.0, -2147483000.0}) (void)orbit().JulToGreg(jd);
  for (int year : {5900000, -5900000}) (void)orbit().FirstEquinox(0, year, 0, 0, 0, false, 0);
  SUCCEED();
}

TEST_P(ExtremeArguments, ANumberTooLargeForTheFormulasIsTheLibrarysRunTimeError) {
  // 365 (Y - 1) for the year before January of the lowest 32-bit year: the
  // library's own fault report, and nothing undefined on the way to it.
  EXPECT_EXIT((void)orbit().GregToJul(1, 1, INT_MIN), testing::ExitedWithCode(207), "Runtime error 207 at ");
  EXPECT_EXIT((void)orbit().DateDifference(1, 1, INT_MIN, 1, 1, INT_MAX), testing::ExitedWithCode(207),
              "Runtime error 207 at ");
}

INSTANTIATE_TEST_SUITE_P(Builds, ExtremeArguments, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

}  // namespace
