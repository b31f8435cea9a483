// The texts of the Reports dialog "Kalendrion Reports": the settings the
// reports will be written with, shown read-only beside their labels.
#pragma once

#include <string>
#include <vector>

namespace kal {

// What the dialog shows, as the shell holds it.
struct ReportsDialogFacts {
  int year = 2000;             // the displayed year
  std::string placeName;       // LocationName of the current place
  std::string latitudeText;    // "[51°30'N]"
  std::string longitudeText;   // "[000°10'W]"
  std::string zoneText;        // "+01.0"
  int dstMode = 0;             // 0 automatic, 1 manual, 2 none
  int dstCountry = 0;          // 0..27
  bool clock24 = false;
  bool dayMonthOrder = true;
};

struct ReportsDialogLine {
  int control = 0;
  std::string label;  // "Year:"
  std::string text;   // cut to the control's length
  friend bool operator==(const ReportsDialogLine &, const ReportsDialogLine &) = default;
};

// The nine lines from top to bottom: Year (100), City (101), Latitude
// (102), Longitude (103), Time Zone (104), DST (108), Country (105), Time
// Format (106), Date Format (107).
std::vector<ReportsDialogLine> ReportsDialogLines(const ReportsDialogFacts &facts);

// The country word of a DstCountry, eleven characters: "England    ",
// "U.S.A.     ", "World      " for 8 and 11..27, "New Zealand".
std::string ReportCountryWord(int dstCountry);

}  // namespace kal
