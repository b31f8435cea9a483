// Empty stand-ins for what the calendar window opens that is not built
// yet.  A dialog's module that defines one of these functions deletes it
// here.
#include "app/main_window_dialogs.h"

namespace kal {

void LaunchProgram(QWidget *, const std::string &, bool, bool) {}
void ArrangeWindows(QWidget *) {}
void ShowHelpIndex(QWidget *) {}
void OpenMoonPhaseWindow(QWidget *) {}
void OpenEventsWindow(QWidget *) {}
void RefreshEventsWindow() {}
void RefreshMoonPhaseWindow() {}
void CloseEventsWindow() {}

}  // namespace kal
