#include "location/dst_dialog_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "location/position_dialog.h"

namespace kal {
namespace {

constexpr int kCountryGroup = 1;
constexpr int kRowsPerColumn = kDstButtonCount / 2;

}  // namespace

TDstDialog::TDstDialog(QWidget *parent, int current)
    : DialogFrame(parent, kDstDialogName, kDstDialogCaption) {
  auto *layout = new QVBoxLayout(this);
  auto *prompt = new QLabel(QString::fromUtf8(kDstDialogPrompt), this);
  prompt->setAlignment(Qt::AlignCenter);
  layout->addWidget(prompt);
  layout->addSpacing(4);

  auto *group = new QGroupBox(QString::fromUtf8(kDstGroupTitle), this);
  auto *grid = new QGridLayout(group);
  grid->setHorizontalSpacing(24);
  const auto countries = DstCountriesByButton();
  for (std::size_t k = 0; k < countries.size(); ++k) {
    const DstCountryEntry &country = countries[k];
    const int row = static_cast<int>(k) % kRowsPerColumn, column = static_cast<int>(k) / kRowsPerColumn;
    grid->addWidget(AddRadioButton(country.button, std::string(country.label), kCountryGroup), row, column);
  }
  layout->addWidget(group);
  layout->addLayout(ButtonRow({{platform::kIdOk, "OK"}, {platform::kIdHelp, "&Help"}}));
  SetDefaultButton(platform::kIdOk);
  // The page of the position dialog tells about this one too.
  SetHelpTopic(kPositionHelpTopic);

  const DstButtonSet buttons = DstButtonsOf(current);
  for (const DstCountryEntry &country : countries) {
    SetChecked(country.button, (buttons >> (country.button - kFirstDstButton)) & 1);
  }
}

DstButtonSet TDstDialog::Buttons() const {
  DstButtonSet buttons = 0;
  for (const DstCountryEntry &country : DstCountriesByButton()) {
    if (Checked(country.button)) buttons |= DstButtonSet{1} << (country.button - kFirstDstButton);
  }
  return buttons;
}

int ChooseDstCountry(QWidget *parent, int current) {
  TDstDialog dialog(parent, current);
  if (dialog.Execute() != platform::kIdOk) return current;
  return DstCountryOfButtons(dialog.Buttons());
}

}  // namespace kal
