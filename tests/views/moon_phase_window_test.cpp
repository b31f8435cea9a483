// The rows of the moon phase window for a month of five phases.
#include "views/moon_phase_window.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

// December 2026 in London: the 1st is a Tuesday.
MonthPhaseList December2026() {
  MonthPhaseList list;
  list.count = 5;
  list.days = {1, 9, 17, 24, 30, 0};
  list.phases = {3, 0, 1, 2, 3, 0};
  list.texts = {"06:10 am", "12:52 am", "05:43 am", "01:29 am", "07:00 pm", ""};
  return list;
}

TEST(MoonPhaseWindow, RowsOfAMonthWithFivePhases) {
  const auto rows = MoonPhaseRows(December2026(), {12, 1, false, true});
  ASSERT_EQ(rows.size(), 5u);
  const MoonPhaseRow first{3, 23, 1, 51, 3, "Last Quarter:  Tue  ", 147, 3, "01  Dec  at  06:10 am"};
  EXPECT_EQ(rows[0], first);
  EXPECT_EQ(rows[1].label, "New Moon:  Wed  ");
  EXPECT_EQ(rows[1].labelX, 57);
  EXPECT_EQ(rows[2].label, "First Quarter:  Thu  ");
  EXPECT_EQ(rows[2].labelX, 52);
  EXPECT_EQ(rows[3].label, "Full Moon:  Thu  ");
  EXPECT_EQ(rows[3].labelX, 63);
  // The fifth row lies under the last of the four separators.
  EXPECT_EQ(rows[4].pictureY, 89);
  EXPECT_GT(rows[4].pictureY, kPhaseSeparatorYs[3]);
  EXPECT_EQ(rows[4].date, "30  Dec  at  07:00 pm");
}

TEST(MoonPhaseWindow, TwentyFourHourClockMovesTheTextsAndMonthFirstTurnsTheDate) {
  const auto rows = MoonPhaseRows(December2026(), {12, 1, true, false});
  EXPECT_EQ(rows[0].labelX, 59);
  EXPECT_EQ(rows[0].dateX, 155);
  EXPECT_EQ(rows[0].pictureX, 23);  // the picture stays
  EXPECT_EQ(rows[0].date, "Dec  01  at  06:10 am");
}

TEST(MoonPhaseWindow, CaptionAndPictures) {
  EXPECT_EQ(MoonPhasesCaption(1996, "+01.0"), "Moon Phases: 1996 (+01.0)");
  EXPECT_STREQ(PhasePictureName(0), "BITMAP_4");
  EXPECT_STREQ(PhasePictureName(1), "BITMAP_1");
  EXPECT_STREQ(PhasePictureName(2), "BITMAP_3");
  EXPECT_STREQ(PhasePictureName(3), "BITMAP_2");
  MonthPhaseList none;
  EXPECT_TRUE(MoonPhaseRows(none, {}).empty());
}

}  // namespace
}  // namespace kal
