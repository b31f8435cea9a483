// The system information dialog on the offscreen platform.
//
// With KALENDRION_GRAB_DIR set, the dialog is also written there as a PNG
// file for looking at.
#include "app/system_info_dialog_ui.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGroupBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "app/main_window_dialogs.h"
#include "app/shell_state.h"
#include "orbit_fixture.h"
#include "platform/help.h"
#include "platform/print_system.h"
#include "platform/scoped_service.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

SystemInfoTexts NumberedTexts() {
  SystemInfoTexts texts;
  for (int i = 0; i < kSystemInfoFieldCount; ++i) texts[i] = "figure " + std::to_string(kSystemInfoControls[i]);
  return texts;
}

TEST(SystemInfoDialog, FieldsGroupsAndButtons) {
  TSystemInfoDialog dialog(nullptr, NumberedTexts());
  EXPECT_EQ(dialog.ResourceName(), "SYSTEM_INFO");
  EXPECT_EQ(dialog.Caption(), "System Info");
  for (int control : kSystemInfoControls) EXPECT_EQ(dialog.Text(control), "figure " + std::to_string(control));
  EXPECT_EQ(dialog.Text(800), "Central Processor:");
  EXPECT_EQ(dialog.Text(809), "GDI Resources Free:");
  EXPECT_EQ(dialog.Text(818), "Drive [C:]");
  EXPECT_EQ(dialog.Text(807), "Drive [E:]");
  EXPECT_EQ(dialog.Text(816), "Free:");

  const std::vector<std::string> groups = {"Hardware Configuration", "Operating Systems", "Windows Operation",
                                           "Hard Drive Space",       "Video Card",        "Printer",
                                           "Windows RAM",            "Physical RAM",      "Virtual RAM"};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(dialog.Kind(kFirstSystemInfoGroup + static_cast<int>(i)), platform::ControlKind::GroupBox);
    EXPECT_EQ(dialog.Text(kFirstSystemInfoGroup + static_cast<int>(i)), groups[i]);
  }
  // Each field stands in its own group.
  auto groupOf = [&dialog](int control) {
    for (QWidget *w = dialog.Control(control); w != nullptr; w = w->parentWidget()) {
      if (auto *box = qobject_cast<QGroupBox *>(w)) return box->title().toStdString();
    }
    return std::string();
  };
  EXPECT_EQ(groupOf(701), "Hardware Configuration");
  EXPECT_EQ(groupOf(709), "Windows Operation");
  EXPECT_EQ(groupOf(707), "Hard Drive Space");
  EXPECT_EQ(groupOf(708), "Windows RAM");
  EXPECT_EQ(groupOf(716), "Physical RAM");
  EXPECT_EQ(groupOf(713), "Virtual RAM");
  for (int icon = 4; icon <= 10; ++icon) {
    ASSERT_TRUE(dialog.Has(kFirstSystemInfoIcon + icon)) << icon;
    EXPECT_FALSE(ProgramBitmap("icon_" + std::to_string(icon)).isNull()) << icon;
  }

  EXPECT_EQ(dialog.DefaultButton(), platform::kIdOk);
  EXPECT_FALSE(dialog.Visible(platform::kIdCancel));
  platform::FakeHelpSystem help;
  platform::ScopedService<platform::HelpSystem> helpScope(help);
  dialog.Press(platform::kIdHelp);
  ASSERT_EQ(help.topics.size(), 1u);
  EXPECT_EQ(help.topics[0].second, 1010);
}

// The entry opens the dialog with this machine's figures: the disk of the
// program's home, the kernel, the printer of the print system.
TEST(SystemInfoDialog, ShowSystemInfoFillsInThisMachine) {
  char pattern[] = "/tmp/kal-sysinfo-XXXXXX";
  const std::string home = mkdtemp(pattern);
  Shell() = ShellState();
  Shell().HomeDir = home;
  platform::FakePrintSystem printers;
  printers.printer = "Office_Laser";
  platform::ScopedService<platform::PrintSystem> printersScope(printers);
  platform::FakeDialogRunner runner;
  platform::ScopedService<platform::DialogRunner> scoped(runner);
  std::map<int, std::string> shown;
  runner.Expect(kSystemInfoResource, [&shown](platform::DialogFrame &d) {
    for (int control : kSystemInfoControls) shown[control] = d.Text(control);
    if (const char *dir = std::getenv("KALENDRION_GRAB_DIR")) {
      QTest::qWait(20);
      d.grab().save(QString::fromStdString(std::string(dir) + "/system_info_dialog.png"));
    }
    d.Press(platform::kIdOk);
  });
  ShowSystemInfo(nullptr);
  ASSERT_EQ(runner.runs.size(), 1u);
  EXPECT_EQ(runner.runs[0].caption, "System Info");
  EXPECT_EQ(runner.runs[0].result, platform::kIdOk);
  EXPECT_EQ(shown[721], "Office_Laser");
  EXPECT_NE(shown[718], "N/A");  // the home folder's disk
  EXPECT_NE(shown[702], kUnknownFigure);
  EXPECT_NE(shown[712], kUnknownFigure);
  EXPECT_EQ(shown[704], "Offscreen");
  EXPECT_NE(shown[720].find(" pixels, "), std::string::npos) << shown[720];
  Shell() = ShellState();
  std::filesystem::remove_all(home);
}

TEST(SystemInfoDialog, WithoutADisplayThePrintSystemIsNotAsked) {
  EXPECT_EQ(platform::PrintSystem::Current().DefaultPrinter(), std::nullopt);
}

}  // namespace
}  // namespace kal
