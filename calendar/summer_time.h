// The days on which summer time begins and ends in a year, as the astronomy
// library's LOCAL_TIME applies it for a daylight-saving code: the days the
// events list and the day texts name.
#pragma once

#include <optional>

#include "astro/binding/orbit.h"
#include "calendar/feasts.h"

namespace kal {

struct SummerTimeDays {
  std::optional<DayMonth> begins;  // the last beginning of the year
  std::optional<DayMonth> ends;    // the first end of the year
  friend bool operator==(const SummerTimeDays &, const SummerTimeDays &) = default;
};

// The days of `year` (Gregorian) on which the clocks of `dstCountry` go
// forward and back, found by asking LOCAL_TIME at the last hour of each day
// of standard time: a beginning on the day whose 23:00 is summer time after
// a day whose 23:00 was not, an end the other way round.  In the southern
// hemisphere the year's end comes before its beginning.  A year without
// summer time has neither; one with more than one period gives its last
// beginning and its first end.  A month is taken to hold one change at most,
// as it does for every code the calendar names (0..7, 9, 10).
SummerTimeDays SummerTimeDaysOf(int dstCountry, int year, const Orbit &orbit);

}  // namespace kal
