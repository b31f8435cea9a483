#include "app/main_window_places.h"

#include <cmath>

#include "location/city_database.h"

namespace kal {
namespace {

constexpr int kAustralia = 9;

void WrapHour(PlaceClock &clock) {
  while (clock.hour > 23) {
    clock.hour -= 24;
    ++clock.dayOffset;
  }
  while (clock.hour < 0) {
    clock.hour += 24;
    --clock.dayOffset;
  }
}

}  // namespace

bool DstExemptPlace(bool dstSuppressed, int group, int index, int dstCountry, double zone, bool south,
                    int latitudeDegrees) {
  if (dstSuppressed || CityKeepsStandardTime(group, index)) return true;
  if (dstCountry == kAustralia && zone == 8) return true;
  if (zone == 9.5 && south && latitudeDegrees < 26) return true;
  return zone == 10 && south && latitudeDegrees < 29;
}

PlaceClock ClockInZone(int hour, int minute, double hereZone, double thereZone) {
  const double hours = thereZone - hereZone + hour;
  PlaceClock clock;
  clock.hour = static_cast<int>(std::trunc(hours));
  clock.minute = minute + static_cast<int>(std::trunc(60 * (hours - clock.hour)));
  if (clock.minute > 59) {
    clock.minute -= 60;
    ++clock.hour;
  } else if (clock.minute < 0) {
    clock.minute += 60;
    --clock.hour;
  }
  WrapHour(clock);
  return clock;
}

PlaceClock WithDstDifference(PlaceClock clock, bool dstHere, bool dstThere) {
  if (dstHere && !dstThere) --clock.hour;
  if (dstThere && !dstHere) ++clock.hour;
  WrapHour(clock);
  return clock;
}

}  // namespace kal
