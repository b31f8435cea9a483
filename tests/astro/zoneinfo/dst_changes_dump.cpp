// Prints what the compiled summer-time table says, for dst_table_test.py to
// hold against the tz database: the tzdata release and the zone of each
// code (from the table itself), then, for each build and code and year of
// the range, every hour of local standard time at which LOCAL_TIME starts or
// stops adding the summer hour.
//
//   dst_changes_dump FIRST_YEAR LAST_YEAR
//
// Output lines:
//   tzdata 2025b
//   zone CODE NAME             (codes without a zone are left out)
//   change BUILD CODE YEAR MONTH DAY HOUR on|off
#include <cstdio>
#include <cstdlib>

#include "dst_table.h"
#include "orbit_fixture.h"

namespace {

constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

bool SummerAt(const kal::Orbit &orbit, int year, int code, int day, int month, int hour) {
  return orbit.LocalTime(year, code, 0, false, 0, {day, month, hour}).hour != hour;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dst_changes_dump FIRST_YEAR LAST_YEAR\n");
    return 2;
  }
  const int first = std::atoi(argv[1]), last = std::atoi(argv[2]);
  std::printf("tzdata %s\n", orbit::kDstTzdataVersion);
  for (int code = 0; code < orbit::kDstCountryCount; ++code) {
    if (const orbit::DstZone *zone = orbit::kDstZoneOfCountry[code]) std::printf("zone %d %s\n", code, zone->name);
  }
  for (kal::OrbitBuild build : {kal::OrbitBuild::Hardware, kal::OrbitBuild::Software}) {
    const kal::Orbit &orbit = kal::test::OrbitFor(build);
    const std::string name = kal::test::BuildName(build);
    for (int code = 0; code < orbit::kDstCountryCount; ++code) {
      for (int year = first; year <= last; ++year) {
        bool before = SummerAt(orbit, year - 1, code, 31, 12, 23);
        for (int month = 1; month <= 12; ++month) {
          const int length = kMonthLengths[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
          for (int day = 1; day <= length; ++day) {
            for (int hour = 0; hour < 24; ++hour) {
              const bool now = SummerAt(orbit, year, code, day, month, hour);
              if (now != before) {
                std::printf("change %s %d %d %d %d %d %s\n", name.c_str(), code, year, month, day, hour,
                            now ? "on" : "off");
              }
              before = now;
            }
          }
        }
      }
    }
  }
  return 0;
}
