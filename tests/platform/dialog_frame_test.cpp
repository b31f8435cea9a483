#include "platform/dialog_frame.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/help.h"
#include "platform/scoped_service.h"
#include "resources/program_pictures.h"

namespace kal::platform {
namespace {

// A dialog with one control of every kind, laid out top to bottom but made
// in another order, so that the tab order has to come from the layout.
class SampleDialog : public DialogFrame {
 public:
  SampleDialog() : DialogFrame(nullptr, "SAMPLE", "Sample") {
    auto *layout = new QVBoxLayout(this);
    QLineEdit *edit = AddEdit(101, 5);          // second line
    QLabel *title = AddStatic(100, "Title");     // first line
    QCheckBox *check = AddCheckBox(102, "&Check");
    QGroupBox *group = AddGroupBox(300, "Choice");
    auto *radios = new QVBoxLayout(group);
    radios->addWidget(AddRadioButton(201, "&One", 1));
    radios->addWidget(AddRadioButton(202, "&Two", 1));
    QListWidget *list = AddListBox(103);
    layout->addWidget(title);
    layout->addWidget(edit);
    layout->addWidget(check);
    layout->addWidget(group);
    layout->addWidget(list);
    auto *row = ButtonRow({{kIdOk, "OK"}, {kIdCancel, "Cancel"}, {kIdHelp, "&Help"}});
    row->addWidget(AddPictureButton(kIdPrint, "&Print"));
    layout->addLayout(row);
    SetDefaultButton(kIdOk);
    SetHelpTopic(1018);
  }
};

TEST(DialogFrame, ControlsAreReadAndSetByNumber) {
  SampleDialog d;
  EXPECT_EQ(d.Kind(100), ControlKind::Static);
  EXPECT_EQ(d.Kind(kIdPrint), ControlKind::PictureButton);
  EXPECT_EQ(d.Text(100), "Title");
  d.SetText(100, "Other");
  EXPECT_EQ(d.Text(100), "Other");
  EXPECT_EQ(d.Text(300), "Choice");
  EXPECT_EQ(d.Text(102), "&Check");

  // An edit field keeps at most its limit, whether set or typed.
  d.SetText(101, "abcdefgh");
  EXPECT_EQ(d.Text(101), "abcde");
  d.Type(101, "123456");
  EXPECT_EQ(d.Text(101), "12345");

  d.SetItems(103, {"London", "Paris", "Tokyo"});
  EXPECT_EQ(d.Items(103), (std::vector<std::string>{"London", "Paris", "Tokyo"}));
  EXPECT_EQ(d.Selection(103), -1);
  EXPECT_EQ(d.Text(103), "");
  d.SetSelection(103, 1);
  EXPECT_EQ(d.Text(103), "Paris");
  d.SetSelection(103, 7);
  EXPECT_EQ(d.Selection(103), -1);

  EXPECT_FALSE(d.Has(555));
  EXPECT_EQ(d.Text(555), "");
  d.SetText(555, "nothing happens");
}

TEST(DialogFrame, RadioButtonsOfAGroupExcludeOneAnother) {
  SampleDialog d;
  EXPECT_EQ(d.CheckedRadio(1), 0);
  d.SetChecked(201, true);
  EXPECT_EQ(d.CheckedRadio(1), 201);
  d.Press(202);
  EXPECT_TRUE(d.Checked(202));
  EXPECT_FALSE(d.Checked(201));
  d.SetChecked(202, false);
  EXPECT_EQ(d.CheckedRadio(1), 0);
  // A check box toggles when pressed.
  d.Press(102);
  EXPECT_TRUE(d.Checked(102));
  d.Press(102);
  EXPECT_FALSE(d.Checked(102));
}

TEST(DialogFrame, UserActionsNotifyAndProgramChangesDoNot) {
  SampleDialog d;
  std::vector<int> seen;
  for (int id : {101, 102, 103, 201}) d.OnCommand(id, [&seen, id] { seen.push_back(id); });
  d.SetItems(103, {"a", "b"});
  d.SetSelection(103, 0);
  d.SetText(101, "x");
  d.SetChecked(102, true);
  d.SetChecked(201, true);
  EXPECT_TRUE(seen.empty());

  d.Select(103, 1);
  d.Type(101, "y");
  d.Press(102);
  d.Press(201);
  EXPECT_EQ(seen, (std::vector<int>{103, 101, 102, 201}));

  // A handler may fill other controls without notifying them, and may
  // press others on purpose.
  seen.clear();
  d.OnCommand(202, [&d] {
    d.SetItems(103, {"c"});
    d.SetSelection(103, 0);
    d.Press(102);
  });
  d.Press(202);
  EXPECT_EQ(seen, (std::vector<int>{102}));

  // Disabled controls do not act.
  seen.clear();
  d.SetEnabled(102, false);
  d.Press(102);
  d.SetEnabled(103, false);
  d.Select(103, 0);
  EXPECT_TRUE(seen.empty());
}

TEST(DialogFrame, DropDownListReadsAndNotifiesAsAListBox) {
  DialogFrame d(nullptr, "DROPDOWN", "Drop-down");
  auto *layout = new QVBoxLayout(&d);
  QComboBox *list = d.AddDropDownList(104);
  layout->addWidget(list);
  EXPECT_EQ(d.Kind(104), ControlKind::DropDownList);
  std::vector<int> chosen;
  d.OnCommand(104, [&] { chosen.push_back(d.Selection(104)); });

  d.SetItems(104, {"Aberdeen", "Bath", "Cardiff"});
  EXPECT_EQ(d.Items(104), (std::vector<std::string>{"Aberdeen", "Bath", "Cardiff"}));
  EXPECT_EQ(d.Selection(104), -1);
  EXPECT_EQ(d.Text(104), "");
  d.SetSelection(104, 2);
  d.SetText(104, "Bath");
  EXPECT_EQ(d.Selection(104), 1);
  d.SetSelection(104, 9);
  EXPECT_EQ(d.Selection(104), -1);
  EXPECT_TRUE(chosen.empty());

  d.Select(104, 2);
  EXPECT_EQ(d.Text(104), "Cardiff");
  // The keyboard moves the choice as the user would, and tells.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(chosen, (std::vector<int>{2, 1}));

  d.SetEnabled(104, false);
  d.Select(104, 0);
  EXPECT_EQ(d.Selection(104), 1);
  d.SetItems(104, {});
  EXPECT_TRUE(d.Items(104).empty());
  EXPECT_EQ(chosen.size(), 2u);
}

TEST(DialogFrame, ButtonsEndTheRunWithTheirResult) {
  FakeDialogRunner runner;
  ScopedService<DialogRunner> scope(runner);
  {
    SampleDialog d;
    runner.Expect("SAMPLE", [](DialogFrame &f) { f.Press(kIdOk); });
    EXPECT_EQ(d.Execute(), kIdOk);
  }
  {
    SampleDialog d;
    runner.Expect("SAMPLE", [](DialogFrame &f) { f.Press(kIdCancel); });
    EXPECT_EQ(d.Execute(), kIdCancel);
  }
  {
    // Print ends with 12 through its handler, as the dialogs set it up.
    SampleDialog d;
    d.OnCommand(kIdPrint, [&d] { d.EndDialog(kIdPrint); });
    runner.Expect("", [](DialogFrame &f) { f.Press(kIdPrint); });
    EXPECT_EQ(d.Execute(), kIdPrint);
  }
  {
    // A script that ends nothing leaves the dialog as its close box does.
    SampleDialog d;
    EXPECT_EQ(d.Execute(), kIdCancel);
  }
  ASSERT_EQ(runner.runs.size(), 4u);
  EXPECT_EQ(runner.Names(), (std::vector<std::string>(4, "SAMPLE")));
  EXPECT_EQ(runner.runs[0].caption, "Sample");
  EXPECT_EQ(runner.runs[2].result, kIdPrint);
}

TEST(DialogFrame, OkCheckKeepsTheDialogOpen) {
  FakeDialogRunner runner;
  ScopedService<DialogRunner> scope(runner);
  SampleDialog d;
  int asked = 0;
  d.SetOkCheck([&] {
    ++asked;
    if (d.Text(101).empty()) {
      d.Focus(101);
      return false;
    }
    return true;
  });
  runner.Expect("SAMPLE", [&](DialogFrame &f) {
    f.Press(kIdOk);
    EXPECT_FALSE(f.Ended());
    EXPECT_EQ(f.Focused(), 101);
    f.Type(101, "ok");
    f.Press(kIdOk);
    EXPECT_TRUE(f.Ended());
  });
  EXPECT_EQ(d.Execute(), kIdOk);
  EXPECT_EQ(asked, 2);
}

TEST(DialogFrame, EnterPressesTheDefaultButtonAndEscapeCancels) {
  FakeDialogRunner runner;
  ScopedService<DialogRunner> scope(runner);
  {
    SampleDialog d;
    runner.Expect("SAMPLE", [](DialogFrame &f) { QTest::keyClick(f.Control(101), Qt::Key_Return); });
    EXPECT_EQ(d.Execute(), kIdOk);
  }
  {
    SampleDialog d;
    runner.Expect("SAMPLE", [](DialogFrame &f) { QTest::keyClick(f.Control(101), Qt::Key_Escape); });
    EXPECT_EQ(d.Execute(), kIdCancel);
  }
  {
    // Escape asks Cancel's handler when there is one.
    SampleDialog d;
    bool asked = false;
    d.OnCommand(kIdCancel, [&] {
      asked = true;
      d.EndDialog(kIdCancel);
    });
    runner.Expect("SAMPLE", [](DialogFrame &f) { QTest::keyClick(&f, Qt::Key_Escape); });
    EXPECT_EQ(d.Execute(), kIdCancel);
    EXPECT_TRUE(asked);
  }
}

TEST(DialogFrame, HelpButtonOpensTheTopic) {
  FakeHelpSystem help;
  ScopedService<HelpSystem> helpScope(help);
  SampleDialog d;
  d.Press(kIdHelp);
  ASSERT_EQ(help.topics.size(), 1u);
  EXPECT_EQ(help.topics[0], std::make_pair(std::string(kProgramHelpFile), 1018));
  EXPECT_FALSE(d.Ended());
}

TEST(DialogFrame, TabOrderRunsTopToBottomAsLaidOut) {
  FakeDialogRunner runner;
  ScopedService<DialogRunner> scope(runner);
  SampleDialog d;
  std::vector<int> order;
  runner.Expect("SAMPLE", [&](DialogFrame &f) { order = f.TabOrder(); });
  d.Execute();
  // Made as 101, 100, 102, ...; laid out as the static text, then the edit
  // field: the text takes no focus, so the edit field comes first.
  EXPECT_EQ(order, (std::vector<int>{101, 102, 201, 202, 103, kIdOk, kIdCancel, kIdHelp, kIdPrint}));
}

// A button row stands at the right, a centred one in the middle, however
// wide the dialog is.
TEST(DialogFrame, ButtonRowsStandRightOrInTheMiddle) {
  DialogFrame d(nullptr, "ROWS", "Rows");
  auto *layout = new QVBoxLayout(&d);
  layout->addLayout(d.ButtonRow({{kIdOk, "OK"}}));
  layout->addLayout(d.CentredButtonRow({{kIdCancel, "Cancel"}, {kIdHelp, "&Help"}}));
  d.resize(400, 100);
  d.show();
  const QRect right = d.Control(kIdOk)->geometry();
  const QRect middle = d.Control(kIdCancel)->geometry().united(d.Control(kIdHelp)->geometry());
  EXPECT_EQ(right.right(), d.contentsRect().right() - layout->contentsMargins().right());
  EXPECT_LE(std::abs((middle.left() - d.rect().left()) - (d.rect().right() - middle.right())), 1);
}

TEST(DialogFrame, PictureButtonShowsItsPictures) {
  const QImage normal = ProgramBitmap(1000 + kIdPrint);
  const QImage pressed = ProgramBitmap(3000 + kIdPrint);
  ASSERT_FALSE(normal.isNull());
  ASSERT_FALSE(pressed.isNull());
  ASSERT_NE(normal, pressed);

  SampleDialog d;
  d.show();
  auto *button = static_cast<QAbstractButton *>(d.Control(kIdPrint));
  const QSize size = button->size();
  auto middle = [&](const QImage &shot) {
    return shot.copy((size.width() - normal.width()) / 2, (size.height() - normal.height()) / 2, normal.width(),
                     normal.height())
        .convertToFormat(normal.format());
  };
  EXPECT_EQ(middle(button->grab().toImage()), normal);
  button->setDown(true);
  EXPECT_EQ(middle(button->grab().toImage()), pressed);
}

TEST(DialogFrame, WithoutADisplayDialogsAreCancelled) {
  HeadlessDialogRunner headless;
  ScopedService<DialogRunner> scope(headless);
  SampleDialog d;
  EXPECT_EQ(d.Execute(), kIdCancel);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace kal::platform
