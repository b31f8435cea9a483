// TEventsWindow: the side window with the year's events list of the chosen
// country (calendar/events_window.h says what stands where).
//
// The window is given the list to show and redraws whenever it is given a
// new one; closing it tells its owner, which keeps the open flag, the menu
// and the arrangement of the windows.
#pragma once

#include <functional>

#include "calendar/events_list.h"
#include "platform/top_window.h"

namespace kal {

inline constexpr char kEventsWindowClass[] = "NewEvWindow";

// The window's font.
platform::FontRequest EventsWindowFont();

struct EventsWindowRecord {
  EventsList list;
  int tallScreenExtra = 0;
  // After the window has closed.
  std::function<void()> closed;
  // Keys the window has no use for (the function keys of the program).
  std::function<void(const platform::KeyInput &)> otherKeys;
};

class TEventsWindow : public platform::TopWindow {
  Q_OBJECT

 public:
  explicit TEventsWindow(EventsWindowRecord record);

  // Shows `list` at once, without waiting for a paint.
  void Refresh(const EventsList &list);
  const EventsList &Shown() const { return record_.list; }

  void Paint(platform::Canvas &canvas) override;
  void KeyDown(const platform::KeyInput &input) override;
  void Destroyed() override;

 private:
  void Draw(platform::Canvas &canvas);

  EventsWindowRecord record_;
};

}  // namespace kal
