// Producing the three reports: as files in DATA with a cancellable status
// display, or as the three pages of a printout; and the one-page printouts
// of the astronomical snapshot and the calendar statistics.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/binding/orbit.h"
#include "views/report_output.h"
#include "views/reports.h"

namespace kal {

// The small status window of the report and export runs: three lines and
// a Cancel button that clears its active flag.
class StatusDisplay {
 public:
  virtual ~StatusDisplay() = default;
  // Shows the window with its first line and sets the active flag.
  virtual void Show(const std::string &line1) = 0;
  // Lines 2 and 3; each lets waiting input through first, so a Cancel is seen.
  virtual void SetLine2(const std::string &text) = 0;
  virtual void SetLine3(const std::string &text) = 0;
  virtual bool IsActive() const = 0;
  virtual void Hide() = 0;
};

inline constexpr char kReportsStatusText[] = "Generating Kalendrion reports...";
inline constexpr char kInsufficientSpaceText[] = "40 KB of free disk space needed for reports!";
inline constexpr char kInsufficientSpaceTitle[] = "Disk error";
inline constexpr std::uintmax_t kReportsFreeSpaceKb = 40;

// Free bytes on the drive of a folder; nothing when it cannot be asked.
using FreeSpaceQuery = std::function<std::optional<std::uintmax_t>(const std::string &folder)>;
std::optional<std::uintmax_t> FreeBytesOf(const std::string &folder);

struct GenerateResult {
  bool insufficientSpace = false;         // nothing was written; show kInsufficientSpaceText
  std::vector<std::string> files;         // the paths written, in order
  std::vector<FileWriteError> failures;   // the files that could not be written, in order
  int reportPage = 1;                     // ReportPage after the last report written
};

// Writes the calendar report, the lunar report and the daily table into
// homeDir/DATA, in that order, while the status display stays active; the
// home folder is made the working folder before and after each report.
// With less than 40 KB free on its drive nothing is written and the status
// display is not shown.  A report that cannot be written (DATA or the file
// cannot be made, the disk fills, a folder has the file's name) leaves any
// earlier file of its name as it was, goes into `failures`, and the next
// report follows.
GenerateResult GenerateReports(const ReportInputs &inputs, const Orbit &orbit, const std::string &homeDir,
                               StatusDisplay &status, const FreeSpaceQuery &freeSpace = FreeBytesOf);

// One line telling that a file could not be written, and why:
// "CAL_2027.TXT could not be written in /home/ann/DATA (cannot replace the
// file: Is a directory); an earlier file of that name is unchanged."
std::string WriteFailureText(const FileWriteError &failure);

// The text of the "Disk error" box (kInsufficientSpaceTitle, stop icon)
// that a run of GenerateReports ends with, when it ends with one: the free
// space message, or one WriteFailureText line per file not written.
std::optional<std::string> DiskErrorText(const GenerateResult &result);

// The printer font's character height and widest character.
struct PrinterFontMetrics {
  int charHeight = 0;
  int maxCharWidth = 0;
};

// The line advance for a printer font of character height h: h + 2 when
// h <= 23, then one more while below 26 (20 -> 23, 24 -> 25, 26 -> 26).
int ReportLineHeightFor(int charHeight);

// The three-page printout of the reports.  The printing service sets the
// print parameters, asks for the page count, prints page 1 and then each
// further page while HasNextPage() says so.
class TReportPrintout {
 public:
  static constexpr const char *kTitle = "Kalendrion Reports";

  TReportPrintout(ReportInputs inputs, const Orbit &orbit);

  int PageCount() const { return 3; }
  bool OffersPrintDialog() const { return true; }
  void SetPrintParameters(const PrinterFontMetrics &metrics);
  bool HasNextPage() const { return reportPage_ == 2 || reportPage_ == 3; }
  // Page 1 the calendar report, 2 the lunar report, 3 the daily table.
  void PrintPage(int page, PageDevice &device);

  int ReportPage() const { return reportPage_; }
  int ReportLineHeight() const { return lineHeight_; }
  int ReportCharWidth() const { return charWidth_; }

 private:
  ReportInputs inputs_;
  const Orbit &orbit_;
  int reportPage_ = 1;
  int lineHeight_ = 0;
  int charWidth_ = 0;
};

// The layout of a one-page printout of dialog texts: a heading, a rule and
// the texts centred by character count, an empty line after the texts
// named (1-based) in `blankAfter`.
struct CentredPrintout {
  const char *title;    // names the print job
  std::string heading;
  std::string rule;
  std::vector<int> blankAfter;
};

CentredPrintout SnapshotPrintoutLayout();    // "Astronomical Snapshot", blank after 4 and 11
CentredPrintout StatisticsPrintoutLayout();  // "Calendar Statistics", blank after 3 and 6

// The text with its centring indent: ((75 - L) div 2) + 3 blanks for a text
// of L <= 75 characters, none from 76 on.
std::string CentredPrintLine(const std::string &text);

// Draws the page: heading at y = 2 line heights, the rule below it, one
// empty line, then the texts.
void PrintCentredPage(const CentredPrintout &layout, const std::vector<std::string> &texts, int lineHeight,
                      PageDevice &device);

// The one-page printouts of the snapshot (18 texts) and the statistics (13).
class TCentredPrintout {
 public:
  TCentredPrintout(CentredPrintout layout, std::vector<std::string> texts)
      : layout_(std::move(layout)), texts_(std::move(texts)) {}
  const char *Title() const { return layout_.title; }
  int PageCount() const { return 1; }
  bool OffersPrintDialog() const { return false; }
  void SetPrintParameters(const PrinterFontMetrics &metrics);
  bool HasNextPage() const { return false; }
  void PrintPage(int page, PageDevice &device);
  int ReportLineHeight() const { return lineHeight_; }
  int ReportCharWidth() const { return charWidth_; }

 private:
  CentredPrintout layout_;
  std::vector<std::string> texts_;
  int lineHeight_ = 0;
  int charWidth_ = 0;
};

}  // namespace kal
