// The commands that open the astronomical data, the calendar statistics,
// the Reports dialog and the printer set-up (their entries are in
// main_window_dialogs.h), and what they take from the shell's state.
#pragma once

#include "app/shell_state.h"
#include "calendar/statistics.h"
#include "platform/clock.h"
#include "views/astro_texts.h"
#include "views/reports.h"
#include "views/reports_dialog.h"

namespace kal {

// The moment of the astronomical data command: the clock's date, weekday
// and time; `again` is the clock read once more for the next-phase line.
AstroMoment MomentOfNow(const platform::LocalDateTime &now, const platform::LocalDateTime &again);

// What the Reports dialog shows, and what the reports are written from.
ReportsDialogFacts ReportsFactsOf(const ShellState &shell);
ReportInputs ReportInputsOf(const ShellState &shell);

// The start of the statistics period: the pending two-date selection, or
// today.
StatisticsDate StatisticsStartOf(const ShellState &shell);

}  // namespace kal
