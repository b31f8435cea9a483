// Easter, the movable feasts, Advent and the holiday rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calendar/feasts.h"
#include "civil_days.h"

namespace {

using kal::CalendarYear;
using kal::DayMonth;
using kal::Feast;
using kal::HolidayDay;
using kal::test::IndependentWeekday;
constexpr auto kGregorian = kal::CalendarMode::Gregorian;

constexpr int kFirstYear = 1583, kLastYear = 2153;

int WeekdayOf(int year, int month, int day) { return IndependentWeekday(year, month, day, kGregorian); }

// Gauss's rule for the Julian Easter (M = 15, N = 6), written independently
// of the computus under test.
DayMonth GaussJulianEaster(int year) {
  const int d = (19 * (year % 19) + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  const int march = 22 + d + e;
  return march > 31 ? DayMonth{march - 31, 4} : DayMonth{march, 3};
}

// The anonymous Gregorian algorithm (as in Meeus, Astronomical Algorithms),
// written independently of the computus under test.
DayMonth AnonymousGregorianEaster(int year) {
  const int a = year % 19, b = year / 100, c = year % 100;
  const int d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return {day, month};
}

TEST(Easter, KnownYears) {
  struct Case {
    int year;
    DayMonth easter;
  } cases[] = {
      {1996, {7, 4}},  {2000, {23, 4}}, {2008, {23, 3}}, {2011, {24, 4}}, {2019, {21, 4}},
      {1818, {22, 3}}, {2038, {25, 4}},
      {1954, {18, 4}},  // epact 25 with a golden number above 11
      {1981, {19, 4}},  // epact 24
  };
  for (const auto &c : cases) EXPECT_EQ(kal::EasterDate(c.year), c.easter) << c.year;
}

TEST(Easter, AgreesWithAnIndependentComputusForEveryYear) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const DayMonth easter = kal::EasterDate(year);
    ASSERT_EQ(easter, AnonymousGregorianEaster(year)) << year;
    ASSERT_EQ(WeekdayOf(year, easter.month, easter.day), kal::kSunday) << year;
  }
}

// The Julian calendar keeps Easter by the Julian computus: the Orthodox
// Easters of 2010, 2023, 2024 and 2025 (4 April, 16 April, 5 May and 20
// April of the Gregorian calendar, 13 days later), and Easter 1066.
TEST(Easter, JulianCalendarKeepsTheJulianComputus) {
  constexpr auto kJulian = kal::CalendarMode::Julian;
  struct Case {
    int year;
    DayMonth easter;
  } cases[] = {{2010, {22, 3}}, {2023, {3, 4}}, {2024, {22, 4}}, {2025, {7, 4}}, {1066, {16, 4}}};
  for (const auto &c : cases) EXPECT_EQ(kal::EasterDate(c.year, kJulian), c.easter) << c.year;
  int sameAsGregorianRule = 0;
  for (int year = 326; year <= 1752; ++year) {
    const DayMonth easter = kal::EasterDate(year, kJulian);
    ASSERT_EQ(easter, GaussJulianEaster(year)) << year;
    ASSERT_EQ(IndependentWeekday(year, easter.month, easter.day, kJulian), kal::kSunday) << year;
    if (easter == kal::GregorianEasterDate(year)) ++sameAsGregorianRule;
  }
  EXPECT_EQ(sameAsGregorianRule, 48);
  // The movable feasts of a Julian year hang on it.
  const CalendarYear y = CalendarYear::Of(1700, kJulian);
  const DayMonth easter = kal::EasterDate(1700, kJulian);
  EXPECT_EQ(kal::MovableFeastsOf(y)[Feast::EasterSunday], (kal::DateOfYear{kal::kSunday, easter.day, easter.month}));
  EXPECT_EQ(kal::EasterDate(1700), kal::GregorianEasterDate(1700));
}

