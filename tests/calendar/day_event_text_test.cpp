// The day event text: the order of the rules, the first-match groups, the
// country table and the season texts (through the loaded library).
#include <gtest/gtest.h>

#include <string>

#include "calendar/calendar_unit.h"
#include "calendar/day_event_text.h"
#include "orbit_fixture.h"

namespace {

using kal::DayEventOptions;
using kal::EventPlace;

const kal::Orbit &Orbit() { return kal::test::OrbitFor(kal::OrbitBuild::Hardware); }

constexpr DayEventOptions kBoth{true, true, false};
constexpr DayEventOptions kNationalOnly{false, true, false};
constexpr DayEventOptions kChristianOnly{true, false, false};
constexpr DayEventOptions kNeither{false, false, false};

EventPlace Place(int country, double latitude = 45, double zone = 0) { return {country, latitude, zone}; }

std::string Text(int day, int month, int year, int country, DayEventOptions options = kBoth) {
  return kal::DayEventText(day, month, year, options, Place(country), Orbit());
}

TEST(DayEventText, SeasonTimeInBothClocks) {
  struct Case {
    int hour, minute;
    const char *twelve, *twentyFour;
  } cases[] = {
      {2, 3, "Spring Begins (2:03 am)", "Spring Begins (02:03)"},
      {0, 5, "Spring Begins (12:05 am)", "Spring Begins (00:05)"},
      {11, 59, "Spring Begins (11:59 am)", "Spring Begins (11:59)"},
      {12, 0, "Spring Begins (12:00 pm)", "Spring Begins (12:00)"},
      {13, 45, "Spring Begins (1:45 pm)", "Spring Begins (13:45)"},
      {23, 10, "Spring Begins (11:10 pm)", "Spring Begins (23:10)"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(kal::SeasonTimeText("Spring Begins (", c.hour, c.minute, false), c.twelve);
    EXPECT_EQ(kal::SeasonTimeText("Spring Begins (", c.hour, c.minute, true), c.twentyFour);
  }
}

TEST(DayEventText, RulesInTheirOrder) {
  struct Case {
    int day, month, year, country;
    DayEventOptions options;
    const char *expected;
  } cases[] = {
      // England: Good Friday, Easter Monday; Palm Sunday replaced by the start of summer time.
      {5, 4, 1996, kal::kEngland, kNationalOnly, "Good Friday"},
      {8, 4, 1996, kal::kEngland, kNationalOnly, "Easter Monday"},
      {31, 3, 1996, kal::kEngland, kBoth, "British Summer Time Begins (1:00 am)"},
      {31, 3, 1996, kal::kEngland, kChristianOnly, "Palm Sunday"},
      {27, 10, 1996, kal::kEngland, kBoth, "British Summer Time Ends (2:00 am)"},
      {17, 3, 1996, kal::kEngland, kBoth, "Mother's Day"},
      {16, 6, 1996, kal::kEngland, kBoth, "Father's Day"},
      {20, 2, 1996, kal::kEngland, kBoth, "Shrove Tuesday"},
      {23, 4, 1996, kal::kEngland, kBoth, "St. George's Day"},
      {6, 5, 1996, kal::kEngland, kBoth, "May Day Bank Holiday"},
      {27, 5, 1996, kal::kEngland, kBoth, "Spring Bank Holiday"},
      {26, 8, 1996, kal::kEngland, kBoth, "August Bank Holiday"},
      {6, 1, 1996, kal::kEngland, kBoth, "The Epiphany"},
      {1, 12, 1996, kal::kEngland, kBoth, "Advent Sunday"},
      {8, 12, 1996, kal::kEngland, kBoth, "The Immaculate Conception"},
      {31, 12, 1996, kal::kEngland, kBoth, "New Year's Eve"},
      // Scotland and the U.S.A. have no Easter Monday, not even as a feast.
      {8, 4, 1996, kal::kScotland, kBoth, ""},
      {8, 4, 1996, kal::kUsa, kBoth, ""},
      // Christmas 1999 on a Saturday.
      {25, 12, 1999, kal::kEngland, kNationalOnly, "Christmas Day"},
      {26, 12, 1999, kal::kEngland, kBoth, ""},
      {27, 12, 1999, kal::kEngland, kBoth, "Boxing Day"},
      {28, 12, 1999, kal::kEngland, kBoth, "Holiday Tuesday"},
      {27, 12, 1999, kal::kEire, kBoth, "St. Stephen's Holiday"},
      {24, 12, 1999, kal::kUsa, kBoth, "Christmas Holiday"},  // a Saturday is kept on the Friday before
      {27, 12, 1999, kal::kUsa, kBoth, ""},
      {28, 12, 1999, kal::kAustralia, kBoth, "Holiday Tuesday"},  // Boxing Day, a Sunday, kept on Tuesday
      {27, 12, 1999, kal::kCanada, kBoth, "Christmas Holiday"},
      {28, 12, 1999, kal::kCanada, kBoth, "Holiday Tuesday"},
      {28, 12, 2021, kal::kNewZealand, kBoth, "Holiday Tuesday"},
      // Christmas 2009 on a Friday: Boxing Day, a Saturday, is kept on the Monday.
      {26, 12, 2009, kal::kCanada, kBoth, ""},
      {28, 12, 2009, kal::kCanada, kBoth, "Christmas Holiday"},
      {28, 12, 2009, kal::kAustralia, kBoth, "Christmas Holiday"},
      {28, 12, 2009, kal::kEngland, kBoth, "Boxing Day"},
      {28, 12, 2009, kal::kUsa, kBoth, ""},
      {26, 12, 1996, kal::kEurope, kBoth, "Christmas Holiday"},
      // New Year 2000 on a Saturday.
      {1, 1, 2000, kal::kEngland, kBoth, "New Year's Day"},
      {3, 1, 2000, kal::kEngland, kBoth, "New Year Holiday"},
      {3, 1, 2000, kal::kScotland, kBoth, "New Year Holiday"},
      {4, 1, 2000, kal::kScotland, kBoth, "New Year Bank Holiday"},
      {4, 1, 2000, kal::kEngland, kBoth, ""},
      // World: the European change wins over the British one on the same Sunday.
      {31, 3, 1996, kal::kWorld, kNationalOnly, "European Summer Time Begins (2:00 am)"},
      {7, 4, 1996, kal::kWorld, kNationalOnly, "Daylight Saving Time Begins (2:00 am)"},
      {27, 10, 1996, kal::kWorld, kNationalOnly, "European Summer Time Ends (2:00 am)"},
      {24, 9, 1995, kal::kWorld, kNationalOnly, "European Summer Time Ends (2:00 am)"},
      {22, 10, 1995, kal::kWorld, kNationalOnly, "British Summer Time Ends (2:00 am)"},
      // Europe.
      {1, 5, 1996, kal::kEurope, kNationalOnly, "Labour Day"},
      {24, 9, 1995, kal::kEurope, kNationalOnly, "European Summer Time Ends (2:00 am)"},
      // U.S.A.
      {15, 1, 1996, kal::kUsa, kBoth, "Martin Luther King Day"},
      {12, 2, 1996, kal::kUsa, kBoth, "Abraham Lincoln's Birthday"},
      {19, 2, 1996, kal::kUsa, kBoth, "George Washington's Birthday"},
      {7, 4, 1996, kal::kUsa, kBoth, "US Daylight Saving Time Begins (2:00 am)"},
      {12, 5, 1996, kal::kUsa, kBoth, "Mother's Day"},
      {27, 5, 1996, kal::kUsa, kBoth, "Memorial Day"},
      {16, 6, 1996, kal::kUsa, kBoth, "Father's Day"},
      {2, 9, 1996, kal::kUsa, kBoth, "Labor Day"},
      {14, 10, 1996, kal::kUsa, kBoth, "Columbus Day"},
      {27, 10, 1996, kal::kUsa, kBoth, "US Daylight Saving Time Ends (2:00 am)"},
      {10, 11, 2000, kal::kUsa, kBoth, "Veterans' Day"},
      {28, 11, 1996, kal::kUsa, kBoth, "Thanksgiving Day"},
      {17, 3, 1996, kal::kUsa, kBoth, ""},
      // Canada.
      {11, 3, 1996, kal::kCanada, kBoth, "Commonwealth Day"},
      {20, 5, 1996, kal::kCanada, kBoth, "Victoria Day"},  // the Monday before 25 May
      {27, 5, 1996, kal::kCanada, kBoth, "Whit Monday"},
      {1, 7, 1996, kal::kCanada, kBoth, "Canada Day"},
      {2, 9, 1996, kal::kCanada, kBoth, "Labour Day"},
      {14, 10, 1996, kal::kCanada, kBoth, "Thanksgiving Day"},
      {11, 11, 2000, kal::kCanada, kBoth, "Remembrance Day"},
      // Eire, N. Ireland, Wales, Scotland.
      {17, 3, 1997, kal::kEire, kNationalOnly, "St. Patrick's Day"},
      {17, 3, 1996, kal::kEire, kNationalOnly, "Mother's Day"},  // Mothering Sunday that year
      {3, 6, 1996, kal::kEire, kBoth, "June Bank Holiday"},
      {5, 8, 1996, kal::kEire, kBoth, "August Bank Holiday"},
      {28, 10, 1996, kal::kEire, kBoth, "October Bank Holiday"},
      {12, 7, 1996, kal::kNorthernIreland, kBoth, "Orangeman's Day"},
      {17, 3, 1996, kal::kNorthernIreland, kNationalOnly, "Mother's Day"},  // the later British group wins
      {1, 3, 1996, kal::kWales, kBoth, "St David's Day"},
      {30, 11, 1996, kal::kScotland, kBoth, "St. Andrew's Day"},
      {5, 8, 1996, kal::kScotland, kBoth, "August Bank Holiday"},
      {20, 2, 1996, kal::kNorthernIreland, kBoth, ""},  // no Shrove Tuesday there
      // Australia and New Zealand.
      {26, 1, 2003, kal::kAustralia, kBoth, ""},
      {27, 1, 2003, kal::kAustralia, kBoth, "Australia Day"},
      {2, 1, 1996, kal::kNewZealand, kBoth, "New Year Bank Holiday"},
      {2, 1, 1996, kal::kAustralia, kBoth, ""},
      {6, 2, 1996, kal::kNewZealand, kBoth, "Waitangi Day"},
      {6, 2, 1996, kal::kAustralia, kBoth, ""},
      {8, 2, 2021, kal::kNewZealand, kBoth, "Waitangi Day"},  // a Saturday, kept on the Monday since 2014
      {25, 4, 1996, kal::kNewZealand, kBoth, "Anzac Day"},
      {10, 6, 1996, kal::kAustralia, kBoth, "Queen's Birthday"},
      {3, 6, 1996, kal::kNewZealand, kBoth, "Queen's Birthday"},
      {10, 6, 2024, kal::kAustralia, kBoth, "King's Birthday"},
      {3, 6, 2024, kal::kNewZealand, kBoth, "King's Birthday"},
      {28, 6, 2024, kal::kNewZealand, kBoth, "Matariki"},
      {28, 6, 2024, kal::kAustralia, kBoth, ""},
      {7, 10, 2024, kal::kAustralia, kBoth, "Labour Day Holiday"},
      {26, 4, 2027, kal::kNewZealand, kBoth, "Anzac Day"},  // a Sunday
      {27, 1, 2025, kal::kAustralia, kBoth, "Australia Day"},
      {28, 1, 2019, kal::kAustralia, kBoth, "Australia Day"},  // a Saturday, kept on the Monday
      {6, 4, 1996, kal::kAustralia, kBoth, "Easter Saturday"},
      {6, 4, 1996, kal::kNewZealand, kBoth, ""},
      {28, 10, 1996, kal::kNewZealand, kBoth, "Labour Day Holiday"},
      {27, 10, 1996, kal::kAustralia, kBoth, "Daylight Saving Time Begins"},
      {31, 3, 1996, kal::kAustralia, kBoth, "Daylight Saving Time Ends"},
      {3, 3, 1996, kal::kAustralia, kBoth, ""},
      {6, 4, 2025, kal::kAustralia, kBoth, "Daylight Saving Time Ends"},
      {5, 10, 2025, kal::kAustralia, kBoth, "Daylight Saving Time Begins"},
      {6, 10, 1996, kal::kNewZealand, kBoth, "Daylight Saving Time Begins"},
      {17, 3, 1996, kal::kNewZealand, kBoth, "Daylight Saving Time Ends"},
      {27, 10, 1996, kal::kNewZealand, kBoth, ""},
      // Holidays the law added or moved.
      {19, 6, 2024, kal::kUsa, kBoth, "Juneteenth"},
      {18, 6, 2021, kal::kUsa, kBoth, "Juneteenth Holiday"},
      {19, 6, 2020, kal::kUsa, kBoth, ""},
      {4, 7, 2026, kal::kUsa, kBoth, "Independence Day"},
      {3, 7, 2026, kal::kUsa, kBoth, "Independence Day Holiday"},
      {10, 3, 2024, kal::kUsa, kBoth, "US Daylight Saving Time Begins (2:00 am)"},
      {3, 11, 2024, kal::kUsa, kBoth, "US Daylight Saving Time Ends (2:00 am)"},
      {7, 4, 2024, kal::kUsa, kBoth, ""},
      {31, 10, 2021, kal::kEngland, kNationalOnly, "British Summer Time Ends (2:00 am)"},
      {24, 10, 2021, kal::kEngland, kNationalOnly, ""},
      {2, 10, 2023, kal::kCanada, kBoth, "National Day for Truth and Reconciliation"},
      {5, 2, 2024, kal::kEire, kBoth, "St. Brigid's Day"},
      {18, 3, 2022, kal::kEire, kBoth, "Special Public Holiday"},
      {6, 5, 1996, kal::kEire, kBoth, "May Day Bank Holiday"},
      {3, 5, 1993, kal::kEire, kBoth, ""},
      {31, 12, 1999, kal::kEngland, kBoth, "Millennium Bank Holiday"},
      {3, 6, 2002, kal::kScotland, kBoth, "Golden Jubilee Bank Holiday"},
      {4, 6, 2002, kal::kEngland, kBoth, "Spring Bank Holiday"},
      {27, 5, 2002, kal::kEngland, kBoth, ""},
      {8, 5, 2020, kal::kNorthernIreland, kBoth, "May Day Bank Holiday"},
      {4, 5, 2020, kal::kEngland, kBoth, ""},
      {19, 9, 2022, kal::kWales, kBoth, "State Funeral Bank Holiday"},
      {19, 9, 2022, kal::kEire, kBoth, ""},
      // 11..27: only feasts, Christmas, the common days and Easter Monday.
      {8, 4, 1996, 11, kNationalOnly, "Easter Monday"},
      {20, 2, 1996, 11, kBoth, ""},
      {26, 3, 1995, 11, kBoth, ""},
      {25, 12, 1996, 11, kNationalOnly, "Christmas Day"},
      {3, 1, 2000, 11, kBoth, "New Year Holiday"},
      // Europe shows the feasts without ShowChristian, and stops after them without ShowNational.
      {7, 4, 1996, kal::kEurope, kNeither, "Easter Sunday"},
      {27, 5, 1996, kal::kEurope, kNeither, "Whit Monday"},
      {1, 5, 1996, kal::kEurope, kNeither, ""},
      {8, 4, 1996, kal::kEurope, kNeither, ""},
      {7, 4, 1996, kal::kEngland, kNationalOnly, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Text(c.day, c.month, c.year, c.country, c.options), c.expected)
        << c.day << "." << c.month << "." << c.year << " country " << c.country;
}

TEST(DayEventText, EmptyWithBothGroupsOffOutsideEurope) {
  for (int country : {kal::kEngland, kal::kUsa, kal::kWorld, kal::kAustralia, 20}) {
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= kal::DaysInMonth(month, 1996, kal::CalendarMode::Gregorian); ++day)
        ASSERT_EQ(Text(day, month, 1996, country, kNeither), "") << day << "." << month << " country " << country;
  }
}

TEST(DayEventText, ChristmasDayWheneverNationalDaysAreShown) {
  for (int country = 0; country <= 27; ++country)
    for (int year : {1996, 1999, 2004, 2005, 2009})
      EXPECT_EQ(Text(25, 12, year, country, kNationalOnly), "Christmas Day") << year << " country " << country;
}

// The March equinox of 2000 falls at 07:25 universal time.
TEST(DayEventText, SeasonTextsWithTheirLocalTime) {
  struct Case {
    int day, month;
    EventPlace place;
    bool clock24;
    const char *expected;
  } cases[] = {
      {20, 3, {kal::kWorld, 51.5, 0}, false, "Spring Begins (7:25 am)"},
      {20, 3, {kal::kWorld, 51.5, 0}, true, "Spring Begins (07:25)"},
      {20, 3, {kal::kWorld, 51.5, 10}, false, "Spring Begins (5:25 pm)"},
      {19, 3, {kal::kWorld, 51.5, -10}, true, "Spring Begins (21:25)"},
      {20, 3, {kal::kWorld, -33.9, 10}, false, "Autumn Begins (5:25 pm)"},    // negative latitude
      {20, 3, {kal::kAustralia, 45, 10}, true, "Autumn Begins (18:25)"},      // southern anyway; summer time until 26 March
      {20, 3, {kal::kWorld, 51.5, 0, false, 1}, true, "Spring Begins (08:25)"},  // always one hour ahead
  };
  for (const auto &c : cases)
    EXPECT_EQ(kal::DayEventText(c.day, c.month, 2000, {true, true, c.clock24}, c.place, Orbit()), c.expected)
        << c.expected;
}

TEST(DayEventText, SeasonNamesByHemisphere) {
  struct Case {
    int country;
    double latitude;
    const char *march, *june, *september, *december;
  } cases[] = {
      {kal::kWorld, 51.5, "Spring Begins (", "Summer Begins (", "Autumn Begins (", "Winter Begins ("},
      {kal::kWorld, -33.9, "Autumn Begins (", "Winter Begins (", "Spring Begins (", "Summer Begins ("},
      {kal::kNewZealand, 45, "Autumn Begins (", "Winter Begins (", "Spring Begins (", "Summer Begins ("},
      {kal::kUsa, 40.7, "Spring Begins (", "Summer Begins (", "Fall Begins (", "Winter Begins ("},
      {kal::kUsa, -14.3, "Autumn Begins (", "Winter Begins (", "Fall Begins (", "Summer Begins ("},
  };
  for (const auto &c : cases) {
    const EventPlace place{c.country, c.latitude, 0, false, 2};
    const std::array<kal::SeasonStart, 4> starts = kal::SeasonStarts(2001, place, Orbit());
    const char *prefixes[4] = {c.march, c.june, c.september, c.december};
    for (int s = 0; s < 4; ++s) {
      const std::string text = kal::DayEventText(starts[s].day, starts[s].month, 2001, kBoth, place, Orbit());
      EXPECT_EQ(text.rfind(prefixes[s], 0), 0u) << text << " country " << c.country << " latitude " << c.latitude;
    }
  }
}

TEST(DayEventText, SeasonReplacesAFeastOfTheSameDay) {
  // 20 March 2005 is Palm Sunday and the day of the March equinox in London.
  const std::string text = Text(20, 3, 2005, kal::kEngland);
  EXPECT_EQ(text.rfind("Spring Begins (", 0), 0u) << text;
}

}  // namespace
