// The moon data dialog from the bottom bar: the moment and the place of the
// shell, composed into the dialog's texts and picture.
#include "app/main_window_dialogs.h"
#include "app/settings.h"
#include "app/shell_state.h"
#include "platform/clock.h"
#include "views/moon_data_dialog_ui.h"

namespace kal {

void ShowMoonData(QWidget *parent) {
  const ShellState &shell = Shell();
  if (shell.Library == nullptr) return;
  const platform::LocalDateTime now = platform::Clock::Current().Now();
  MoonDataMoment moment;
  moment.weekday = (shell.Today.dayOfWeek + 1) % 7;
  moment.day = shell.Today.day;
  moment.month = shell.Today.month;
  moment.year = shell.Today.year;
  moment.hour = now.hour;
  moment.minute = now.minute;
  const MoonData data = ComposeMoonData(moment, ViewSettingsOf(shell.settings), shell.Place,
                                        LocationName(shell.Place, LocationFileAt(LocationPath(shell))),
                                        Orbit(*shell.Library));
  RunMoonDataDialog(parent, data);
}

}  // namespace kal