TEST(MovableFeasts, Of1996) {
  const CalendarYear y = CalendarYear::Of(1996);
  const kal::MovableFeastTable feasts = kal::MovableFeasts(y.DayOfYearOf(7, 4), y);
  struct Case {
    Feast feast;
    kal::DateOfYear date;
  } cases[] = {
      {Feast::ShroveTuesday, {kal::kTuesday, 20, 2}},  {Feast::AshWednesday, {kal::kWednesday, 21, 2}},
      {Feast::MothersDay, {kal::kSunday, 17, 3}},      {Feast::PalmSunday, {kal::kSunday, 31, 3}},
      {Feast::GoodFriday, {kal::kFriday, 5, 4}},       {Feast::EasterSunday, {kal::kSunday, 7, 4}},
      {Feast::EasterMonday, {kal::kMonday, 8, 4}},     {Feast::AscensionDay, {kal::kThursday, 16, 5}},
      {Feast::WhitSunday, {kal::kSunday, 26, 5}},      {Feast::TrinitySunday, {kal::kSunday, 2, 6}},
      {Feast::CorpusChristi, {kal::kThursday, 6, 6}},  {Feast::MaundyThursday, {kal::kThursday, 4, 4}},
      {Feast::WhitMonday, {kal::kMonday, 27, 5}},      {Feast::EasterSaturday, {kal::kSaturday, 6, 4}},
  };
  for (const auto &c : cases) EXPECT_EQ(feasts[c.feast], c.date) << kal::FeastName(c.feast);
  EXPECT_EQ(kal::MovableFeastsOf(y).dates, feasts.dates);
}

TEST(MovableFeasts, NamesInIndexOrder) {
  EXPECT_EQ(kal::FeastName(Feast::ShroveTuesday), "Shrove Tuesday");
  EXPECT_EQ(kal::FeastName(Feast::MothersDay), "Mother's Day");
  EXPECT_EQ(kal::FeastName(Feast::MaundyThursday), "Maundy Thursday");
  EXPECT_EQ(kal::FeastName(Feast::EasterSaturday), "Easter Saturday");
}

TEST(Advent, KnownYears) {
  struct Case {
    int year;
    kal::DateOfYear advent;
  } cases[] = {
      {1996, {kal::kSunday, 1, 12}},   // Christmas on a Wednesday
      {2022, {kal::kSunday, 27, 11}},  // Christmas on a Sunday
      {2023, {kal::kSunday, 3, 12}},   // Christmas on a Monday
  };
  for (const auto &c : cases) EXPECT_EQ(kal::AdventSunday(CalendarYear::Of(c.year)), c.advent) << c.year;
  EXPECT_EQ(kal::ChristmasWeekday(CalendarYear::Of(1996)), kal::kWednesday);
}

TEST(Advent, IsTheFourthSundayBeforeChristmasInEveryYear) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const kal::DateOfYear advent = kal::AdventSunday(CalendarYear::Of(year));
    const int toChristmas = advent.month == 11 ? 30 - advent.day + 25 : 25 - advent.day;
    ASSERT_EQ(WeekdayOf(year, advent.month, advent.day), kal::kSunday) << year;
    ASSERT_GE(toChristmas, 22) << year;
    ASSERT_LE(toChristmas, 28) << year;
  }
}

