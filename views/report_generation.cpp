#include "views/report_generation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "views/text_format.h"

namespace kal {

namespace {

// The home folder as the working folder, as the reports expect it.
void EnterHome(const std::string &homeDir) {
  std::error_code ec;
  std::filesystem::current_path(homeDir, ec);
}

}  // namespace

std::optional<std::uintmax_t> FreeBytesOf(const std::string &folder) {
  std::error_code ec;
  const std::filesystem::space_info info = std::filesystem::space(folder, ec);
  if (ec) return std::nullopt;
  return info.available;
}

GenerateResult GenerateReports(const ReportInputs &inputs, const Orbit &orbit, const std::string &homeDir,
                               StatusDisplay &status, const FreeSpaceQuery &freeSpace) {
  GenerateResult result;
  // A drive whose free space cannot be asked counts as full: nothing is
  // written where the reports could end up incomplete.
  const std::optional<std::uintmax_t> free = freeSpace(homeDir);
  if (!free || *free / 1024 < kReportsFreeSpaceKb) {
    result.insufficientSpace = true;
    return result;
  }

  DataFolderOutput output(homeDir);
  struct Report {
    std::string fileName;
    ReportResult (*write)(const ReportInputs &, const Orbit &, ReportOutput &);
  };
  const Report reports[] = {
      {CalendarReportFileName(inputs.year), WriteCalendarReport},
      {LunarReportFileName(inputs.year), WriteLunarReport},
      {DailyTableFileName(inputs.month, inputs.year), WriteDailyTable},
  };

  status.Show(kReportsStatusText);
  for (const Report &report : reports) {
    if (!status.IsActive()) break;
    EnterHome(homeDir);
    status.SetLine2(output.DataDir());
    status.SetLine3(report.fileName);
    const ReportResult written = report.write(inputs, orbit, output);
    result.reportPage = written.nextPage;
    if (written.failure) {
      result.failures.push_back(*written.failure);
    } else if (written.written()) {
      result.files.push_back(written.file);
    }
    EnterHome(homeDir);
  }
  status.Hide();
  return result;
}

std::string WriteFailureText(const FileWriteError &failure) {
  const std::size_t slash = failure.path.rfind('/');
  const std::string name = slash == std::string::npos ? failure.path : failure.path.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? std::string(".") : failure.path.substr(0, slash);
  return name + " could not be written in " + folder + " (" + failure.reason +
         "); an earlier file of that name is unchanged.";
}

std::optional<std::string> DiskErrorText(const GenerateResult &result) {
  if (result.insufficientSpace) return std::string(kInsufficientSpaceText);
  if (result.failures.empty()) return std::nullopt;
  std::string text;
  for (const FileWriteError &failure : result.failures) {
    if (!text.empty()) text += "\n";
    text += WriteFailureText(failure);
  }
  return text;
}

int ReportLineHeightFor(int charHeight) {
  int h = charHeight;
  if (h <= 23) h += 2;
  if (h < 26) h += 1;
  return h;
}

TReportPrintout::TReportPrintout(ReportInputs inputs, const Orbit &orbit)
    : inputs_(std::move(inputs)), orbit_(orbit) {
  inputs_.switches.SaveReportsToDisk = false;
}

void TReportPrintout::SetPrintParameters(const PrinterFontMetrics &metrics) {
  lineHeight_ = ReportLineHeightFor(metrics.charHeight);
  charWidth_ = metrics.maxCharWidth;
}

void TReportPrintout::PrintPage(int page, PageDevice &device) {
  PageOutput output(device, lineHeight_);
  switch (page) {
    case 1: reportPage_ = WriteCalendarReport(inputs_, orbit_, output).nextPage; break;
    case 2: reportPage_ = WriteLunarReport(inputs_, orbit_, output).nextPage; break;
    case 3: reportPage_ = WriteDailyTable(inputs_, orbit_, output).nextPage; break;
    default: break;
  }
}

CentredPrintout SnapshotPrintoutLayout() {
  return {"Astronomical Snapshot", std::string(11, ' ') + "Kalendrion Astronomical Snapshot",
          std::string(11, ' ') + std::string(59, '-'), {4, 11}};
}

CentredPrintout StatisticsPrintoutLayout() {
  return {"Calendar Statistics", std::string(12, ' ') + "Kalendrion Calendar Statistics",
          std::string(12, ' ') + std::string(57, '-'), {3, 6}};
}

std::string CentredPrintLine(const std::string &text) {
  const std::size_t length = CharacterCount(text);
  const std::size_t indent = length <= 75 ? (75 - length) / 2 + 3 : 0;
  return std::string(indent, ' ') + text;
}

void PrintCentredPage(const CentredPrintout &layout, const std::vector<std::string> &texts, int lineHeight,
                      PageDevice &device) {
  PageSink page(device, lineHeight);
  page.WriteLine(layout.heading);
  page.WriteLine(layout.rule);
  page.BlankLine();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    page.WriteLine(CentredPrintLine(texts[i]));
    const int number = static_cast<int>(i) + 1;
    if (std::find(layout.blankAfter.begin(), layout.blankAfter.end(), number) != layout.blankAfter.end())
      page.BlankLine();
  }
}

void TCentredPrintout::SetPrintParameters(const PrinterFontMetrics &metrics) {
  lineHeight_ = ReportLineHeightFor(metrics.charHeight);
  charWidth_ = metrics.maxCharWidth;
}

void TCentredPrintout::PrintPage(int page, PageDevice &device) {
  if (page == 1) PrintCentredPage(layout_, texts_, lineHeight_, device);
}

}  // namespace kal
