// The yearly events lists of the sample countries, written out by hand from
// the holiday rules, and their print form.  The season starts come from the
// loaded library (hardware build), as in the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/events_list.h"
#include "civil_days.h"
#include "orbit_fixture.h"

namespace {

using kal::CivilDate;
using kal::EventEntry;
using kal::EventPlace;
using kal::EventsList;

const kal::Orbit &Orbit() { return kal::test::OrbitFor(kal::OrbitBuild::Hardware); }

constexpr EventPlace kLondon{kal::kEngland, 51.5, 0};
constexpr EventPlace kNewYork{kal::kUsa, 40.7, -5};
constexpr EventPlace kGreenwichWorld{kal::kWorld, 51.5, 0};
constexpr EventPlace kParis{kal::kEurope, 48.9, 1};
constexpr EventPlace kSydney{kal::kAustralia, -33.9, 10};
constexpr CivilDate kSomeOtherYear{15, 6, 1990};

EventsList ListOf(int year, const EventPlace &place, CivilDate today = kSomeOtherYear) {
  return kal::BuildEventsList(year, place, today, Orbit());
}

// An entry as the print form shows it, with its public-holiday mark.
struct Shown {
  std::string text;
  bool publicHoliday;
  friend bool operator==(const Shown &, const Shown &) = default;
};
std::ostream &operator<<(std::ostream &os, const Shown &s) { return os << s.text << (s.publicHoliday ? " (PH)" : ""); }

std::vector<Shown> ShownEntries(const EventsList &list) {
  std::vector<Shown> shown;
  for (const EventEntry &e : list.entries) shown.push_back({kal::EventPrintText(e), e.PublicHoliday});
  return shown;
}

constexpr bool PH = true, no = false;

TEST(EventsList, England1996InFull) {
  struct Row {
    int blanks;
    const char *label;  // after the blanks, with its weekday
    const char *rightText;
    int day, month;
    bool publicHoliday;
  } rows[] = {
      {13, "New Year's Day: Mon    ", "01  January        ", 1, 1, PH},
      {14, "New Year Holiday: Mon    ", "01  January        ", 1, 1, PH},
      {16, "Shrove Tuesday:  Tue", "20  February       ", 20, 2, no},
      {16, "Ash Wednesday:  Wed", "21  February       ", 21, 2, no},
      {22, "Mother's Day:  Sun", "17  March          ", 17, 3, no},
      {21, "Spring Begins: Wed    ", "20  March          ", 20, 3, no},
      {24, "BST Begins:  Sun", "31  March          ", 31, 3, no},
      {22, "Palm Sunday:  Sun", "31  March          ", 31, 3, no},
      {23, "Good Friday:  Fri", "05  April          ", 5, 4, PH},
      {19, "Easter Sunday:  Sun", "07  April          ", 7, 4, no},
      {19, "Easter Monday:  Mon", "08  April          ", 8, 4, PH},
      {16, "St. George's Day: Tue    ", "23  April          ", 23, 4, no},
      {6, "May Day Bank Holiday:  Mon", "06  May            ", 6, 5, PH},
      {19, "Ascension Day: Thu    ", "16  May            ", 16, 5, no},
      {22, "Whit Sunday:  Sun", "26  May            ", 26, 5, no},
      {10, "Spring Bank Holiday:  Mon", "27  May            ", 27, 5, PH},
      {20, "Trinity Sunday:  Sun", "02  June           ", 2, 6, no},
      {21, "Corpus Christi: Thu    ", "06  June           ", 6, 6, no},
      {23, "Father's Day:  Sun", "16  June           ", 16, 6, no},
      {18, "Summer Begins: Fri    ", "21  June           ", 21, 6, no},
      {9, "August Bank Holiday:  Mon", "26  August         ", 26, 8, PH},
      {19, "Autumn Begins: Sun    ", "22  September      ", 22, 9, no},
      {26, "BST Ends:  Sun", "27  October        ", 27, 10, no},
      {18, "Advent Sunday:  Sun", "01  December       ", 1, 12, no},
      {20, "Winter Begins: Sat    ", "21  December       ", 21, 12, no},
      {20, "Christmas Day: Wed    ", "25  December    ", 25, 12, PH},
      {24, "Boxing Day: Thu    ", "26  December       ", 26, 12, PH},
      {17, "New Year's Eve: Tue    ", "31  December    ", 31, 12, no},
  };
  const EventsList list = ListOf(1996, kLondon);
  EXPECT_EQ(list.title, "Events (England): 1996");
  ASSERT_EQ(list.entries.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row &r = rows[i];
    const EventEntry &e = list.entries[i];
    EXPECT_EQ(e.LeftText, std::string(r.blanks, ' ') + r.label) << "entry " << i + 1;
    EXPECT_EQ(e.RightText, r.rightText) << "entry " << i + 1;
    EXPECT_EQ(e.Day, r.day) << "entry " << i + 1;
    EXPECT_EQ(e.Month, r.month) << "entry " << i + 1;
    EXPECT_EQ(e.PublicHoliday, r.publicHoliday) << "entry " << i + 1;
    EXPECT_EQ(e.RightX, 166);
  }
  EXPECT_EQ(list.entries[0].LeftX, 14);  // "New Year's Day:" sits further right
}

TEST(EventsList, England1996ShroveTuesdayIsTheLastOneAdded) {
  // With Christmas on a Saturday the Holiday Tuesday takes the last place
  // and Shrove Tuesday no longer fits.
  const auto has = [](const EventsList &list, const std::string &label) {
    for (const auto &e : list.entries)
      if (e.LeftText.find(label) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(ListOf(1996, kLondon), "Shrove Tuesday:"));
  EXPECT_FALSE(has(ListOf(2004, kLondon), "Shrove Tuesday:"));
  EXPECT_EQ(ListOf(2004, kLondon).entries.size(), 28u);
}

TEST(EventsList, England2004ChristmasOnASaturday) {
  const std::vector<Shown> expected = {
      {"Thu 01 Jan, New Year's Day", PH},    {"Thu 01 Jan, New Year Holiday", PH},
      {"Wed 25 Feb, Ash Wednesday", no},     {"Sat 20 Mar, Spring Begins", no},
      {"Sun 21 Mar, Mother's Day", no},      {"Sun 28 Mar, BST Begins", no},
      {"Sun 04 Apr, Palm Sunday", no},       {"Fri 09 Apr, Good Friday", PH},
      {"Sun 11 Apr, Easter Sunday", no},     {"Mon 12 Apr, Easter Monday", PH},
      {"Fri 23 Apr, St. George's Day", no},  {"Mon 03 May, May Day Bank Holiday", PH},
      {"Thu 20 May, Ascension Day", no},     {"Sun 30 May, Whit Sunday", no},
      {"Mon 31 May, Spring Bank Holiday", PH}, {"Sun 06 Jun, Trinity Sunday", no},
      {"Thu 10 Jun, Corpus Christi", no},    {"Sun 20 Jun, Father's Day", no},
      {"Mon 21 Jun, Summer Begins", no},     {"Mon 30 Aug, August Bank Holiday", PH},
      {"Wed 22 Sep, Autumn Begins", no},     {"Sun 31 Oct, BST Ends", no},  // the last Sunday of October
      {"Sun 28 Nov, Advent Sunday", no},     {"Tue 21 Dec, Winter Begins", no},
      {"Sat 25 Dec, Christmas Day", PH},     {"Mon 27 Dec, Boxing Day", PH},
      {"Tue 28 Dec, Holiday Tuesday", PH},   {"Fri 31 Dec, New Year's Eve", no},
  };
  EXPECT_EQ(ShownEntries(ListOf(2004, kLondon)), expected);
}

TEST(EventsList, England2005ChristmasOnASunday) {
  const std::vector<Shown> expected = {
      {"Sat 01 Jan, New Year's Day", no},   // a Saturday: not marked
      {"Mon 03 Jan, New Year Holiday", PH}, {"Wed 09 Feb, Ash Wednesday", no},
      {"Sun 06 Mar, Mother's Day", no},     {"Sun 20 Mar, Spring Begins", no},
      {"Sun 20 Mar, Palm Sunday", no},      {"Fri 25 Mar, Good Friday", PH},
      {"Sun 27 Mar, BST Begins", no},       {"Sun 27 Mar, Easter Sunday", no},
      {"Mon 28 Mar, Easter Monday", PH},    {"Sat 23 Apr, St. George's Day", no},
      {"Mon 02 May, May Day Bank Holiday", PH}, {"Thu 05 May, Ascension Day", no},
      {"Sun 15 May, Whit Sunday", no},      {"Sun 22 May, Trinity Sunday", no},
      {"Thu 26 May, Corpus Christi", no},   {"Mon 30 May, Spring Bank Holiday", PH},
      {"Sun 19 Jun, Father's Day", no},     {"Tue 21 Jun, Summer Begins", no},
      {"Mon 29 Aug, August Bank Holiday", PH}, {"Thu 22 Sep, Autumn Begins", no},
      {"Sun 30 Oct, BST Ends", no},         {"Sun 27 Nov, Advent Sunday", no},
      {"Wed 21 Dec, Winter Begins", no},    {"Sun 25 Dec, Christmas Day", PH},
      {"Mon 26 Dec, Boxing Day", PH},       {"Tue 27 Dec, Holiday Tuesday", PH},
      {"Sat 31 Dec, New Year's Eve", no},
  };
  EXPECT_EQ(ShownEntries(ListOf(2005, kLondon)), expected);
}

TEST(EventsList, Usa1996) {
  // No March or September seasons, no Easter Monday, no Christmas Holiday
  // with Christmas on a Wednesday.
  const std::vector<Shown> expected = {
      {"Mon 01 Jan, New Year's Day", PH},       {"Mon 01 Jan, New Year Holiday", PH},
      {"Mon 15 Jan, Martin Luther King Day", PH}, {"Mon 12 Feb, Lincoln's Birthday", no},
      {"Mon 19 Feb, Washington's Birthday", PH}, {"Wed 21 Feb, Ash Wednesday", no},
      {"Sun 31 Mar, Palm Sunday", no},          {"Fri 05 Apr, Good Friday", no},
      {"Sun 07 Apr, DST Begins", no},           {"Sun 07 Apr, Easter Sunday", no},
      {"Sun 12 May, Mother's Day", no},         {"Thu 16 May, Ascension Day", no},
      {"Sun 26 May, Whit Sunday", no},          {"Mon 27 May, Memorial Day", PH},
      {"Sun 02 Jun, Trinity Sunday", no},       {"Thu 06 Jun, Corpus Christi", no},
      {"Sun 16 Jun, Father's Day", no},         {"Thu 20 Jun, Summer Begins", no},
      {"Thu 04 Jul, USA Independence Day", PH}, {"Mon 02 Sep, Labor Day Holiday", PH},
      {"Mon 14 Oct, Columbus Day Holiday", PH}, {"Sun 27 Oct, DST Ends", no},
      {"Mon 11 Nov, Veterans' Day", PH},        {"Thu 28 Nov, Thanksgiving Day", PH},
      {"Sun 01 Dec, Advent Sunday", no},        {"Sat 21 Dec, Winter Begins", no},
      {"Wed 25 Dec, Christmas Day", PH},        {"Tue 31 Dec, New Year's Eve", no},
  };
  const EventsList list = ListOf(1996, kNewYork);
  EXPECT_EQ(list.title, "Events (U.S.A): 1996");
  EXPECT_EQ(ShownEntries(list), expected);
}

TEST(EventsList, UsaChristmasHolidayOnlyAfterAWeekendChristmas) {
  // 2004: Christmas on a Saturday, kept on Friday 24 December, and no room
  // left for Trinity Sunday; New Year's Day 2005, a Saturday, is kept on
  // New Year's Eve.  2000: Veterans' Day on a Saturday is kept on Friday 10
  // November.
  const std::vector<Shown> shown2004 = ShownEntries(ListOf(2004, kNewYork));
  EXPECT_EQ(shown2004.size(), 28u);
  EXPECT_EQ(shown2004[25], (Shown{"Fri 24 Dec, Christmas Holiday", PH}));
  EXPECT_EQ(shown2004[27], (Shown{"Fri 31 Dec, New Year's Eve", PH}));
  for (const Shown &s : shown2004) EXPECT_EQ(s.text.find("Trinity"), std::string::npos);
  bool veterans = false;
  for (const Shown &s : ShownEntries(ListOf(2000, kNewYork))) veterans |= s == Shown{"Fri 10 Nov, Veterans' Day", PH};
  EXPECT_TRUE(veterans);
}

TEST(EventsList, World1996HasNoPublicHolidays) {
  const std::vector<Shown> expected = {
      {"Mon 01 Jan, New Year's Day", no},   {"Sat 06 Jan, The Epiphany", no},
      {"Wed 21 Feb, Ash Wednesday", no},    {"Wed 20 Mar, Spring Begins", no},
      {"Sun 31 Mar, BST/EST Begins", no},   {"Sun 31 Mar, Palm Sunday", no},
      {"Thu 04 Apr, Maundy Thursday", no},  {"Fri 05 Apr, Good Friday", no},
      {"Sun 07 Apr, US DST Begins", no},    {"Sun 07 Apr, Easter Sunday", no},
      {"Mon 08 Apr, Easter Monday", no},    {"Thu 16 May, Ascension Day", no},
      {"Sun 26 May, Whit Sunday", no},      {"Sun 02 Jun, Trinity Sunday", no},
      {"Thu 06 Jun, Corpus Christi", no},   {"Fri 21 Jun, Summer Begins", no},
      {"Thu 15 Aug, The Assumption", no},   {"Sun 22 Sep, Autumn Begins", no},
      {"Sun 27 Oct, BST Ends", no},         {"Sun 27 Oct, US DST Ends", no},
      {"Sun 27 Oct, EST Ends", no},         {"Fri 01 Nov, All Saints Day", no},
      {"Sat 02 Nov, All Souls Day", no},    {"Sun 01 Dec, Advent Sunday", no},
      {"Sun 08 Dec, Immaculate Conception", no}, {"Sat 21 Dec, Winter Begins", no},
      {"Wed 25 Dec, Christmas Day", no},    {"Tue 31 Dec, New Year's Eve", no},
  };
  const EventsList list = ListOf(1996, kGreenwichWorld);
  EXPECT_EQ(list.title, "Events (World): 1996");
  EXPECT_EQ(ShownEntries(list), expected);
  // The codes 11..27 share the World set.
  EXPECT_EQ(kal::EventsTitle(17, 1996), "Events (World): 1996");
  EXPECT_EQ(ShownEntries(ListOf(1996, {17, 51.5, 0, false, 2})), expected);  // Cuba's rule switched off
}

TEST(EventsList, Australia1996SouthernSeasons) {
  const std::vector<Shown> expected = {
      {"Mon 01 Jan, New Year's Day", PH},    {"Mon 01 Jan, New Year Holiday", PH},
      {"Tue 02 Jan, New Year Bank Holiday", no}, {"Fri 26 Jan, Australia Day", PH},
      {"Tue 06 Feb, Waitangi Day", no},      {"Wed 21 Feb, Ash Wednesday", no},
      {"Wed 20 Mar, Autumn Begins", no},     {"Sun 31 Mar, Palm Sunday", no},
      {"Sun 31 Mar, DST Ends", no},          {"Fri 05 Apr, Good Friday", PH},
      {"Sat 06 Apr, Easter Saturday", PH},   {"Sun 07 Apr, Easter Sunday", no},
      {"Mon 08 Apr, Easter Monday", PH},     {"Thu 25 Apr, Anzac Day", PH},
      {"Thu 16 May, Ascension Day", no},     {"Sun 26 May, Whit Sunday", no},
      {"Sun 02 Jun, Trinity Sunday", no},    {"Thu 06 Jun, Corpus Christi", no},
      {"Mon 10 Jun, Queen's Birthday", PH},  {"Fri 21 Jun, Winter Begins", no},
      {"Mon 23 Sep, Spring Begins", no},     {"Mon 07 Oct, Labour Day", PH},  // the capital's
      {"Sun 27 Oct, DST Begins", no},        {"Sun 01 Dec, Advent Sunday", no},
      {"Sun 22 Dec, Summer Begins", no},     {"Wed 25 Dec, Christmas Day", PH},
      {"Thu 26 Dec, Christmas Holiday", PH}, {"Tue 31 Dec, New Year's Eve", no},
  };
  const EventsList list = ListOf(1996, kSydney);
  EXPECT_EQ(list.title, "Events (Australia): 1996");
  EXPECT_EQ(ShownEntries(list), expected);
}

TEST(EventsList, SouthernSeasonsOutsideAustralasia) {
  const EventPlace saoPaulo{27, -23.5, -3, false, 2};
  std::vector<std::string> seasons;
  for (const Shown &s : ShownEntries(ListOf(1996, saoPaulo)))
    for (const char *season : {"Spring", "Summer", "Autumn", "Winter"})
      if (s.text.find(std::string(", ") + season + " Begins") != std::string::npos) seasons.push_back(s.text.substr(7));
  EXPECT_EQ(seasons, (std::vector<std::string>{"Mar, Autumn Begins", "Jun, Winter Begins", "Sep, Spring Begins",
                                               "Dec, Summer Begins"}));
}

TEST(EventsList, HolidayTuesdayInAustraliaAndNewZealand) {
  // Both keep Christmas Day and Boxing Day on the Monday and Tuesday after
  // a Christmas on a Saturday or a Sunday.
  const EventPlace auckland{kal::kNewZealand, -36.9, 12};
  const auto tuesday = [](const EventsList &list) -> std::string {
    for (const EventEntry &e : list.entries)
      if (e.LeftText.find("Holiday Tuesday:") != std::string::npos) return kal::EventPrintText(e);
    return "";
  };
  EXPECT_EQ(tuesday(ListOf(2004, kSydney)), "Tue 28 Dec, Holiday Tuesday");
  EXPECT_EQ(tuesday(ListOf(2005, kSydney)), "Tue 27 Dec, Holiday Tuesday");
  EXPECT_EQ(tuesday(ListOf(1996, kSydney)), "");
  EXPECT_EQ(tuesday(ListOf(2005, auckland)), "Tue 27 Dec, Holiday Tuesday");
  EXPECT_EQ(tuesday(ListOf(2004, auckland)), "Tue 28 Dec, Holiday Tuesday");
  EXPECT_EQ(tuesday(ListOf(1996, auckland)), "");
}

TEST(EventsList, EuropeBefore1996EndsSummerTimeInSeptember) {
  const std::vector<Shown> expected = {
      {"Sun 01 Jan, New Year's Day", no},   {"Fri 06 Jan, The Epiphany", no},
      {"Wed 01 Mar, Ash Wednesday", no},    {"Tue 21 Mar, Spring Begins", no},
      {"Sun 26 Mar, EST Begins", no},       {"Sun 09 Apr, Palm Sunday", no},
      {"Thu 13 Apr, Maundy Thursday", no},  {"Fri 14 Apr, Good Friday", no},
      {"Sun 16 Apr, Easter Sunday", no},    {"Mon 17 Apr, Easter Monday", PH},
      {"Mon 01 May, Labour Day", PH},       {"Thu 25 May, Ascension Day", no},
      {"Sun 04 Jun, Whit Sunday", no},      {"Mon 05 Jun, Whit Monday", no},
      {"Sun 11 Jun, Trinity Sunday", no},   {"Thu 15 Jun, Corpus Christi", no},
      {"Wed 21 Jun, Summer Begins", no},    {"Tue 15 Aug, The Assumption", no},
      {"Sat 23 Sep, Autumn Begins", no},    {"Sun 24 Sep, EST Ends", no},
      {"Wed 01 Nov, All Saints Day", no},   {"Thu 02 Nov, All Souls Day", no},
      {"Sun 03 Dec, Advent Sunday", no},    {"Fri 08 Dec, Immaculate Conception", no},
      {"Fri 22 Dec, Winter Begins", no},    {"Mon 25 Dec, Christmas Day", PH},
      {"Tue 26 Dec, Christmas Holiday", PH}, {"Sun 31 Dec, New Year's Eve", no},
  };
  const EventsList list = ListOf(1995, kParis);
  EXPECT_EQ(list.title, "Events (Europe): 1995");
  EXPECT_EQ(ShownEntries(list), expected);
}

TEST(EventsList, EuropeFrom1996EndsSummerTimeInOctober) {
  const std::vector<Shown> expected = {
      {"Mon 01 Jan, New Year's Day", PH},   {"Sat 06 Jan, The Epiphany", no},
      {"Wed 21 Feb, Ash Wednesday", no},    {"Wed 20 Mar, Spring Begins", no},
      {"Sun 31 Mar, EST Begins", no},       {"Sun 31 Mar, Palm Sunday", no},
      {"Thu 04 Apr, Maundy Thursday", no},  {"Fri 05 Apr, Good Friday", no},
      {"Sun 07 Apr, Easter Sunday", no},    {"Mon 08 Apr, Easter Monday", PH},
      {"Wed 01 May, Labour Day", PH},       {"Thu 16 May, Ascension Day", no},
      {"Sun 26 May, Whit Sunday", no},      {"Mon 27 May, Whit Monday", no},
      {"Sun 02 Jun, Trinity Sunday", no},   {"Thu 06 Jun, Corpus Christi", no},
      {"Fri 21 Jun, Summer Begins", no},    {"Thu 15 Aug, The Assumption", no},
      {"Sun 22 Sep, Autumn Begins", no},    {"Sun 27 Oct, EST Ends", no},
      {"Fri 01 Nov, All Saints Day", no},   {"Sat 02 Nov, All Souls Day", no},
      {"Sun 01 Dec, Advent Sunday", no},    {"Sun 08 Dec, Immaculate Conception", no},
      {"Sat 21 Dec, Winter Begins", no},    {"Wed 25 Dec, Christmas Day", PH},
      {"Thu 26 Dec, Christmas Holiday", PH}, {"Tue 31 Dec, New Year's Eve", no},
  };
  EXPECT_EQ(ShownEntries(ListOf(1996, kParis)), expected);
}

TEST(EventsList, NextEventRange) {
  struct Case {
    CivilDate today;
    std::optional<kal::EventRange> range;
  } cases[] = {
      {{1, 1, 1996}, kal::EventRange{0, 2}},     // both New Year entries
      {{21, 3, 1996}, kal::EventRange{6, 2}},    // BST Begins and Palm Sunday on the 31st
      {{31, 3, 1996}, kal::EventRange{6, 2}},
      {{1, 4, 1996}, kal::EventRange{8, 1}},     // Good Friday
      {{31, 12, 1996}, kal::EventRange{27, 1}},
      {{1, 1, 1997}, std::nullopt},              // another year shows no range
      {{31, 12, 1995}, std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ListOf(1996, kLondon, c.today).next, c.range)
        << c.today.day << "." << c.today.month << "." << c.today.year;
}

TEST(EventsList, PrintFormOfEngland1996) {
  const std::array<std::string, 15> expected = {
      "                       Events (England): 1996",
      "Mon 01 Jan, New Year's Day          Sun 26 May, Whit Sunday",
      "Mon 01 Jan, New Year Holiday        Mon 27 May, Spring Bank Holiday",
      "Tue 20 Feb, Shrove Tuesday          Sun 02 Jun, Trinity Sunday",
      "Wed 21 Feb, Ash Wednesday           Thu 06 Jun, Corpus Christi",
      "Sun 17 Mar, Mother's Day            Sun 16 Jun, Father's Day",
      "Wed 20 Mar, Spring Begins           Fri 21 Jun, Summer Begins",
      "Sun 31 Mar, BST Begins              Mon 26 Aug, August Bank Holiday",
      "Sun 31 Mar, Palm Sunday             Sun 22 Sep, Autumn Begins",
      "Fri 05 Apr, Good Friday             Sun 27 Oct, BST Ends",
      "Sun 07 Apr, Easter Sunday           Sun 01 Dec, Advent Sunday",
      "Mon 08 Apr, Easter Monday           Sat 21 Dec, Winter Begins",
      "Tue 23 Apr, St. George's Day        Wed 25 Dec, Christmas Day",
      "Mon 06 May, May Day Bank Holiday    Thu 26 Dec, Boxing Day",
      "Thu 16 May, Ascension Day           Tue 31 Dec, New Year's Eve",
  };
  const EventsList list = ListOf(1996, kLondon);
  EXPECT_EQ(kal::EventsPrintLines(list, false), expected);

  const std::array<std::string, 15> indented = kal::EventsPrintLines(list, true);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(indented[i], "      " + expected[i]) << "line " << i;
}

TEST(EventsList, PrintFormLeavesMissingPositionsBlank) {
  EventsList shortList;
  shortList.title = "Events (World): 2000";
  shortList.entries = ListOf(1996, kLondon).entries;
  shortList.entries.resize(16);
  const std::array<std::string, 15> lines = kal::EventsPrintLines(shortList, false);
  EXPECT_EQ(lines[2], "Mon 01 Jan, New Year Holiday        Mon 27 May, Spring Bank Holiday");
  EXPECT_EQ(lines[3], "Tue 20 Feb, Shrove Tuesday          ");
  EXPECT_EQ(lines[14], "Thu 16 May, Ascension Day           ");
}

// The leading blanks of every label, as stored.
const std::map<std::string, int> kLabelBlanks = {
    {"New Year's Day:", 13},        {"New Year Holiday:", 14},         {"Australia Day:", 22},
    {"Waitangi Day:", 21},          {"Easter Saturday:  Sat", 17},     {"Anzac Day:", 25},
    {"Queen's Birthday:", 15},      {"Labour Day:", 24},               {"New Year Bank Holiday:", 5},
    {"Martin Luther King Day:", 6}, {"Lincoln's Birthday:", 15},       {"Washington's Birthday:", 7},
    {"Veterans' Day:", 20},         {"Thanksgiving Day:  Thu", 14},    {"Columbus Day Holiday:  Mon", 7},
    {"Mother's Day:  Sun", 22},     {"Ash Wednesday:  Wed", 16},       {"St. George's Day:", 16},
    {"St. David's Day:", 18},       {"St. Andrew's Day:", 15},         {"Spring Begins:", 21},
    {"Autumn Begins:", 19},         {"BST Begins:  Sun", 24},          {"DST Begins:  Sun", 23},
    {"US DST Begins:  Sun", 17},    {"EST Begins:  Sun", 24},          {"BST/EST Begins:  Sun", 15},
    {"Palm Sunday:  Sun", 22},      {"Maundy Thursday:  Thu", 14},     {"Good Friday:  Fri", 23},
    {"Easter Sunday:  Sun", 19},    {"Easter Monday:  Mon", 19},       {"May Day Bank Holiday:  Mon", 6},
    {"Spring Bank Holiday:  Mon", 10}, {"Memorial Day:  Mon", 21},     {"June Bank Holiday:", 13},
    {"Whit Monday:  Mon", 21},      {"Ascension Day:", 19},            {"Whit Sunday:  Sun", 22},
    {"Trinity Sunday:  Sun", 20},   {"Corpus Christi:", 21},           {"Father's Day:  Sun", 23},
    {"Summer Begins:", 18},         {"Winter Begins:", 20},            {"Orangeman's Day:", 14},
    {"USA Independence Day:", 4},   {"Labor Day Holiday:  Mon", 13},   {"Labour Day Holiday:  Mon", 11},
    {"August Bank Holiday:", 9},    {"August Bank Holiday:  Mon", 9},  {"The Assumption:", 17},
    {"Immaculate Conception:", 5},  {"October Bank Holiday:", 8},      {"BST Ends:  Sun", 26},
    {"DST Ends:  Sun", 26},         {"US DST Ends:  Sun", 20},         {"EST Ends:  Sun", 26},
    {"All Saints Day:", 21},        {"All Souls Day:", 22},            {"Advent Sunday:  Sun", 18},
    {"Christmas Day:", 20},         {"Canada Day:", 23},               {"Remembrance Day:", 12},
    {"Victoria Day:  Mon", 23},     {"Thanksgiving Day:  Mon", 14},    {"Commonwealth Day:  Mon", 11},
    {"Boxing Day:", 24},            {"St. Stephen's Holiday:", 9},     {"Christmas Holiday:", 15},
    {"Holiday Tuesday:  Tue", 16},  {"New Year's Eve:", 17},           {"St. Patrick's Day:", 16},
    {"Shrove Tuesday:  Tue", 16},   {"The Epiphany:", 20},             {"King's Birthday:", 19},
    {"Matariki:", 29},              {"Juneteenth:", 25},               {"St. Brigid's Day:", 18},
    {"Truth and Reconciliation:", 4}, {"Millennium Holiday:", 14},     {"Golden Jubilee:", 20},
    {"Royal Wedding:", 18},         {"Diamond Jubilee:", 17},          {"Platinum Jubilee:", 17},
    {"State Funeral:", 21},         {"Coronation:", 25},               {"Special Public Holiday:", 8},
};

// The blanks of a label; a label that carries its weekday is found under
// any weekday (a moved holiday shows its own).
std::optional<int> LabelBlanks(const std::string &label) {
  if (const auto it = kLabelBlanks.find(label); it != kLabelBlanks.end()) return it->second;
  for (const char *weekday : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}) {
    const std::string other = label.substr(0, label.size() - 3) + weekday;
    if (const auto it = kLabelBlanks.find(other); it != kLabelBlanks.end()) return it->second;
  }
  return std::nullopt;
}

const char *const kWeekdayAbbreviations[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const kMonthNames[13] = {"",     "January", "February", "March",     "April",   "May",      "June",
                                     "July", "August",  "September", "October", "November", "December"};

// Every list of every country over a run of years: at most 28 entries in
// date order, every label with its blanks, every weekday the true weekday
// of its date, every right text "DD  Month" with its blanks.
TEST(EventsList, EveryCountryAndYearIsWellFormed) {
  for (int country = 0; country <= 27; ++country) {
    for (int year = 1990; year <= 2035; ++year) {
      const EventsList list = ListOf(year, {country, country == 16 ? -33.0 : 45.0, 0});
      const std::string where = "country " + std::to_string(country) + " year " + std::to_string(year);
      ASSERT_LE(list.entries.size(), 28u) << where;
      ASSERT_GE(list.entries.size(), 14u) << where;
      for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const EventEntry &e = list.entries[i];
        if (i > 0) {
          const EventEntry &p = list.entries[i - 1];
          ASSERT_TRUE(p.Month < e.Month || (p.Month == e.Month && p.Day <= e.Day)) << where;
        }
        const std::size_t labelStart = e.LeftText.find_first_not_of(' ');
        std::string label = e.LeftText.substr(labelStart);
        const std::string weekday = kWeekdayAbbreviations[kal::test::IndependentWeekday(
            year, e.Month, e.Day, kal::CalendarMode::Gregorian)];
        const std::string appended = " " + weekday + "    ";
        if (label.size() > appended.size() && label.compare(label.size() - appended.size(), appended.size(), appended) == 0)
          label.resize(label.size() - appended.size());
        else
          ASSERT_EQ(label.substr(label.size() - 5), "  " + weekday) << where << ": " << e.LeftText;
        ASSERT_TRUE(LabelBlanks(label).has_value()) << where << ": " << e.LeftText;
        ASSERT_EQ(static_cast<int>(labelStart), *LabelBlanks(label)) << where << ": " << label;
        std::string right = (e.Day < 10 ? "0" : "") + std::to_string(e.Day) + "  " + kMonthNames[e.Month];
        if (e.Month == 12 && (e.Day == 25 || e.Day == 31) && (label == "Christmas Day:" || label == "New Year's Eve:"))
          right += "    ";
        else
          right += std::string(15 - std::string(kMonthNames[e.Month]).size(), ' ');
        ASSERT_EQ(e.RightText, right) << where << ": " << label;
        ASSERT_EQ(e.RightX, 166);
        ASSERT_EQ(e.LeftX == 14, label == "New Year's Day:") << label;
        if (e.LeftX != 14) {
          ASSERT_TRUE(e.LeftX >= 1 && e.LeftX <= 4) << label;
        }
      }
    }
  }
}

}  // namespace

// The public holidays of each holiday set in telling years, written out
// from the law of each country (the marked entries, in date order).  The
// lists hold only days the events list has a row for: the regional days of
// Canberra (Canberra Day, Reconciliation Day) are not among them.
std::vector<std::string> PublicHolidays(int year, const EventPlace &place) {
  std::vector<std::string> marked;
  for (const EventEntry &e : ListOf(year, place).entries)
    if (e.PublicHoliday) marked.push_back(kal::EventPrintText(e));
  return marked;
}

using Holidays = std::vector<std::string>;

bool Has(const Holidays &holidays, const std::string &holiday) {
  return std::find(holidays.begin(), holidays.end(), holiday) != holidays.end();
}

TEST(PublicHolidays, UnitedKingdom) {
  constexpr EventPlace kEdinburgh{kal::kScotland, 56, 0}, kBelfast{kal::kNorthernIreland, 54.6, 0};
  EXPECT_EQ(PublicHolidays(2024, kLondon),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Fri 29 Mar, Good Friday",
                      "Mon 01 Apr, Easter Monday", "Mon 06 May, May Day Bank Holiday",
                      "Mon 27 May, Spring Bank Holiday", "Mon 26 Aug, August Bank Holiday",
                      "Wed 25 Dec, Christmas Day", "Thu 26 Dec, Boxing Day"}));
  // Christmas on a Saturday: Monday and Tuesday in its place.
  EXPECT_EQ(PublicHolidays(2027, kLondon),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Fri 26 Mar, Good Friday",
                      "Mon 29 Mar, Easter Monday", "Mon 03 May, May Day Bank Holiday",
                      "Mon 31 May, Spring Bank Holiday", "Mon 30 Aug, August Bank Holiday",
                      "Sat 25 Dec, Christmas Day", "Mon 27 Dec, Boxing Day", "Tue 28 Dec, Holiday Tuesday"}));
  // New Year on a Saturday, the Platinum Jubilee, the state funeral and
  // Christmas on a Sunday: the fullest year, every holiday kept.
  EXPECT_EQ(PublicHolidays(2022, kLondon),
            (Holidays{"Mon 03 Jan, New Year Holiday", "Fri 15 Apr, Good Friday", "Mon 18 Apr, Easter Monday",
                      "Mon 02 May, May Day Bank Holiday", "Thu 02 Jun, Spring Bank Holiday",
                      "Fri 03 Jun, Platinum Jubilee", "Mon 29 Aug, August Bank Holiday",
                      "Mon 19 Sep, State Funeral", "Sun 25 Dec, Christmas Day", "Mon 26 Dec, Boxing Day",
                      "Tue 27 Dec, Holiday Tuesday"}));
  EXPECT_EQ(ListOf(2022, kLondon).entries.size(), 28u);
  EXPECT_TRUE(Has(PublicHolidays(2020, kLondon), "Fri 08 May, May Day Bank Holiday"));
  EXPECT_TRUE(Has(PublicHolidays(2023, kLondon), "Mon 08 May, Coronation"));
  EXPECT_TRUE(Has(PublicHolidays(2023, kLondon), "Mon 01 May, May Day Bank Holiday"));
  EXPECT_TRUE(Has(PublicHolidays(2011, kLondon), "Fri 29 Apr, Royal Wedding"));
  EXPECT_TRUE(Has(PublicHolidays(2012, kLondon), "Mon 04 Jun, Spring Bank Holiday"));
  EXPECT_TRUE(Has(PublicHolidays(2012, kLondon), "Tue 05 Jun, Diamond Jubilee"));
  EXPECT_TRUE(Has(PublicHolidays(2002, kLondon), "Mon 03 Jun, Golden Jubilee"));
  EXPECT_TRUE(Has(PublicHolidays(2002, kLondon), "Tue 04 Jun, Spring Bank Holiday"));
  EXPECT_TRUE(Has(PublicHolidays(1995, kLondon), "Mon 08 May, May Day Bank Holiday"));
  EXPECT_EQ(PublicHolidays(1999, kLondon).back(), "Fri 31 Dec, Millennium Holiday");
  EXPECT_EQ(PublicHolidays(2024, kEdinburgh),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday",
                      "Tue 02 Jan, New Year Bank Holiday", "Fri 29 Mar, Good Friday",
                      "Mon 06 May, May Day Bank Holiday", "Mon 27 May, Spring Bank Holiday",
                      "Mon 05 Aug, August Bank Holiday", "Mon 02 Dec, St. Andrew's Day",
                      "Wed 25 Dec, Christmas Day", "Thu 26 Dec, Boxing Day"}));
  EXPECT_EQ(PublicHolidays(2027, kEdinburgh),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday",
                      "Mon 04 Jan, New Year Bank Holiday", "Fri 26 Mar, Good Friday",
                      "Mon 03 May, May Day Bank Holiday", "Mon 31 May, Spring Bank Holiday",
                      "Mon 02 Aug, August Bank Holiday", "Tue 30 Nov, St. Andrew's Day",
                      "Sat 25 Dec, Christmas Day", "Mon 27 Dec, Boxing Day", "Tue 28 Dec, Holiday Tuesday"}));
  EXPECT_EQ(PublicHolidays(2024, kBelfast),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Mon 18 Mar, St. Patrick's Day",
                      "Fri 29 Mar, Good Friday", "Mon 01 Apr, Easter Monday", "Mon 06 May, May Day Bank Holiday",
                      "Mon 27 May, Spring Bank Holiday", "Fri 12 Jul, Orangeman's Day",
                      "Mon 26 Aug, August Bank Holiday", "Wed 25 Dec, Christmas Day", "Thu 26 Dec, Boxing Day"}));
  EXPECT_EQ(PublicHolidays(2027, kBelfast),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Wed 17 Mar, St. Patrick's Day",
                      "Fri 26 Mar, Good Friday", "Mon 29 Mar, Easter Monday", "Mon 03 May, May Day Bank Holiday",
                      "Mon 31 May, Spring Bank Holiday", "Mon 12 Jul, Orangeman's Day",
                      "Mon 30 Aug, August Bank Holiday", "Sat 25 Dec, Christmas Day", "Mon 27 Dec, Boxing Day",
                      "Tue 28 Dec, Holiday Tuesday"}));
}

