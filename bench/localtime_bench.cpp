// LOCAL_TIME in each build: every hour of a year for a northern and a
// southern country (8760 calls each), in a year of the calendar (2025) and
// one after the calendar's last (2200), for which the summer-time table gives
// way to the zone's standing rule, with the export looked up once so the
// time is the rule's own; and one call through the program's binding (the
// lookup by name included).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "orbit_fixture.h"

namespace {

constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kJan1Weekday2025 = 2;  // Wednesday
constexpr int kJan1Weekday2200 = 2;  // Wednesday

void YearOfHoursIn(benchmark::State &state, kal::OrbitBuild build, int country, int year, int jan1Weekday) {
  auto *localTime = reinterpret_cast<decltype(LOCAL_TIME) *>(kal::test::OrbitModuleFor(build).Find("LOCAL_TIME"));
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= kMonthLengths[month - 1]; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
          auto d = static_cast<int16_t>(day), m = static_cast<int16_t>(month), h = static_cast<int16_t>(hour);
          localTime(year, static_cast<int16_t>(country), static_cast<int16_t>(jan1Weekday), 0, 0, &d, &m, &h);
          benchmark::DoNotOptimize(h);
        }
      }
    }
  }
}

void YearOfHours(benchmark::State &state, kal::OrbitBuild build, int country) {
  YearOfHoursIn(state, build, country, 2025, kJan1Weekday2025);
}

void YearOfHoursAfterTheCalendar(benchmark::State &state, kal::OrbitBuild build, int country) {
  YearOfHoursIn(state, build, country, 2200, kJan1Weekday2200);
}

void ThroughBinding(benchmark::State &state, kal::OrbitBuild build) {
  const kal::Orbit &orbit = kal::test::OrbitFor(build);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orbit.LocalTime(2025, 0, kJan1Weekday2025, false, 0, {1 + n % 28, 1 + n / 28 % 12, n % 24}));
    ++n;
  }
}

BENCHMARK_CAPTURE(YearOfHours, EnglandFP, kal::OrbitBuild::Hardware, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHours, EnglandSW, kal::OrbitBuild::Software, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHours, AustraliaFP, kal::OrbitBuild::Hardware, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHours, AustraliaSW, kal::OrbitBuild::Software, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHoursAfterTheCalendar, EnglandFP, kal::OrbitBuild::Hardware, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHoursAfterTheCalendar, EnglandSW, kal::OrbitBuild::Software, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHoursAfterTheCalendar, AustraliaFP, kal::OrbitBuild::Hardware, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(YearOfHoursAfterTheCalendar, AustraliaSW, kal::OrbitBuild::Software, 9)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThroughBinding, FP, kal::OrbitBuild::Hardware)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(ThroughBinding, SW, kal::OrbitBuild::Software)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
