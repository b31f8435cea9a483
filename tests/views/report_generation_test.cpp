// Writing the reports with the status display, the printed reports and the
// one-page printouts of dialog texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "views/report_generation.h"
#include "views_test_support.h"

namespace {

using kal::test::InputsFor;
using kal::test::OrbitFor;
using kal::test::ScratchHome;

// A status display that notes what it is told and can be cancelled when a
// chosen line 3 appears.
class FakeStatus : public kal::StatusDisplay {
 public:
  void Show(const std::string &line1) override {
    events.push_back("show " + line1);
    active = true;
  }
  void SetLine2(const std::string &text) override { events.push_back("2 " + text); }
  void SetLine3(const std::string &text) override {
    events.push_back("3 " + text);
    if (text == cancelAt) active = false;
  }
  bool IsActive() const override { return active; }
  void Hide() override { events.push_back("hide"); }

  std::vector<std::string> events;
  std::string cancelAt;
  bool active = false;
};

kal::FreeSpaceQuery FreeKb(std::uintmax_t kb) {
  return [kb](const std::string &) -> std::optional<std::uintmax_t> { return kb * 1024 + 1023; };
}

const kal::Orbit &Hardware() { return OrbitFor(kal::OrbitBuild::Hardware); }

TEST(GenerateReports, NeedsFortyKilobytes) {
  const kal::ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
  {
    ScratchHome home;
    FakeStatus status;
    const kal::GenerateResult result = kal::GenerateReports(in, Hardware(), home.path(), status, FreeKb(39));
    EXPECT_TRUE(result.insufficientSpace);
    EXPECT_TRUE(status.events.empty()) << "the status display is not shown";
    EXPECT_FALSE(std::filesystem::exists(home.path() + "/DATA"));
    EXPECT_STREQ(kal::kInsufficientSpaceText, "40 KB of free disk space needed for reports!");
  }
  {
    ScratchHome home;
    FakeStatus status;
    const kal::GenerateResult result = kal::GenerateReports(in, Hardware(), home.path(), status, FreeKb(40));
    EXPECT_FALSE(result.insufficientSpace);
    EXPECT_EQ(result.files.size(), 3u);
  }
}

TEST(GenerateReports, WritesTheThreeFilesInOrderIntoTheHomeFolder) {
  ScratchHome home;
  ScratchHome elsewhere;
  std::filesystem::current_path(elsewhere.path());  // as after a file dialog
  FakeStatus status;
  const kal::ReportInputs in = InputsFor(kal::test::London(), 2027, 12);
  const kal::GenerateResult result = kal::GenerateReports(in, Hardware(), home.path(), status, FreeKb(1000));
  const std::string data = home.path() + "/DATA";
  const std::vector<std::string> files = {data + "/CAL_2027.TXT", data + "/LUN_2027.TXT", data + "/DEC_2027.TXT"};
  EXPECT_EQ(result.files, files);
  for (const std::string &file : files) EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_EQ(result.reportPage, kal::kPageAfterDaily);
  const std::vector<std::string> events = {
      "show Generating Kalendrion reports...", "2 " + data, "3 CAL_2027.TXT", "2 " + data, "3 LUN_2027.TXT",
      "2 " + data, "3 DEC_2027.TXT", "hide"};
  EXPECT_EQ(status.events, events);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(home.path()));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST(GenerateReports, CancelTakesEffectAtTheNextReport) {
  ScratchHome home;
  FakeStatus status;
  status.cancelAt = "CAL_2027.TXT";  // pressed while the calendar report is written
  const kal::ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
  const kal::GenerateResult result = kal::GenerateReports(in, Hardware(), home.path(), status, FreeKb(1000));
  ASSERT_EQ(result.files.size(), 1u);
  const std::vector<std::string> lines = kal::test::CrLfLines(kal::test::ReadBytes(result.files[0]));
  EXPECT_EQ(lines.size(), 2u + 6 * 9 + 16) << "the calendar report is complete";
  EXPECT_FALSE(std::filesystem::exists(home.path() + "/DATA/LUN_2027.TXT"));
  EXPECT_FALSE(std::filesystem::exists(home.path() + "/DATA/JUN_2027.TXT"));
  EXPECT_EQ(status.events.back(), "hide");
}

TEST(GenerateReports, ReformYearWritesNoCalendarFile) {
  ScratchHome home;
  FakeStatus status;
  kal::ReportInputs in = InputsFor(kal::test::London(), 1752, 8);
  in.settings.JulianCalendar = true;
  const kal::GenerateResult result = kal::GenerateReports(in, Hardware(), home.path(), status, FreeKb(1000));
  const std::vector<std::string> files = {home.path() + "/DATA/LUN_1752.TXT", home.path() + "/DATA/AUG_1752.TXT"};
  EXPECT_EQ(result.files, files);
  EXPECT_FALSE(std::filesystem::exists(home.path() + "/DATA/CAL_1752.TXT"));
}

TEST(GenerateReports, AFileThatCannotBeWrittenIsToldAndTheNextReportFollows) {
  ScratchHome home;
  const std::string data = home.path() + "/DATA";
  std::filesystem::create_directories(data + "/LUN_2027.TXT/keep");  // a folder has the lunar report's name
  FakeStatus status;
  const kal::ReportInputs in = InputsFor(kal::test::London(), 2027, 6);
  const kal::GenerateResult result = kal::GenerateReports(in, Hardware(), home.path(), status, FreeKb(1000));
  EXPECT_EQ(result.files, (std::vector<std::string>{data + "/CAL_2027.TXT", data + "/JUN_2027.TXT"}));
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].path, data + "/LUN_2027.TXT");
  EXPECT_EQ(result.reportPage, kal::kPageAfterDaily);
  EXPECT_EQ(kal::DiskErrorText(result), "LUN_2027.TXT could not be written in " + data + " (" +
                                            result.failures[0].reason +
                                            "); an earlier file of that name is unchanged.");
  EXPECT_TRUE(std::filesystem::is_directory(data + "/LUN_2027.TXT/keep"));

  kal::GenerateResult full;
  full.insufficientSpace = true;
  EXPECT_EQ(kal::DiskErrorText(full), kal::kInsufficientSpaceText);
  EXPECT_EQ(kal::DiskErrorText(kal::GenerateResult()), std::nullopt);
}

