// The export of the three built-in tables into the folder RESEARCH of the
// home folder: the holiday-and-saint lines (RELIGION.TXT), the On This Day
// texts (OTHISDAY.TXT) and the city database (LOCATION.TXT).  UTF-8 text,
// every line ended by CR LF.
#pragma once

#include <string>
#include <vector>

#include "views/report_generation.h"

namespace kal {

inline constexpr char kExportStatusText[] = "Generating Kalendrion database...";

// The lines of each file, from the string table.
std::vector<std::string> ReligionFileLines();
std::vector<std::string> OnThisDayFileLines();
std::vector<std::string> LocationFileLines();

struct ExportResult {
  std::vector<std::string> files;         // the paths written, in order
  std::vector<FileWriteError> failures;   // the files that could not be written, in order
};

// Writes the three files in turn while the status display stays active
// (a Cancel takes effect before the next file), with the progress of the
// two long files on line 3: "OTHISDAY.TXT (42%)".  A file that cannot be
// written leaves an earlier one of its name as it was, goes into
// `failures`, and the next file follows.
ExportResult ExportResearchFiles(const std::string &homeDir, StatusDisplay &status);

}  // namespace kal
