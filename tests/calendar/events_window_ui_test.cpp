// The events window on the offscreen platform: its size, caption and the
// colours of its lines.
#include "calendar/events_window_ui.h"

#include <gtest/gtest.h>

#include "calendar/events_window.h"

namespace kal {
namespace {

EventsList ListFor(int year, bool nextRange) {
  EventsList list;
  list.title = "Events (England): " + std::to_string(year);
  list.entries = {
      {"             New Year's Day: Mon    ", "01  January        ", 14, 166, 1, 1, true},
      {"                Ash Wednesday:  Wed", "21  February       ", 2, 166, 21, 2, false},
      {"                    Christmas Day: Wed    ", "25  December       ", 3, 166, 25, 12, true},
  };
  if (nextRange) list.next = EventRange{2, 1};
  return list;
}

// Pixels of the colour in client rows top .. bottom - 1.
int Count(const QImage &image, int top, int bottom, QRgb colour) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

constexpr QRgb kRed = qRgb(255, 0, 0), kBlue = qRgb(0, 0, 255), kBlack = qRgb(0, 0, 0);

TEST(EventsWindowUi, SizeCaptionAndColours) {
  int closed = 0;
  TEventsWindow window({ListFor(1996, true), 8, [&] { ++closed; }, {}});
  EXPECT_EQ(window.ClassName(), "NewEvWindow");
  // 260 x (395 + 2 x 8) with the frame, as the old windows were measured.
  EXPECT_EQ(window.size(), QSize(258, 391));
  window.PaintPending();
  const QImage &image = window.ClientImage();
  EXPECT_EQ(window.Title(), "Events (England): 1996");
  // Line k stands at 13 k - 8 + 4: New Year's Day red, Ash Wednesday
  // black, Christmas Day blue as the next event.
  EXPECT_GT(Count(image, 9, 22, kRed), 30);
  EXPECT_EQ(Count(image, 9, 22, kBlue), 0);
  EXPECT_GT(Count(image, 22, 35, kBlack), 30);
  EXPECT_EQ(Count(image, 22, 35, kRed) + Count(image, 22, 35, kBlue), 0);
  EXPECT_GT(Count(image, 35, 48, kBlue), 30);
  EXPECT_EQ(Count(image, 35, 48, kRed), 0);
  EXPECT_EQ(Count(image, 48, image.height(), kBlack), 0);

  // Another year, at once and without a paint.
  window.Refresh(ListFor(1997, false));
  EXPECT_EQ(window.Title(), "Events (England): 1997");
  EXPECT_EQ(Count(window.ClientImage(), 0, image.height(), kBlue), 0);
  EXPECT_GT(Count(window.ClientImage(), 35, 48, kRed), 30);

  window.show();
  window.close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace kal