TEST(PublicHolidays, Eire) {
  constexpr EventPlace kDublin{kal::kEire, 53.3, 0};
  EXPECT_EQ(PublicHolidays(2024, kDublin),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Mon 05 Feb, St. Brigid's Day",
                      "Mon 18 Mar, St. Patrick's Day", "Fri 29 Mar, Good Friday", "Mon 01 Apr, Easter Monday",
                      "Mon 06 May, May Day Bank Holiday", "Mon 03 Jun, June Bank Holiday",
                      "Mon 05 Aug, August Bank Holiday", "Mon 28 Oct, October Bank Holiday",
                      "Wed 25 Dec, Christmas Day", "Thu 26 Dec, St. Stephen's Holiday"}));
  // A full list: St. Patrick's Day still finds its place.
  EXPECT_EQ(PublicHolidays(2027, kDublin),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Mon 01 Feb, St. Brigid's Day",
                      "Wed 17 Mar, St. Patrick's Day", "Fri 26 Mar, Good Friday", "Mon 29 Mar, Easter Monday",
                      "Mon 03 May, May Day Bank Holiday", "Mon 07 Jun, June Bank Holiday",
                      "Mon 02 Aug, August Bank Holiday", "Mon 25 Oct, October Bank Holiday",
                      "Sat 25 Dec, Christmas Day", "Mon 27 Dec, St. Stephen's Holiday",
                      "Tue 28 Dec, Holiday Tuesday"}));
  EXPECT_EQ(PublicHolidays(2022, kDublin),
            (Holidays{"Mon 03 Jan, New Year Holiday", "Thu 17 Mar, St. Patrick's Day",
                      "Fri 18 Mar, Special Public Holiday", "Fri 15 Apr, Good Friday", "Mon 18 Apr, Easter Monday",
                      "Mon 02 May, May Day Bank Holiday", "Mon 06 Jun, June Bank Holiday",
                      "Mon 01 Aug, August Bank Holiday", "Mon 31 Oct, October Bank Holiday",
                      "Sun 25 Dec, Christmas Day", "Mon 26 Dec, St. Stephen's Holiday",
                      "Tue 27 Dec, Holiday Tuesday"}));
  // No May holiday before 1994.
  for (const std::string &h : PublicHolidays(1993, kDublin)) EXPECT_EQ(h.find("May Day"), std::string::npos);
}

