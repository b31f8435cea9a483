// TReportsDialog, "Kalendrion Reports" (resource "REPORTS"): the settings
// the three reports will be written with, the switches "Indent Report" and
// "Show Azimuths", and where the reports go: files in DATA, or three pages
// on the printer.
//
// ProduceReports does what OK starts: the printout through the print
// dialog, or the files with the status window and, when the run could not
// write everything, the "Disk error" box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_frame.h"
#include "views/report_generation.h"
#include "views/reports.h"
#include "views/reports_dialog.h"

namespace kal {

inline constexpr int kIndentReportBox = 200, kShowAzimuthsBox = 201;
inline constexpr int kSaveToDiskRadio = 202, kSendToPrinterRadio = 203;
inline constexpr int kReportsHelpTopic = 1005;

struct ReportsDialogRecord {
  std::vector<ReportsDialogLine> lines;  // ReportsDialogLines
  ReportSwitches switches;
};

class TReportsDialog : public platform::DialogFrame {
  Q_OBJECT

 public:
  TReportsDialog(QWidget *parent, const ReportsDialogRecord &record);
  // The switches as the controls stand.
  ReportSwitches Switches() const;
};

// Runs the dialog; the switches chosen when it ends with OK, nothing
// otherwise.
std::optional<ReportSwitches> RunReportsDialog(QWidget *parent, const ReportsDialogRecord &record);

// Prints the reports of `inputs` or writes them into homeDir/DATA, as
// inputs.switches say.  `parent` owns the status window.
void ProduceReports(QWidget *parent, const ReportInputs &inputs, const Orbit &orbit, const std::string &homeDir,
                    bool dialogSounds, const FreeSpaceQuery &freeSpace = FreeBytesOf);

}  // namespace kal
