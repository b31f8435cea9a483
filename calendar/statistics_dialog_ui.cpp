#include "calendar/statistics_dialog_ui.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kal {

namespace {

// An empty line follows the third and the sixth text, as on the printout.
constexpr int kGroupEnds[] = {3, 6};
constexpr int kGroupGap = 10;

}  // namespace

TStatisticsDialog::TStatisticsDialog(QWidget *parent, const StatisticsTexts &texts)
    : DialogFrame(parent, "STATISTICS", "Calendar Statistics") {
  auto *layout = new QVBoxLayout(this);
  auto *lines = new QVBoxLayout;
  lines->setSpacing(2);
  lines->setContentsMargins(12, 8, 12, 8);
  for (int i = 0; i < kStatisticsTextCount; ++i) {
    const int control = kStatisticsDisplayControls[i];
    QLabel *label = AddStatic(control, texts.ForControl(control));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lines->addWidget(label);
    if (std::ranges::find(kGroupEnds, i + 1) != std::end(kGroupEnds)) lines->addSpacing(kGroupGap);
  }
  layout->addLayout(lines);

  QHBoxLayout *buttons = ButtonRow({{platform::kIdOk, "OK"}});
  buttons->addWidget(AddPictureButton(platform::kIdPrint, "&Print"));
  // Cancel stays hidden: Esc and the close box end the dialog as it does.
  buttons->addWidget(AddButton(platform::kIdCancel, "Cancel"));
  SetVisible(platform::kIdCancel, false);
  layout->addLayout(buttons);

  OnCommand(platform::kIdPrint, [this] { EndDialog(platform::kIdPrint); });
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kStatisticsHelpTopic);
}

int RunStatisticsDialog(QWidget *parent, const StatisticsTexts &texts) {
  TStatisticsDialog dialog(parent, texts);
  return dialog.Execute();
}

TTwoDatePrompt::TTwoDatePrompt(QWidget *parent, const std::string &dateText)
    : DialogFrame(parent, "TWODATE", "Two Dates") {
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("The first date is"), this));
  QLabel *date = AddStatic(kTwoDateTextControl, dateText, Qt::AlignCenter);
  QFont bold = date->font();
  bold.setBold(true);
  date->setFont(bold);
  layout->addWidget(date);
  auto *hint = new QLabel(QStringLiteral("Now click the second date with Alt held, or with the middle mouse "
                                         "button, to count the days between the two dates."),
                          this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  layout->addLayout(ButtonRow({{platform::kIdOk, "OK"}, {platform::kIdCancel, "Cancel"}, {platform::kIdHelp, "&Help"}}));
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kStatisticsHelpTopic);
}

bool RunTwoDatePrompt(QWidget *parent, const std::string &dateText) {
  TTwoDatePrompt prompt(parent, dateText);
  return prompt.Execute() == platform::kIdOk;
}

}  // namespace kal
