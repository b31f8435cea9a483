// The commands behind F4, F5, F6, the clicks on a day and the printer
// set-up, from the shell's state to the dialog, the printout, the files and
// the clipboard, on the fakes of the platform layer.
#include "app/view_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/main_window_dialogs.h"
#include "app/on_this_day_dialog_ui.h"
#include "app/startup.h"
#include "fake_services.h"
#include "location/atomic_file.h"
#include "orbit_fixture.h"
#include "platform/clipboard.h"
#include "platform/dialog_frame.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "platform/scoped_service.h"
#include "platform/sound.h"
#include "views/astro_data_dialog_ui.h"
#include "views/report_generation.h"
#include "views/report_status_ui.h"
#include "views/reports_dialog_ui.h"

namespace kal {
namespace {

namespace fs = std::filesystem;
using platform::DialogFrame;

std::vector<std::string> FileLines(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class ViewCommandsTest : public test::FakeServicesTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kal-commands-XXXXXX";
    home_ = mkdtemp(pattern);
    Shell() = ShellState();
    clock_.Set(platform::MakeMoment(2027, 6, 21, 10, 30));
    StartShell(Shell(), {3, 95}, {2027, 6, 21, 0}, home_);
    ShellState &shell = Shell();
    shell.FirstRun = false;
    shell.Place = LoadLocation(2, 135, LocationFileAt(LocationPath(shell))).location;
    shell.settings.ZoneText = shell.Place.ZoneText;
    shell.DisplayedMonth = 6;
    shell.DisplayedYear = 2027;
    shell.Library = &test::OrbitModuleFor(OrbitBuild::Hardware);
    StatusDialogOf(nullptr).SetMinimumStepTime(0);
  }
  void TearDown() override {
    StatusDialogOf(nullptr).SetMinimumStepTime(TStatusDialog::kMinimumStepMs);
    Shell() = ShellState();
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(home_, ec);
  }

  const Orbit &orbit() const { return test::OrbitFor(OrbitBuild::Hardware); }

  // The texts of the controls, as a script reads them.
  static std::vector<std::string> TextsOf(const DialogFrame &d, const std::vector<int> &controls) {
    std::vector<std::string> texts;
    for (int id : controls) texts.push_back(d.Text(id));
    return texts;
  }

  // The printed texts of a one-page printout from its first text on, with
  // their centring taken off.
  static std::vector<std::string> PrintedTexts(const platform::PrintedJob &job) {
    std::vector<std::string> texts;
    EXPECT_EQ(job.pages.size(), 1u);
    for (std::size_t i = 2; i < job.pages.at(0).size(); ++i) {
      const std::string &text = job.pages[0][i].text;
      texts.push_back(text.substr(std::min(text.find_first_not_of(' '), text.size())));
    }
    return texts;
  }

