// The hardware build's positions and rise and set times beside ERFA's
// eraMoon98 (the moon's geocentric position from a longer lunar series) and
// eraEpv00 (the earth's, and so the sun's, position and velocity), measured
// in one run on one machine.  The library's exports are called raw through
// addresses looked up once, so that only its own work is timed; the same
// calls into the hardware build on the unit's own sine, cosine and
// arctangent instructions and without the checked double evaluation
// (FP_X87) show what the two gain together.
//
// Inputs: instants spread over 1990-2030 and the places of the city table.
//
// On a shared machine the figures move by a tenth from run to run; with
//   --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// the ratios are taken from medians over runs spread across the whole
// measurement.
//
// Goals, printed at the end with their ratios:
//   moon position (NOWTIMES, the moon)          at most half of eraMoon98
//   sun position (NOWTIMES, the sun)            at most 0.6 us
//   sun rise and set (RISEANDSET, the sun)      at most 2 us
//   moon rise and set (RISEANDSET, the moon)    at most 8 us
//   a year of daily sun and moon rise and set   at most 3 ms
#include <benchmark/benchmark.h>
#include <erfa.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "location/city_database.h"
#include "orbit_abi.h"
#include "orbit_fixture.h"
#include "orbit_identity.h"
#include "real6.h"

namespace {

constexpr std::size_t kCases = 512;

struct Place {
  Real6 latitude, longitude, zone;
  int16_t country;
};

// Every place of the city table, in table order.
std::vector<Place> CityPlaces() {
  std::vector<Place> places;
  for (int group = kal::kFirstCityGroup; group <= kal::kLastCityGroup; ++group) {
    for (int index = 0; index < kal::CityCount(group); ++index) {
      const kal::Location l = kal::CityToLocation(kal::LoadCity(group, index));
      places.push_back({orbit::Real6FromDouble(l.Latitude), orbit::Real6FromDouble(l.Longitude),
                        orbit::Real6FromDouble(l.ZoneOffset), l.DstCountry});
    }
  }
  return places;
}

// Instants from 1 January 1990 to 31 December 2030 (JD 2447892.5 to
// 2462867.5), each with a place.
struct Case {
  double jd;
  Real6 jdReal6;
  Place place;
  int16_t day, month;
  int32_t year;
};

const std::array<Case, kCases> &Cases() {
  static const std::array<Case, kCases> cases = [] {
    const std::vector<Place> places = CityPlaces();
    std::array<Case, kCases> c{};
    for (std::size_t i = 0; i < kCases; ++i) {
      const double jd = 2447892.5 + 14975.0 * static_cast<double>((i * 389) % kCases) / kCases + 0.37 * (i % 3);
      c[i].jd = jd;
      c[i].jdReal6 = orbit::Real6FromDouble(jd);
      c[i].place = places[(i * 131) % places.size()];
      c[i].day = static_cast<int16_t>(1 + (i * 7) % 28);
      c[i].month = static_cast<int16_t>(1 + (i * 5) % 12);
      c[i].year = 1990 + static_cast<int32_t>((i * 13) % 41);
    }
    return c;
  }();
  return cases;
}

int16_t Jan1Weekday(int year) {
  int y = year - 1;
  long days = 365L * y + y / 4 - y / 100 + y / 400;
  return static_cast<int16_t>(((days % 7) + 7) % 7);
}

template <typename Fn>
Fn *Export(const kal::OrbitModule &module, const char *name) {
  return reinterpret_cast<Fn *>(module.Find(name));
}

const kal::OrbitModule &Module(bool reference) {
  return reference ? kal::test::ReferenceHardwareModule() : kal::test::OrbitModuleFor(kal::OrbitBuild::Hardware);
}

void Position(benchmark::State &state, bool reference, int16_t bodies) {
  auto *nowTimes = Export<decltype(NOWTIMES)>(Module(reference), "NOWTIMES");
  const auto &cases = Cases();
  std::size_t i = 0;
  Real6 out[9];
  for (auto _ : state) {
    const Case &c = cases[i++ % kCases];
    nowTimes(c.jdReal6, c.place.latitude, c.place.longitude, c.place.zone, 0, bodies, &out[0], &out[1], &out[2],
             &out[3], &out[4], &out[5], &out[6], &out[7], &out[8]);
    benchmark::DoNotOptimize(out);
  }
}

struct RiseSetOutputs {
  int16_t clock[6], status;
  Real6 reals[9];
  OrbitText text;
  OrbitFlag above;
};

void CallRiseAndSet(decltype(RISEANDSET) *riseAndSet, int16_t body, int16_t day, int16_t month, int32_t year,
                    const Place &p, RiseSetOutputs &o) {
  riseAndSet(body, Jan1Weekday(year), p.country, day, month, year, p.latitude, p.longitude, p.zone, 0, 0,
             &o.clock[0], &o.clock[1], &o.clock[2], &o.clock[3], &o.clock[4], &o.clock[5], &o.reals[0], &o.reals[1],
             &o.reals[2], &o.reals[3], &o.reals[4], &o.reals[5], &o.reals[6], &o.reals[7], &o.reals[8], &o.text,
             &o.status, &o.above);
}

void RiseAndSet(benchmark::State &state, bool reference, int16_t body) {
  auto *riseAndSet = Export<decltype(RISEANDSET)>(Module(reference), "RISEANDSET");
  const auto &cases = Cases();
  std::size_t i = 0;
  RiseSetOutputs o;
  for (auto _ : state) {
    const Case &c = cases[i++ % kCases];
    CallRiseAndSet(riseAndSet, body, c.day, c.month, c.year, c.place, o);
    benchmark::DoNotOptimize(o);
  }
}

// A year of daily sun and moon rise and set for one place (730 calls, as the
// daily table report makes them), a different place and year each time.
void YearOfRiseAndSet(benchmark::State &state, bool reference) {
  static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  auto *riseAndSet = Export<decltype(RISEANDSET)>(Module(reference), "RISEANDSET");
  const auto &cases = Cases();
  std::size_t i = 0;
  RiseSetOutputs o;
  for (auto _ : state) {
    const Case &c = cases[i++ % kCases];
    for (int16_t month = 1; month <= 12; ++month) {
      for (int16_t day = 1; day <= kLengths[month - 1]; ++day) {
        for (int16_t body : {1, 0}) {
          CallRiseAndSet(riseAndSet, body, day, month, c.year, c.place, o);
          benchmark::DoNotOptimize(o);
        }
      }
    }
  }
}

void ErfaMoon98(benchmark::State &state) {
  const auto &cases = Cases();
  std::size_t i = 0;
  double pv[2][3];
  for (auto _ : state) {
    const Case &c = cases[i++ % kCases];
    eraMoon98(c.jd, 0.0, pv);
    benchmark::DoNotOptimize(pv);
  }
}

void ErfaEpv00(benchmark::State &state) {
  const auto &cases = Cases();
  std::size_t i = 0;
  double heliocentric[2][3], barycentric[2][3];
  for (auto _ : state) {
    const Case &c = cases[i++ % kCases];
    benchmark::DoNotOptimize(eraEpv00(c.jd, 0.0, heliocentric, barycentric));
    benchmark::DoNotOptimize(heliocentric);
  }
}

// The console output, with each run's time kept for the ratios.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  // A run's time, or with --benchmark_repetitions the median of its runs.
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &r : runs) {
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Iteration || median) {
        microseconds_[r.run_name.str()] =
            r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e6;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Of(const std::string &name) const {
    auto it = microseconds_.find(name);
    return it == microseconds_.end() ? 0 : it->second;
  }
  // `what` against its goal in microseconds, or against another run.
  void PrintGoal(const char *what, const std::string &name, double goal) const {
    const double fp = Of(name + "/FP"), x87 = Of(name + "/FP_X87");
    if (fp <= 0 || x87 <= 0) return;
    std::printf("%-28s %9.3f us  goal %8.3f us  FP/goal %.2f  (FP_X87 %9.3f us, FP_X87/FP %.2f)\n", what, fp, goal,
                fp / goal, x87, x87 / fp);
  }

 private:
  std::map<std::string, double> microseconds_;
};

}  // namespace