TEST(HolidayRules, WeekendSubstitutions) {
  auto australianAnzac = [](const CalendarYear &y) { return kal::AnzacDay(y, false); };
  auto newZealandAnzac = [](const CalendarYear &y) { return kal::AnzacDay(y, true); };
  struct Case {
    const char *rule;
    std::function<HolidayDay(const CalendarYear &)> routine;
    int year;
    HolidayDay result;
  } cases[] = {
      {"New Year 2000 (Saturday)", kal::NewYearHoliday, 2000, {3, kal::kMonday}},
      {"New Year 1995 (Sunday)", kal::NewYearHoliday, 1995, {2, kal::kMonday}},
      {"New Year 1996 (Monday)", kal::NewYearHoliday, 1996, {1, kal::kMonday}},
      {"second January 1999 (1st a Friday)", kal::SecondJanuaryHoliday, 1999, {4, kal::kMonday}},
      {"second January 2000 (1st a Saturday)", kal::SecondJanuaryHoliday, 2000, {4, kal::kTuesday}},
      {"second January 1995 (1st a Sunday)", kal::SecondJanuaryHoliday, 1995, {3, kal::kTuesday}},
      {"second January 1996 (1st a Monday)", kal::SecondJanuaryHoliday, 1996, {2, kal::kTuesday}},
      {"Boxing Day 1999 (Sunday)", kal::BoxingDayHoliday, 1999, {27, kal::kMonday}},
      {"Boxing Day 1998 (Saturday)", kal::BoxingDayHoliday, 1998, {28, kal::kMonday}},
      {"Boxing Day 1996 (Thursday)", kal::BoxingDayHoliday, 1996, {26, kal::kThursday}},
      {"Remembrance Day 2000 (Saturday)", kal::RemembranceDay, 2000, {13, kal::kMonday}},
      {"Remembrance Day 2001 (Sunday)", kal::RemembranceDay, 2001, {12, kal::kMonday}},
      {"Australia Day 2002 (Saturday)", kal::AustraliaDay, 2002, {28, kal::kMonday}},
      {"Australia Day 2003 (Sunday)", kal::AustraliaDay, 2003, {27, kal::kMonday}},
      {"Anzac Day 2009 (Saturday stays)", australianAnzac, 2009, {25, kal::kSaturday}},
      {"Anzac Day 2004 (Sunday)", australianAnzac, 2004, {26, kal::kMonday}},
      {"Anzac Day 2010 (New Zealand, Sunday, before 2014)", newZealandAnzac, 2010, {25, kal::kSunday}},
      {"Anzac Day 2015 (New Zealand, Saturday)", newZealandAnzac, 2015, {27, kal::kMonday}},
      {"Anzac Day 2027 (New Zealand, Sunday)", newZealandAnzac, 2027, {26, kal::kMonday}},
      {"Waitangi Day 2011 (Sunday, before 2014)", kal::WaitangiDay, 2011, {6, kal::kSunday}},
      {"Waitangi Day 2021 (Saturday)", kal::WaitangiDay, 2021, {8, kal::kMonday}},
      {"Waitangi Day 2022 (Sunday)", kal::WaitangiDay, 2022, {7, kal::kMonday}},
      {"Waitangi Day 2024 (Tuesday)", kal::WaitangiDay, 2024, {6, kal::kTuesday}},
      {"Independence Day 2020 (Saturday -> Friday)", kal::IndependenceDay, 2020, {3, kal::kFriday}},
      {"Independence Day 2021 (Sunday -> Monday)", kal::IndependenceDay, 2021, {5, kal::kMonday}},
      {"Victoria Day 2024 (the Monday before 25 May)", kal::VictoriaDay, 2024, {20, kal::kMonday}},
      {"Victoria Day 2027 (24 May a Monday)", kal::VictoriaDay, 2027, {24, kal::kMonday}},
      {"Victoria Day 1950 (24 May, before 1952)", kal::VictoriaDay, 1950, {24, kal::kWednesday}},
      {"May Day 1995 (moved to VE Day)", kal::MayDayBankHoliday, 1995, {8, kal::kMonday}},
      {"May Day 2020 (moved to VE Day)", kal::MayDayBankHoliday, 2020, {8, kal::kFriday}},
      {"May Day 2024", kal::MayDayBankHoliday, 2024, {6, kal::kMonday}},
      {"Orangeman's Day 2003 (Saturday)", kal::OrangemansDay, 2003, {14, kal::kMonday}},
      {"Orangeman's Day 1998 (Sunday)", kal::OrangemansDay, 1998, {13, kal::kMonday}},
      {"St. Patrick's Day 2001 (Saturday)", kal::StPatricksDay, 2001, {19, kal::kMonday}},
      {"St. Patrick's Day 2002 (Sunday)", kal::StPatricksDay, 2002, {18, kal::kMonday}},
      {"Lincoln's Birthday 2000 (Saturday, never moved)", kal::LincolnsBirthday, 2000, {12, kal::kSaturday}},
  };
  for (const auto &c : cases) EXPECT_EQ(c.routine(CalendarYear::Of(c.year)), c.result) << c.rule;
}

