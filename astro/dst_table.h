// The summer-time table of the 28 DstCountry codes, taken from the tz
// database by tools/dst/make_dst_table.py (astro/dst_table.cpp).
//
// Each code follows one zone of the database.  For each year from the
// zone's first summer time to its last written year the table holds the
// instants at which summer time begins or ends, as month, day and hour of
// local standard time, and whether summer time was in force when the year
// began; every instant turns summer time on or off.  The table runs to the
// calendar's last year, 2153; after it the zone's standing rule applies,
// when it has one.
#pragma once

#include <cstdint>

namespace orbit {

inline constexpr int kDstCountryCount = 28;
inline constexpr int kMaxDstChangesPerYear = 4;

// An instant of local standard time as one ordered number: later instants
// give larger numbers, and the day and hour may run past their month's end
// or below 1 and 0 without breaking the order.
constexpr std::int32_t At(std::int32_t month, std::int32_t day, std::int32_t hour) {
  return (month * 32 + day) * 24 + hour;
}

struct DstYear {
  bool inForceAtNewYear;
  std::uint8_t count;
  std::int16_t changes[kMaxDstChangesPerYear];  // At(...), ascending
};

// A change of the standing rule: the `week`-th `weekday` (0 Monday .. 6
// Sunday) of `month`, 5 meaning the last, at `hour` of local standard time;
// an hour of 24 or more (or below 0) falls on a following (or earlier) day.
struct DstSwitchRule {
  std::int8_t month, week, weekday, hour;
};

struct DstZone {
  const char *name;
  std::int16_t firstYear;
  std::int16_t yearCount;
  const DstYear *years;  // firstYear .. firstYear + yearCount - 1
  bool hasStandingRule;
  DstSwitchRule begins, ends;  // the standing rule, for the years after the table
};

// "2025b": the tz database release the table was made from.
extern const char kDstTzdataVersion[];

// The zone each code follows; null for 8 (World), which keeps none.
extern const DstZone *const kDstZoneOfCountry[kDstCountryCount];

}  // namespace orbit
