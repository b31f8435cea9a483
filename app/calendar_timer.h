// The calendar window's one-second timer and its minimised display.
//
// Every second the timer enables the moon-phase button while that window is
// closed, watches the free resources, takes a new day into the window,
// redraws the date line when the minute moves on, strikes the hourly chime
// and keeps the minimised window's caption and moon icon current.  What it
// decides comes from app/minimised_display.h; this class reads the clock
// and the settings and acts on the window.
#pragma once

#include <QImage>
#include <functional>
#include <optional>

#include "app/minimised_display.h"
#include "app/system_info.h"
#include "platform/top_window.h"

namespace kal {

class TCalendarWindow;

inline constexpr char kChimeFileName[] = "CHIME.WAV";
inline constexpr char kResourceWarningTitle[] = "GDI Resource Warning";
inline constexpr char kResourceWarningText[] =
    "Windows is currently very low on resources! Please reduce the number of programs you are running.";

// The 36 x 36 moon of the minimised window, drawn `scale` times as large.
QImage DrawMoonIcon(const MoonIconGeometry &icon, double scale = 1);

class CalendarTimer {
 public:
  explicit CalendarTimer(TCalendarWindow &window) : window_(window) {}

  // The step, every second.
  void OnTimer();
  // The window was minimised or restored.
  void SizeChanged(platform::SizeKind kind);
  // The caption of the minimised window, when it is due.
  void UpdateIconCaption();
  // The minimised window's paint: the moon as its icon when IconMoonPhase
  // is on.
  void DrawMoonIcon();

  // The free share of the machine's resources, nothing when it cannot be
  // read; tests put in their own.
  std::function<std::optional<int>()> freeResources = MachineFreeResourcesPercent;
  bool ResourceWarned() const { return resources_.warned; }

 private:
  void WatchResources();
  void SoundChime();

  TCalendarWindow &window_;
  std::optional<StepClock> last_;
  ResourceWatch resources_;
  bool captionFirst_ = false;  // just minimised; the shell keeps CaptionForced
};

}  // namespace kal
