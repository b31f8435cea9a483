#include "calendar/events_window.h"

namespace kal {
namespace {

constexpr int kLineHeight = 13;
// The first line's top, less one line height.
constexpr int kFirstLineOffset = 5 - kLineHeight;

}  // namespace

std::vector<EventsWindowText> EventsWindowTexts(const EventsList &list, int tallScreenExtra) {
  std::vector<EventsWindowText> texts;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const EventEntry &entry = list.entries[i];
    const int k = static_cast<int>(i) + 1;
    const int y = kLineHeight * k + tallScreenExtra / 2 + kFirstLineOffset;
    const bool next = list.next && static_cast<int>(i) >= list.next->first &&
                      static_cast<int>(i) < list.next->first + list.next->count;
    const EventInk ink = next ? EventInk::Blue : entry.PublicHoliday ? EventInk::Red : EventInk::Black;
    texts.push_back({entry.LeftX, y, entry.LeftText, ink});
    texts.push_back({entry.RightX, y, entry.RightText, ink});
  }
  return texts;
}

}  // namespace kal
