// Where everything of the calendar window stands, and what a point of it
// means.
//
// The coordinates are client pixels of the 287-pixel-wide window.
// Rectangles keep the old convention: right and bottom lie outside.  The
// month grid is described as a list of cells with their numbers, colours
// and places, so that drawing it is a loop and tests can read it without a
// display.  Plain C++ without Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calendar/calendar_unit.h"

namespace kal {

struct LayoutRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend constexpr bool operator==(const LayoutRect &, const LayoutRect &) = default;
};

struct LayoutPoint {
  int x = 0, y = 0;
  friend constexpr bool operator==(const LayoutPoint &, const LayoutPoint &) = default;
};

// The client area: the window's outer 287 x 261 pixels less its one-pixel
// border and 18-pixel caption.  The strips and scroll bars reach one pixel
// past it on both sides, so their side frames stay out of sight.
inline constexpr int kClientWidth = 285;
inline constexpr int kClientHeight = 241;

// The strips: the date line under the toolbar, the sun line under the grid
// and the bottom bar under the year scroll bar.  Texts stand centred in
// their text rectangles, three pixels below the bar.
inline constexpr LayoutRect kDateLineBar{-1, 30, 286, 50};
inline constexpr LayoutRect kDateLineText{-1, 33, 286, 53};
inline constexpr LayoutRect kSunLineBar{-1, 186, 286, 206};
inline constexpr LayoutRect kSunLineText{-1, 189, 286, 209};
inline constexpr LayoutRect kBottomBar{-1, 221, 286, 241};
inline constexpr LayoutRect kBottomBarText{-1, 224, 286, 244};

// The grid area, cleared before the grid is drawn.
inline constexpr LayoutRect kGridArea{-1, 50, 252, 186};
inline constexpr LayoutPoint kMonthNamePos{24, 51};
inline constexpr LayoutPoint kYearPos{198, 51};
// The weekday header band and the line under the year of a leap year.
inline constexpr LayoutRect kHeaderBand{23, 71, 235, 89};
inline constexpr LayoutPoint kLeapLineFrom{198, 69};
inline constexpr LayoutPoint kLeapLineTo{234, 69};
inline constexpr int kHeaderTextY = 70;
// The daylight-saving clock picture at the grid's top right.
inline constexpr LayoutPoint kDstClockPos{252, 51};
inline constexpr int kDstClockSize = 16;

// The day cells: six rows of seven.
inline constexpr int kGridLeft = 25;
inline constexpr int kGridTop = 87;
inline constexpr int kCellWidth = 32;
inline constexpr int kCellHeight = 16;
inline constexpr int kGridRows = 6;
inline constexpr int kGridColumns = 7;
// A one-digit number stands this much right of its cell's x.
inline constexpr int kOneDigitShift = 8;

// Week numbers: after the last cell of a row that ends with a day of the
// shown month, and at fixed places in rows of the following month.
inline constexpr int kWeekAfterCellWide = 21;    // two digits
inline constexpr int kWeekAfterCellNarrow = 26;  // one digit
inline constexpr int kWeekTrailingWide = 238;
inline constexpr int kWeekTrailingNarrow = 242;
inline constexpr int kWeekNumberDrop = 2;

// Moon-phase marks: column x = 32 * column + 13, row y = 16 * row + 87.
inline constexpr int kPhaseMarkLeft = 13;

// Scroll bars and their control numbers.
inline constexpr int kYearScrollId = 100;
inline constexpr int kMonthScrollId = 101;
LayoutRect YearScrollBarRect(bool win95Shell);   // left, top, width, height as a rectangle
LayoutRect MonthScrollBarRect(bool win95Shell);

// Weekday header texts with their x, Monday first or Sunday first.
struct HeaderLabel {
  const char *text;
  int x;
};
const std::array<HeaderLabel, 7> &WeekdayHeader(WeekStart start);

// The calendar reform as the grid shows it: the days of the following
// month run to `lastJulianDay` and go on at `firstGregorianDay`.
struct ReformJump {
  int lastJulianDay = 0;
  int firstGregorianDay = 0;
};

