#include "app/on_this_day_dialog_ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialog_entries.h"
#include "app/main_window_dialogs.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "location/atomic_file.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "views/report_status_ui.h"
#include "views/research_export.h"

namespace kal {

namespace {

constexpr int kTextWidth = 520;

bool ShiftHeldNow() {
  return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
}

}  // namespace

THistoryDialog::THistoryDialog(QWidget *parent, const OnThisDayTexts &texts, bool atStartup)
    : DialogFrame(parent, "HISTORY", "On This Day") {
  auto *layout = new QVBoxLayout(this);
  QLabel *date = AddStatic(kHistoryDateControl, texts.date, Qt::AlignCenter);
  QFont bold = date->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  date->setFont(bold);
  layout->addWidget(date);

  auto group = [this](const char *title, int first, const std::array<std::string, kOnThisDayEntries> &lines) {
    auto *box = new QGroupBox(QString::fromLatin1(title), this);
    auto *column = new QVBoxLayout(box);
    for (int i = 0; i < kOnThisDayEntries; ++i) {
      QLabel *line = AddStatic(first + i, lines[i]);
      line->setWordWrap(true);
      line->setMinimumWidth(kTextWidth);
      line->setTextInteractionFlags(Qt::TextSelectableByMouse);
      column->addWidget(line);
    }
    return box;
  };
  layout->addWidget(group("On this day:", kHistoryFirstEvent, texts.events));
  layout->addWidget(group("Born this day:", kHistoryFirstBirth, texts.births));

  auto *bottom = new QHBoxLayout;
  bottom->addWidget(AddCheckBox(kHistoryStartupBox, "Display On This Day at Startup"));
  bottom->addWidget(AddStatic(kHistoryEmptyControl, "", Qt::AlignRight | Qt::AlignVCenter), 1);
  bottom->addWidget(AddPictureButton(kHistoryCopyButton, "&Copy to clipboard"));
  bottom->addWidget(AddButton(platform::kIdOk, "OK"));
  // Cancel stays hidden: Esc and the close box end the dialog as it does.
  bottom->addWidget(AddButton(platform::kIdCancel, "Cancel"));
  SetVisible(platform::kIdCancel, false);
  layout->addLayout(bottom);

  SetChecked(kHistoryStartupBox, atStartup);
  OnCommand(kHistoryCopyButton, [this] { EndDialog(kHistoryCopyButton); });
  SetDefaultButton(platform::kIdOk);
  SetHelpTopic(kHistoryHelpTopic);
}

void RunOnThisDay(QWidget *parent, const OnThisDayRequest &request) {
  ShellState &shell = Shell();
  const OnThisDayTexts texts = OnThisDayOf(request.day, request.month, request.year, request.mode);
  THistoryDialog dialog(parent, texts, shell.settings.OnThisDayAtStartup);
  const int result = dialog.Execute();

  const bool atStartup = dialog.Checked(kHistoryStartupBox);
  if (atStartup != shell.settings.OnThisDayAtStartup) {
    shell.settings.OnThisDayAtStartup = atStartup;
    shell.OnThisDayShown = true;
    if (const std::optional<std::string> content = ReadWholeFile(SettingsPath(shell)))
      shell.SavedZoneText = SettingsFileZoneText(*content, shell.SavedZoneText);
    StoreSettings(parent);
  }
  if (result == kHistoryCopyButton) platform::CopyTextToClipboard(OnThisDayClipboardText(texts));
  if (result == platform::kIdOk && StartsDatabaseExport(request.shiftHeld, shell.DisplayedMonth, shell.DisplayedYear)) {
    // A file that could not be written is told as the reports tell theirs.
    GenerateResult exported;
    exported.failures = ExportResearchFiles(shell.HomeDir, StatusDialogOf(parent)).failures;
    if (const std::optional<std::string> text = DiskErrorText(exported)) {
      platform::ShowMessage(parent, kInsufficientSpaceTitle, *text, platform::MessageIcon::Stop,
                            platform::MessageButtons::Ok, shell.settings.DialogSounds);
    }
  }
}

void ShowOnThisDay(QWidget *parent) {
  const CalendarDate &today = Shell().Today;
  RunOnThisDay(parent, {today.day, today.month, today.year, CalendarMode::Gregorian, ShiftHeldNow()});
}

void ShowOnThisDayFor(QWidget *parent, const CivilDay &day) {
  const CalendarMode mode = Shell().settings.JulianCalendar ? CalendarMode::Julian : CalendarMode::Gregorian;
  RunOnThisDay(parent, {day.day, day.month, day.year, mode, ShiftHeldNow()});
}

}  // namespace kal
