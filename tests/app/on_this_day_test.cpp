// The texts of the On This Day dialog and the clipboard text.
#include "app/on_this_day.h"

#include <gtest/gtest.h>

#include "app/settings.h"

namespace kal {
namespace {

// String n of a table that names each string by its number.
std::optional<std::string> Numbered(int id) { return "s" + std::to_string(id); }

TEST(OnThisDay, TheEightStringsOfTheDay) {
  const struct {
    int day, month, year;
    CalendarMode mode;
    int first;
  } cases[] = {
      {1, 1, 2027, CalendarMode::Gregorian, 366},
      {29, 2, 2024, CalendarMode::Gregorian, 838},
      {1, 3, 2023, CalendarMode::Gregorian, 846},  // the block of 29 February is skipped
      {1, 3, 2024, CalendarMode::Gregorian, 846},
      {1, 3, 1900, CalendarMode::Gregorian, 846},  // not a leap year
      {1, 3, 1700, CalendarMode::Julian, 846},     // a leap year of the Julian calendar
      {31, 12, 2027, CalendarMode::Gregorian, 3286},
  };
  for (const auto &c : cases) {
    const OnThisDayTexts texts = OnThisDayOf(c.day, c.month, c.year, c.mode, Numbered);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(texts.events[i], "s" + std::to_string(c.first + i)) << c.day << "." << c.month << "." << c.year;
      EXPECT_EQ(texts.births[i], "s" + std::to_string(c.first + 4 + i)) << c.day << "." << c.month << "." << c.year;
    }
  }
  EXPECT_EQ(OnThisDayOf(29, 2, 2024, CalendarMode::Gregorian, Numbered).date, "29 February");
  EXPECT_EQ(OnThisDayOf(1, 9, 2024, CalendarMode::Gregorian, Numbered).date, "1 September");
}

TEST(OnThisDay, TextsAreCutTo110CharactersAndMissingOnesAreEmpty) {
  const std::string longText = std::string(105, 'x') + "ééééééé";  // 112 characters
  const OnThisDayTexts texts = OnThisDayOf(1, 1, 2027, CalendarMode::Gregorian, [&](int id) {
    return id == 366 ? std::optional<std::string>(longText) : std::nullopt;
  });
  EXPECT_EQ(texts.events[0], std::string(105, 'x') + "ééééé");
  EXPECT_EQ(texts.events[1], "");
  EXPECT_EQ(texts.births[3], "");
  // The built-in table has every day.
  const OnThisDayTexts builtIn = OnThisDayOf(14, 2, 2027, CalendarMode::Gregorian);
  for (const std::string &text : builtIn.events) EXPECT_FALSE(text.empty());
  for (const std::string &text : builtIn.births) EXPECT_FALSE(text.empty());
}

TEST(OnThisDay, ClipboardTextWithItsLineEnds) {
  OnThisDayTexts texts;
  texts.date = "14 February";
  texts.events = {"e1", "e2", "e3", "e4"};
  texts.births = {"b1", "b2", "b3", "b4"};
  EXPECT_EQ(OnThisDayClipboardText(texts),
            "14 February\r\n\rOn This Day\re1\re2\re3\re4\r\n\rBorn This Day\rb1\rb2\rb3\rb4\r\r");
}

TEST(OnThisDay, ZoneTextReadAgainFromTheSettingsFile) {
  Settings settings;
  EXPECT_EQ(SettingsFileZoneText(FormatSettingsFile(settings, "-05.5"), "+01.0"), "-05.5");
  // Lines the file lacks keep the characters held before.
  EXPECT_EQ(SettingsFileZoneText("-\r\n1\r\n", "+09.5"), "-19.5");
  EXPECT_EQ(SettingsFileZoneText("", "+09.5"), "+09.5");
}

TEST(OnThisDay, ExportOnlyWithShiftInJanuary1971) {
  EXPECT_TRUE(StartsDatabaseExport(true, 1, 1971));
  EXPECT_FALSE(StartsDatabaseExport(false, 1, 1971));
  EXPECT_FALSE(StartsDatabaseExport(true, 2, 1971));
  EXPECT_FALSE(StartsDatabaseExport(true, 1, 1972));
}

}  // namespace
}  // namespace kal
