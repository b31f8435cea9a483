#include "app/view_commands.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "app/calendar_window.h"
#include "app/main_window_dialogs.h"
#include "calendar/statistics_dialog_ui.h"
#include "platform/dialog_frame.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "views/astro_data_dialog_ui.h"
#include "views/report_printer_ui.h"
#include "views/reports_dialog_ui.h"

namespace kal {

namespace {

void RunAstroData(QWidget *parent, const AstroMoment &moment) {
  const ShellState &shell = Shell();
  if (shell.Library == nullptr) return;
  const Orbit orbit(*shell.Library);
  const AstroDataTexts texts =
      ComposeAstroData(moment, ViewSettingsOf(shell.settings), shell.Place, PlaceNameOf(shell), orbit);
  if (RunAstroDataDialog(parent, texts) == platform::kIdPrint)
    platform::Printing::Current().Print(parent, SnapshotPrintJob(texts));
}

}  // namespace

AstroMoment MomentOfNow(const platform::LocalDateTime &now, const platform::LocalDateTime &again) {
  AstroMoment moment;
  moment.weekday = WeekdayAfter(now.dayOfWeek, 1);  // counted from Sunday
  moment.day = now.day;
  moment.month = now.month;
  moment.year = now.year;
  moment.hour = now.hour;
  moment.minute = now.minute;
  moment.clockAgain = ClockTime{again.hour, again.minute};
  return moment;
}

ReportsDialogFacts ReportsFactsOf(const ShellState &shell) {
  ReportsDialogFacts facts;
  facts.year = shell.DisplayedYear;
  facts.placeName = PlaceNameOf(shell);
  facts.latitudeText = shell.Place.LatitudeText;
  facts.longitudeText = shell.Place.LongitudeText;
  facts.zoneText = shell.settings.ZoneText;
  facts.dstMode = shell.settings.DstMode;
  facts.dstCountry = shell.settings.DstCountry;
  facts.clock24 = shell.settings.Clock24;
  facts.dayMonthOrder = shell.settings.DayMonthOrder;
  return facts;
}

ReportInputs ReportInputsOf(const ShellState &shell) {
  ReportInputs inputs;
  inputs.year = shell.DisplayedYear;
  inputs.month = shell.DisplayedMonth;
  inputs.settings = ViewSettingsOf(shell.settings);
  inputs.location = shell.Place;
  inputs.placeName = PlaceNameOf(shell);
  inputs.switches = shell.ReportSwitchesInUse;
  return inputs;
}

StatisticsDate StatisticsStartOf(const ShellState &shell) {
  if (shell.TwoDateSelection) {
    const CalendarDate &start = shell.TwoDateStart;
    return {start.day, start.month, start.year, start.dayOfWeek};
  }
  return {shell.Today.day, shell.Today.month, shell.Today.year, shell.Today.dayOfWeek};
}

void ShowAstroData(QWidget *parent) {
  const platform::Clock &clock = platform::Clock::Current();
  const platform::LocalDateTime now = clock.Now();
  RunAstroData(parent, MomentOfNow(now, clock.Now()));
}

void ShowAstroDataFor(QWidget *parent, const CivilDay &day) {
  RunAstroData(parent, SelectedDayMoment(day.day, day.month, day.year));
}

void ShowStatisticsFor(QWidget *parent, const CivilDay &day) {
  ShellState &shell = Shell();
  if (shell.Library == nullptr) return;
  const Orbit orbit(*shell.Library);
  const StatisticsTexts texts = CalendarStatistics(StatisticsStartOf(shell), {day.day, day.month, day.year}, orbit);
  shell.TwoDateSelection = false;
  if (RunStatisticsDialog(parent, texts) == platform::kIdPrint)
    platform::Printing::Current().Print(parent, StatisticsPrintJob(texts));
}

void ShowReports(QWidget *parent) {
  ShellState &shell = Shell();
  if (shell.settings.UserCity && !LocationFileAt(LocationPath(shell))()) {
    platform::ShowMessage(parent, kFatalErrorTitle, kLocationMissingText, platform::MessageIcon::Stop,
                          platform::MessageButtons::Ok, shell.settings.DialogSounds);
    if (parent != nullptr) {
      QPointer<QWidget> window = parent->window();
      QTimer::singleShot(0, window, [window] {
        if (window) window->close();
      });
    }
    return;
  }
  if (shell.Library == nullptr) return;
  const std::optional<ReportSwitches> switches =
      RunReportsDialog(parent, {ReportsDialogLines(ReportsFactsOf(shell)), shell.ReportSwitchesInUse});
  if (!switches) return;
  shell.ReportSwitchesInUse = *switches;
  const Orbit orbit(*shell.Library);
  ProduceReports(parent, ReportInputsOf(shell), orbit, shell.HomeDir, shell.settings.DialogSounds);
}

void ShowPrinterSetup(QWidget *parent) { platform::Printing::Current().SetUp(parent); }

}  // namespace kal
