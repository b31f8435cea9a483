// The astronomical data dialog on the dialog frame's fake runner: its
// eighteen texts in their groups, and the result of each button.  With
// KALENDRION_GRAB_DIR set the dialog is also written there as a PNG file.
#include "views/astro_data_dialog_ui.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include "platform/help.h"
#include "platform/scoped_service.h"
#include "views_test_support.h"

namespace kal {
namespace {

using platform::FakeDialogRunner;
using platform::ScopedService;

AstroDataTexts LondonAtMidsummer() {
  const test::Place london = test::London();
  return ComposeAstroData(SelectedDayMoment(21, 6, 2027), ViewSettings(), london.location, london.name,
                          test::OrbitFor(OrbitBuild::Hardware));
}

void Grab(platform::DialogFrame &dialog, const std::string &name) {
  if (const char *dir = std::getenv("KALENDRION_GRAB_DIR"))
    dialog.grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

TEST(AstroDataDialog, ShowsTheComposedTextsInTheirGroups) {
  const AstroDataTexts texts = LondonAtMidsummer();
  FakeDialogRunner runner;
  ScopedService<platform::DialogRunner> scope(runner);
  runner.Expect("ASTRO_DETAILS", [&texts](platform::DialogFrame &d) {
    Grab(d, "astro-data");
    EXPECT_EQ(d.Caption(), "Astronomical Data");
    for (int i = 0; i < kAstroDataLineCount; ++i) EXPECT_EQ(d.Text(kAstroDataControls[i]), texts[i]) << i;
    EXPECT_EQ(d.Text(kAstroSunGroup), "Sun");
    EXPECT_EQ(d.Text(kAstroMoonGroup), "Moon");
    // The top four lines stand above the groups; 8003..8009 are the sun's,
    // 8010..8016 the moon's, each group with its picture.
    auto groupOf = [&d](int id) { return qobject_cast<QGroupBox *>(d.Control(id)->parentWidget()); };
    for (int id : {8000, 8001, 8002, 8017}) EXPECT_EQ(groupOf(id), nullptr) << id;
    for (int id = 8003; id <= 8009; ++id) EXPECT_EQ(groupOf(id), d.Control(kAstroSunGroup)) << id;
    for (int id = 8010; id <= 8016; ++id) EXPECT_EQ(groupOf(id), d.Control(kAstroMoonGroup)) << id;
    for (int picture : {kAstroSunPicture, kAstroMoonPicture}) {
      const auto *label = qobject_cast<QLabel *>(d.Control(picture));
      ASSERT_NE(label, nullptr);
      EXPECT_FALSE(label->pixmap().isNull()) << picture;
    }
    // From top to bottom in the order of the lines.
    int previous = -1;
    for (int id : kAstroDataControls) {
      const int y = d.Control(id)->mapTo(&d, QPoint(0, 0)).y();
      EXPECT_GT(y, previous) << id;
      previous = y;
    }
    d.Press(platform::kIdOk);
  });
  EXPECT_EQ(RunAstroDataDialog(nullptr, texts), platform::kIdOk);
}

TEST(AstroDataDialog, EachButtonEndsWithItsResult) {
  const AstroDataTexts texts = LondonAtMidsummer();
  platform::FakeHelpSystem help;
  ScopedService<platform::HelpSystem> helpScope(help);
  FakeDialogRunner runner;
  ScopedService<platform::DialogRunner> scope(runner);
  runner.Expect("ASTRO_DETAILS", [](platform::DialogFrame &d) {
    d.Press(platform::kIdHelp);
    EXPECT_FALSE(d.Ended());
    d.Press(platform::kIdPrint);
  });
  runner.Expect("ASTRO_DETAILS", [](platform::DialogFrame &d) { d.Press(platform::kIdCancel); });
  EXPECT_EQ(RunAstroDataDialog(nullptr, texts), platform::kIdPrint);
  EXPECT_EQ(RunAstroDataDialog(nullptr, texts), platform::kIdCancel);
  EXPECT_EQ(help.topics, (std::vector<std::pair<std::string, int>>{{platform::kProgramHelpFile, 1018}}));
}

}  // namespace
}  // namespace kal
