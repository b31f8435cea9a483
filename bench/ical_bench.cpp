// The iCalendar export of ten years for London: the whole command as a user
// runs it (`kalendrion ical --years 10 --out FILE`, start-up and file
// included; the goal is well under a second), and its two steps in each
// library build, the feed from the library and the text from libical.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "location/city_database.h"
#include "orbit_fixture.h"
#include "views/ical_export.h"
#include "views/ical_format.h"

extern char **environ;

namespace {

kal::FeedRequest LondonTenYears() {
  const kal::PlaceTexts texts = kal::LoadCity(2, 135);
  const kal::Location london = kal::CityToLocation(texts);
  kal::FeedRequest request;
  request.firstYear = 2027;
  request.years = 10;
  request.place = {london.DstCountry, london.Latitude, london.ZoneOffset, false, 0};
  request.placeName = texts[kal::kPlaceName];
  return request;
}

void WholeCommand(benchmark::State &state) {
  const std::string base =
      (std::filesystem::temp_directory_path() / ("kal_ical_bench_" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(base);
  const std::string program = KALENDRION_BUILD_DIR "/kalendrion";
  const std::string out = base + "/london.ics";
  std::vector<std::string> words = {program, "--home", base, "--city", "2:135", "ical",
                                    "--year", "2027", "--years", "10", "--out", out};
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the command failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(base);
}

void Feed(benchmark::State &state, kal::OrbitBuild build) {
  const kal::Orbit &orbit = kal::test::OrbitFor(build);
  const kal::FeedRequest request = LondonTenYears();
  for (auto _ : state) benchmark::DoNotOptimize(kal::BuildCalendarFeed(request, orbit));
}

void Text(benchmark::State &state) {
  const kal::CalendarFeed feed = kal::BuildCalendarFeed(LondonTenYears(), kal::test::OrbitFor(kal::OrbitBuild::Hardware));
  for (auto _ : state) benchmark::DoNotOptimize(kal::ICalendarText(feed, 1798761600));
}

BENCHMARK(WholeCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Feed, FP, kal::OrbitBuild::Hardware)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Feed, SW, kal::OrbitBuild::Software)->Unit(benchmark::kMillisecond);
BENCHMARK(Text)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
