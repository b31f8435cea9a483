// The calendar statistics dialog and the two-date prompt on the dialog
// frame's fake runner.  With KALENDRION_GRAB_DIR set both are also written
// there as PNG files.
#include "calendar/statistics_dialog_ui.h"

#include <gtest/gtest.h>

#include <QTest>

#include "orbit_fixture.h"
#include "platform/help.h"
#include "platform/scoped_service.h"

namespace kal {
namespace {

using platform::FakeDialogRunner;
using platform::ScopedService;

void Grab(platform::DialogFrame &dialog, const std::string &name) {
  if (const char *dir = std::getenv("KALENDRION_GRAB_DIR"))
    dialog.grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

TEST(StatisticsDialog, ShowsTheThirteenTextsTopToBottom) {
  // An end before the start: the texts keep the order the dates were chosen in.
  const StatisticsTexts texts =
      CalendarStatistics({30, 1, 1996, kTuesday}, {1, 1, 1996}, test::OrbitFor(OrbitBuild::Hardware));
  FakeDialogRunner runner;
  ScopedService<platform::DialogRunner> scope(runner);
  runner.Expect("STATISTICS", [&texts](platform::DialogFrame &d) {
    Grab(d, "statistics");
    EXPECT_EQ(d.Caption(), "Calendar Statistics");
    int previous = -1;
    const auto lines = texts.TopToBottom();
    for (int i = 0; i < kStatisticsTextCount; ++i) {
      const int id = kStatisticsDisplayControls[i];
      EXPECT_EQ(d.Text(id), lines[i]) << id;
      EXPECT_EQ(d.Text(id), texts.ForControl(id)) << id;
      const int y = d.Control(id)->mapTo(&d, QPoint(0, 0)).y();
      EXPECT_GT(y, previous) << id;
      previous = y;
    }
    EXPECT_EQ(d.Text(15000), "Start Date: Tuesday, 30 January 1996");
    EXPECT_EQ(d.Text(15002).rfind("Days: -29 (", 0), 0u) << d.Text(15002);
    EXPECT_FALSE(d.Visible(platform::kIdCancel));
    EXPECT_EQ(d.DefaultButton(), platform::kIdOk);
    d.Press(platform::kIdPrint);
  });
  EXPECT_EQ(RunStatisticsDialog(nullptr, texts), platform::kIdPrint);

  // OK, and Esc through the hidden Cancel.
  runner.Expect("STATISTICS", [](platform::DialogFrame &d) { d.Press(platform::kIdOk); });
  runner.Expect("STATISTICS", [](platform::DialogFrame &d) { QTest::keyClick(&d, Qt::Key_Escape); });
  EXPECT_EQ(RunStatisticsDialog(nullptr, texts), platform::kIdOk);
  EXPECT_EQ(RunStatisticsDialog(nullptr, texts), platform::kIdCancel);
}

TEST(TwoDatePrompt, NamesTheFirstDateAndAnswersOkOrCancel) {
  platform::FakeHelpSystem help;
  ScopedService<platform::HelpSystem> helpScope(help);
  FakeDialogRunner runner;
  ScopedService<platform::DialogRunner> scope(runner);
  runner.Expect("TWODATE", [](platform::DialogFrame &d) {
    Grab(d, "two-date");
    EXPECT_EQ(d.Text(kTwoDateTextControl), "Saturday, 23 September, 1995");
    d.Press(platform::kIdHelp);
    d.Press(platform::kIdOk);
  });
  runner.Expect("TWODATE", [](platform::DialogFrame &d) { d.Press(platform::kIdCancel); });
  EXPECT_TRUE(RunTwoDatePrompt(nullptr, "Saturday, 23 September, 1995"));
  EXPECT_FALSE(RunTwoDatePrompt(nullptr, "Sunday, 24 September, 1995"));
  EXPECT_EQ(help.topics, (std::vector<std::pair<std::string, int>>{{platform::kProgramHelpFile, 1014}}));
}

}  // namespace
}  // namespace kal
