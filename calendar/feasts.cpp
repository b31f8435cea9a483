#include "calendar/feasts.h"

#include <iterator>

namespace kal {

std::string_view FeastName(Feast feast) {
  static constexpr std::string_view kNames[kFeastCount] = {
      "Shrove Tuesday", "Ash Wednesday",  "Mother's Day",    "Palm Sunday", "Good Friday",
      "Easter Sunday",  "Easter Monday",  "Ascension Day",   "Whit Sunday", "Trinity Sunday",
      "Corpus Christi", "Maundy Thursday", "Whit Monday",    "Easter Saturday",
  };
  return kNames[static_cast<int>(feast) - 1];
}

std::optional<DateOfYear> Matariki(const CalendarYear &y) {
  // Day and month of each year 2022..2052 as the Act's schedule lists them.
  static constexpr DayMonth kSchedule[] = {
      {24, 6}, {14, 7}, {28, 6}, {20, 6}, {10, 7}, {25, 6}, {14, 7}, {6, 7},  {21, 6}, {11, 7}, {2, 7},
      {24, 6}, {7, 7},  {29, 6}, {18, 7}, {10, 7}, {25, 6}, {15, 7}, {6, 7},  {19, 7}, {11, 7}, {3, 7},
      {24, 6}, {7, 7},  {29, 6}, {19, 7}, {3, 7},  {25, 6}, {15, 7}, {30, 6}, {21, 6},
  };
  constexpr int kFirstYear = 2022;
  const int index = y.year - kFirstYear;
  if (index < 0 || index >= static_cast<int>(std::size(kSchedule))) return std::nullopt;
  const DayMonth d = kSchedule[index];
  return DateOfYear{y.WeekdayOf(d.day, d.month), d.day, d.month};
}

}  // namespace kal