TEST(PublicHolidays, Usa) {
  EXPECT_EQ(PublicHolidays(2024, kNewYork),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Mon 15 Jan, Martin Luther King Day",
                      "Mon 19 Feb, Washington's Birthday", "Mon 27 May, Memorial Day", "Wed 19 Jun, Juneteenth",
                      "Thu 04 Jul, USA Independence Day", "Mon 02 Sep, Labor Day Holiday",
                      "Mon 14 Oct, Columbus Day Holiday", "Mon 11 Nov, Veterans' Day", "Thu 28 Nov, Thanksgiving Day",
                      "Wed 25 Dec, Christmas Day"}));
  // Saturdays kept on the Friday before, Sundays on the Monday after; New
  // Year's Day 2028, a Saturday, on 31 December 2027.
  EXPECT_EQ(PublicHolidays(2027, kNewYork),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Mon 18 Jan, Martin Luther King Day",
                      "Mon 15 Feb, Washington's Birthday", "Mon 31 May, Memorial Day", "Fri 18 Jun, Juneteenth",
                      "Mon 05 Jul, USA Independence Day", "Mon 06 Sep, Labor Day Holiday",
                      "Mon 11 Oct, Columbus Day Holiday", "Thu 11 Nov, Veterans' Day", "Thu 25 Nov, Thanksgiving Day",
                      "Fri 24 Dec, Christmas Holiday", "Sat 25 Dec, Christmas Day", "Fri 31 Dec, New Year's Eve"}));
  EXPECT_EQ(PublicHolidays(2022, kNewYork),
            (Holidays{"Mon 17 Jan, Martin Luther King Day", "Mon 21 Feb, Washington's Birthday",
                      "Mon 30 May, Memorial Day", "Mon 20 Jun, Juneteenth", "Mon 04 Jul, USA Independence Day",
                      "Mon 05 Sep, Labor Day Holiday", "Mon 10 Oct, Columbus Day Holiday",
                      "Fri 11 Nov, Veterans' Day", "Thu 24 Nov, Thanksgiving Day", "Sun 25 Dec, Christmas Day",
                      "Mon 26 Dec, Christmas Holiday"}));
  for (const std::string &h : PublicHolidays(2020, kNewYork)) EXPECT_EQ(h.find("Juneteenth"), std::string::npos);
}

