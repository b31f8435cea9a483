// The principal phases of the moon: one phase instant from its lunation
// number, the phases of a civil month in local time, and the next phase of
// a chosen kind.
#pragma once

#include <cstdint>
#include <string>

#include "number.h"
#include "orbit_abi.h"

namespace ORBIT_FORMULAS {

// Phase numbers.
enum : std::int32_t { kNewMoon = 0, kFirstQuarter = 1, kFullMoon = 2, kLastQuarter = 3 };

// Instant of phase `phase` of lunation n (0 = the new moon of January 1900)
// in ephemeris time: whole Julian Day `jd` plus `frac` in [0, 1) from its
// noon.  A phase outside 0..3 gives the mean instant without corrections.
void FlMoon(std::int32_t n, std::int32_t phase, bool approxPhases, std::int32_t &jd, Real &frac);

// "hh:mm" on the 24-hour clock, "hh:mm am" / "hh:mm pm" on the 12-hour
// clock (hour 0 shows as 12).
std::string PhaseTimeText(std::int32_t hour, std::int32_t minute, bool clock24);

// The phases of month/year in local civil time.  Entries 0..count-1 of the
// arrays hold the month's phases in time order; entry 5 the first phase of
// the following month, whose date also goes to next*.  Only entries and
// outputs that are found are written; count is always written.
void CalcNextMoonPhases(std::int16_t country, std::int32_t month, std::int32_t year, std::int16_t jan1Weekday,
                        Real zone, bool dstSuppressed, std::int16_t dstMode, bool clock24, bool approxPhases,
                        std::int32_t days[6], std::int32_t phases[6], std::int32_t &count,
                        std::int16_t &nextDay, std::int16_t &nextMonth, std::int16_t &nextYear,
                        OrbitText texts[6]);

// The first phase `phase` after the local date and time day.month.year
// hour:minute.  Writes the result's date, the weekday of 1 January of the
// year the search ended in, and its clock text.
void NextGivenPhase(std::int16_t country, std::int16_t jan1Weekday, std::int32_t day, std::int32_t month,
                    std::int32_t year, std::int16_t hour, std::int16_t minute, Real zone, std::int16_t dstMode,
                    bool clock24, bool dstSuppressed, bool approxPhases, std::int16_t phase,
                    std::int16_t &resultDay, std::int16_t &resultMonth, std::int16_t &resultYear,
                    std::int16_t &resultJan1Weekday, OrbitText &resultText);

}  // namespace ORBIT_FORMULAS
