// The time base: civil dates to Julian Days and back, day counts, delta T,
// and clock times of day fractions.
#pragma once

#include <cstdint>

#include "number.h"

namespace ORBIT_FORMULAS {

// Julian Day of day `day` (with its fraction of 24 hours) of month/year.
// Gregorian from 15 October 1582 (the day compared with its fraction),
// Julian before.
Real GregToJul(Real day, std::int32_t month, std::int32_t year);

// Civil date of a Julian Day and the time of day as a fraction counted from
// midnight.
void JulToGreg(Real jd, std::int16_t &day, std::int16_t &month, std::int16_t &year, Real &dayFraction);

// Whole days from the first date to the second (negative when earlier).
std::int32_t DateDifference(std::int32_t day1, std::int32_t month1, std::int32_t year1, std::int32_t day2,
                            std::int32_t month2, std::int32_t year2);

// Delta T in seconds for a year: 0 up to 1752, the table for 1753..2000,
// the quadratic after 2000.
Real EphemerisTime(std::int32_t year);

// Clock time of `dayFraction` shifted by `hoursOffset`, every part truncated.
void DayFractionToHms(Real hoursOffset, Real dayFraction, std::int16_t &h, std::int16_t &m, std::int16_t &s);

}  // namespace ORBIT_FORMULAS
