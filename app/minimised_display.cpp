#include "app/minimised_display.h"

#include <array>

#include "calendar/two_digits.h"
#include "views/text_format.h"

namespace kal {
namespace {

// The days 1..9 of April and July, when the old icon title needed one more
// blank to stay centred.
bool ShortDayInAprilOrJuly(int day, int month) { return (month == 4 || month == 7) && day <= 9; }

}  // namespace

int ClockHour(int hour24, bool clock24) {
  if (clock24) return hour24;
  const int hour = hour24 % 12;
  return hour == 0 ? 12 : hour;
}

TimerStep PlanTimerStep(bool dateChanged, const StepClock &now, const std::optional<StepClock> &last,
                        bool clickHeld, bool iconTime) {
  TimerStep step;
  if (clickHeld) return step;
  step.dateChanged = dateChanged;
  // A second tick within the same second has nothing new to show.
  const bool sameSecond = last && last->hour == now.hour && last->minute == now.minute && last->second == now.second;
  if (sameSecond) return step;
  step.minuteTick = !last || last->hour != now.hour || last->minute != now.minute || now.second == 0;
  // The hour strikes at second 0, or on the first step of its first minute
  // when the tick of second 0 came late.
  const bool hourBegins = now.second == 0 || (last && last->hour != now.hour);
  step.topOfHour = step.minuteTick && iconTime && now.minute == 0 && hourBegins;
  return step;
}

bool ResourceWatch::Check(int freePercent) {
  if (freePercent >= 30) warned = false;
  if (freePercent >= 20 || warned) return false;
  warned = true;
  return true;
}

std::string IconCaptionText(const IconCaptionSettings &s, const CaptionMoment &m) {
  if (!s.iconDate && !s.iconTime) return kProgramCaption;
  std::string text;
  if (s.iconDate && s.iconTime && !s.win95Shell) {
    text = m.month == 7 && m.day <= 9 ? "   " : "  ";
  } else {
    text = " ";
  }
  if (s.iconDate) {
    text += std::string(WeekdayAbbreviation(m.weekday)) + ", ";
    text += s.dayMonthOrder ? std::to_string(m.day) + " " + MonthAbbreviation(m.month)
                            : std::string(MonthAbbreviation(m.month)) + " " + std::to_string(m.day);
    text += s.win95Shell && s.iconTime ? ", " : "  ";
  }
  if (s.iconTime) {
    if (!s.win95Shell && ShortDayInAprilOrJuly(m.day, m.month)) text += " ";
    const int hour = ClockHour(m.hour, s.clock24);
    text += (s.clock24 ? TwoDigits(hour) : std::to_string(hour)) + ":" + TwoDigits(m.minute);
    if (s.iconSeconds) text += ":" + TwoDigits(m.second);
    if (!s.clock24) text += m.hour < 12 ? " am" : " pm";
    if (s.win95Shell) text += " ";
  }
  return text;
}

bool IconCaptionDue(bool first, bool forced, int second, const IconCaptionSettings &s) {
  const bool moment = first || forced || second == 0 || s.iconSeconds;
  return moment && (s.iconTime || first || forced);
}

MoonIconGeometry MoonIconOf(int today, int yesterday) {
  // The ellipse's left and right edge, 3 + g to 3 + l, by the lit
  // percentage: each row covers a band below half lit and its mirror above.
  struct Band {
    int low, high, g, l;
  };
  static constexpr std::array<Band, 13> kBands = {{
      {3, 6, 2, 29},    {7, 9, 3, 28},    {10, 13, 4, 27},  {14, 16, 5, 26}, {17, 20, 6, 25},
      {21, 23, 7, 24},  {24, 27, 8, 23},  {28, 30, 9, 22},  {31, 34, 10, 21}, {35, 37, 11, 20},
      {38, 41, 12, 19}, {42, 44, 13, 18}, {45, 48, 14, 17},
  }};
  MoonIconGeometry icon;
  icon.leftHalfShaded = yesterday < today;
  icon.shapeWhite = today >= 51;
  if (today <= 2 || today >= 98) {
    icon.shape = IconShape::WholeDisc;
    return icon;
  }
  if (today >= 49 && today <= 51) {
    icon.shape = IconShape::MiddleLine;
    return icon;
  }
  const int below = today < 50 ? today : 100 - today;
  icon.shape = IconShape::Ellipse;
  for (const Band &band : kBands) {
    if (below >= band.low && below <= band.high) icon.ellipse = {3 + band.g, 4, 3 + band.l, 33};
  }
  return icon;
}

}  // namespace kal
