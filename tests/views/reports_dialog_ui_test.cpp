// The Reports dialog, the status window and what OK starts: its texts and
// switches through the fake runner, a run watched and cancelled, a full
// disk, and the printout.
#include "views/reports_dialog_ui.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/message_box.h"
#include "platform/printing.h"
#include "platform/scoped_service.h"
#include "views/report_status_ui.h"
#include "views_test_support.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using platform::FakeDialogRunner;
using platform::ScopedService;

ReportsDialogRecord SampleRecord() {
  ReportsDialogFacts facts;
  facts.year = 2027;
  facts.placeName = "London, England";
  facts.latitudeText = "[51°30'N]";
  facts.longitudeText = "[000°10'W]";
  facts.zoneText = "+00.0";
  return {ReportsDialogLines(facts), ReportSwitches()};
}

TEST(ReportsDialog, ShowsItsTextsAndGivesTheSwitchesOnOk) {
  const ReportsDialogRecord record = SampleRecord();
  FakeDialogRunner runner;
  ScopedService<platform::DialogRunner> scope(runner);
  runner.Expect("REPORTS", [&record](platform::DialogFrame &d) {
    if (const char *dir = std::getenv("KALENDRION_GRAB_DIR"))
      d.grab().save(QString::fromStdString(std::string(dir) + "/reports.png"));
    EXPECT_EQ(d.Caption(), "Kalendrion Reports");
    for (const ReportsDialogLine &line : record.lines) EXPECT_EQ(d.Text(line.control), line.text) << line.control;
    EXPECT_TRUE(d.Checked(kIndentReportBox));
    EXPECT_TRUE(d.Checked(kShowAzimuthsBox));
    EXPECT_TRUE(d.Checked(kSaveToDiskRadio));
    d.Press(kShowAzimuthsBox);
    d.Press(kSendToPrinterRadio);
    d.Press(platform::kIdOk);
  });
  const std::optional<ReportSwitches> chosen = RunReportsDialog(nullptr, record);
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(chosen->IndentReport);
  EXPECT_FALSE(chosen->ShowAzimuths);
  EXPECT_FALSE(chosen->SaveReportsToDisk);

  // The dialog opens with the switches it is given; Cancel gives nothing.
  ReportsDialogRecord kept = record;
  kept.switches = *chosen;
  runner.Expect("REPORTS", [](platform::DialogFrame &d) {
    EXPECT_FALSE(d.Checked(kShowAzimuthsBox));
    EXPECT_TRUE(d.Checked(kSendToPrinterRadio));
    EXPECT_FALSE(d.Checked(kSaveToDiskRadio));
    d.Press(kIndentReportBox);
    d.Press(platform::kIdCancel);
  });
  EXPECT_FALSE(RunReportsDialog(nullptr, kept));
}

class ProduceReportsTest : public testing::Test {
 protected:
  void SetUp() override {
    StatusDialogOf(nullptr).SetMinimumStepTime(0);
    inputs_ = test::InputsFor(test::London(), 2027, 6);
  }
  void TearDown() override {
    StatusDialogOf(nullptr).SetMinimumStepTime(TStatusDialog::kMinimumStepMs);
  }
  void Produce(const FreeSpaceQuery &freeSpace = FreeBytesOf) {
    ProduceReports(nullptr, inputs_, test::OrbitFor(OrbitBuild::Hardware), home_.path(), true, freeSpace);
  }
  std::string Data(const std::string &name) const { return home_.path() + "/DATA/" + name; }

  test::ScratchHome home_;
  ReportInputs inputs_;
  platform::FakeMessageBoxes boxes_;
  platform::ScopedService<platform::MessageBoxes> boxesScope_{boxes_};
  platform::FakePrinting printing_;
  platform::ScopedService<platform::Printing> printingScope_{printing_};
};

