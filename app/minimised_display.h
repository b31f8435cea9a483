// What the one-second timer decides and what the minimised window shows:
// the caption with the date and the time, and the drawn moon of its icon.
//
// Pure functions over plain values; app/calendar_timer.cpp reads the clock
// and the settings, asks these and acts.
#pragma once

#include <optional>
#include <string>

namespace kal {

inline constexpr char kProgramCaption[] = "Kalendrion";

// --- The timer step.

// The clock as a step reads it: the hour as the date line's clock gives it
// (1..12 on the 12-hour clock), minute and second.
struct StepClock {
  int hour = 0, minute = 0, second = 0;
};

// The hour of the date line's clock: 0..23 on the 24-hour clock, 1..12 on
// the 12-hour clock.
int ClockHour(int hour24, bool clock24);

struct TimerStep {
  bool dateChanged = false;
  bool minuteTick = false;  // the date line's clock moves on
  bool topOfHour = false;   // the hour begins, with the time shown in the caption
};

// One step: a new date, a new minute (or second 0), and the full hour; none
// of them while a click is held.  `last` is nothing before the first step.
TimerStep PlanTimerStep(bool dateChanged, const StepClock &now, const std::optional<StepClock> &last,
                        bool clickHeld, bool iconTime);

// Low-resource warning: shown once when the free share falls below 20
// percent, and again only after it has been back at 30 or more.
struct ResourceWatch {
  bool warned = false;
  // True when the warning is to be shown now.
  bool Check(int freePercent);
};

// --- The minimised window's caption.

struct IconCaptionSettings {
  bool iconDate = true, iconTime = true, iconSeconds = false;
  bool clock24 = false, dayMonthOrder = true, win95Shell = true;
};

struct CaptionMoment {
  int weekday = 0;  // 0 Sunday .. 6 Saturday
  int day = 1, month = 1;
  int hour = 0, minute = 0, second = 0;  // hour 0..23
};

// "Kalendrion" without date and time; otherwise the blanks that centre the
// old icon title, "Wed, 14 Feb", and the time: " Wed, 14 Feb, 10:30:05 am ".
std::string IconCaptionText(const IconCaptionSettings &settings, const CaptionMoment &moment);

// Whether the caption is rewritten now: just minimised, asked for, at
// second 0 or with seconds shown; and then only when it shows the time or
// was asked for.
bool IconCaptionDue(bool first, bool forced, int second, const IconCaptionSettings &settings);

// --- The moon of the minimised window's icon, 36 x 36 pixels: a white disc
// in (3, 3)-(34, 34), half of it shaded grey, and an ellipse or a line that
// shapes the lit part.

inline constexpr int kMoonIconSize = 36;

struct IconBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const IconBox &, const IconBox &) = default;
};

enum class IconShape {
  WholeDisc,   // new or full moon: the whole disc in the shaping colour
  MiddleLine,  // half lit: a white line down the middle
  Ellipse,     // the ellipse `ellipse` in the shaping colour
};

struct MoonIconGeometry {
  bool leftHalfShaded = true;  // waxing: the left half grey; waning: the right
  bool shapeWhite = false;     // the shaping colour: white from 51 percent on, grey below
  IconShape shape = IconShape::WholeDisc;
  IconBox ellipse;
};

// From the whole lit percentages of today and of yesterday (0..100).
MoonIconGeometry MoonIconOf(int today, int yesterday);

}  // namespace kal
