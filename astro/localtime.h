// Local standard time to local civil time: the summer-time rules of the 28
// DstCountry codes, as the tz database has them (dst_table.h).
#pragma once

#include <cstdint>

namespace orbit {

// Adds one hour to `hour` when summer time is in force at that hour of local
// standard time on day/month of `year` in `country` (DstMode 0 and not
// suppressed), or always (DstMode 1), then carries an hour past 23 into the
// next day and month (month 13 stands for January of the next year).  The
// weekday of 1 January is not read.
void LocalTime(std::int32_t year, std::int16_t country, std::int16_t jan1Weekday, bool dstSuppressed,
               std::int16_t dstMode, std::int16_t &day, std::int16_t &month, std::int16_t &hour);

// The Gregorian leap-year rule, whatever calendar the caller shows.
bool IsGregorianLeapYear(std::int32_t year);

// Days in `month` of `year` by the Gregorian leap rule; 0 outside 1..12.
std::int32_t GregorianMonthLength(std::int32_t month, std::int32_t year);

}  // namespace orbit
