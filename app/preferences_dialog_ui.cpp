#include "app/preferences_dialog_ui.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/calendar_window.h"
#include "app/dialog_entries.h"
#include "app/position_choice.h"
#include "app/settings_store.h"
#include "app/shell_state.h"
#include "platform/help.h"
#include "resources/program_pictures.h"

namespace kal {
namespace {

using platform::kIdCancel;
using platform::kIdHelp;
using platform::kIdOk;

// Group indices of PreferenceGroups() as the dialog lays them out.
enum { kClockGroup, kDateGroup, kIconGroup, kEventGroup, kCalendarGroup, kDistanceGroup, kTwilightGroup,
       kDaylightGroup, kGeneralGroup };

int Id(const PreferenceGroup &group, std::size_t k) { return group.firstId + static_cast<int>(k); }

}  // namespace

TPreferencesDialog::TPreferencesDialog(QWidget *parent, const PreferencesRecord &record)
    : DialogFrame(parent, kPreferencesDialogName, kPreferencesCaption) {
  const auto groups = PreferenceGroups();
  // The controls of group `g` into `layout`, `columns` side by side.
  auto fill = [&](int g, QGridLayout *layout, int columns) {
    const PreferenceGroup &group = groups[g];
    const int rows = static_cast<int>((group.texts.size() + columns - 1) / columns);
    for (std::size_t k = 0; k < group.texts.size(); ++k) {
      const std::string text(group.texts[k]);
      QWidget *control = group.radio ? static_cast<QWidget *>(AddRadioButton(Id(group, k), text, g + 1))
                                     : static_cast<QWidget *>(AddCheckBox(Id(group, k), text));
      layout->addWidget(control, static_cast<int>(k) % rows, static_cast<int>(k) / rows);
    }
  };
  auto box = [&](int g, int columns) {
    auto *frame = new QGroupBox(QString::fromUtf8(groups[g].frame.data(), groups[g].frame.size()), this);
    fill(g, new QGridLayout(frame), columns);
    return frame;
  };

  // "Time/Date Format": the clock and the date order, each pair in a
  // black frame of its own.
  auto *format = new QGroupBox(QString::fromUtf8(groups[kClockGroup].frame.data(), groups[kClockGroup].frame.size()),
                               this);
  auto *formatLayout = new QVBoxLayout(format);
  for (int g : {kClockGroup, kDateGroup}) {
    auto *pair = new QFrame(format);
    pair->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette black = pair->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    pair->setPalette(black);
    fill(g, new QGridLayout(pair), 1);
    formatLayout->addWidget(pair);
  }

  auto *grid = new QGridLayout;
  grid->addWidget(format, 0, 0);
  grid->addWidget(box(kIconGroup, 1), 0, 1);
  grid->addWidget(box(kEventGroup, 1), 0, 2);
  grid->addWidget(box(kCalendarGroup, 1), 1, 0);
  grid->addWidget(box(kDistanceGroup, 1), 1, 1);
  grid->addWidget(box(kTwilightGroup, 1), 1, 2);
  grid->addWidget(box(kDaylightGroup, 1), 2, 0);
  grid->addWidget(box(kGeneralGroup, 2), 2, 1, 1, 2);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(ButtonRow({{kIdOk, "OK"}, {kIdCancel, "Cancel"}, {kIdHelp, "&Help"}}));
  SetDefaultButton(kIdCancel);
  SetHelpTopic(kPreferencesHelpTopic);

  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t k = 0; k < groups[g].texts.size(); ++k) SetChecked(Id(groups[g], k), (record[g] >> k) & 1);
  }
}

PreferencesRecord TPreferencesDialog::Record() const {
  PreferencesRecord record{};
  const auto groups = PreferenceGroups();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (std::size_t k = 0; k < groups[g].texts.size(); ++k) {
      if (Checked(Id(groups[g], k))) record[g] |= std::uint32_t{1} << k;
    }
  }
  return record;
}

void ShowPreferences(QWidget *parent) {
  ShellState &shell = Shell();
  auto *window = qobject_cast<TCalendarWindow *>(parent);
  if (shell.HelpMode) {
    platform::HelpSystem::Current().ShowTopic(kHelpFile, kPreferencesHelpTopic);
    if (window != nullptr) window->LeaveHelpMode();
    shell.HelpMode = false;
    return;
  }

  Settings &s = shell.settings;
  const Settings before = s;
  TPreferencesDialog dialog(parent, PreferencesRecordOf(before));
  if (dialog.Execute() != kIdOk) return;

  const bool keepsStandardTime = PlaceKeepsStandardTime(shell.Place);
  ApplyPreferencesRecord(dialog.Record(), s, keepsStandardTime);
  ApplyJulianSwitch(before.JulianCalendar, s, shell.SavedEventFlags, keepsStandardTime);
  shell.SavedZoneText = s.ZoneText;
  StoreSettings(parent);

  const ShownMonth today{shell.Today.month, shell.Today.year};
  if (auto month = MonthAfterJulianSwitch(before.JulianCalendar, s, {shell.DisplayedMonth, shell.DisplayedYear},
                                          today)) {
    shell.DisplayedMonth = month->month;
    shell.DisplayedYear = month->year;
  }
  shell.CaptionForced = true;
  if (window != nullptr) {
    window->SetScrollRanges();
    window->RefreshToday();
    if (window->AlwaysOnTop() != s.AlwaysOnTop) window->SetAlwaysOnTop(s.AlwaysOnTop);
    if (s.IconMoonPhase) window->SetClassIcon({});
    else window->setWindowIcon(ProgramIcon());
  }
  if (s.JulianCalendar) CloseEventsWindow();
  else RefreshEventsWindow();
  RefreshMoonPhaseWindow();
}

}  // namespace kal
