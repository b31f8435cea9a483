#include "views/research_export.h"

#include <filesystem>
#include <system_error>

#include "calendar/calendar_unit.h"
#include "resources/string_table.h"
#include "views/report_output.h"
#include "views/text_format.h"

namespace kal {

namespace {

constexpr int kDayTableCount = 365;
constexpr int kOnThisDayFirst = 366;
constexpr int kOnThisDayDays = 366;
constexpr int kCityFirst = 3294;
constexpr int kCityTotal = 682;
constexpr int kStringsPerBlock = 8;

std::string Text(int id) { return LoadString(id).value_or(std::string()); }

// Progress of a long file on line 3: the percentage is shown each time it
// passes the last one shown.
class Progress {
 public:
  Progress(StatusDisplay *status, std::string fileName, int total)
      : status_(status), fileName_(std::move(fileName)), total_(total) {}
  void At(int n) {
    if (status_ == nullptr) return;
    const int percent = 100 * n / total_;
    if (percent > shown_) {
      status_->SetLine3(fileName_ + " (" + std::to_string(percent) + "%)");
      ++shown_;
    }
  }

 private:
  StatusDisplay *status_;
  std::string fileName_;
  int total_;
  int shown_ = -1;
};

std::vector<std::string> Religion() {
  std::vector<std::string> lines;
  int id = 1;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(month, 2001, CalendarMode::Gregorian); ++day, ++id) {
      lines.push_back("[" + RightAligned(id, 3) + "] " + RightAligned(day, 2) + " " + MonthAbbreviation(month) +
                      ": " + Text(id));
    }
  }
  return lines;
}

std::vector<std::string> OnThisDay(StatusDisplay *status) {
  std::vector<std::string> lines;
  Progress progress(status, "OTHISDAY.TXT", 365);
  int n = 1;
  int s = kOnThisDayFirst;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(month, 2000, CalendarMode::Gregorian); ++day, ++n) {
      progress.At(n);
      lines.push_back("[" + RightAligned(s, 4) + "] " + std::to_string(day) + " " + MonthName(month) + " ");
      for (int k = 0; k < kStringsPerBlock; ++k) lines.push_back(Text(s + k));
      lines.emplace_back();
      s += kStringsPerBlock;
    }
  }
  return lines;
}

std::vector<std::string> Cities(StatusDisplay *status) {
  std::vector<std::string> lines;
  Progress progress(status, "LOCATION.TXT", kCityTotal);
  for (int n = 1; n <= kCityTotal; ++n) {
    progress.At(n);
    const int s = kCityFirst + kStringsPerBlock * (n - 1);
    lines.push_back("[" + RightAligned(s, 4) + "] " + Text(s));
    std::string fields;
    for (int k = 1; k <= 6; ++k) fields += Text(s + k) + ", ";
    lines.push_back(fields + Text(s + 7));
    lines.emplace_back();
  }
  return lines;
}

std::optional<FileWriteError> WriteLines(const std::string &path, const std::vector<std::string> &lines) {
  TextFileSink file(path);
  for (const std::string &line : lines) file.WriteLine(line);
  return file.Close();
}

}  // namespace

std::vector<std::string> ReligionFileLines() { return Religion(); }
std::vector<std::string> OnThisDayFileLines() { return OnThisDay(nullptr); }
std::vector<std::string> LocationFileLines() { return Cities(nullptr); }

ExportResult ExportResearchFiles(const std::string &homeDir, StatusDisplay &status) {
  ExportResult result;
  const std::string researchDir = homeDir + "/RESEARCH";
  status.Show(kExportStatusText);
  EnsureFolder(researchDir);

  struct File {
    const char *name;
    std::vector<std::string> (*lines)(StatusDisplay *);
  };
  const File files[] = {
      {"RELIGION.TXT", [](StatusDisplay *) { return Religion(); }},
      {"OTHISDAY.TXT", OnThisDay},
      {"LOCATION.TXT", Cities},
  };
  for (const File &file : files) {
    if (!status.IsActive()) break;
    std::error_code ec;
    std::filesystem::current_path(homeDir, ec);
    status.SetLine2(researchDir);
    status.SetLine3(file.name);
    const std::string path = researchDir + "/" + file.name;
    if (auto failure = WriteLines(path, file.lines(&status))) {
      result.failures.push_back(*failure);
    } else {
      result.files.push_back(path);
    }
  }
  status.Hide();
  return result;
}

}  // namespace kal
