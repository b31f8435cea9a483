// Where ArrangeWindows puts the calendar window and its two side windows:
// the events window to the right of the calendar, the moon phase window
// under it, the group centred on the screen.  Plain C++ without Qt.
#pragma once

#include <optional>

namespace kal {

// A window's outer frame: its top-left corner and its size.
struct WindowBox {
  int left = 0, top = 0, width = 0, height = 0;
  friend constexpr bool operator==(const WindowBox &, const WindowBox &) = default;
};

struct ArrangementRequest {
  int screenWidth = 0, screenHeight = 0;
  int tallScreenExtra = 0;  // 0 or 8
  bool mainMinimised = false;
  bool moonPhasesOpen = false;
  bool eventsOpen = false;
};

struct Arrangement {
  // The calendar window's origin, kept for later arrangements.
  int originX = 0, originY = 0;
  // Where each window goes; nothing for a minimised calendar window or a
  // closed side window.
  std::optional<WindowBox> main, moonPhases, events;
};

Arrangement PlanArrangement(const ArrangementRequest &request);

}  // namespace kal