TEST_F(ProduceReportsTest, RunShowsEachReportAndHidesTheStatusWindow) {
  TStatusDialog &status = StatusDialogOf(nullptr);
  std::vector<std::string> seen;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!status.isVisible()) return;
    const std::string line = status.Text(kStatusLine1) + " | " + status.Text(kStatusLine3);
    if (seen.empty() || seen.back() != line) seen.push_back(line);
  });
  watch.start(0);
  Produce();
  EXPECT_FALSE(status.isVisible());
  EXPECT_FALSE(status.Running());
  EXPECT_EQ(status.Caption(), "Reports Status");
  EXPECT_EQ(status.Text(kStatusLine2), home_.path() + "/DATA");
  EXPECT_EQ(seen, (std::vector<std::string>{"Generating Kalendrion reports... | ",
                                            "Generating Kalendrion reports... | CAL_2027.TXT",
                                            "Generating Kalendrion reports... | LUN_2027.TXT",
                                            "Generating Kalendrion reports... | JUN_2027.TXT"}));
  for (const char *name : {"CAL_2027.TXT", "LUN_2027.TXT", "JUN_2027.TXT"}) EXPECT_TRUE(fs::exists(Data(name)));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ProduceReportsTest, CancelWhileTheFirstReportIsWrittenStopsAfterIt) {
  TStatusDialog &status = StatusDialogOf(nullptr);
  // The person presses Cancel as soon as the calendar report's name shows.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (status.isVisible() && status.Text(kStatusLine3) == "CAL_2027.TXT") status.Press(platform::kIdCancel);
  });
  watch.start(0);
  Produce();
  EXPECT_FALSE(status.isVisible());
  // The calendar report is there whole: its two opening empty lines and every line.
  std::vector<std::string> calendar{"", ""};
  for (const std::string &line : CalendarReportLines(inputs_, test::OrbitFor(OrbitBuild::Hardware)))
    calendar.push_back(line);
  EXPECT_EQ(test::CrLfLines(test::ReadBytes(Data("CAL_2027.TXT"))), calendar);
  EXPECT_FALSE(fs::exists(Data("LUN_2027.TXT")));
  EXPECT_FALSE(fs::exists(Data("JUN_2027.TXT")));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ProduceReportsTest, FullDiskGivesTheDiskErrorBoxAndWritesNothing) {
  Produce([](const std::string &) { return std::optional<std::uintmax_t>(39 * 1024 + 1023); });
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Disk error");
  EXPECT_EQ(boxes_.shown[0].text, "40 KB of free disk space needed for reports!");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  EXPECT_TRUE(boxes_.shown[0].beep);
  EXPECT_FALSE(fs::exists(home_.path() + "/DATA"));
  EXPECT_FALSE(StatusDialogOf(nullptr).isVisible());
}

TEST_F(ProduceReportsTest, UnwritableDataFolderGivesTheDiskErrorBoxAndKeepsTheOldFiles) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const std::string data = home_.path() + "/DATA";
  fs::create_directory(data);
  for (const char *name : {"CAL_2027.TXT", "LUN_2027.TXT", "JUN_2027.TXT"}) std::ofstream(data + "/" + name) << "old";
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
  Produce();
  fs::permissions(data, fs::perms::owner_all);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Disk error");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  for (const char *name : {"CAL_2027.TXT", "LUN_2027.TXT", "JUN_2027.TXT"}) {
    EXPECT_NE(boxes_.shown[0].text.find(name), std::string::npos) << boxes_.shown[0].text;
    EXPECT_EQ(test::ReadBytes(data + "/" + name), "old") << name;
  }
}

// The cases that bind root too: no DATA folder can be made where a file
// has its name, and a report cannot replace a folder of its name.  Only the
// reports not written are named; the others are written.
TEST_F(ProduceReportsTest, ReportsThatCannotBeWrittenAreNamedInTheDiskErrorBox) {
  const std::string data = home_.path() + "/DATA";
  std::ofstream(data) << "a file in the way";
  Produce();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Disk error");
  // One line for each report, naming it and the folder.
  const std::string &text = boxes_.shown[0].text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  for (const char *name : {"CAL_2027.TXT", "LUN_2027.TXT", "JUN_2027.TXT"})
    EXPECT_NE(text.find(std::string(name) + " could not be written in " + data), std::string::npos) << text;
  EXPECT_EQ(test::ReadBytes(data), "a file in the way");

  boxes_.shown.clear();
  fs::remove(data);
  fs::create_directories(data + "/LUN_2027.TXT");
  std::ofstream(data + "/JUN_2027.TXT") << "old";
  Produce();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text.rfind("LUN_2027.TXT could not be written in " + data, 0), 0u) << boxes_.shown[0].text;
  EXPECT_EQ(boxes_.shown[0].text.find('\n'), std::string::npos) << boxes_.shown[0].text;
  EXPECT_TRUE(fs::is_directory(data + "/LUN_2027.TXT"));
  EXPECT_TRUE(fs::exists(data + "/CAL_2027.TXT"));
  EXPECT_NE(test::ReadBytes(data + "/JUN_2027.TXT"), "old");
}

TEST_F(ProduceReportsTest, SendToPrinterPrintsThreePagesAndWritesNoFile) {
  inputs_.switches.SaveReportsToDisk = false;
  Produce();
  ASSERT_EQ(printing_.jobs.size(), 1u);
  EXPECT_EQ(printing_.jobs[0].title, "Kalendrion Reports");
  EXPECT_TRUE(printing_.jobs[0].dialogOffered);
  EXPECT_EQ(printing_.jobs[0].pages.size(), 3u);
  EXPECT_FALSE(fs::exists(home_.path() + "/DATA"));
}

}  // namespace
}  // namespace kal
