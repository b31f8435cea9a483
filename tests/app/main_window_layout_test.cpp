// The calendar window's grid model, click regions and navigation rules,
// without a display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_layout.h"
#include "app/main_window_navigation.h"
#include "app/main_window_places.h"
#include "location/location.h"

namespace kal {
namespace {

constexpr int kEngland = 0, kUsa = 5, kEurope = 6, kCanada = 7, kAustralia = 9;

MonthGrid Grid(int month, int year, WeekStart start = WeekStart::Monday, bool julian = false, int dstCountry = 0) {
  GridRequest request;
  request.month = month;
  request.year = year;
  request.start = start;
  request.mode = julian ? CalendarMode::Julian : CalendarMode::Gregorian;
  request.reform = ReformJumpFor(julian, dstCountry, month, year);
  return LayoutMonthGrid(request);
}

std::vector<int> RowDays(const MonthGrid &grid, int row) {
  std::vector<int> days;
  for (int c = 1; c <= kGridColumns; ++c) days.push_back(grid.At(row, c).day);
  return days;
}

TEST(MonthGridTest, MondayFirstMonthBeginningOnMondayHasNoGreyDays) {
  MonthGrid grid = Grid(1, 1996);  // 1 January 1996 was a Monday
  EXPECT_EQ(grid.At(1, 1).kind, CellKind::Current);
  EXPECT_EQ(grid.At(1, 1).day, 1);
}

TEST(MonthGridTest, SundayFirstMonthBeginningOnMondayShowsThePrecedingSunday) {
  MonthGrid grid = Grid(1, 1996, WeekStart::Sunday);
  EXPECT_EQ(grid.At(1, 1).kind, CellKind::Leading);
  EXPECT_EQ(grid.At(1, 1).day, 31);
  EXPECT_EQ(grid.At(1, 2).kind, CellKind::Current);
  EXPECT_EQ(grid.At(1, 2).day, 1);
}

TEST(MonthGridTest, SundayFirstMonthBeginningOnSundayStartsOnTheSecondRow) {
  MonthGrid grid = Grid(9, 1996, WeekStart::Sunday);  // 1 September 1996 was a Sunday
  for (int c = 1; c <= 7; ++c) EXPECT_EQ(grid.At(1, c).kind, CellKind::Leading) << c;
  EXPECT_EQ(RowDays(grid, 1), (std::vector<int>{25, 26, 27, 28, 29, 30, 31}));
  EXPECT_EQ(grid.At(2, 1).day, 1);
  EXPECT_EQ(grid.At(2, 1).kind, CellKind::Current);
}

TEST(MonthGridTest, CellsStandOnTheirPitchAndOneDigitNumbersMoveRight) {
  MonthGrid grid = Grid(1, 1996);
  const GridCell &first = grid.At(1, 1);
  EXPECT_EQ(first.x, 25);
  EXPECT_EQ(first.y, 87);
  EXPECT_EQ(first.textX, 33);
  const GridCell &last = grid.At(6, 7);
  EXPECT_EQ(last.x, 25 + 6 * 32);
  EXPECT_EQ(last.y, 87 + 5 * 16);
  const GridCell &twoDigits = grid.At(2, 3);  // 10 January
  EXPECT_EQ(twoDigits.day, 10);
  EXPECT_EQ(twoDigits.textX, twoDigits.x);
}

TEST(MonthGridTest, WeekendsFollowTheWeekStart) {
  MonthGrid monday = Grid(5, 1996);
  EXPECT_FALSE(monday.At(2, 5).weekend);
  EXPECT_TRUE(monday.At(2, 6).weekend);
  EXPECT_TRUE(monday.At(2, 7).weekend);
  MonthGrid sunday = Grid(5, 1996, WeekStart::Sunday);
  EXPECT_TRUE(sunday.At(2, 1).weekend);
  EXPECT_FALSE(sunday.At(2, 2).weekend);
  EXPECT_TRUE(sunday.At(2, 7).weekend);
}

TEST(MonthGridTest, TheLastColumnOfAMonthDayCarriesATrailingBlank) {
  MonthGrid grid = Grid(1, 1996);
  EXPECT_EQ(grid.At(1, 7).text, "7 ");
  EXPECT_EQ(grid.At(1, 6).text, "6");
  EXPECT_EQ(grid.At(6, 7).kind, CellKind::Trailing);
  EXPECT_EQ(grid.At(6, 7).text, "11");
}

TEST(MonthGridTest, TodayIsMarkedOnlyInItsOwnMonth) {
  GridRequest request;
  request.month = 9;
  request.year = 1995;
  request.todayDay = 23;
  request.todayMonth = 9;
  request.todayYear = 1995;
  MonthGrid grid = LayoutMonthGrid(request);
  int todays = 0;
  for (const GridCell &cell : grid.cells) {
    if (cell.today) {
      ++todays;
      EXPECT_EQ(cell.day, 23);
      EXPECT_EQ(cell.kind, CellKind::Current);
    }
  }
  EXPECT_EQ(todays, 1);
  request.month = 10;
  for (const GridCell &cell : LayoutMonthGrid(request).cells) EXPECT_FALSE(cell.today);
}

TEST(MonthGridTest, WeekNumbersOfFebruary1996StandAfterTheLastCell) {
  MonthGrid grid = Grid(2, 1996);  // rows 5 to 10
  ASSERT_EQ(grid.weekNumbers.size(), 6u);
  const std::vector<std::pair<int, int>> expected = {{5, 243}, {6, 243}, {7, 243}, {8, 243}, {9, 242}, {10, 238}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(grid.weekNumbers[i].number, expected[i].first) << i;
    EXPECT_EQ(grid.weekNumbers[i].x, expected[i].second) << i;
    EXPECT_EQ(grid.weekNumbers[i].y, 87 + 16 * static_cast<int>(i) + 2) << i;
  }
}

TEST(MonthGridTest, TwoDigitWeekNumbersMoveLeft) {
  MonthGrid grid = Grid(3, 1996);  // rows 9 to 14; 31 March is a Sunday
  ASSERT_EQ(grid.weekNumbers.size(), 6u);
  EXPECT_EQ(grid.weekNumbers[0].number, 9);
  EXPECT_EQ(grid.weekNumbers[0].x, 217 + 26);
  EXPECT_EQ(grid.weekNumbers[1].number, 10);
  EXPECT_EQ(grid.weekNumbers[1].x, 217 + 21);
  EXPECT_EQ(grid.weekNumbers[5].number, 14);
  EXPECT_EQ(grid.weekNumbers[5].x, 238);
}

TEST(MonthGridTest, NoWeekNumbersWithSundayFirstOrWhenSwitchedOff) {
  EXPECT_TRUE(Grid(2, 1996, WeekStart::Sunday).weekNumbers.empty());
  GridRequest request;
  request.month = 2;
  request.year = 1996;
  request.showWeekNumbers = false;
  EXPECT_TRUE(LayoutMonthGrid(request).weekNumbers.empty());
}

TEST(MonthGridTest, TheReformRowOfAugust1752) {
  MonthGrid grid = Grid(8, 1752, WeekStart::Monday, true, kEngland);
  EXPECT_EQ(RowDays(grid, 6), (std::vector<int>{31, 1, 2, 14, 15, 16, 17}));
  EXPECT_EQ(grid.At(6, 1).kind, CellKind::Current);
  EXPECT_FALSE(grid.At(6, 3).afterReform);
  EXPECT_TRUE(grid.At(6, 4).afterReform);
  EXPECT_EQ(CellDate(grid, 6, 3), (CivilDay{2, 9, 1752}));
  EXPECT_EQ(CellDate(grid, 6, 4), std::nullopt);
  EXPECT_EQ(CellDate(grid, 6, 7), std::nullopt);
}

TEST(MonthGridTest, TheReformRowOfSeptember1582ForEurope) {
  MonthGrid grid = Grid(9, 1582, WeekStart::Monday, true, kEurope);
  EXPECT_EQ(RowDays(grid, 6), (std::vector<int>{1, 2, 3, 4, 15, 16, 17}));
  EXPECT_EQ(CellDate(grid, 6, 4), (CivilDay{4, 10, 1582}));
  EXPECT_EQ(CellDate(grid, 6, 5), std::nullopt);
}

TEST(MonthGridTest, TheReformRowKeepsItsWeekdaysWithSundayFirst) {
  MonthGrid grid = Grid(8, 1752, WeekStart::Sunday, true, kEngland);
  // Sunday 30 August .. Saturday 16 September: Wednesday 2 is followed by
  // Thursday 14.
  EXPECT_EQ(RowDays(grid, 6), (std::vector<int>{30, 31, 1, 2, 14, 15, 16}));
}

TEST(MonthGridTest, NoReformOutsideTheJulianCalendarOrForTheOtherReform) {
  EXPECT_EQ(ReformJumpFor(false, kEngland, 8, 1752), std::nullopt);
  EXPECT_EQ(ReformJumpFor(true, kEurope, 8, 1752), std::nullopt);
  EXPECT_EQ(ReformJumpFor(true, kEngland, 9, 1582), std::nullopt);
  EXPECT_EQ(RowDays(Grid(8, 1751, WeekStart::Monday, true), 6), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST(MonthGridTest, GreyDaysBelongToTheNeighbouringMonthsAcrossTheYearEnd) {
  MonthGrid january = Grid(1, 1997);  // 1 January 1997 was a Wednesday
  EXPECT_EQ(CellDate(january, 1, 1), (CivilDay{30, 12, 1996}));
  EXPECT_EQ(CellDate(january, 1, 3), (CivilDay{1, 1, 1997}));
  MonthGrid december = Grid(12, 1996);
  EXPECT_EQ(CellDate(december, 6, 7), (CivilDay{5, 1, 1997}));
  EXPECT_EQ(CellDate(december, 0, 1), std::nullopt);
  EXPECT_EQ(CellDate(december, 1, 8), std::nullopt);
}

TEST(MonthGridTest, TheClickFormulaAndTheCellsAgree) {
  // n = c + 7r + (1 Monday first, 0 Sunday first) - 8 - F, checked against
  // every cell of a few months in both week starts.
  for (WeekStart start : {WeekStart::Monday, WeekStart::Sunday}) {
    for (int month = 1; month <= 12; ++month) {
      MonthGrid grid = Grid(month, 2001, start);
      for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 7; ++c) {
          int n = c + 7 * r + (start == WeekStart::Monday ? 1 : 0) - 8 - grid.layout.firstWeekday;
          const GridCell &cell = grid.At(r, c);
          if (n < 1) {
            EXPECT_EQ(cell.day, grid.layout.previousMonthFirstShownDay + c + 7 * r - 8);
          } else if (n > grid.layout.daysInMonth) {
            EXPECT_EQ(cell.day, n - grid.layout.daysInMonth);
          } else {
            EXPECT_EQ(cell.day, n);
          }
        }
      }
    }
  }
}

TEST(PhaseMarkTest, PlacesAndShifts) {
  // 1 February 1996: F = 3 (Thursday).  Day 4 is a Sunday.
  EXPECT_EQ(PhaseMarkPosition(4, 2, 3, WeekStart::Monday, false, false), (LayoutPoint{32 * 6 + 13, 87}));
  EXPECT_EQ(PhaseMarkPosition(5, 2, 3, WeekStart::Monday, false, false), (LayoutPoint{13, 103}));
  // With Sunday first the Sunday opens the next row.
  EXPECT_EQ(PhaseMarkPosition(4, 2, 3, WeekStart::Sunday, false, false), (LayoutPoint{13, 103}));
  EXPECT_EQ(PhaseMarkPosition(3, 2, 3, WeekStart::Sunday, false, false), (LayoutPoint{32 * 6 + 13, 87}));
  // New moon one left, two when it is today; quarters one right; one more
  // right on the newer shell.
  EXPECT_EQ(PhaseMarkPosition(5, 0, 3, WeekStart::Monday, false, false).x, 12);
  EXPECT_EQ(PhaseMarkPosition(5, 0, 3, WeekStart::Monday, true, false).x, 11);
  EXPECT_EQ(PhaseMarkPosition(5, 1, 3, WeekStart::Monday, false, false).x, 14);
  EXPECT_EQ(PhaseMarkPosition(5, 3, 3, WeekStart::Monday, false, true).x, 15);
  EXPECT_EQ(PhaseMarkPosition(5, 2, 3, WeekStart::Monday, true, true).x, 14);
  EXPECT_STREQ(PhaseMarkText(0), "nm");
  EXPECT_STREQ(PhaseMarkText(3), "lq");
}

TEST(ClickRegionTest, RegionsInTheirOrder) {
  struct Case {
    int x, y;
    ClickRegion region;
    int row, column;
  };
  const Case cases[] = {
      {24, 51, ClickRegion::MonthName, 0, 0},  {101, 69, ClickRegion::MonthName, 0, 0},
      {102, 60, ClickRegion::None, 0, 0},      {199, 51, ClickRegion::Year, 0, 0},
      {233, 69, ClickRegion::Year, 0, 0},      {11, 89, ClickRegion::Grid, 1, 1},
      {42, 104, ClickRegion::Grid, 1, 1},      {43, 105, ClickRegion::Grid, 2, 2},
      {234, 184, ClickRegion::Grid, 6, 7},     {10, 100, ClickRegion::None, 0, 0},
      {235, 100, ClickRegion::None, 0, 0},     {100, 30, ClickRegion::DateLine, 0, 0},
      {100, 50, ClickRegion::DateLine, 0, 0},  {100, 186, ClickRegion::SunLine, 0, 0},
      {100, 207, ClickRegion::SunLine, 0, 0},  {100, 224, ClickRegion::None, 0, 0},
      {100, 225, ClickRegion::BottomBar, 0, 0}, {100, 70, ClickRegion::None, 0, 0},
  };
  for (const Case &c : cases) {
    ClickTarget target = HitTest(c.x, c.y);
    EXPECT_EQ(target.region, c.region) << c.x << "," << c.y;
    EXPECT_EQ(target.row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(target.column, c.column) << c.x << "," << c.y;
  }
}

TEST(ClickRegionTest, TheBracketAboutTheFirstCell) {
  auto lines = ClickBracket(1, 1);  // x0 = 11, y0 = 89
  EXPECT_EQ(lines[0], (std::vector<LayoutPoint>{{23, 89}, {43, 89}, {43, 92}}));
  EXPECT_EQ(lines[1], (std::vector<LayoutPoint>{{43, 102}, {43, 104}, {23, 104}, {23, 101}}));
  EXPECT_EQ(lines[2], (std::vector<LayoutPoint>{{23, 91}, {23, 89}}));
}

TEST(ClickRegionTest, LeavingTheClickArea) {
  EXPECT_FALSE(OutsideClickArea(10, 34));
  EXPECT_FALSE(OutsideClickArea(267, 185));
  EXPECT_TRUE(OutsideClickArea(9, 100));
  EXPECT_TRUE(OutsideClickArea(268, 100));
  EXPECT_TRUE(OutsideClickArea(100, 33));
  EXPECT_TRUE(OutsideClickArea(100, 186));
}

TEST(ScrollBarPlaceTest, DependOnTheShell) {
  EXPECT_EQ(YearScrollBarRect(true), (LayoutRect{-1, 206, 286, 221}));
  EXPECT_EQ(YearScrollBarRect(false), (LayoutRect{-1, 205, 286, 222}));
  EXPECT_EQ(MonthScrollBarRect(true), (LayoutRect{271, 50, 286, 186}));
  EXPECT_EQ(MonthScrollBarRect(false), (LayoutRect{269, 49, 286, 187}));
}

TEST(NavigationTest, YearRanges) {
  EXPECT_EQ(YearRangeFor(false, kEurope), (YearRange{1583, 2153}));
  EXPECT_EQ(YearRangeFor(false, kEngland), (YearRange{1753, 2153}));
  EXPECT_EQ(YearRangeFor(true, kEurope), (YearRange{1, 1582}));
  EXPECT_EQ(YearRangeFor(true, kAustralia), (YearRange{1, 1752}));
}

struct YearStepCase {
  const char *name;
  bool julian;
  int country;
  ShownMonth from;
  ScrollCode code;
  int thumb;
  std::optional<ShownMonth> to;
};

class YearBarTest : public ::testing::TestWithParam<YearStepCase> {};

TEST_P(YearBarTest, Steps) {
  const YearStepCase &c = GetParam();
  EXPECT_EQ(StepYearBar(c.from, c.code, c.thumb, {c.julian, c.country}), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YearBarTest,
    ::testing::Values(
        YearStepCase{"LineDown", false, kEngland, {5, 1995}, ScrollCode::LineDown, 0, ShownMonth{5, 1996}},
        YearStepCase{"LineUp", false, kEngland, {5, 1995}, ScrollCode::LineUp, 0, ShownMonth{5, 1994}},
        YearStepCase{"PageDown", false, kEngland, {5, 1995}, ScrollCode::PageDown, 0, ShownMonth{5, 2000}},
        YearStepCase{"PageUp", false, kEngland, {5, 1995}, ScrollCode::PageUp, 0, ShownMonth{5, 1990}},
        YearStepCase{"PageDownClamps", false, kEngland, {5, 2150}, ScrollCode::PageDown, 0, ShownMonth{5, 2153}},
        YearStepCase{"StopAt2153", false, kEngland, {5, 2153}, ScrollCode::LineDown, 0, std::nullopt},
        YearStepCase{"StopAt1753", false, kEngland, {5, 1753}, ScrollCode::LineUp, 0, std::nullopt},
        YearStepCase{"EuropeGoesTo1583", false, kEurope, {5, 1753}, ScrollCode::LineUp, 0, ShownMonth{5, 1752}},
        YearStepCase{"StopAt1583", false, kEurope, {5, 1583}, ScrollCode::LineUp, 0, std::nullopt},
        YearStepCase{"StopAtYear1", true, kEngland, {5, 1}, ScrollCode::LineUp, 0, std::nullopt},
        YearStepCase{"Thumb", false, kEngland, {5, 1995}, ScrollCode::ThumbTrack, 1800, ShownMonth{5, 1800}},
        YearStepCase{"OtherCodes", false, kEngland, {5, 1995}, ScrollCode::Other, 0, std::nullopt},
        YearStepCase{"JulianStopAt1752", true, kEngland, {5, 1752}, ScrollCode::LineDown, 0, std::nullopt},
        YearStepCase{"JulianInto1752", true, kEngland, {8, 1751}, ScrollCode::LineDown, 0, ShownMonth{8, 1752}},
        YearStepCase{"JulianRefused1752", true, kEngland, {9, 1751}, ScrollCode::LineDown, 0, std::nullopt},
        YearStepCase{"JulianEuropeRefused1582", true, kEurope, {10, 1581}, ScrollCode::LineDown, 0, std::nullopt},
        YearStepCase{"JulianEuropeInto1582", true, kEurope, {9, 1581}, ScrollCode::LineDown, 0, ShownMonth{9, 1582}},
        YearStepCase{"JulianPageClampsMonth", true, kEngland, {10, 1749}, ScrollCode::PageDown, 0, ShownMonth{8, 1752}},
        YearStepCase{"JulianThumbLate", true, kEngland, {10, 1700}, ScrollCode::ThumbTrack, 1748, ShownMonth{10, 1751}},
        YearStepCase{"JulianThumbEarly", true, kEngland, {10, 1700}, ScrollCode::ThumbTrack, 1745, ShownMonth{10, 1745}},
        YearStepCase{"JulianThumbEurope", true, kEurope, {12, 1500}, ScrollCode::ThumbTrack, 1576, ShownMonth{12, 1581}},
        YearStepCase{"JulianThumbEarlyMonth", true, kEngland, {3, 1700}, ScrollCode::ThumbTrack, 1752, ShownMonth{3, 1752}}),
    [](const auto &info) { return std::string(info.param.name); });

struct MonthStepCase {
  const char *name;
  bool julian;
  int country;
  ShownMonth from;
  ScrollCode code;
  int thumb;
  std::optional<ShownMonth> to;
};

class MonthBarTest : public ::testing::TestWithParam<MonthStepCase> {};

TEST_P(MonthBarTest, Steps) {
  const MonthStepCase &c = GetParam();
  EXPECT_EQ(StepMonthBar(c.from, c.code, c.thumb, {c.julian, c.country}), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthBarTest,
    ::testing::Values(
        MonthStepCase{"LineDown", false, kEngland, {5, 1995}, ScrollCode::LineDown, 0, ShownMonth{6, 1995}},
        MonthStepCase{"IntoNextYear", false, kEngland, {12, 1995}, ScrollCode::LineDown, 0, ShownMonth{1, 1996}},
        MonthStepCase{"IntoPreviousYear", false, kEngland, {1, 1995}, ScrollCode::LineUp, 0, ShownMonth{12, 1994}},
        MonthStepCase{"StopAtDecember2153", false, kEngland, {12, 2153}, ScrollCode::LineDown, 0, std::nullopt},
        MonthStepCase{"StopAtJanuary1753", false, kEngland, {1, 1753}, ScrollCode::LineUp, 0, std::nullopt},
        MonthStepCase{"EuropeStopsAt1583", false, kEurope, {1, 1583}, ScrollCode::LineUp, 0, std::nullopt},
        MonthStepCase{"JulianStopsAtYear1", true, kEngland, {1, 1}, ScrollCode::LineUp, 0, std::nullopt},
        MonthStepCase{"PageDoesNotWrap", false, kEngland, {12, 1995}, ScrollCode::PageDown, 0, std::nullopt},
        MonthStepCase{"PageUp", false, kEngland, {5, 1995}, ScrollCode::PageUp, 0, ShownMonth{4, 1995}},
        MonthStepCase{"Thumb", false, kEngland, {5, 1995}, ScrollCode::ThumbTrack, 11, ShownMonth{11, 1995}},
        MonthStepCase{"JulianNoSeptember1752", true, kEngland, {8, 1752}, ScrollCode::LineDown, 0, std::nullopt},
        MonthStepCase{"JulianThumbRefused", true, kEngland, {3, 1752}, ScrollCode::ThumbTrack, 10, std::nullopt},
        MonthStepCase{"JulianEuropeNoOctober1582", true, kEurope, {9, 1582}, ScrollCode::LineDown, 0, std::nullopt},
        MonthStepCase{"JulianIntoReformYear", true, kEngland, {12, 1751}, ScrollCode::LineDown, 0, ShownMonth{1, 1752}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NavigationTest, MonthMenuChoice) {
  EXPECT_EQ(ChooseMonth({5, 1995}, 11, {false, kEngland}), (ShownMonth{11, 1995}));
  EXPECT_EQ(ChooseMonth({5, 1752}, 9, {true, kEngland}), std::nullopt);
  EXPECT_EQ(ChooseMonth({5, 1752}, 8, {true, kEngland}), (ShownMonth{8, 1752}));
  EXPECT_EQ(ChooseMonth({5, 1582}, 10, {true, kEurope}), std::nullopt);
  EXPECT_EQ(ChooseMonth({5, 1752}, 10, {false, kEngland}), (ShownMonth{10, 1752}));
}

TEST(NavigationTest, ClampToTheRangeAndTheReform) {
  EXPECT_EQ(ClampShownMonth({10, 1700}, {true, kEurope}), (ShownMonth{9, 1582}));
  EXPECT_EQ(ClampShownMonth({10, 1752}, {true, kEngland}), (ShownMonth{8, 1752}));
  EXPECT_EQ(ClampShownMonth({10, 1600}, {false, kEngland}), (ShownMonth{10, 1753}));
  EXPECT_EQ(ClampShownMonth({10, 1600}, {false, kEurope}), (ShownMonth{10, 1600}));
}

TEST(RecentPlaceClockTest, AustralianZonesWithoutDaylightSaving) {
  // An own place (group 10) by its zone and latitude.
  constexpr int kOwn = kOwnPlaceGroup, kNoIndex = -1;
  EXPECT_TRUE(DstExemptPlace(false, kOwn, kNoIndex, kAustralia, 10, true, 27));    // Brisbane
  EXPECT_FALSE(DstExemptPlace(false, kOwn, kNoIndex, kAustralia, 10, true, 33));   // Sydney
  EXPECT_TRUE(DstExemptPlace(false, kOwn, kNoIndex, kAustralia, 9.5, true, 12));   // Darwin
  EXPECT_FALSE(DstExemptPlace(false, kOwn, kNoIndex, kAustralia, 9.5, true, 34));  // Adelaide
  EXPECT_TRUE(DstExemptPlace(false, kOwn, kNoIndex, kAustralia, 8, true, 31));     // Perth
  EXPECT_FALSE(DstExemptPlace(false, kOwn, kNoIndex, kEngland, 0, false, 51));
  EXPECT_TRUE(DstExemptPlace(true, kOwn, kNoIndex, kEngland, 0, false, 51));
  EXPECT_FALSE(DstExemptPlace(false, kOwn, kNoIndex, kAustralia, 10, false, 20));  // north of the equator
}

// Places of the city database whose own zone keeps no summer time in a
// country that does, whatever their zone and latitude say.
TEST(RecentPlaceClockTest, DatabasePlacesThatKeepStandardTime) {
  EXPECT_TRUE(DstExemptPlace(false, 1, 91, kUsa, -7, false, 33));   // Phoenix
  EXPECT_TRUE(DstExemptPlace(false, 1, 99, kCanada, -6, false, 50));  // Regina
  EXPECT_TRUE(DstExemptPlace(false, 9, 94, kEurope, 3, false, 55));   // Moscow
  EXPECT_TRUE(DstExemptPlace(false, 9, 118, kEurope, 0, false, 64));  // Reykjavik
  EXPECT_TRUE(DstExemptPlace(false, 4, 3, kAustralia, 10, true, 27));  // Brisbane
  EXPECT_FALSE(DstExemptPlace(false, 1, 83, kUsa, -5, false, 40));   // New York
  EXPECT_FALSE(DstExemptPlace(false, 1, 3, kUsa, -7, false, 35));    // Albuquerque keeps summer time
  EXPECT_FALSE(DstExemptPlace(false, 9, 108, kEurope, 1, false, 48));  // Paris
}

TEST(RecentPlaceClockTest, ClocksInOtherZones) {
  EXPECT_EQ(ClockInZone(20, 45, 0, 5.5), (PlaceClock{2, 15, 1}));
  EXPECT_EQ(ClockInZone(20, 45, 0, -5.5), (PlaceClock{15, 15, 0}));
  EXPECT_EQ(ClockInZone(3, 10, 0, -5.5), (PlaceClock{21, 40, -1}));
  EXPECT_EQ(ClockInZone(12, 0, 1, 1), (PlaceClock{12, 0, 0}));
  EXPECT_EQ(ClockInZone(23, 30, -5, 9.5), (PlaceClock{14, 0, 1}));
  EXPECT_EQ(ClockInZone(0, 5, 14, -12), (PlaceClock{22, 5, -2}));
}

TEST(RecentPlaceClockTest, DaylightSavingDifference) {
  EXPECT_EQ(WithDstDifference({0, 30, 1}, true, false), (PlaceClock{23, 30, 0}));
  EXPECT_EQ(WithDstDifference({23, 30, 0}, false, true), (PlaceClock{0, 30, 1}));
  EXPECT_EQ(WithDstDifference({10, 0, 0}, true, true), (PlaceClock{10, 0, 0}));
}

}  // namespace
}  // namespace kal
