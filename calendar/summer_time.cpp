#include "calendar/summer_time.h"

namespace kal {

namespace {

// Whether summer time is in force at 23:00 standard time of the day.
bool SummerAtDayEnd(const Orbit &orbit, int dstCountry, int year, int day, int month) {
  constexpr int kLastHour = 23;
  return orbit.LocalTime(year, dstCountry, Jan1Weekday(year, CalendarMode::Gregorian), false, 0,
                         {day, month, kLastHour})
             .hour != kLastHour;
}

}  // namespace

SummerTimeDays SummerTimeDaysOf(int dstCountry, int year, const Orbit &orbit) {
  constexpr auto kGregorian = CalendarMode::Gregorian;
  SummerTimeDays days;
  bool before = SummerAtDayEnd(orbit, dstCountry, year - 1, 31, 12);
  for (int month = 1; month <= 12; ++month) {
    const int length = DaysInMonth(month, year, kGregorian);
    const bool after = SummerAtDayEnd(orbit, dstCountry, year, length, month);
    if (after != before) {
      // The first day of the month that ends in the new state.
      int low = 1, high = length;
      while (low < high) {
        const int mid = (low + high) / 2;
        if (SummerAtDayEnd(orbit, dstCountry, year, mid, month) == after) {
          high = mid;
        } else {
          low = mid + 1;
        }
      }
      if (after) {
        days.begins = DayMonth{low, month};
      } else if (!days.ends) {
        days.ends = DayMonth{low, month};
      }
    }
    before = after;
  }
  return days;
}

}  // namespace kal
