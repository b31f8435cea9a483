// The calendar window's two side windows, the events window and the moon
// phase window: opening them once, handing them what to show, closing
// them, and arranging them with the calendar window (ArrangeWindows).
//
// The entries the calendar window calls are in main_window_dialogs.h;
// this adds what tests and the window's close need.
#pragma once

#include "calendar/events_window_ui.h"
#include "views/moon_phase_window_ui.h"

namespace kal {

class TCalendarWindow;

// The open side windows, or null.
TEventsWindow *OpenEvents();
TMoonPhaseWindow *OpenMoonPhases();

// ArrangeWindows for a screen of the given size.
void ArrangeWindowsOn(TCalendarWindow &main, int screenWidth, int screenHeight);

// Closes both side windows, when the calendar window goes.
void CloseSideWindows();

}  // namespace kal