TEST(ReportPrintout, LineHeightRule) {
  struct Case {
    int charHeight, lineHeight;
  } cases[] = {{20, 23}, {23, 26}, {24, 25}, {25, 26}, {26, 26}, {40, 40}, {10, 13}};
  for (const Case &c : cases) EXPECT_EQ(kal::ReportLineHeightFor(c.charHeight), c.lineHeight) << c.charHeight;
}

TEST(ReportPrintout, ThreePagesThenNoMore) {
  kal::TReportPrintout printout(InputsFor(kal::test::London(), 2027, 6), Hardware());
  EXPECT_STREQ(kal::TReportPrintout::kTitle, "Kalendrion Reports");
  EXPECT_EQ(printout.PageCount(), 3);
  EXPECT_TRUE(printout.OffersPrintDialog());
  printout.SetPrintParameters({20, 14});
  EXPECT_EQ(printout.ReportLineHeight(), 23);
  EXPECT_EQ(printout.ReportCharWidth(), 14);
  EXPECT_EQ(printout.ReportPage(), 1);

  int page = 1;
  std::vector<std::size_t> drawnPerPage;
  do {
    kal::test::RecordingPage device;
    printout.PrintPage(page++, device);
    drawnPerPage.push_back(device.drawn.size());
    EXPECT_EQ(device.drawn.front().y, 2 * 23);
  } while (printout.HasNextPage());
  EXPECT_EQ(drawnPerPage.size(), 3u);
  EXPECT_EQ(printout.ReportPage(), kal::kPageAfterDaily);
}