TEST(PublicHolidays, Canada) {
  constexpr EventPlace kOttawa{kal::kCanada, 45.4, -5};
  EXPECT_EQ(PublicHolidays(2024, kOttawa),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Fri 29 Mar, Good Friday",
                      "Mon 01 Apr, Easter Monday", "Mon 20 May, Victoria Day", "Mon 01 Jul, Canada Day",
                      "Mon 02 Sep, Labour Day Holiday", "Mon 30 Sep, Truth and Reconciliation",
                      "Mon 14 Oct, Thanksgiving Day", "Mon 11 Nov, Remembrance Day", "Wed 25 Dec, Christmas Day",
                      "Thu 26 Dec, Christmas Holiday"}));
  EXPECT_EQ(PublicHolidays(2027, kOttawa),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Fri 26 Mar, Good Friday",
                      "Mon 29 Mar, Easter Monday", "Mon 24 May, Victoria Day", "Thu 01 Jul, Canada Day",
                      "Mon 06 Sep, Labour Day Holiday", "Thu 30 Sep, Truth and Reconciliation",
                      "Mon 11 Oct, Thanksgiving Day", "Thu 11 Nov, Remembrance Day", "Sat 25 Dec, Christmas Day",
                      "Mon 27 Dec, Christmas Holiday", "Tue 28 Dec, Holiday Tuesday"}));
  // Saturdays and Sundays kept on the Monday after.
  EXPECT_EQ(PublicHolidays(2023, kOttawa),
            (Holidays{"Mon 02 Jan, New Year Holiday", "Fri 07 Apr, Good Friday", "Mon 10 Apr, Easter Monday",
                      "Mon 22 May, Victoria Day", "Mon 03 Jul, Canada Day", "Mon 04 Sep, Labour Day Holiday",
                      "Mon 02 Oct, Truth and Reconciliation", "Mon 09 Oct, Thanksgiving Day",
                      "Mon 13 Nov, Remembrance Day", "Mon 25 Dec, Christmas Day", "Tue 26 Dec, Christmas Holiday"}));
}

