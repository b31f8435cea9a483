#include "views/reports_dialog_ui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/message_box.h"
#include "platform/printing.h"
#include "views/report_printer_ui.h"
#include "views/report_status_ui.h"

namespace kal {

namespace {

constexpr int kDestinationGroup = 1;

}  // namespace

TReportsDialog::TReportsDialog(QWidget *parent, const ReportsDialogRecord &record)
    : DialogFrame(parent, "REPORTS", "Kalendrion Reports") {
  auto *layout = new QVBoxLayout(this);

  auto *facts = new QGridLayout;
  facts->setHorizontalSpacing(12);
  facts->setVerticalSpacing(2);
  facts->setColumnStretch(1, 1);
  int row = 0;
  for (const ReportsDialogLine &line : record.lines) {
    auto *label = new QLabel(QString::fromStdString(line.label), this);
    facts->addWidget(label, row, 0, Qt::AlignRight);
    QLabel *value = AddStatic(line.control, line.text);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts->addWidget(value, row, 1);
    ++row;
  }
  layout->addLayout(facts);

  auto *choices = new QHBoxLayout;
  auto *switches = new QVBoxLayout;
  switches->addWidget(AddCheckBox(kIndentReportBox, "Indent Report"));
  switches->addWidget(AddCheckBox(kShowAzimuthsBox, "Show Azimuths"));
  switches->addStretch(1);
  choices->addLayout(switches);
  auto *destination = new QVBoxLayout;
  destination->addWidget(AddRadioButton(kSaveToDiskRadio, "Save reports to disk", kDestinationGroup));
  destination->addWidget(AddRadioButton(kSendToPrinterRadio, "Send reports to printer", kDestinationGroup));
  destination->addStretch(1);
  choices->addSpacing(24);
  choices->addLayout(destination);
  choices->addStretch(1);
  layout->addSpacing(8);
  layout->addLayout(choices);
  layout->addSpacing(8);
  layout->addLayout(
      ButtonRow({{platform::kIdOk, "OK"}, {platform::kIdCancel, "Cancel"}, {platform::kIdHelp, "&Help"}}));

  SetChecked(kIndentReportBox, record.switches.IndentReport);
  SetChecked(kShowAzimuthsBox, record.switches.ShowAzimuths);
  SetChecked(record.switches.SaveReportsToDisk ? kSaveToDiskRadio : kSendToPrinterRadio, true);
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kReportsHelpTopic);
}

ReportSwitches TReportsDialog::Switches() const {
  return {Checked(kIndentReportBox), Checked(kShowAzimuthsBox), CheckedRadio(kDestinationGroup) != kSendToPrinterRadio};
}

std::optional<ReportSwitches> RunReportsDialog(QWidget *parent, const ReportsDialogRecord &record) {
  TReportsDialog dialog(parent, record);
  if (dialog.Execute() != platform::kIdOk) return std::nullopt;
  return dialog.Switches();
}

void ProduceReports(QWidget *parent, const ReportInputs &inputs, const Orbit &orbit, const std::string &homeDir,
                    bool dialogSounds, const FreeSpaceQuery &freeSpace) {
  if (!inputs.switches.SaveReportsToDisk) {
    platform::Printing::Current().Print(parent, ReportsPrintJob(inputs, orbit));
    return;
  }
  const GenerateResult result = GenerateReports(inputs, orbit, homeDir, StatusDialogOf(parent), freeSpace);
  if (const std::optional<std::string> text = DiskErrorText(result)) {
    platform::ShowMessage(parent, kInsufficientSpaceTitle, *text, platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok, dialogSounds);
  }
}

}  // namespace kal