  std::string home_;
  platform::FakeDialogRunner runner_;
  platform::ScopedService<platform::DialogRunner> runnerScope_{runner_};
  platform::FakePrinting printing_;
  platform::ScopedService<platform::Printing> printingScope_{printing_};
  platform::FakeClipboard clipboard_;
  platform::ScopedService<platform::Clipboard> clipboardScope_{clipboard_};
};

const std::vector<int> kAstroControls(kAstroDataControls.begin(), kAstroDataControls.end());

TEST_F(ViewCommandsTest, AstroDataOfTheMomentPrintsWhatItShowed) {
  const AstroDataTexts expected = ComposeAstroData(MomentOfNow(clock_.Now(), clock_.Now()),
                                                   ViewSettingsOf(Shell().settings), Shell().Place,
                                                   "London, England", orbit());
  EXPECT_EQ(expected[0], "Monday, 21 June, 2027 at 10:30 am");
  std::vector<std::string> shown;
  runner_.Expect("ASTRO_DETAILS", [&shown](DialogFrame &d) {
    shown = TextsOf(d, kAstroControls);
    d.Press(platform::kIdPrint);
  });
  ShowAstroData(nullptr);
  EXPECT_EQ(shown, std::vector<std::string>(expected.begin(), expected.end()));
  ASSERT_EQ(printing_.jobs.size(), 1u);
  EXPECT_EQ(printing_.jobs[0].title, "Astronomical Snapshot");
  EXPECT_FALSE(printing_.jobs[0].dialogOffered);
  EXPECT_EQ(PrintedTexts(printing_.jobs[0]), shown);
}

TEST_F(ViewCommandsTest, AstroDataOfAClickedDayIsAtNoon) {
  std::vector<std::string> shown;
  runner_.Expect("ASTRO_DETAILS", [&shown](DialogFrame &d) {
    shown = TextsOf(d, kAstroControls);
    d.Press(platform::kIdOk);
  });
  ShowAstroDataFor(nullptr, {25, 12, 2027});
  const AstroDataTexts expected = ComposeAstroData(SelectedDayMoment(25, 12, 2027), ViewSettingsOf(Shell().settings),
                                                   Shell().Place, "London, England", orbit());
  EXPECT_EQ(shown, std::vector<std::string>(expected.begin(), expected.end()));
  EXPECT_EQ(shown[0], "Saturday, 25 December, 2027 at 12:00 pm");
  EXPECT_TRUE(printing_.jobs.empty());
}

TEST_F(ViewCommandsTest, StatisticsMeasureFromTheTwoDateStartOnceThenFromToday) {
  const std::vector<int> controls(kStatisticsDisplayControls.begin(), kStatisticsDisplayControls.end());
  Shell().TwoDateSelection = true;
  Shell().TwoDateStart = {1996, 1, 1, kMonday};
  std::vector<std::string> shown;
  runner_.Expect("STATISTICS", [&](DialogFrame &d) {
    shown = TextsOf(d, controls);
    d.Press(platform::kIdPrint);
  });
  ShowStatisticsFor(nullptr, {7, 1, 1996});
  const auto expected = CalendarStatistics({1, 1, 1996, kMonday}, {7, 1, 1996}, orbit()).TopToBottom();
  EXPECT_EQ(shown, std::vector<std::string>(expected.begin(), expected.end()));
  EXPECT_FALSE(Shell().TwoDateSelection);
  ASSERT_EQ(printing_.jobs.size(), 1u);
  EXPECT_EQ(printing_.jobs[0].title, "Calendar Statistics");
  EXPECT_EQ(PrintedTexts(printing_.jobs[0]), shown);

  runner_.Expect("STATISTICS", [&](DialogFrame &d) {
    shown = TextsOf(d, controls);
    d.Press(platform::kIdOk);
  });
  ShowStatisticsFor(nullptr, {22, 6, 2027});
  EXPECT_EQ(shown[0], "Start Date: Monday, 21 June 2027");
  EXPECT_EQ(shown[2], "Days: 1 (0 Weeks, 1 Day)");
  EXPECT_EQ(printing_.jobs.size(), 1u);
}

TEST_F(ViewCommandsTest, ReportsKeepTheSwitchesForTheRunAndWriteTheFiles) {
  runner_.Expect("REPORTS", [](DialogFrame &d) {
    EXPECT_EQ(d.Text(100), "2027");
    EXPECT_EQ(d.Text(101), "London, England");
    EXPECT_EQ(d.Text(104), "+00.0");
    EXPECT_EQ(d.Text(105), "England    ");
    d.Press(kShowAzimuthsBox);
    d.Press(platform::kIdOk);
  });
  ShowReports(nullptr);
  EXPECT_FALSE(Shell().ReportSwitchesInUse.ShowAzimuths);
  ReportInputs inputs = ReportInputsOf(Shell());
  EXPECT_FALSE(inputs.switches.ShowAzimuths);
  std::vector<std::string> daily{"", ""};
  for (const std::string &line : DailyTableLines(inputs, orbit())) daily.push_back(line);
  EXPECT_EQ(FileLines(home_ + "/DATA/JUN_2027.TXT"), daily);
  EXPECT_TRUE(fs::exists(home_ + "/DATA/CAL_2027.TXT"));
  EXPECT_TRUE(fs::exists(home_ + "/DATA/LUN_2027.TXT"));

  // The next time the dialog opens with them; Cancel changes nothing.
  runner_.Expect("REPORTS", [](DialogFrame &d) {
    EXPECT_FALSE(d.Checked(kShowAzimuthsBox));
    d.Press(kIndentReportBox);
    d.Press(platform::kIdCancel);
  });
  ShowReports(nullptr);
  EXPECT_TRUE(Shell().ReportSwitchesInUse.IndentReport);
  // A restart brings them back on.
  ResetRunTimeState(Shell());
  EXPECT_TRUE(Shell().ReportSwitchesInUse.ShowAzimuths);
}

TEST_F(ViewCommandsTest, ReportsWithTheOwnPlaceFileMissingEndTheProgram) {
  Shell().settings.UserCity = true;
  QWidget window;
  window.show();
  ShowReports(&window);
  EXPECT_TRUE(runner_.runs.empty());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Fatal Error");
  EXPECT_EQ(boxes_.shown[0].text, "File: KALENDRN.ZON missing! Please re-install Kalendrion");
  EXPECT_EQ(boxes_.shown[0].icon, platform::MessageIcon::Stop);
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(fs::exists(home_ + "/DATA"));
}

TEST_F(ViewCommandsTest, PrinterSetupOpensOnTheProgramPrinter) {
  ShowPrinterSetup(nullptr);
  EXPECT_EQ(printing_.setUps, 1);
}

TEST_F(ViewCommandsTest, OnThisDayShowsTheDayAndSavesTheStartupSwitch) {
  const OnThisDayTexts expected = OnThisDayOf(14, 2, 2027, CalendarMode::Gregorian);
  // The zone text kept for saving is read again from the file, whatever
  // was held in memory.
  Shell().SavedZoneText = "+05.0";
  runner_.Expect("HISTORY", [&expected](DialogFrame &d) {
    if (const char *dir = std::getenv("KALENDRION_GRAB_DIR"))
      d.grab().save(QString::fromStdString(std::string(dir) + "/on-this-day.png"));
    EXPECT_EQ(d.Caption(), "On This Day");
    EXPECT_EQ(d.Text(kHistoryDateControl), "14 February");
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(d.Text(kHistoryFirstEvent + i), expected.events[i]);
      EXPECT_EQ(d.Text(kHistoryFirstBirth + i), expected.births[i]);
    }
    EXPECT_EQ(d.Text(kHistoryEmptyControl), "");
    EXPECT_TRUE(d.Checked(kHistoryStartupBox));
    d.Press(kHistoryStartupBox);
    d.Press(platform::kIdOk);
  });
  RunOnThisDay(nullptr, {14, 2, 2027, CalendarMode::Gregorian, false});
  EXPECT_FALSE(Shell().settings.OnThisDayAtStartup);
  EXPECT_TRUE(Shell().OnThisDayShown);
  EXPECT_EQ(Shell().SavedZoneText, "+00.0");
  const std::vector<std::string> lines = FileLines(SettingsPath(Shell()));
  ASSERT_EQ(lines.size(), 51u);
  EXPECT_EQ(lines[20], "0");  // OnThisDayAtStartup
  EXPECT_EQ(lines[0] + lines[1] + lines[2] + lines[3] + lines[4], "+00.0");
  EXPECT_FALSE(clipboard_.text);
  EXPECT_FALSE(fs::exists(home_ + "/RESEARCH"));