TEST(PublicHolidays, Australia) {
  EXPECT_EQ(PublicHolidays(2024, kSydney),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Fri 26 Jan, Australia Day",
                      "Fri 29 Mar, Good Friday", "Sat 30 Mar, Easter Saturday", "Sun 31 Mar, Easter Sunday",
                      "Mon 01 Apr, Easter Monday", "Thu 25 Apr, Anzac Day", "Mon 10 Jun, King's Birthday",
                      "Mon 07 Oct, Labour Day", "Wed 25 Dec, Christmas Day", "Thu 26 Dec, Christmas Holiday"}));
  EXPECT_EQ(PublicHolidays(2027, kSydney),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Tue 26 Jan, Australia Day",
                      "Fri 26 Mar, Good Friday", "Sat 27 Mar, Easter Saturday", "Sun 28 Mar, Easter Sunday",
                      "Mon 29 Mar, Easter Monday", "Mon 26 Apr, Anzac Day", "Mon 14 Jun, King's Birthday",
                      "Mon 04 Oct, Labour Day", "Sat 25 Dec, Christmas Day", "Mon 27 Dec, Christmas Holiday",
                      "Tue 28 Dec, Holiday Tuesday"}));
  // A Saturday Anzac Day stays; Boxing Day on a Saturday is kept on Monday
  // the 28th; 2025: Australia Day on a Sunday, kept on the Monday.
  EXPECT_EQ(PublicHolidays(2026, kSydney),
            (Holidays{"Thu 01 Jan, New Year's Day", "Thu 01 Jan, New Year Holiday", "Mon 26 Jan, Australia Day",
                      "Fri 03 Apr, Good Friday", "Sat 04 Apr, Easter Saturday", "Sun 05 Apr, Easter Sunday",
                      "Mon 06 Apr, Easter Monday", "Sat 25 Apr, Anzac Day", "Mon 08 Jun, King's Birthday",
                      "Mon 05 Oct, Labour Day", "Fri 25 Dec, Christmas Day", "Mon 28 Dec, Christmas Holiday"}));
  EXPECT_TRUE(Has(PublicHolidays(2025, kSydney), "Mon 27 Jan, Australia Day"));
  EXPECT_FALSE(Has(PublicHolidays(2015, kSydney), "Sun 05 Apr, Easter Sunday"));  // not yet a holiday
  EXPECT_TRUE(Has(PublicHolidays(2022, kSydney), "Mon 13 Jun, Queen's Birthday"));
}