TEST(HolidayRules, DayOnlySubstitutions) {
  struct Case {
    const char *rule;
    std::function<int(const CalendarYear &)> routine;
    int year;
    int day;
  } cases[] = {
      {"Veterans' Day 2000 (Saturday -> Friday)", kal::VeteransDay, 2000, 10},
      {"Veterans' Day 2001 (Sunday -> Monday)", kal::VeteransDay, 2001, 12},
      {"Veterans' Day 2002 (Monday)", kal::VeteransDay, 2002, 11},
      {"Canada Day 2000 (Saturday)", kal::CanadaDay, 2000, 3},
      {"Canada Day 2001 (Sunday)", kal::CanadaDay, 2001, 2},
      {"Canada Day 2002 (Monday)", kal::CanadaDay, 2002, 1},
  };
  for (const auto &c : cases) EXPECT_EQ(c.routine(CalendarYear::Of(c.year)), c.day) << c.rule;
}

// Every weekday-based rule lands on its weekday within its week of the
// month, in every year.
TEST(HolidayRules, NthWeekdayRulesInEveryYear) {
  struct Rule {
    const char *name;
    std::function<int(const CalendarYear &)> routine;
    int month, weekday, firstDay, lastDay;
  } rules[] = {
      {"Memorial Day", kal::MemorialDay, 5, kal::kMonday, 25, 31},
      {"Father's Day", kal::FathersDay, 6, kal::kSunday, 15, 21},
      {"Summer bank holiday", kal::SummerBankHoliday, 8, kal::kMonday, 25, 31},
      {"June bank holiday", kal::JuneBankHoliday, 6, kal::kMonday, 1, 7},
      {"August bank holiday", kal::AugustBankHoliday, 8, kal::kMonday, 1, 7},
      {"October bank holiday", kal::OctoberBankHoliday, 10, kal::kMonday, 25, 31},
      {"Martin Luther King Day", kal::MartinLutherKingDay, 1, kal::kMonday, 15, 21},
      {"Washington's Birthday", kal::WashingtonsBirthday, 2, kal::kMonday, 15, 21},
      {"Mother's Day (U.S.A.)", kal::UsMothersDay, 5, kal::kSunday, 8, 14},
      {"Labor Day", kal::LaborDay, 9, kal::kMonday, 1, 7},
      {"Columbus Day", kal::ColumbusDay, 10, kal::kMonday, 8, 14},
      {"Thanksgiving (U.S.A.)", kal::UsThanksgiving, 11, kal::kThursday, 22, 28},
      {"Commonwealth Day", kal::CommonwealthDay, 3, kal::kMonday, 8, 14},
      {"Sovereign's Birthday", [](const CalendarYear &y) { return kal::SovereignsBirthday(y, false); }, 6,
       kal::kMonday, 8, 14},
      {"Sovereign's Birthday (New Zealand)", [](const CalendarYear &y) { return kal::SovereignsBirthday(y, true); },
       6, kal::kMonday, 1, 7},
      {"Labour Day (New Zealand)", kal::NzLabourDay, 10, kal::kMonday, 22, 28},
      {"Labour Day (Australian Capital Territory)", kal::AustralianLabourDay, 10, kal::kMonday, 1, 7},
  };
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const CalendarYear y = CalendarYear::Of(year);
    for (const auto &r : rules) {
      const int day = r.routine(y);
      ASSERT_GE(day, r.firstDay) << r.name << " " << year;
      ASSERT_LE(day, r.lastDay) << r.name << " " << year;
      ASSERT_EQ(WeekdayOf(year, r.month, day), r.weekday) << r.name << " " << year;
    }
  }
}