  // Leaving the box as it was writes nothing.
  fs::remove(SettingsPath(Shell()));
  runner_.Expect("HISTORY", [](DialogFrame &d) { d.Press(platform::kIdOk); });
  RunOnThisDay(nullptr, {14, 2, 2027, CalendarMode::Gregorian, false});
  EXPECT_FALSE(fs::exists(SettingsPath(Shell())));
}

TEST_F(ViewCommandsTest, OnThisDayCopiesItsTextsExactly) {
  runner_.Expect("HISTORY", [](DialogFrame &d) { d.Press(kHistoryCopyButton); });
  RunOnThisDay(nullptr, {29, 2, 2024, CalendarMode::Gregorian, true});
  ASSERT_TRUE(clipboard_.text);
  EXPECT_EQ(*clipboard_.text, OnThisDayClipboardText(OnThisDayOf(29, 2, 2024, CalendarMode::Gregorian)));
  EXPECT_EQ(clipboard_.text->rfind("29 February\r\n\rOn This Day\r", 0), 0u);
  // The copy button is no OK: Shift in January 1971 exports nothing.
  EXPECT_FALSE(fs::exists(home_ + "/RESEARCH"));
}

TEST_F(ViewCommandsTest, OkWithShiftInJanuary1971ExportsTheTables) {
  Shell().DisplayedMonth = 1;
  Shell().DisplayedYear = 1971;
  runner_.Expect("HISTORY", [](DialogFrame &d) { d.Press(platform::kIdOk); });
  RunOnThisDay(nullptr, {21, 6, 2027, CalendarMode::Gregorian, false});
  EXPECT_FALSE(fs::exists(home_ + "/RESEARCH"));

  runner_.Expect("HISTORY", [](DialogFrame &d) { d.Press(platform::kIdOk); });
  RunOnThisDay(nullptr, {21, 6, 2027, CalendarMode::Gregorian, true});
  EXPECT_EQ(FileLines(home_ + "/RESEARCH/RELIGION.TXT").size(), 365u);
  EXPECT_EQ(FileLines(home_ + "/RESEARCH/OTHISDAY.TXT").size(), 366u * 10);
  EXPECT_EQ(FileLines(home_ + "/RESEARCH/LOCATION.TXT").size(), 682u * 3);
  EXPECT_EQ(StatusDialogOf(nullptr).Text(kStatusLine1), "Generating Kalendrion database...");
  EXPECT_FALSE(StatusDialogOf(nullptr).isVisible());
}

TEST_F(ViewCommandsTest, ExportFilesThatCannotBeWrittenAreTold) {
  Shell().DisplayedMonth = 1;
  Shell().DisplayedYear = 1971;
  std::ofstream(home_ + "/RESEARCH") << "a file in the way";
  runner_.Expect("HISTORY", [](DialogFrame &d) { d.Press(platform::kIdOk); });
  RunOnThisDay(nullptr, {21, 6, 2027, CalendarMode::Gregorian, true});
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].title, "Disk error");
  for (const char *name : {"RELIGION.TXT", "OTHISDAY.TXT", "LOCATION.TXT"})
    EXPECT_NE(boxes_.shown[0].text.find(name), std::string::npos) << boxes_.shown[0].text;
  EXPECT_EQ(FileLines(home_ + "/RESEARCH"), std::vector<std::string>{"a file in the way"});
}

}  // namespace
}  // namespace kal
