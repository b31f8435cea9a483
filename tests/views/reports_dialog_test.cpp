// The texts of the Reports dialog.
#include "views/reports_dialog.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

TEST(ReportsDialogTexts, NineLinesFromTheSettings) {
  ReportsDialogFacts facts;
  facts.year = 2027;
  facts.placeName = "London, England";
  facts.latitudeText = "[51°30'N]";
  facts.longitudeText = "[000°10'W]";
  facts.zoneText = "+00.0";
  facts.dstMode = 1;
  facts.dstCountry = 5;
  facts.clock24 = true;
  facts.dayMonthOrder = false;
  const std::vector<ReportsDialogLine> expected = {
      {100, "Year:", "2027"},
      {101, "City:", "London, England"},
      {102, "Latitude:", "[51°30'N]"},
      {103, "Longitude:", "[000°10'W]"},
      {104, "Time Zone:", "+00.0"},
      {108, "DST:", "Manual"},
      {105, "Country:", "U.S.A.     "},
      {106, "Time Format:", "24 hour clock"},
      {107, "Date Format:", "Month/Day/Year"},
  };
  EXPECT_EQ(ReportsDialogLines(facts), expected);

  facts.dstMode = 2;
  facts.clock24 = false;
  facts.dayMonthOrder = true;
  facts.placeName = std::string(70, 'a') + "éééééééééé" + "tail";  // 84 characters
  const auto lines = ReportsDialogLines(facts);
  EXPECT_EQ(lines[1].text, std::string(70, 'a') + "ééééééééé");  // 79 characters
  EXPECT_EQ(lines[5].text, "None");
  EXPECT_EQ(lines[7].text, "12 hour clock");
  EXPECT_EQ(lines[8].text, "Day/Month/Year");
}

TEST(ReportsDialogTexts, CountryWords) {
  const std::pair<int, const char *> cases[] = {
      {0, "England    "}, {3, "N. Ireland "}, {4, "Eire       "}, {6, "Europe     "}, {7, "Canada     "},
      {8, "World      "}, {9, "Australia  "}, {10, "New Zealand"}, {11, "World      "}, {27, "World      "}};
  for (const auto &[country, word] : cases) EXPECT_EQ(ReportCountryWord(country), word) << country;
}

}  // namespace
}  // namespace kal
