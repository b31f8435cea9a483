// Where the events window puts its texts and in which colour.
#include "calendar/events_window.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

// Four entries: a public holiday, a plain one, and two on the next date,
// the first of them a public holiday too.
EventsList Fixture() {
  EventsList list;
  list.title = "Events (England): 1996";
  list.entries = {
      {"             New Year's Day: Mon    ", "01  January        ", 14, 166, 1, 1, true},
      {"                Ash Wednesday:  Wed", "21  February       ", 2, 166, 21, 2, false},
      {"                    Christmas Day: Wed    ", "25  December       ", 3, 166, 25, 12, true},
      {"               Holiday Tuesday:  Tue", "25  December       ", 1, 166, 25, 12, false},
  };
  list.next = EventRange{2, 2};
  return list;
}

TEST(EventsWindow, EntriesStandThirteenPixelsApart) {
  const EventsList list = Fixture();
  const std::vector<EventsWindowText> texts = EventsWindowTexts(list, 0);
  ASSERT_EQ(texts.size(), 8u);
  const int ys[] = {5, 18, 31, 44};
  for (int k = 0; k < 4; ++k) {
    const EventsWindowText &left = texts[2 * k], &right = texts[2 * k + 1];
    EXPECT_EQ(left, (EventsWindowText{list.entries[k].LeftX, ys[k], list.entries[k].LeftText, left.ink})) << k;
    EXPECT_EQ(right, (EventsWindowText{166, ys[k], list.entries[k].RightText, left.ink})) << k;
  }
  // On a tall screen the list moves down by half the extra height.
  EXPECT_EQ(EventsWindowTexts(list, 8)[0].y, 9);
}

TEST(EventsWindow, NextEventsAreBlueAndPublicHolidaysRed) {
  EventsList list = Fixture();
  auto inks = [](const EventsList &l) {
    std::vector<EventInk> out;
    const auto texts = EventsWindowTexts(l, 0);
    for (std::size_t i = 0; i < texts.size(); i += 2) out.push_back(texts[i].ink);
    return out;
  };
  // The next range wins over the public-holiday mark.
  EXPECT_EQ(inks(list), (std::vector<EventInk>{EventInk::Red, EventInk::Black, EventInk::Blue, EventInk::Blue}));
  // Another year has no next range.
  list.next.reset();
  EXPECT_EQ(inks(list), (std::vector<EventInk>{EventInk::Red, EventInk::Black, EventInk::Red, EventInk::Black}));
  EXPECT_TRUE(EventsWindowTexts({}, 0).empty());
}

}  // namespace
}  // namespace kal
