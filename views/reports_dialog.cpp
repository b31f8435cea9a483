#include "views/reports_dialog.h"

#include "location/city_database.h"

namespace kal {

std::string ReportCountryWord(int dstCountry) {
  static constexpr const char *kWords[] = {"England    ", "Wales      ", "Scotland   ", "N. Ireland ",
                                           "Eire       ", "U.S.A.     ", "Europe     ", "Canada     ",
                                           "World      ", "Australia  ", "New Zealand"};
  if (dstCountry >= 0 && dstCountry <= 10) return kWords[dstCountry];
  return kWords[8];
}

std::vector<ReportsDialogLine> ReportsDialogLines(const ReportsDialogFacts &facts) {
  static constexpr const char *kDstModes[] = {"Automatic", "Manual", "None"};
  const char *dstMode = facts.dstMode >= 0 && facts.dstMode <= 2 ? kDstModes[facts.dstMode] : kDstModes[0];
  struct Line {
    int control;
    const char *label;
    std::string text;
    std::size_t limit;
  };
  const Line lines[] = {
      {100, "Year:", std::to_string(facts.year), 30},
      {101, "City:", facts.placeName, 79},
      {102, "Latitude:", facts.latitudeText, 30},
      {103, "Longitude:", facts.longitudeText, 30},
      {104, "Time Zone:", facts.zoneText, 30},
      {108, "DST:", dstMode, 10},
      {105, "Country:", ReportCountryWord(facts.dstCountry), 11},
      {106, "Time Format:", facts.clock24 ? "24 hour clock" : "12 hour clock", 13},
      {107, "Date Format:", facts.dayMonthOrder ? "Day/Month/Year" : "Month/Day/Year", 14},
  };
  std::vector<ReportsDialogLine> result;
  for (const Line &line : lines) result.push_back({line.control, line.label, LeadingCharacters(line.text, line.limit)});
  return result;
}

}  // namespace kal