// The jump of the trailing row in the Julian calendar: in August 1752 (2 to
// 14 September) for every country but Europe, in September 1582 (4 to 15
// October) for Europe; nothing in every other month.
std::optional<ReformJump> ReformJumpFor(bool julian, int dstCountry, int month, int year);

// What the grid shows in a month.
struct GridRequest {
  int month = 1, year = 2000;
  WeekStart start = WeekStart::Monday;
  CalendarMode mode = CalendarMode::Gregorian;
  bool showWeekNumbers = true;  // drawn with Monday first only
  std::optional<ReformJump> reform;
  // Today, for its box.
  int todayDay = 0, todayMonth = 0, todayYear = 0;
};

enum class CellKind {
  Leading,   // a day of the preceding month, grey
  Current,   // a day of the shown month, black or red
  Trailing,  // a day of the following month, grey
};

struct GridCell {
  int row = 1, column = 1;  // 1-based, as the click regions count
  int day = 0;
  CellKind kind = CellKind::Current;
  bool weekend = false;     // Saturday or Sunday (Current cells only matter)
  bool today = false;
  bool afterReform = false; // a Gregorian day of the reform row
  int x = 0, y = 0;         // the cell's place; the number may stand right of it
  int textX = 0;            // where the number is drawn
  std::string text;         // the number, with a blank after a row's last cell
};

struct WeekNumberMark {
  int row = 1;
  int number = 0;
  int x = 0, y = 0;
};

struct MonthGrid {
  int month = 1, year = 2000;
  MonthLayoutInfo layout;
  std::vector<GridCell> cells;  // always 42, row by row
  std::vector<WeekNumberMark> weekNumbers;
  const GridCell &At(int row, int column) const { return cells[(row - 1) * kGridColumns + (column - 1)]; }
};

MonthGrid LayoutMonthGrid(const GridRequest &request);

// The today box: (x - 2, y + 2) to (x + 19, y + 18) about a cell's place.
LayoutRect TodayBoxRect(int cellX, int cellY);

// Where a moon-phase mark of day `day` goes.  `firstWeekday` is the weekday
// of the first (0 Monday); a new moon moves one pixel left and another when
// it is today, a quarter one right, and every mark one more right on the
// newer shell.
LayoutPoint PhaseMarkPosition(int day, int phase, int firstWeekday, WeekStart start, bool isToday,
                              bool win95Shell);

// "nm", "fq", "fm", "lq".
const char *PhaseMarkText(int phase);

// What the mouse wheel moves where the pointer stands: a month over the
// grid (from under the date line to the sun line, the month bar beside
// it), a year over the year bar, nothing elsewhere.
enum class WheelTarget { None, Month, Year };
WheelTarget WheelTargetAt(int x, int y, bool win95Shell);

// The parts of the window a left click can hit.
enum class ClickRegion { None, MonthName, Year, Grid, DateLine, SunLine, BottomBar };

struct ClickTarget {
  ClickRegion region = ClickRegion::None;
  int row = 0;     // 1..6 for Grid
  int column = 0;  // 1..7, 0 when x is outside the columns
};

// Column 1..7 from x (11..234), 0 otherwise.
int ColumnAt(int x);
// Grid row 1..6 from y (89..184), 0 otherwise.
int RowAt(int y);
// The region tests in their order: month name, year, grid rows, date
// line; a grid click without a column gives no date and falls on to the sun
// line and bottom bar tests like any other point.
ClickTarget HitTest(int x, int y);

struct CivilDay {
  int day = 0, month = 0, year = 0;
  friend constexpr bool operator==(const CivilDay &, const CivilDay &) = default;
};

// The date of a grid cell: a grey day belongs to the month before or after
// (across the year end); a Gregorian day of the reform row is no date.
std::optional<CivilDay> CellDate(const MonthGrid &grid, int row, int column);

// The bracket about a clicked cell: x0 = 32 * column - 21, y0 = 16 * row + 73,
// as three polylines.
std::array<std::vector<LayoutPoint>, 3> ClickBracket(int row, int column);

// Leaving this area while a click is held ends the click.
constexpr bool OutsideClickArea(int x, int y) { return x < 10 || x > 267 || y < 34 || y > 185; }

}  // namespace kal