// The rules whose law changed, each across its change.
TEST(HolidayRules, FollowTheLawOfTheYear) {
  auto y = [](int year) { return CalendarYear::Of(year); };
  using kal::DateOfYear;
  // Moved and one-year bank holidays of the United Kingdom.
  EXPECT_EQ(kal::SpringBankHoliday(y(2001)), (DateOfYear{kal::kMonday, 28, 5}));
  EXPECT_EQ(kal::SpringBankHoliday(y(2002)), (DateOfYear{kal::kTuesday, 4, 6}));
  EXPECT_EQ(kal::SpringBankHoliday(y(2012)), (DateOfYear{kal::kMonday, 4, 6}));
  EXPECT_EQ(kal::SpringBankHoliday(y(2022)), (DateOfYear{kal::kThursday, 2, 6}));
  EXPECT_EQ(kal::SpringBankHoliday(y(2024)), (DateOfYear{kal::kMonday, 27, 5}));
  auto specials = [&](int year) {
    std::string text;
    for (const auto &s : kal::UkSpecialBankHolidays(y(year)))
      if (s) text += std::to_string(s->date.day) + "." + std::to_string(s->date.month) + " " + std::string(s->text) + ";";
    return text;
  };
  EXPECT_EQ(specials(1999), "31.12 Millennium Bank Holiday;");
  EXPECT_EQ(specials(2002), "3.6 Golden Jubilee Bank Holiday;");
  EXPECT_EQ(specials(2011), "29.4 Royal Wedding Bank Holiday;");
  EXPECT_EQ(specials(2012), "5.6 Diamond Jubilee Bank Holiday;");
  EXPECT_EQ(specials(2022), "3.6 Platinum Jubilee Bank Holiday;19.9 State Funeral Bank Holiday;");
  EXPECT_EQ(specials(2023), "8.5 Coronation Bank Holiday;");
  EXPECT_EQ(specials(2024), "");
  for (int year : {1999, 2002, 2011, 2012, 2022, 2023}) {
    for (const auto &s : kal::UkSpecialBankHolidays(y(year))) {
      if (s) {
        EXPECT_EQ(WeekdayOf(year, s->date.month, s->date.day), s->date.weekday) << year;
      }
    }
  }
  // Scotland's St Andrew's Day since 2007, on the Monday after a weekend.
  EXPECT_EQ(kal::StAndrewsDayHoliday(y(2006)), std::nullopt);
  EXPECT_EQ(kal::StAndrewsDayHoliday(y(2007)), (DateOfYear{kal::kFriday, 30, 11}));
  EXPECT_EQ(kal::StAndrewsDayHoliday(y(2024)), (DateOfYear{kal::kMonday, 2, 12}));
  EXPECT_EQ(kal::StAndrewsDayHoliday(y(2025)), (DateOfYear{kal::kMonday, 1, 12}));
  // Eire: May Day since 1994, St Brigid's Day since 2023, 18 March 2022.
  EXPECT_EQ(kal::EireMayDay(y(1993)), std::nullopt);
  EXPECT_EQ(kal::EireMayDay(y(1994)), 2);
  EXPECT_EQ(kal::StBrigidsDay(y(2022)), std::nullopt);
  EXPECT_EQ(kal::StBrigidsDay(y(2023)), (HolidayDay{6, kal::kMonday}));
  EXPECT_EQ(kal::StBrigidsDay(y(2024)), (HolidayDay{5, kal::kMonday}));
  EXPECT_EQ(kal::StBrigidsDay(y(2030)), (HolidayDay{1, kal::kFriday}));  // 1 February a Friday
  ASSERT_TRUE(kal::EireSpecialHoliday(y(2022)).has_value());
  EXPECT_EQ(kal::EireSpecialHoliday(y(2022))->date, (DateOfYear{kal::kFriday, 18, 3}));
  EXPECT_EQ(kal::EireSpecialHoliday(y(2023)), std::nullopt);
  // U.S.A.: Saturday to Friday, Sunday to Monday; Juneteenth since 2021.
  EXPECT_EQ(kal::Juneteenth(y(2020)), std::nullopt);
  EXPECT_EQ(kal::Juneteenth(y(2021)), (HolidayDay{18, kal::kFriday}));
  EXPECT_EQ(kal::Juneteenth(y(2022)), (HolidayDay{20, kal::kMonday}));
  EXPECT_EQ(kal::Juneteenth(y(2024)), (HolidayDay{19, kal::kWednesday}));
  EXPECT_EQ(kal::UsNewYearHoliday(y(2022)), std::nullopt);  // kept on Friday 31 December 2021
  EXPECT_TRUE(kal::UsNewYearKeptOnNewYearsEve(y(2021)));
  EXPECT_FALSE(kal::UsNewYearKeptOnNewYearsEve(y(2022)));
  EXPECT_EQ(kal::UsNewYearHoliday(y(2023)), (HolidayDay{2, kal::kMonday}));
  EXPECT_EQ(kal::UsChristmasHoliday(y(2021)), (HolidayDay{24, kal::kFriday}));
  EXPECT_EQ(kal::UsChristmasHoliday(y(2022)), (HolidayDay{26, kal::kMonday}));
  EXPECT_EQ(kal::UsChristmasHoliday(y(2024)), std::nullopt);
  EXPECT_FALSE(kal::MartinLutherKingDayIsHoliday(y(1985)));
  EXPECT_TRUE(kal::MartinLutherKingDayIsHoliday(y(1986)));
  // Canada: the National Day for Truth and Reconciliation since 2021.
  EXPECT_EQ(kal::TruthAndReconciliationDay(y(2020)), std::nullopt);
  EXPECT_EQ(kal::TruthAndReconciliationDay(y(2021)), (DateOfYear{kal::kThursday, 30, 9}));
  EXPECT_EQ(kal::TruthAndReconciliationDay(y(2023)), (DateOfYear{kal::kMonday, 2, 10}));
  EXPECT_EQ(kal::TruthAndReconciliationDay(y(2029)), (DateOfYear{kal::kMonday, 1, 10}));
  // Australia and New Zealand.
  EXPECT_FALSE(kal::EasterSundayIsAustralianHoliday(y(2015)));
  EXPECT_TRUE(kal::EasterSundayIsAustralianHoliday(y(2016)));
  EXPECT_FALSE(kal::WaitangiDayIsHoliday(y(1973)));
  EXPECT_TRUE(kal::WaitangiDayIsHoliday(y(1974)));
  EXPECT_TRUE(kal::SovereignIsQueen(1952));
  EXPECT_TRUE(kal::SovereignIsQueen(2022));
  EXPECT_FALSE(kal::SovereignIsQueen(2023));
  EXPECT_FALSE(kal::SovereignIsQueen(1951));
  // Christmas on a weekend: the Tuesday after.
  EXPECT_EQ(kal::ChristmasTuesday(y(2021)), 28);
  EXPECT_EQ(kal::ChristmasTuesday(y(2022)), 27);
  EXPECT_EQ(kal::ChristmasTuesday(y(2024)), std::nullopt);
}

