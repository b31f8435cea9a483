// What the calendar window's clicks, keys and toolbar buttons open: one
// entry per dialog, side window or command.  Each is defined with its
// dialog; the ones not built yet do nothing for now
// (main_window_dialog_stubs.cpp).  The window reaches them through
// MainWindowEntries, which tests replace.
#pragma once

#include <functional>
#include <string>

#include "app/main_window_layout.h"

class QWidget;

namespace kal {

// Astronomical data: of the moment, or of a clicked day at 12:00.
void ShowAstroData(QWidget *parent);
void ShowAstroDataFor(QWidget *parent, const CivilDay &day);
// Calendar statistics from a clicked day.
void ShowStatisticsFor(QWidget *parent, const CivilDay &day);
// On This Day of a clicked day (today's is ShowOnThisDay).
void ShowOnThisDayFor(QWidget *parent, const CivilDay &day);
// The moon data dialog "BORDLGDIALOG".
void ShowMoonData(QWidget *parent);
void ShowAbout(QWidget *parent);
// Starts a program; Shift shows it maximised, Ctrl minimised.
void LaunchProgram(QWidget *parent, const std::string &fileName, bool shift, bool control);
// Arranges the main window and the open side windows.
void ArrangeWindows(QWidget *parent);
void ShowHelpIndex(QWidget *parent);
void OpenMoonPhaseWindow(QWidget *parent);
void OpenEventsWindow(QWidget *parent);
void ShowReports(QWidget *parent);
void ShowWorldMap(QWidget *parent);
void ShowSystemInfo(QWidget *parent);
// The printing framework's printer set-up on the program's printer object.
void ShowPrinterSetup(QWidget *parent);

// The side windows, for whatever changes what they show: each redraws at
// once when it is open and does nothing when it is closed.
void RefreshEventsWindow();     // the shown year, the place or the day changed
void RefreshMoonPhaseWindow();  // the shown month, the place or the day changed
// Closes the events window if it is open (the Julian calendar has none).
void CloseEventsWindow();

struct MainWindowEntries {
  std::function<void(QWidget *)> astroData;                        // window command 300
  std::function<void(QWidget *, const CivilDay &)> astroDataFor;  // Ctrl + click
  std::function<void(QWidget *, const CivilDay &)> statisticsFor; // Alt + click
  std::function<void(QWidget *)> onThisDay;                        // window command 204
  std::function<void(QWidget *, const CivilDay &)> onThisDayFor;  // Shift + click
  std::function<void(QWidget *)> moonData;                         // click on the bottom bar
  std::function<void(QWidget *)> position;                         // 206, right click on the sun line
  std::function<void(QWidget *)> preferences;                      // 303, right clicks
  std::function<void(QWidget *)> about;                            // right click in January 1971
  std::function<void(QWidget *, const std::string &, bool, bool)> launch;  // right click on the date line
  std::function<void(QWidget *)> arrange;                          // left double click
  std::function<void(QWidget *)> helpIndex;                        // 198
  std::function<void(QWidget *)> moonPhaseWindow;                  // 202
  std::function<void(QWidget *)> eventsWindow;                     // 203
  std::function<void(QWidget *)> reports;                          // 205
  std::function<void(QWidget *)> worldMap;                         // 301
  std::function<void(QWidget *)> systemInfo;                       // 302
  std::function<void(QWidget *)> printerSetup;                     // menu item 899

  static MainWindowEntries Program();  // the entries above
};

}  // namespace kal
