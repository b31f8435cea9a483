// The iCalendar text (RFC 5545) of a calendar feed, composed by libical.
#pragma once

#include <cstdint>
#include <string>

#include "views/ical_export.h"

namespace kal {

// The product that writes the calendar, "-//Kalendrion//Kalendrion v4.03//EN".
inline constexpr char kICalendarProduct[] = "-//Kalendrion//Kalendrion v4.03//EN";

// The whole calendar, CR LF ended and folded as the format wants:
// the zone as a VTIMEZONE with one observance per change, holidays as
// all-day events, timed events at their civil reading in the zone (or in
// Greenwich time for a reading a clock set back shows twice).  Every event is
// stamped with `stampUtcSeconds` (seconds since 1970 in Greenwich time),
// the moment the calendar is made.
std::string ICalendarText(const CalendarFeed &feed, std::int64_t stampUtcSeconds);

}  // namespace kal
