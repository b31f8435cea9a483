// The one-line event text of a date: a Christian feast, a national or bank
// holiday of the place's country, a daylight-saving change, the start of a
// season with its local time, or New Year's Eve.  The rules are applied in a
// fixed order and a later match replaces an earlier one.
#pragma once

#include <string>
#include <string_view>

#include "astro/binding/orbit.h"
#include "calendar/calendar_unit.h"
#include "calendar/seasons.h"

namespace kal {

struct DayEventOptions {
  bool ShowChristian = true;
  bool ShowNational = true;
  bool Clock24 = false;
  CalendarMode mode = CalendarMode::Gregorian;  // the calendar of the date
};

// The text for a date of the calendar `options.mode`; empty when no rule
// matches.
std::string DayEventText(int day, int month, int year, const DayEventOptions &options, const EventPlace &place,
                         const Orbit &orbit);

// A season text: `prefix` ("Spring Begins (") and the local time,
// "2:03 am)" with the 12-hour clock or "02:03)" with the 24-hour clock.
std::string SeasonTimeText(std::string_view prefix, int hour, int minute, bool clock24);

}  // namespace kal