// Matariki falls on the Fridays of the Act's schedule, 2022 to 2052.
TEST(HolidayRules, MatarikiOnItsScheduledFridays) {
  EXPECT_EQ(kal::Matariki(CalendarYear::Of(2021)), std::nullopt);
  EXPECT_EQ(kal::Matariki(CalendarYear::Of(2053)), std::nullopt);
  struct Case {
    int year;
    DayMonth date;
  } cases[] = {{2022, {24, 6}}, {2023, {14, 7}}, {2024, {28, 6}}, {2027, {25, 6}},
               {2035, {29, 6}}, {2046, {29, 6}}, {2052, {21, 6}}};
  for (const auto &c : cases) {
    const auto m = kal::Matariki(CalendarYear::Of(c.year));
    ASSERT_TRUE(m.has_value()) << c.year;
    EXPECT_EQ((DayMonth{m->day, m->month}), c.date) << c.year;
  }
  for (int year = 2022; year <= 2052; ++year) {
    const auto m = kal::Matariki(CalendarYear::Of(year));
    ASSERT_TRUE(m.has_value()) << year;
    EXPECT_EQ(WeekdayOf(year, m->month, m->day), kal::kFriday) << year;
    EXPECT_EQ(m->weekday, kal::kFriday) << year;
  }
}

// The Monday before 25 May since 1952, in every year.
TEST(HolidayRules, VictoriaDayIsTheMondayBefore25May) {
  for (int year = 1952; year <= kLastYear; ++year) {
    const HolidayDay d = kal::VictoriaDay(CalendarYear::Of(year));
    ASSERT_GE(d.day, 18) << year;
    ASSERT_LE(d.day, 24) << year;
    ASSERT_EQ(WeekdayOf(year, 5, d.day), kal::kMonday) << year;
  }
}

}  // namespace