int main(int argc, char **argv) {
  for (bool reference : {false, true}) {
    const std::string build = reference ? "/FP_X87" : "/FP";
    benchmark::RegisterBenchmark(("MoonPosition" + build).c_str(), Position, reference, int16_t{1});
    benchmark::RegisterBenchmark(("SunPosition" + build).c_str(), Position, reference, int16_t{0});
    benchmark::RegisterBenchmark(("SunRiseSet" + build).c_str(), RiseAndSet, reference, int16_t{1});
    benchmark::RegisterBenchmark(("MoonRiseSet" + build).c_str(), RiseAndSet, reference, int16_t{0});
    benchmark::RegisterBenchmark(("YearOfRiseSet" + build).c_str(), YearOfRiseAndSet, reference)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("eraMoon98", ErfaMoon98);
  benchmark::RegisterBenchmark("eraEpv00", ErfaEpv00);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const double moon98 = reporter.Of("eraMoon98"), epv00 = reporter.Of("eraEpv00");
  std::printf("\neraMoon98 %.3f us, eraEpv00 %.3f us\n", moon98, epv00);
  if (moon98 > 0 && reporter.Of("MoonPosition/FP") > 0) {
    reporter.PrintGoal("moon position", "MoonPosition", moon98 / 2);
    std::printf("%-28s FP/eraMoon98 %.2f (goal 0.50)\n", "", reporter.Of("MoonPosition/FP") / moon98);
  }
  reporter.PrintGoal("sun position", "SunPosition", 0.6);
  if (epv00 > 0 && reporter.Of("SunPosition/FP") > 0) std::printf("%-28s FP/eraEpv00 %.3f\n", "", reporter.Of("SunPosition/FP") / epv00);
  reporter.PrintGoal("sun rise and set", "SunRiseSet", 2);
  reporter.PrintGoal("moon rise and set", "MoonRiseSet", 8);
  reporter.PrintGoal("year of daily rise and set", "YearOfRiseSet", 3000);
  benchmark::Shutdown();
  return 0;
}
