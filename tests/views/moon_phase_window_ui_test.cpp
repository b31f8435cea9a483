// The moon phase window on the offscreen platform: black ground, white
// separators and texts, the phase pictures in place.
#include "views/moon_phase_window_ui.h"

#include <gtest/gtest.h>

#include "resources/program_pictures.h"
#include "views/moon_phase_window.h"

namespace kal {
namespace {

MoonPhaseView December2026() {
  MoonPhaseView view;
  view.phases.count = 5;
  view.phases.days = {1, 9, 17, 24, 30, 0};
  view.phases.phases = {3, 0, 1, 2, 3, 0};
  view.phases.texts = {"06:10 am", "12:52 am", "05:43 am", "01:29 am", "07:00 pm", ""};
  view.month = 12;
  view.year = 2026;
  view.firstWeekday = 1;
  view.zoneText = "+00.0";
  return view;
}

int White(const QImage &image, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
  return n;
}

TEST(MoonPhaseWindowUi, DrawsTheRowsOfTheMonth) {
  int closed = 0;
  TMoonPhaseWindow window({December2026(), 0, {"MS Sans Serif", -8}, [&] { ++closed; }, {}});
  EXPECT_EQ(window.size(), QSize(285, 110));
  window.PaintPending();
  const QImage &image = window.ClientImage();
  EXPECT_EQ(window.Title(), "Moon Phases: 2026 (+00.0)");
  EXPECT_EQ(image.pixel(5, 5) & 0xFFFFFF, 0u);  // the black ground
  for (int y : kPhaseSeparatorYs) EXPECT_EQ(White(image, 0, y, 285, y + 1), 285) << y;
  // Row 1: the last quarter's picture, the texts in white beside it.
  const QImage picture = ProgramBitmap("BITMAP_2").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(19, 19));
  EXPECT_EQ(image.copy(23, 1, 19, 19), picture);
  EXPECT_GT(White(image, 51, 3, 140, 17), 40);
  EXPECT_GT(White(image, 147, 3, 285, 17), 60);
  // Row 5 below the last separator.
  EXPECT_GT(White(image, 51, 91, 285, 105), 60);
  EXPECT_EQ(White(image, 0, 0, 20, 110) , 4 * 20);  // left of the pictures only the lines

  // The next month at once, with fewer phases.
  MoonPhaseView january = December2026();
  january.month = 1;
  january.year = 2027;
  january.phases.count = 4;
  window.Refresh(january);
  EXPECT_EQ(window.Title(), "Moon Phases: 2027 (+00.0)");
  EXPECT_EQ(White(window.ClientImage(), 51, 91, 285, 105), 0);

  window.show();
  window.close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace kal
