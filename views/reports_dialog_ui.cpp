#include "views/reports_dialog_ui.h"

#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <map>

#include "platform/message_box.h"
#include "platform/printing.h"
#include "views/report_printer_ui.h"
#include "views/report_status_ui.h"

namespace kal {

namespace {

constexpr int kDestinationGroup = 1;

// The files of a run as they stood before it: a report file is replaced
// by a new file, so one the run wrote is a file that was not there before,
// or is another file than before.
using FileIdentities = std::map<std::string, ino_t>;

FileIdentities IdentitiesOf(const std::vector<std::string> &paths) {
  FileIdentities identities;
  for (const std::string &path : paths) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) identities[path] = info.st_ino;
  }
  return identities;
}

bool WrittenSince(const std::string &path, const FileIdentities &before) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const auto old = before.find(path);
  return old == before.end() || old->second != info.st_ino;
}

// The text of the "Disk error" box that ends a run, when one does: the
// free space message, or a line for each report that could not be written.
std::optional<std::string> DiskErrorOf(const GenerateResult &result, const FileIdentities &before) {
  if (result.insufficientSpace) return std::string(kInsufficientSpaceText);
  std::string text;
  for (const std::string &path : result.files) {
    if (WrittenSince(path, before)) continue;
    const std::size_t slash = path.rfind('/');
    if (!text.empty()) text += "\n";
    text += path.substr(slash + 1) + " could not be written in " + path.substr(0, slash) + ".";
    if (before.count(path) != 0) text += " The earlier file of that name is unchanged.";
  }
  if (text.empty()) return std::nullopt;
  return text;
}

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
  const std::string dataDir = DataFolderOutput(homeDir).DataDir() + "/";
  const FileIdentities before =
      IdentitiesOf({dataDir + CalendarReportFileName(inputs.year), dataDir + LunarReportFileName(inputs.year),
                    dataDir + DailyTableFileName(inputs.month, inputs.year)});
  const GenerateResult result = GenerateReports(inputs, orbit, homeDir, StatusDialogOf(parent), freeSpace);
  if (const std::optional<std::string> text = DiskErrorOf(result, before)) {
    platform::ShowMessage(parent, kInsufficientSpaceTitle, *text, platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok, dialogSounds);
  }
}

}  // namespace kal
