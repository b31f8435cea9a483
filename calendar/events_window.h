// What the events window shows: the year's events list of the chosen
// country, one entry a line, the label on the left and the date on the
// right, public holidays in red and the next coming events in blue.  Plain
// C++; the window itself is events_window_ui.
#pragma once

#include <string>
#include <vector>

#include "calendar/events_list.h"

namespace kal {

// The window's outer size; it grows by twice the calendar window's extra
// height on a tall screen.
inline constexpr int kEventsWindowWidth = 260;
constexpr int EventsWindowHeight(int tallScreenExtra) { return 395 + 2 * tallScreenExtra; }

enum class EventInk { Black, Red, Blue };

// One text of the window at its client position (the top of the text).
struct EventsWindowText {
  int x = 0, y = 0;
  std::string text;
  EventInk ink = EventInk::Black;
  friend bool operator==(const EventsWindowText &, const EventsWindowText &) = default;
};

// Entry k (from 1) stands at y = 13 k + extra / 2 - 8: its left text at its
// LeftX, its right text at 166.  Entries of the next-event range are blue,
// even when they are public holidays; other public holidays red.
std::vector<EventsWindowText> EventsWindowTexts(const EventsList &list, int tallScreenExtra);

}  // namespace kal