TEST(PublicHolidays, NewZealand) {
  constexpr EventPlace kWellington{kal::kNewZealand, -41.3, 12};
  EXPECT_EQ(PublicHolidays(2024, kWellington),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Jan, New Year Holiday", "Tue 02 Jan, New Year Bank Holiday",
                      "Tue 06 Feb, Waitangi Day", "Fri 29 Mar, Good Friday", "Mon 01 Apr, Easter Monday",
                      "Thu 25 Apr, Anzac Day", "Mon 03 Jun, King's Birthday", "Fri 28 Jun, Matariki",
                      "Mon 28 Oct, Labour Day", "Wed 25 Dec, Christmas Day", "Thu 26 Dec, Christmas Holiday"}));
  EXPECT_EQ(PublicHolidays(2027, kWellington),
            (Holidays{"Fri 01 Jan, New Year's Day", "Fri 01 Jan, New Year Holiday", "Mon 04 Jan, New Year Bank Holiday",
                      "Mon 08 Feb, Waitangi Day", "Fri 26 Mar, Good Friday", "Mon 29 Mar, Easter Monday",
                      "Mon 26 Apr, Anzac Day", "Mon 07 Jun, King's Birthday", "Fri 25 Jun, Matariki",
                      "Mon 25 Oct, Labour Day", "Sat 25 Dec, Christmas Day", "Mon 27 Dec, Christmas Holiday",
                      "Tue 28 Dec, Holiday Tuesday"}));
  // New Year on a Saturday, Christmas on a Sunday; before 2014 a weekend
  // Waitangi or Anzac Day stayed where it fell.
  EXPECT_EQ(PublicHolidays(2022, kWellington),
            (Holidays{"Mon 03 Jan, New Year Holiday", "Tue 04 Jan, New Year Bank Holiday", "Mon 07 Feb, Waitangi Day",
                      "Fri 15 Apr, Good Friday", "Mon 18 Apr, Easter Monday", "Mon 25 Apr, Anzac Day",
                      "Mon 06 Jun, Queen's Birthday", "Fri 24 Jun, Matariki", "Mon 24 Oct, Labour Day",
                      "Sun 25 Dec, Christmas Day", "Mon 26 Dec, Christmas Holiday", "Tue 27 Dec, Holiday Tuesday"}));
  EXPECT_TRUE(Has(PublicHolidays(2010, kWellington), "Sun 25 Apr, Anzac Day"));
  EXPECT_TRUE(Has(PublicHolidays(2011, kWellington), "Sun 06 Feb, Waitangi Day"));
}

TEST(PublicHolidays, EuropeAndWorld) {
  EXPECT_EQ(PublicHolidays(2024, kParis),
            (Holidays{"Mon 01 Jan, New Year's Day", "Mon 01 Apr, Easter Monday", "Wed 01 May, Labour Day",
                      "Wed 25 Dec, Christmas Day", "Thu 26 Dec, Christmas Holiday"}));
  EXPECT_TRUE(PublicHolidays(2024, kGreenwichWorld).empty());
}
