// The three yearly reports: the two-month calendar with the year's events,
// the moon phases of the year, and the day-by-day sun and moon table of two
// months.  Each writes the same lines into a file in DATA or onto a printed
// page (report_output.h) and gives the ReportPage value that follows it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "astro/binding/orbit.h"
#include "location/location.h"
#include "views/report_output.h"
#include "views/view_settings.h"

namespace kal {

// The switches of the Reports dialog: all on at start-up, not saved.
struct ReportSwitches {
  bool IndentReport = true;
  bool ShowAzimuths = true;
  bool SaveReportsToDisk = true;
};

// Everything a report reads, taken when it is written.
struct ReportInputs {
  int year = 2000;  // the displayed year
  int month = 1;    // the displayed month, first month of the daily table
  ViewSettings settings;
  Location location;      // latitude, longitude, zone, DstCountry and their display texts
  std::string placeName;  // LocationName of the location
  ReportSwitches switches;
};

// ReportPage after each report: 2, 3, 4 (no page after the daily table).
inline constexpr int kPageAfterCalendar = 2, kPageAfterLunar = 3, kPageAfterDaily = 4;

// "CAL_0045.TXT", "LUN_1996.TXT", "JAN_1996.TXT".
std::string CalendarReportFileName(int year);
std::string LunarReportFileName(int year);
std::string DailyTableFileName(int month, int year);

// True when the Julian calendar is shown and `year` is the reform year of
// the place's country: the calendar report is then not produced at all.
bool CalendarReportSkipped(const ReportInputs &inputs);

// What writing one report gave.
struct ReportResult {
  int nextPage = 0;                       // the ReportPage value that follows the report
  std::string file;                       // the file it went to; empty on a page and in a skipped year
  std::optional<FileWriteError> failure;  // the file could not be written; an old one is as it was
  bool written() const { return !file.empty() && !failure; }
};

// The calendar report writes nothing in its skipped year (no file is
// created, no failure).
ReportResult WriteCalendarReport(const ReportInputs &inputs, const Orbit &orbit, ReportOutput &output);
ReportResult WriteLunarReport(const ReportInputs &inputs, const Orbit &orbit, ReportOutput &output);
ReportResult WriteDailyTable(const ReportInputs &inputs, const Orbit &orbit, ReportOutput &output);

// The lines as they go into a file, after its two opening empty lines
// (an empty string for an empty line); nothing for a skipped report.
std::vector<std::string> CalendarReportLines(const ReportInputs &inputs, const Orbit &orbit);
std::vector<std::string> LunarReportLines(const ReportInputs &inputs, const Orbit &orbit);
std::vector<std::string> DailyTableLines(const ReportInputs &inputs, const Orbit &orbit);

}  // namespace kal
