// Checks of the built-in day tables: the holiday-and-saint line of every
// day of a common year (1..365) and the On This Day texts (366..3293).
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <set>
#include <string>

#include "calendar/day_tables.h"
#include "cp1252.h"
#include "resources/string_table.h"

namespace {

int ThisYear() {
  auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  return static_cast<int>(today.year());
}

TEST(DayTable, HasOneLineForEveryDayOfACommonYear) {
  int worldwide = 0, saints = 0;
  for (int id = 1; id <= 365; ++id) {
    auto text = kal::LoadString(id);
    ASSERT_TRUE(text.has_value()) << id;
    ASSERT_GE(text->size(), 3u) << id;
    EXPECT_LE(kal::Utf8Length(*text), 51u) << id << ": " << *text;
    EXPECT_TRUE(kal::Utf8ToCp1252(*text).has_value()) << id << ": " << *text;
    std::string tail = text->substr(text->size() - 2);
    if (tail == " 0") {
      ++worldwide;
    } else if (tail == " 1") {
      ++saints;
    } else {
      ADD_FAILURE() << id << " has no category: " << *text;
    }
    EXPECT_NE((*text)[text->size() - 3], ' ') << id << ": " << *text;
  }
  EXPECT_EQ(worldwide, 184);
  EXPECT_EQ(saints, 181);
  EXPECT_FALSE(kal::LoadString(0).has_value());
}

TEST(DayTable, FixedExamples) {
  struct Case {
    int id;
    const char *text;
  } cases[] = {
      {1, "New Year's Day 0"},       {2, "Berchtold's Day (Switzerland) 0"}, {3, "St. Genevi\u00e8ve 1"},
      {60, "St. David 1"},           {364, "Rizal Day (Philippines) 0"},     {365, "St. Sylvester 1"},
  };
  for (const auto &c : cases) EXPECT_EQ(kal::LoadString(c.id).value_or(""), c.text) << c.id;
}

TEST(OnThisDay, FourEventsAndFourBirthsForEveryDayOfALeapYear) {
  const int lastYear = ThisYear();
  for (int day = 1; day <= 366; ++day) {
    std::set<std::string> seen;
    for (int k = 0; k < 8; ++k) {
      int id = 358 + 8 * day + k;
      auto text = kal::LoadString(id);
      ASSERT_TRUE(text.has_value()) << id;
      EXPECT_LE(kal::Utf8Length(*text), 99u) << id << ": " << *text;
      EXPECT_TRUE(kal::Utf8ToCp1252(*text).has_value()) << id << ": " << *text;
      ASSERT_GE(text->size(), 8u) << id;
      bool digits = true;
      for (int i = 0; i < 4; ++i) digits = digits && std::isdigit(static_cast<unsigned char>((*text)[i]));
      EXPECT_TRUE(digits && text->substr(4, 2) == ": ") << id << ": " << *text;
      if (digits) {
        EXPECT_LE(std::stoi(text->substr(0, 4)), lastYear) << id << ": " << *text;
      }
      EXPECT_TRUE(seen.insert(text->substr(6)).second) << id << " repeats a text of its day: " << *text;
      char last = text->back();
      EXPECT_TRUE(last == '.' || last == '!' || last == ')' || last == '"' || last == '\'') << id << ": " << *text;
    }
  }
}

TEST(DayTableLookups, FindTheRightLinesAndBlocks) {
  using kal::CalendarMode;
  EXPECT_EQ(kal::DayTableText(1, 3, 1996, false, true, CalendarMode::Gregorian).value_or("-"), "St. David");
  EXPECT_FALSE(kal::DayTableText(1, 3, 1996, true, false, CalendarMode::Gregorian).has_value());
  EXPECT_EQ(kal::DayTableText(29, 2, 1996, true, false, CalendarMode::Gregorian).value_or("-"), "Leap Year Day");
  EXPECT_FALSE(kal::DayTableText(29, 2, 1996, false, true, CalendarMode::Gregorian).has_value());
  EXPECT_EQ(kal::DayTableText(31, 12, 1996, false, true, CalendarMode::Gregorian).value_or("-"), "St. Sylvester");
  EXPECT_EQ(kal::DayTableText(1, 1, 2027, true, true, CalendarMode::Gregorian).value_or("-"), "New Year's Day");

  EXPECT_EQ(kal::OnThisDayBlock(29, 2, 1996, CalendarMode::Gregorian), 838);
  EXPECT_EQ(kal::OnThisDayBlock(1, 3, 1996, CalendarMode::Gregorian), 846);
  EXPECT_EQ(kal::OnThisDayBlock(1, 3, 1995, CalendarMode::Gregorian), 846);
  EXPECT_EQ(kal::OnThisDayBlock(1, 1, 1995, CalendarMode::Gregorian), 366);
  EXPECT_EQ(kal::OnThisDayBlock(31, 12, 1995, CalendarMode::Gregorian), 3286);
  for (int id : {838, 845, 846, 853, 366, 373, 3286, 3293}) EXPECT_TRUE(kal::LoadString(id).has_value()) << id;
}

}  // namespace
