// TMoonPhaseWindow: the side window with the principal moon phases of the
// displayed month (views/moon_phase_window.h says what stands where).
//
// The window is given the month's phases and redraws whenever it is given
// new ones, with the four phase pictures drawn for the screen's device
// pixel ratio.  Closing it tells its owner.
#pragma once

#include <functional>
#include <string>

#include "astro/binding/orbit.h"
#include "platform/top_window.h"

namespace kal {

inline constexpr char kMoonPhaseWindowClass[] = "TMoonPhaseWindow";

// What the window shows.
struct MoonPhaseView {
  MonthPhaseList phases;
  int month = 1, year = 2000;
  int firstWeekday = 0;  // of the month's 1st, 0 Monday
  std::string zoneText;  // "+01.0"
  bool clock24 = false;
  bool dayMonthOrder = true;
};

struct MoonPhaseWindowRecord {
  MoonPhaseView view;
  int tallScreenExtra = 0;
  platform::FontRequest font;  // the calendar window's strip font
  std::function<void()> closed;
  std::function<void(const platform::KeyInput &)> otherKeys;
};

class TMoonPhaseWindow : public platform::TopWindow {
  Q_OBJECT

 public:
  explicit TMoonPhaseWindow(MoonPhaseWindowRecord record);

  // Shows `view` at once, without waiting for a paint.
  void Refresh(const MoonPhaseView &view);
  const MoonPhaseView &Shown() const { return record_.view; }

  void Paint(platform::Canvas &canvas) override;
  void KeyDown(const platform::KeyInput &input) override;
  void Destroyed() override;

 private:
  void Draw(platform::Canvas &canvas);

  MoonPhaseWindowRecord record_;
};

}  // namespace kal
