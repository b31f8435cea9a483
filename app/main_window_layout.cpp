#include "app/main_window_layout.h"

namespace kal {
namespace {

constexpr int kEurope = 6;

constexpr std::array<HeaderLabel, 7> kMondayFirstHeader{{
    {"Mo", 24}, {"Tu", 56}, {"We", 84}, {"Th", 120}, {"Fr", 152}, {"Sa", 182}, {"Su", 213}}};
constexpr std::array<HeaderLabel, 7> kSundayFirstHeader{{
    {"Su", 24}, {"Mo", 52}, {"Tu", 85}, {"We", 116}, {"Th", 151}, {"Fr", 186}, {"Sa", 216}}};

// Weekday (0 Monday) of a grid column 1..7.
constexpr int WeekdayOfColumn(int column, WeekStart start) {
  return start == WeekStart::Monday ? column - 1 : WeekdayAfter(kSunday, column - 1);
}

constexpr int CellX(int column) { return kGridLeft + kCellWidth * (column - 1); }
constexpr int CellY(int row) { return kGridTop + kCellHeight * (row - 1); }

}  // namespace

LayoutRect YearScrollBarRect(bool win95Shell) {
  return win95Shell ? LayoutRect{-1, 206, -1 + 287, 206 + 15} : LayoutRect{-1, 205, -1 + 287, 205 + 17};
}

LayoutRect MonthScrollBarRect(bool win95Shell) {
  return win95Shell ? LayoutRect{271, 50, 271 + 15, 50 + 136} : LayoutRect{269, 49, 269 + 17, 49 + 138};
}

WheelTarget WheelTargetAt(int x, int y, bool win95Shell) {
  auto inside = [x, y](const LayoutRect &r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  if (inside(YearScrollBarRect(win95Shell))) return WheelTarget::Year;
  if (inside(MonthScrollBarRect(win95Shell)) || (y >= kGridArea.top && y < kGridArea.bottom)) return WheelTarget::Month;
  return WheelTarget::None;
}

const std::array<HeaderLabel, 7> &WeekdayHeader(WeekStart start) {
  return start == WeekStart::Monday ? kMondayFirstHeader : kSundayFirstHeader;
}

std::optional<ReformJump> ReformJumpFor(bool julian, int dstCountry, int month, int year) {
  if (!julian) return std::nullopt;
  if (dstCountry == kEurope) {
    if (month == 9 && year == 1582) return ReformJump{4, 15};
  } else if (month == 8 && year == 1752) {
    return ReformJump{2, 14};
  }
  return std::nullopt;
}

MonthGrid LayoutMonthGrid(const GridRequest &request) {
  MonthGrid grid;
  grid.month = request.month;
  grid.year = request.year;
  grid.layout = MonthLayout(request.month, request.year, request.start, request.mode);
  const MonthLayoutInfo &layout = grid.layout;
  const int leadingCells =
      request.start == WeekStart::Monday ? layout.firstWeekday : layout.firstWeekday + 1;
  const bool showsToday = request.todayMonth == request.month && request.todayYear == request.year;
  const bool weekNumbers = request.showWeekNumbers && request.start == WeekStart::Monday;

  int trailingDay = 0;
  for (int index = 0; index < kGridRows * kGridColumns; ++index) {
    GridCell cell;
    cell.row = index / kGridColumns + 1;
    cell.column = index % kGridColumns + 1;
    cell.x = CellX(cell.column);
    cell.y = CellY(cell.row);
    const int dayIndex = index - leadingCells + 1;  // 1 = the first of the month
    if (dayIndex < 1) {
      cell.kind = CellKind::Leading;
      cell.day = layout.previousMonthFirstShownDay + index;
    } else if (dayIndex <= layout.daysInMonth) {
      cell.kind = CellKind::Current;
      cell.day = dayIndex;
      cell.today = showsToday && cell.day == request.todayDay;
    } else {
      cell.kind = CellKind::Trailing;
      ++trailingDay;
      if (request.reform && trailingDay == request.reform->lastJulianDay + 1) {
        trailingDay = request.reform->firstGregorianDay;
      }
      cell.day = trailingDay;
      cell.afterReform = request.reform && trailingDay >= request.reform->firstGregorianDay;
    }
    const int weekday = WeekdayOfColumn(cell.column, request.start);
    cell.weekend = weekday == kSaturday || weekday == kSunday;
    cell.textX = cell.x + (cell.day < 10 ? kOneDigitShift : 0);
    cell.text = std::to_string(cell.day);
    const bool lastColumn = cell.column == kGridColumns;
    if (lastColumn && cell.kind == CellKind::Current) cell.text += ' ';

    if (weekNumbers && lastColumn) {
      const int number = layout.weekNumbers[cell.row - 1];
      WeekNumberMark mark{cell.row, number, 0, cell.y + kWeekNumberDrop};
      if (cell.kind == CellKind::Trailing) {
        mark.x = number > 9 ? kWeekTrailingWide : kWeekTrailingNarrow;
      } else if (cell.kind == CellKind::Current) {
        mark.x = cell.x + (number > 9 ? kWeekAfterCellWide : kWeekAfterCellNarrow);
      }
      // A row that ends with a day of the month before (a whole grey first
      // row with Sunday first) never carries a number: week numbers come
      // with Monday first only, where that cannot happen.
      if (cell.kind != CellKind::Leading) grid.weekNumbers.push_back(mark);
    }
    grid.cells.push_back(std::move(cell));
  }
  return grid;
}

LayoutRect TodayBoxRect(int cellX, int cellY) { return {cellX - 2, cellY + 2, cellX + 19, cellY + 18}; }

LayoutPoint PhaseMarkPosition(int day, int phase, int firstWeekday, WeekStart start, bool isToday,
                              bool win95Shell) {
  const int F = firstWeekday;
  const bool sundayFirst = start == WeekStart::Sunday;
  const int column = sundayFirst ? (day + F) % 7 : (day + F - 1) % 7;
  const int row = (day + F - 1) / 7;
  LayoutPoint p{kCellWidth * column + kPhaseMarkLeft, kCellHeight * row + kGridTop};
  if (sundayFirst && column == 0) p.y += kCellHeight;
  if (phase == 0) {
    p.x -= 1;
    if (isToday) p.x -= 1;
  } else if (phase == 1 || phase == 3) {
    p.x += 1;
  }
  if (win95Shell) p.x += 1;
  return p;
}

const char *PhaseMarkText(int phase) {
  switch (phase) {
    case 0: return "nm";
    case 1: return "fq";
    case 2: return "fm";
    default: return "lq";
  }
}

int ColumnAt(int x) {
  if (x < 11 || x > 234) return 0;
  return (x - 11) / kCellWidth + 1;
}

int RowAt(int y) {
  if (y < 89 || y > 184) return 0;
  return (y - 89) / kCellHeight + 1;
}

ClickTarget HitTest(int x, int y) {
  if (x >= 24 && x <= 101 && y >= 51 && y <= 69) return {ClickRegion::MonthName};
  if (x >= 199 && x <= 233 && y >= 51 && y <= 69) return {ClickRegion::Year};
  if (int row = RowAt(y)) {
    if (int column = ColumnAt(x)) return {ClickRegion::Grid, row, column};
  } else if (y >= 30 && y <= 50) {
    return {ClickRegion::DateLine};
  }
  if (y >= 186 && y <= 207) return {ClickRegion::SunLine};
  if (y > 224) return {ClickRegion::BottomBar};
  return {};
}

std::optional<CivilDay> CellDate(const MonthGrid &grid, int row, int column) {
  if (row < 1 || row > kGridRows || column < 1 || column > kGridColumns) return std::nullopt;
  const GridCell &cell = grid.At(row, column);
  if (cell.afterReform) return std::nullopt;
  CivilDay date{cell.day, grid.month, grid.year};
  if (cell.kind == CellKind::Leading && --date.month < 1) {
    date.month = 12;
    --date.year;
  } else if (cell.kind == CellKind::Trailing && ++date.month > 12) {
    date.month = 1;
    ++date.year;
  }
  return date;
}

std::array<std::vector<LayoutPoint>, 3> ClickBracket(int row, int column) {
  const int x0 = kCellWidth * column - 21;
  const int y0 = kCellHeight * row + 73;
  return {{
      {{x0 + 12, y0}, {x0 + 32, y0}, {x0 + 32, y0 + 3}},
      {{x0 + 32, y0 + 13}, {x0 + 32, y0 + 15}, {x0 + 12, y0 + 15}, {x0 + 12, y0 + 12}},
      {{x0 + 12, y0 + 2}, {x0 + 12, y0}},
  }};
}

}  // namespace kal
