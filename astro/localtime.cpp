// LOCAL_TIME and the summer-time rules of the DstCountry codes.
//
// LocalTime
//   Given a date and a whole hour of local standard time, the country code
//   and the two switches, returns the date and hour of local civil time.
//   1. Each code follows one zone of the tz database (dst_table.h): summer
//      time is in force from a change that begins it until the change that
//      ends it, each change given as the month, day and hour of local
//      standard time at which it takes effect.  The hour of a beginning is
//      summer time; the hour of an end is not.
//   2. For the years after the table the zone's standing rule gives its two
//      changes, the n-th or last weekday of a month at an hour of standard
//      time; an hour of 24 or more (or below 0) falls on a later (or
//      earlier) day.  A zone without a standing rule keeps no summer time
//      after the table, and no zone keeps any before its first year in it.
//   3. The weekday of 1 January is not read: the table holds dates, and the
//      standing rule counts weekdays by the Gregorian calendar of the year
//      itself.  It stays in the argument list for the callers.
//   4. DstMode 1 adds the hour without looking at the table; DstMode 2, or
//      any other value, never adds it.  DstSuppressed only silences the
//      table.  Codes outside 0..27, and 8 (World), keep no summer time.
//   5. An hour above 23 afterwards (or on entry) becomes hour 0 of the next
//      day; past the month's last day it becomes the 1st of month + 1, so
//      31 December gives month 13.  The year is not an output.  A month
//      outside 1..12 has length 0, so any carry moves it on.  Nothing else
//      is checked: a day or month out of range simply compares before or
//      after the changes of the year.
#include "localtime.h"

#include "dst_table.h"
#include "orbit_abi.h"

namespace orbit {

namespace {

// Days of a common year before the first of each month 1..12, and each
// month's length.
constexpr std::int32_t kDaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::int32_t kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The instant of a change of the standing rule in `year`.  The calendar
// repeats every 400 years, a whole number of weeks, so the weekday of the
// first of the month is counted within the year's cycle.  The generator
// checks that the change falls within its month and that its hour moves it
// a day at most.
std::int32_t SwitchInstant(const DstSwitchRule &rule, std::int32_t year) {
  const std::int32_t month = rule.month;
  const bool leap = IsGregorianLeapYear(year);
  std::int32_t before = (year - 1) % 400;
  if (before < 0) before += 400;
  const std::int32_t firstWeekday =
      (before * 365 + before / 4 - before / 100 + kDaysBeforeMonth[month] + (month > 2 && leap ? 1 : 0)) % 7;
  const std::int32_t length = kMonthLength[month] + (month == 2 && leap ? 1 : 0);
  std::int32_t day = 1 + (rule.weekday - firstWeekday + 7) % 7 + 7 * (rule.week - 1);
  if (day > length) day -= 7;  // the fifth week: the last
  std::int32_t hour = rule.hour;
  if (hour >= 24) {
    hour -= 24;
    ++day;
  } else if (hour < 0) {
    hour += 24;
    --day;
  }
  return At(month, day, hour);
}

bool InSummerTime(const DstZone &zone, std::int32_t year, std::int32_t instant) {
  if (year < zone.firstYear) return false;
  if (year < zone.firstYear + zone.yearCount) {
    const DstYear &y = zone.years[year - zone.firstYear];
    bool inForce = y.inForceAtNewYear;
    for (int i = 0; i < y.count && y.changes[i] <= instant; ++i) inForce = !inForce;
    return inForce;
  }
  if (!zone.hasStandingRule) return false;
  // Each change of a standing rule falls within its own month (the
  // generator checks it), so only the months of the changes need their day.
  const std::int32_t month = instant / 24 / 32;
  const std::int32_t beginMonth = zone.begins.month, endMonth = zone.ends.month;
  if (month == beginMonth) return instant >= SwitchInstant(zone.begins, year);
  if (month == endMonth) return instant < SwitchInstant(zone.ends, year);
  if (beginMonth < endMonth) return month > beginMonth && month < endMonth;
  return month > beginMonth || month < endMonth;  // summer time across the year end
}

}  // namespace

bool IsGregorianLeapYear(std::int32_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

std::int32_t GregorianMonthLength(std::int32_t month, std::int32_t year) {
  static constexpr std::int32_t kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsGregorianLeapYear(year) ? 29 : kLengths[month - 1];
}

void LocalTime(std::int32_t year, std::int16_t country, std::int16_t /*jan1Weekday*/, bool dstSuppressed,
               std::int16_t dstMode, std::int16_t &day, std::int16_t &month, std::int16_t &hour) {
  if (dstMode == 0 && !dstSuppressed && country >= 0 && country < kDstCountryCount) {
    const DstZone *zone = kDstZoneOfCountry[country];
    if (zone != nullptr && InSummerTime(*zone, year, At(month, day, hour))) ++hour;
  }
  if (dstMode == 1) ++hour;
  if (hour > 23) {
    hour = 0;
    ++day;
    if (day > GregorianMonthLength(month, year)) {
      day = 1;
      ++month;
    }
  }
}

}  // namespace orbit

extern "C" void LOCAL_TIME(int32_t year, int16_t country, int16_t jan1Weekday, OrbitFlag dstSuppressed,
                           int16_t dstMode, int16_t *day, int16_t *month, int16_t *hour) {
  orbit::LocalTime(year, country, jan1Weekday, dstSuppressed != 0, dstMode, *day, *month, *hour);
}