TEST(ReportPrintout, ReformYearLeavesTheFirstPageEmpty) {
  kal::ReportInputs in = InputsFor(kal::test::London(), 1752, 1);
  in.settings.JulianCalendar = true;
  kal::TReportPrintout printout(in, Hardware());
  printout.SetPrintParameters({24, 12});
  kal::test::RecordingPage first, second;
  printout.PrintPage(1, first);
  EXPECT_TRUE(first.drawn.empty());
  EXPECT_TRUE(printout.HasNextPage());
  printout.PrintPage(2, second);
  EXPECT_FALSE(second.drawn.empty());
}

TEST(CentredPrintout, IndentByLength) {
  struct Case {
    std::size_t length, indent;
  } cases[] = {{0, 40}, {1, 40}, {2, 39}, {73, 4}, {74, 3}, {75, 3}, {76, 0}, {80, 0}};
  for (const Case &c : cases) {
    const std::string text(c.length, 'x');
    EXPECT_EQ(kal::CentredPrintLine(text), std::string(c.indent, ' ') + text) << c.length;
  }
  // Characters are counted, not bytes.
  EXPECT_EQ(kal::CentredPrintLine(std::string(71, 'x') + "\u00B0\u00B0\u00B0\u00B0").substr(0, 4), "   x");
}

TEST(CentredPrintout, SnapshotPage) {
  std::vector<std::string> texts;
  for (int i = 1; i <= 18; ++i) texts.push_back("text " + std::to_string(i));
  texts[5].clear();  // an empty text keeps its line
  kal::TCentredPrintout printout(kal::SnapshotPrintoutLayout(), texts);
  EXPECT_STREQ(printout.Title(), "Astronomical Snapshot");
  EXPECT_EQ(printout.PageCount(), 1);
  EXPECT_FALSE(printout.OffersPrintDialog());
  printout.SetPrintParameters({24, 10});
  const int h = printout.ReportLineHeight();
  kal::test::RecordingPage page;
  printout.PrintPage(1, page);
  ASSERT_EQ(page.drawn.size(), 20u);
  EXPECT_EQ(page.drawn[0].y, 2 * h);
  EXPECT_EQ(page.drawn[0].text, "           Kalendrion Astronomical Snapshot");
  EXPECT_EQ(page.drawn[1].y, 3 * h);
  EXPECT_EQ(page.drawn[1].text, std::string(11, ' ') + std::string(59, '-'));
  EXPECT_EQ(page.drawn[2].y, 5 * h);  // text 1
  EXPECT_EQ(page.drawn[2].text, std::string(37, ' ') + "text 1");
  EXPECT_EQ(page.drawn[5].y, 8 * h);   // text 4
  EXPECT_EQ(page.drawn[6].y, 10 * h);  // text 5, after the empty line
  EXPECT_EQ(page.drawn[7].text, std::string(40, ' '));
  EXPECT_EQ(page.drawn[7].y, 11 * h);
  EXPECT_EQ(page.drawn[13].y, 18 * h);  // text 12, after text 11 and its empty line
  EXPECT_EQ(page.drawn[19].y, 24 * h);
  kal::test::RecordingPage other;
  printout.PrintPage(2, other);
  EXPECT_TRUE(other.drawn.empty());
}

TEST(CentredPrintout, StatisticsPage) {
  const kal::CentredPrintout layout = kal::StatisticsPrintoutLayout();
  EXPECT_STREQ(layout.title, "Calendar Statistics");
  EXPECT_EQ(layout.heading, "            Kalendrion Calendar Statistics");
  EXPECT_EQ(layout.rule, std::string(12, ' ') + std::string(57, '-'));
  std::vector<std::string> texts(13, "x");
  kal::test::RecordingPage page;
  kal::PrintCentredPage(layout, texts, 10, page);
  ASSERT_EQ(page.drawn.size(), 15u);
  EXPECT_EQ(page.drawn[4].y, 70);   // text 3
  EXPECT_EQ(page.drawn[5].y, 90);   // text 4 after an empty line
  EXPECT_EQ(page.drawn[8].y, 130);  // text 7 after the second one
}

}  // namespace
