// The date rules that are not a fixed day of a fixed month: Easter and the
// feasts that hang on it, Advent Sunday, and the public holidays of the
// holiday countries with their weekend substitutions, as the law of each
// year has them.  (The days of summer time come from the astronomy
// library: summer_time.h.)
//
// Every rule is a pure function of a CalendarYear: the year, the weekday of
// its 1 January and the calendar mode.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calendar/calendar_unit.h"

namespace kal {

struct CalendarYear {
  int year = 0;
  int jan1Weekday = 0;
  CalendarMode mode = CalendarMode::Gregorian;

  static constexpr CalendarYear Of(int year, CalendarMode mode = CalendarMode::Gregorian) {
    return {year, Jan1Weekday(year, mode), mode};
  }
  constexpr int FirstWeekday(int month) const { return FirstWeekdayOfMonth(month, year, jan1Weekday, mode); }
  constexpr int DaysIn(int month) const { return DaysInMonth(month, year, mode); }
  constexpr int WeekdayOf(int day, int month) const { return WeekdayAfter(FirstWeekday(month), day - 1); }
  constexpr int DayOfYearOf(int day, int month) const { return DayOfYear(day, month, year, mode); }
  constexpr DateOfYear DateOf(int dayOfYear) const { return DateFromDayOfYear(dayOfYear, jan1Weekday, year, mode); }
};

struct DayMonth {
  int day = 0;
  int month = 0;
  friend constexpr bool operator==(const DayMonth &, const DayMonth &) = default;
};

// Easter Sunday by the Gregorian computus; always between 22 March and 25
// April.
constexpr DayMonth GregorianEasterDate(int year) {
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int skippedLeapDays = 3 * century / 4 - 12;
  const int moonCorrection = (8 * century + 5) / 25 - 5;
  const int sundayKey = 5 * year / 4 - skippedLeapDays - 10;
  int epact = ((11 * golden + 20 + moonCorrection - skippedLeapDays) % 30 + 30) % 30;
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int n = 44 - epact;  // the paschal full moon as a day of March
  if (n < 21) n += 30;
  n = n + 7 - (sundayKey + n) % 7;
  return n > 31 ? DayMonth{n - 31, 4} : DayMonth{n, 3};
}

// Easter Sunday by the Julian computus (the Church's rule before the
// reform), as a date of the Julian calendar between 22 March and 25 April:
// the paschal full moon from the 19-year cycle, then the Sunday after it.
constexpr DayMonth JulianEasterDate(int year) {
  const int fullMoon = (19 * (year % 19) + 15) % 30;  // days after 21 March
  const int toSunday = (2 * (year % 4) + 4 * (year % 7) - fullMoon + 34) % 7;
  const int marchDay = 22 + fullMoon + toSunday;
  return marchDay > 31 ? DayMonth{marchDay - 31, 4} : DayMonth{marchDay, 3};
}

// Easter Sunday of the calendar shown: the Julian computus for the Julian
// calendar, the Gregorian one otherwise.
constexpr DayMonth EasterDate(int year, CalendarMode mode = CalendarMode::Gregorian) {
  return mode == CalendarMode::Julian ? JulianEasterDate(year) : GregorianEasterDate(year);
}

// The fourteen movable feasts, in the index order the callers use.
enum class Feast {
  ShroveTuesday = 1,
  AshWednesday,
  MothersDay,  // fourth Sunday of Lent
  PalmSunday,
  GoodFriday,
  EasterSunday,
  EasterMonday,
  AscensionDay,
  WhitSunday,
  TrinitySunday,
  CorpusChristi,
  MaundyThursday,
  WhitMonday,
  EasterSaturday,
};
inline constexpr int kFeastCount = 14;

constexpr int DaysAfterEaster(Feast feast) {
  constexpr int offsets[kFeastCount] = {-47, -46, -21, -7, -2, 0, 1, 39, 49, 56, 60, -3, 50, -1};
  return offsets[static_cast<int>(feast) - 1];
}

// "Shrove Tuesday", "Ash Wednesday", "Mother's Day", ...
std::string_view FeastName(Feast feast);

struct MovableFeastTable {
  std::array<DateOfYear, kFeastCount> dates{};
  constexpr const DateOfYear &operator[](Feast feast) const { return dates[static_cast<int>(feast) - 1]; }
};

constexpr MovableFeastTable MovableFeasts(int easterDayOfYear, const CalendarYear &y) {
  MovableFeastTable table;
  for (int i = 1; i <= kFeastCount; ++i)
    table.dates[i - 1] = y.DateOf(easterDayOfYear + DaysAfterEaster(static_cast<Feast>(i)));
  return table;
}

// Easter and its feasts in one step.
constexpr MovableFeastTable MovableFeastsOf(const CalendarYear &y) {
  const DayMonth easter = EasterDate(y.year, y.mode);
  return MovableFeasts(y.DayOfYearOf(easter.day, easter.month), y);
}

constexpr int ChristmasWeekday(const CalendarYear &y) { return y.WeekdayOf(25, 12); }

// Four weeks before the Sunday on or after Christmas Day.
constexpr DateOfYear AdventSunday(const CalendarYear &y) {
  const int christmas = y.DayOfYearOf(25, 12);
  return y.DateOf(christmas + (kSunday - ChristmasWeekday(y)) - 28);
}

// Nth-weekday arithmetic for a month whose first is weekday `w` and that has
// `n` days.
constexpr int FirstMondayOfMonth(int w) { return w == kMonday ? 1 : 8 - w; }
constexpr int NthMondayOfMonth(int w, int k) { return FirstMondayOfMonth(w) + 7 * (k - 1); }
constexpr int LastMondayOfMonth(int w, int n) { return n - (n - 1 + w) % 7; }
constexpr int NthSundayOfMonth(int w, int k) { return 7 - w + 7 * (k - 1); }
constexpr int LastSundayOfMonth(int w, int n) { return n - (w + n) % 7; }
constexpr int FirstThursdayOfMonth(int w) { return w <= kThursday ? 4 - w : 11 - w; }

// A holiday in its fixed month, with the weekday of the day kept (the
// substitute day's weekday when the holiday moved off a weekend).
struct HolidayDay {
  int day = 0;
  int weekday = 0;
  friend constexpr bool operator==(const HolidayDay &, const HolidayDay &) = default;
};

namespace detail {

// A fixed date that moves to the given substitute days when it falls on a
// Saturday or a Sunday (a substitute of 0 keeps that weekend day).
constexpr HolidayDay MovedOffWeekend(const CalendarYear &y, int day, int month, int saturdayTo, int sundayTo) {
  const int weekday = y.WeekdayOf(day, month);
  if (weekday == kSaturday && saturdayTo != 0) return {saturdayTo, y.WeekdayOf(saturdayTo, month)};
  if (weekday == kSunday && sundayTo != 0) return {sundayTo, y.WeekdayOf(sundayTo, month)};
  return {day, weekday};
}

// A date `days` after day/month (any number, across months).
constexpr DateOfYear DaysAfter(const CalendarYear &y, int day, int month, int days) {
  return y.DateOf(y.DayOfYearOf(day, month) + days);
}

// A fixed date kept on the following Monday when it falls on a weekend.
constexpr DateOfYear NextMondayWhenWeekend(const CalendarYear &y, int day, int month) {
  const int weekday = y.WeekdayOf(day, month);
  if (weekday == kSaturday) return DaysAfter(y, day, month, 2);
  if (weekday == kSunday) return DaysAfter(y, day, month, 1);
  return {weekday, day, month};
}

// A fixed date kept on the Friday before when it falls on a Saturday and
// on the Monday after when it falls on a Sunday.
constexpr HolidayDay NearestWeekday(const CalendarYear &y, int day, int month) {
  return MovedOffWeekend(y, day, month, day - 1, day + 1);
}

}  // namespace detail

// The holiday rules, one per routine.  The month of each is fixed unless
// the routine gives a DateOfYear.  Where the law changed, each routine
// follows the law of the year asked for.

// 1 January; Saturday -> Monday 3rd, Sunday -> Monday 2nd.
constexpr HolidayDay NewYearHoliday(const CalendarYear &y) { return detail::MovedOffWeekend(y, 1, 1, 3, 2); }

// 2 January; 1 January a Friday -> Monday 4th, a Saturday -> Tuesday 4th,
// a Sunday -> Tuesday 3rd.
constexpr HolidayDay SecondJanuaryHoliday(const CalendarYear &y) {
  switch (y.jan1Weekday) {
    case kFriday: return {4, kMonday};
    case kSaturday: return {4, kTuesday};
    case kSunday: return {3, kTuesday};
    default: return {2, y.WeekdayOf(2, 1)};
  }
}

// United Kingdom: the early May bank holiday, the first Monday of May; in
// 1995 and 2020 moved to 8 May for the anniversaries of VE Day.
constexpr HolidayDay MayDayBankHoliday(const CalendarYear &y) {
  if (y.year == 1995 || y.year == 2020) return {8, y.WeekdayOf(8, 5)};
  const int day = FirstMondayOfMonth(y.FirstWeekday(5));
  return {day, kMonday};
}

// United Kingdom: the spring bank holiday, the last Monday of May; moved in
// the jubilee years 2002 (Tuesday 4 June), 2012 (Monday 4 June) and 2022
// (Thursday 2 June).
constexpr DateOfYear SpringBankHoliday(const CalendarYear &y) {
  switch (y.year) {
    case 2002: return {kTuesday, 4, 6};
    case 2012: return {kMonday, 4, 6};
    case 2022: return {kThursday, 2, 6};
    default: return {kMonday, LastMondayOfMonth(y.FirstWeekday(5), 31), 5};
  }
}

// A bank holiday of one year only (United Kingdom): the date, the label of
// the events list and the day's text.
struct SpecialHoliday {
  DateOfYear date;
  std::string_view label;  // "Golden Jubilee:"
  std::string_view text;   // "Golden Jubilee Bank Holiday"
};

// The United Kingdom's bank holidays of a single year, proclaimed for royal
// and national occasions (none in most years).
constexpr std::array<std::optional<SpecialHoliday>, 2> UkSpecialBankHolidays(const CalendarYear &y) {
  switch (y.year) {
    case 1999: return {SpecialHoliday{{kFriday, 31, 12}, "Millennium Holiday:", "Millennium Bank Holiday"}};
    case 2002: return {SpecialHoliday{{kMonday, 3, 6}, "Golden Jubilee:", "Golden Jubilee Bank Holiday"}};
    case 2011: return {SpecialHoliday{{kFriday, 29, 4}, "Royal Wedding:", "Royal Wedding Bank Holiday"}};
    case 2012: return {SpecialHoliday{{kTuesday, 5, 6}, "Diamond Jubilee:", "Diamond Jubilee Bank Holiday"}};
    case 2022:
      return {SpecialHoliday{{kFriday, 3, 6}, "Platinum Jubilee:", "Platinum Jubilee Bank Holiday"},
              SpecialHoliday{{kMonday, 19, 9}, "State Funeral:", "State Funeral Bank Holiday"}};
    case 2023: return {SpecialHoliday{{kMonday, 8, 5}, "Coronation:", "Coronation Bank Holiday"}};
    default: return {};
  }
}

// June: third Sunday.
constexpr int FathersDay(const CalendarYear &y) { return NthSundayOfMonth(y.FirstWeekday(6), 3); }
// August: last Monday (England, Wales, N. Ireland).
constexpr int SummerBankHoliday(const CalendarYear &y) { return LastMondayOfMonth(y.FirstWeekday(8), 31); }
// August: first Monday (Scotland, Eire).
constexpr int AugustBankHoliday(const CalendarYear &y) { return FirstMondayOfMonth(y.FirstWeekday(8)); }

// Scotland: St Andrew's Day has been a bank holiday since 2007, kept on the
// next Monday when 30 November falls on a weekend (St Andrew's Day Bank
// Holiday (Scotland) Act 2007); nothing before.
constexpr std::optional<DateOfYear> StAndrewsDayHoliday(const CalendarYear &y) {
  if (y.year < 2007) return std::nullopt;
  return detail::NextMondayWhenWeekend(y, 30, 11);
}

// Eire: the May public holiday, the first Monday of May since 1994.
constexpr std::optional<int> EireMayDay(const CalendarYear &y) {
  if (y.year < 1994) return std::nullopt;
  return FirstMondayOfMonth(y.FirstWeekday(5));
}
// June: first Monday (Eire).
constexpr int JuneBankHoliday(const CalendarYear &y) { return FirstMondayOfMonth(y.FirstWeekday(6)); }
// October: last Monday (Eire).
constexpr int OctoberBankHoliday(const CalendarYear &y) { return LastMondayOfMonth(y.FirstWeekday(10), 31); }

// Eire: St Brigid's Day, a public holiday since 2023 on the first Monday of
// February, or on 1 February when that is a Friday.
constexpr std::optional<HolidayDay> StBrigidsDay(const CalendarYear &y) {
  if (y.year < 2023) return std::nullopt;
  if (y.FirstWeekday(2) == kFriday) return HolidayDay{1, kFriday};
  return HolidayDay{FirstMondayOfMonth(y.FirstWeekday(2)), kMonday};
}

// Eire: the public holiday of a single year, 18 March 2022, in remembrance
// of those lost to the pandemic and in recognition of those who worked
// through it.
constexpr std::optional<SpecialHoliday> EireSpecialHoliday(const CalendarYear &y) {
  if (y.year != 2022) return std::nullopt;
  return SpecialHoliday{{kFriday, 18, 3}, "Special Public Holiday:", "Special Public Holiday"};
}

// 26 December; Saturday -> Monday 28th, Sunday -> Monday 27th.
constexpr HolidayDay BoxingDayHoliday(const CalendarYear &y) { return detail::MovedOffWeekend(y, 26, 12, 28, 27); }

// The second substitute day of Christmas where both Christmas Day and
// Boxing Day are kept: a Tuesday after a Christmas on a weekend (28
// December after a Saturday, 27 December after a Sunday).
constexpr std::optional<int> ChristmasTuesday(const CalendarYear &y) {
  switch (y.WeekdayOf(25, 12)) {
    case kSaturday: return 28;
    case kSunday: return 27;
    default: return std::nullopt;
  }
}

// U.S.A.: federal holidays on a Saturday are kept on the Friday before, on
// a Sunday on the Monday after (5 U.S.C. 6103).

// New Year's Day of this year as kept: none in this year when 1 January is
// a Saturday (it is kept on Friday 31 December of the year before).
constexpr std::optional<HolidayDay> UsNewYearHoliday(const CalendarYear &y) {
  if (y.jan1Weekday == kSaturday) return std::nullopt;
  return detail::NearestWeekday(y, 1, 1);
}
// Whether 31 December of this year is kept for the next New Year's Day.
constexpr bool UsNewYearKeptOnNewYearsEve(const CalendarYear &y) { return y.WeekdayOf(31, 12) == kFriday; }
// January: third Monday.
constexpr int MartinLutherKingDay(const CalendarYear &y) { return NthMondayOfMonth(y.jan1Weekday, 3); }
// A federal holiday since 1986.
constexpr bool MartinLutherKingDayIsHoliday(const CalendarYear &y) { return y.year >= 1986; }
// February: third Monday.
constexpr int WashingtonsBirthday(const CalendarYear &y) { return NthMondayOfMonth(y.FirstWeekday(2), 3); }
// May: second Sunday (U.S.A.).
constexpr int UsMothersDay(const CalendarYear &y) { return NthSundayOfMonth(y.FirstWeekday(5), 2); }
// May: last Monday.
constexpr int MemorialDay(const CalendarYear &y) { return LastMondayOfMonth(y.FirstWeekday(5), 31); }
// 12 February, never moved.
constexpr HolidayDay LincolnsBirthday(const CalendarYear &y) { return {12, y.WeekdayOf(12, 2)}; }
// Juneteenth, 19 June, a federal holiday since 2021.
constexpr std::optional<HolidayDay> Juneteenth(const CalendarYear &y) {
  if (y.year < 2021) return std::nullopt;
  return detail::NearestWeekday(y, 19, 6);
}
// Independence Day, 4 July, as kept.
constexpr HolidayDay IndependenceDay(const CalendarYear &y) { return detail::NearestWeekday(y, 4, 7); }
// September: first Monday (U.S.A., Canada).
constexpr int LaborDay(const CalendarYear &y) { return FirstMondayOfMonth(y.FirstWeekday(9)); }
// October: second Monday (Columbus Day; Thanksgiving in Canada).
constexpr int ColumbusDay(const CalendarYear &y) { return NthMondayOfMonth(y.FirstWeekday(10), 2); }
// 11 November; Saturday -> Friday 10th, Sunday -> Monday 12th.
constexpr int VeteransDay(const CalendarYear &y) { return detail::NearestWeekday(y, 11, 11).day; }
// November: fourth Thursday.
constexpr int UsThanksgiving(const CalendarYear &y) { return FirstThursdayOfMonth(y.FirstWeekday(11)) + 21; }
// Christmas Day as kept when it falls on a weekend: Friday 24th or Monday
// 26th; none otherwise.
constexpr std::optional<HolidayDay> UsChristmasHoliday(const CalendarYear &y) {
  const HolidayDay kept = detail::NearestWeekday(y, 25, 12);
  if (kept.day == 25) return std::nullopt;
  return kept;
}

// 1 July; Saturday -> Monday 3rd, Sunday -> Monday 2nd.
constexpr int CanadaDay(const CalendarYear &y) { return detail::MovedOffWeekend(y, 1, 7, 3, 2).day; }
// The Monday before 25 May (18..24) since 1952; 24 May before, or the 25th
// when the 24th is a Sunday.
constexpr HolidayDay VictoriaDay(const CalendarYear &y) {
  if (y.year < 1952) return detail::MovedOffWeekend(y, 24, 5, 0, 25);
  return {LastMondayOfMonth(y.FirstWeekday(5), 24), kMonday};
}
// March: second Monday.
constexpr int CommonwealthDay(const CalendarYear &y) { return NthMondayOfMonth(y.FirstWeekday(3), 2); }
// 11 November; Saturday -> Monday 13th, Sunday -> Monday 12th.
constexpr HolidayDay RemembranceDay(const CalendarYear &y) { return detail::MovedOffWeekend(y, 11, 11, 13, 12); }
// The National Day for Truth and Reconciliation, 30 September, a federal
// holiday since 2021, kept on the next Monday when it falls on a weekend.
constexpr std::optional<DateOfYear> TruthAndReconciliationDay(const CalendarYear &y) {
  if (y.year < 2021) return std::nullopt;
  return detail::NextMondayWhenWeekend(y, 30, 9);
}

// Australia (the law of the Australian Capital Territory where the states
// differ).

// 26 January, kept on the next Monday when it falls on a weekend.
constexpr HolidayDay AustraliaDay(const CalendarYear &y) { return detail::MovedOffWeekend(y, 26, 1, 28, 27); }
// 25 April.  In the Australian Capital Territory a Sunday gives Monday the
// 26th and a Saturday stays; New Zealand keeps it on the Monday after a
// weekend since 2014 and kept no other day before.
constexpr HolidayDay AnzacDay(const CalendarYear &y, bool newZealand) {
  if (!newZealand) return detail::MovedOffWeekend(y, 25, 4, 0, 26);
  if (y.year < 2014) return {25, y.WeekdayOf(25, 4)};
  return detail::MovedOffWeekend(y, 25, 4, 27, 26);
}
// The sovereign's birthday: the second Monday of June; New Zealand keeps it
// a week earlier (the first Monday).
constexpr int SovereignsBirthday(const CalendarYear &y, bool newZealand) {
  return NthMondayOfMonth(y.FirstWeekday(6), 2) - (newZealand ? 7 : 0);
}
// Whether the sovereign's birthday is the Queen's that year: Victoria
// until 1900 and Elizabeth II from 1952 to 2022; the King's otherwise.
constexpr bool SovereignIsQueen(int year) { return (year >= 1838 && year <= 1900) || (year >= 1952 && year <= 2022); }
// Easter Sunday, a public holiday of the Australian Capital Territory
// since 2016.
constexpr bool EasterSundayIsAustralianHoliday(const CalendarYear &y) { return y.year >= 2016; }
// October: first Monday (Labour Day of the Australian Capital Territory).
constexpr int AustralianLabourDay(const CalendarYear &y) { return FirstMondayOfMonth(y.FirstWeekday(10)); }

// New Zealand.

// 6 February; since 2014 kept on the Monday after a weekend.
constexpr HolidayDay WaitangiDay(const CalendarYear &y) {
  if (y.year < 2014) return {6, y.WeekdayOf(6, 2)};
  return detail::MovedOffWeekend(y, 6, 2, 8, 7);
}
// A public holiday since 1974 (as New Zealand Day until 1976).
constexpr bool WaitangiDayIsHoliday(const CalendarYear &y) { return y.year >= 1974; }
// Matariki, on the Friday the Te Kāhui o Matariki Public Holiday Act 2022
// sets for each year from 2022 to 2052; none outside them.
std::optional<DateOfYear> Matariki(const CalendarYear &y);
// October: fourth Monday (New Zealand).
constexpr int NzLabourDay(const CalendarYear &y) { return NthMondayOfMonth(y.FirstWeekday(10), 4); }

// Northern Ireland and Eire.

// 12 July; Saturday -> Monday 14th, Sunday -> Monday 13th.
constexpr HolidayDay OrangemansDay(const CalendarYear &y) { return detail::MovedOffWeekend(y, 12, 7, 14, 13); }
// 17 March; Saturday -> Monday 19th, Sunday -> Monday 18th.
constexpr HolidayDay StPatricksDay(const CalendarYear &y) { return detail::MovedOffWeekend(y, 17, 3, 19, 18); }

}  // namespace kal
