// The timer's decisions and the minimised window's caption and moon icon,
// as plain values.
#include "app/minimised_display.h"

#include <gtest/gtest.h>

namespace kal {
namespace {

// The caption for the combinations of the settings, on the days and hours
// where its blanks and clock forms differ.
TEST(IconCaption, TextForTheSettingsCombinations) {
  struct Case {
    IconCaptionSettings settings;
    CaptionMoment moment;
    const char *caption;
  };
  // iconDate, iconTime, iconSeconds, clock24, dayMonthOrder, win95Shell
  const CaptionMoment wednesday{3, 14, 2, 10, 30, 5};
  const Case cases[] = {
      {{false, false, false, false, true, true}, wednesday, "Kalendrion"},
      {{false, false, true, true, false, false}, wednesday, "Kalendrion"},
      // The newer shell: one blank first, ", " between date and time and a
      // blank at the end.
      {{true, true, true, false, true, true}, wednesday, " Wed, 14 Feb, 10:30:05 am "},
      {{true, true, false, false, false, true}, wednesday, " Wed, Feb 14, 10:30 am "},
      {{true, false, false, false, true, true}, wednesday, " Wed, 14 Feb  "},
      {{false, true, false, true, true, true}, wednesday, " 10:30 "},
      // The older shell: two blanks first with both, two between.
      {{true, true, false, true, true, false}, wednesday, "  Wed, 14 Feb  10:30"},
      {{true, false, false, false, true, false}, wednesday, " Wed, 14 Feb  "},
      {{false, true, true, false, true, false}, wednesday, " 10:30:05 am"},
      // ... three blanks on July 1-9, and a blank before the time on April
      // and July 1-9.
      {{true, true, false, false, true, false}, {4, 9, 7, 16, 5, 0}, "   Thu, 9 Jul   4:05 pm"},
      {{true, true, false, false, true, false}, {6, 10, 7, 16, 5, 0}, "  Sat, 10 Jul  4:05 pm"},
      {{true, true, false, false, true, false}, {1, 5, 4, 16, 5, 0}, "  Mon, 5 Apr   4:05 pm"},
      {{false, true, false, false, true, false}, {1, 5, 4, 16, 5, 0}, "  4:05 pm"},
      {{true, true, false, false, true, true}, {1, 5, 4, 16, 5, 0}, " Mon, 5 Apr, 4:05 pm "},
      // Midnight and noon on the 12-hour clock; two-digit hours on the
      // 24-hour clock.
      {{false, true, false, false, true, true}, {0, 1, 1, 0, 5, 0}, " 12:05 am "},
      {{false, true, false, false, true, true}, {0, 1, 1, 12, 0, 0}, " 12:00 pm "},
      {{false, true, true, true, true, true}, {0, 1, 1, 0, 5, 9}, " 00:05:09 "},
  };
  for (const Case &c : cases) EXPECT_EQ(IconCaptionText(c.settings, c.moment), c.caption);
}

TEST(IconCaption, RewrittenOnlyWhenDue) {
  IconCaptionSettings time;        // date and time, no seconds
  IconCaptionSettings seconds;
  seconds.iconSeconds = true;
  IconCaptionSettings dateOnly;
  dateOnly.iconTime = false;
  struct Case {
    bool first, forced;
    int second;
    const IconCaptionSettings *settings;
    bool due;
  };
  const Case cases[] = {
      {false, false, 0, &time, true},       {false, false, 17, &time, false},
      {true, false, 17, &time, true},       {false, true, 17, &time, true},
      {false, false, 17, &seconds, true},   {false, false, 0, &dateOnly, false},
      {false, false, 17, &dateOnly, false}, {true, false, 17, &dateOnly, true},
      {false, true, 0, &dateOnly, true},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(IconCaptionDue(c.first, c.forced, c.second, *c.settings), c.due)
        << c.first << c.forced << " " << c.second;
  }
}

TEST(TimerStep, MinuteTickChimeAndHeldClick) {
  const StepClock before{10, 59, 59}, top{11, 0, 0}, after{11, 0, 1};
  TimerStep step = PlanTimerStep(false, top, before, false, true);
  EXPECT_TRUE(step.minuteTick);
  EXPECT_TRUE(step.topOfHour);
  step = PlanTimerStep(false, after, top, false, true);
  EXPECT_FALSE(step.minuteTick);
  EXPECT_FALSE(step.topOfHour);
  // A second tick in the same second does nothing more.
  step = PlanTimerStep(false, top, top, false, true);
  EXPECT_FALSE(step.minuteTick);
  EXPECT_FALSE(step.topOfHour);
  // Without the time in the caption there is no hour to strike.
  EXPECT_FALSE(PlanTimerStep(false, top, before, false, false).topOfHour);
  // A late tick still moves the date line on when the minute changed, and
  // strikes the hour when the tick of second 0 was missed.
  step = PlanTimerStep(false, {10, 31, 2}, StepClock{10, 30, 59}, false, true);
  EXPECT_TRUE(step.minuteTick);
  EXPECT_FALSE(step.topOfHour);
  step = PlanTimerStep(false, {11, 0, 1}, before, false, true);
  EXPECT_TRUE(step.minuteTick);
  EXPECT_TRUE(step.topOfHour);
  // Started in the first minute of an hour: nothing to strike.
  EXPECT_FALSE(PlanTimerStep(false, {11, 0, 20}, std::nullopt, false, true).topOfHour);
  // The very first step draws.
  EXPECT_TRUE(PlanTimerStep(false, {10, 30, 7}, std::nullopt, false, true).minuteTick);
  // A held click holds everything back, the new date included.
  step = PlanTimerStep(true, top, before, true, true);
  EXPECT_FALSE(step.dateChanged);
  EXPECT_FALSE(step.minuteTick);
  EXPECT_FALSE(step.topOfHour);
  EXPECT_TRUE(PlanTimerStep(true, after, top, false, true).dateChanged);
}

TEST(TimerStep, ClockHourOfTheDateLine) {
  EXPECT_EQ(ClockHour(0, false), 12);
  EXPECT_EQ(ClockHour(12, false), 12);
  EXPECT_EQ(ClockHour(13, false), 1);
  EXPECT_EQ(ClockHour(0, true), 0);
  EXPECT_EQ(ClockHour(23, true), 23);
}

TEST(ResourceWatch, WarnsOncePerShortage) {
  ResourceWatch watch;
  EXPECT_FALSE(watch.Check(25));
  EXPECT_TRUE(watch.Check(19));
  EXPECT_FALSE(watch.Check(15));
  EXPECT_FALSE(watch.Check(25));  // not yet recovered
  EXPECT_FALSE(watch.Check(19));
  EXPECT_FALSE(watch.Check(30));  // recovered
  EXPECT_FALSE(watch.warned);
  EXPECT_TRUE(watch.Check(19));
}

TEST(MoonIcon, ShapeByTheLitPercentage) {
  struct Case {
    int today, yesterday;
    bool leftHalf, white;
    IconShape shape;
    IconBox ellipse;
  };
  const Case cases[] = {
      {0, 1, false, false, IconShape::WholeDisc, {}},
      {2, 1, true, false, IconShape::WholeDisc, {}},
      {98, 97, true, true, IconShape::WholeDisc, {}},
      {100, 99, true, true, IconShape::WholeDisc, {}},
      {49, 45, true, false, IconShape::MiddleLine, {}},
      {51, 55, false, true, IconShape::MiddleLine, {}},
      {3, 2, true, false, IconShape::Ellipse, {5, 4, 32, 33}},
      {97, 98, false, true, IconShape::Ellipse, {5, 4, 32, 33}},
      {20, 15, true, false, IconShape::Ellipse, {9, 4, 28, 33}},
      {80, 85, false, true, IconShape::Ellipse, {9, 4, 28, 33}},
      {48, 44, true, false, IconShape::Ellipse, {17, 4, 20, 33}},
      {52, 48, true, true, IconShape::Ellipse, {17, 4, 20, 33}},
      {70, 66, true, true, IconShape::Ellipse, {12, 4, 25, 33}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.today);
    const MoonIconGeometry icon = MoonIconOf(c.today, c.yesterday);
    EXPECT_EQ(icon.leftHalfShaded, c.leftHalf);
    EXPECT_EQ(icon.shapeWhite, c.white);
    EXPECT_EQ(icon.shape, c.shape);
    if (c.shape == IconShape::Ellipse) {
      EXPECT_EQ(icon.ellipse, c.ellipse);
    }
  }
}

}  // namespace
}  // namespace kal
