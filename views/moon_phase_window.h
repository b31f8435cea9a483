// What the moon phase window shows: one row for each principal phase of
// the displayed month, with the phase's picture, its name and weekday, and
// its date and local time.  Plain C++; the window itself is
// moon_phase_window_ui.
#pragma once

#include <string>
#include <vector>

#include "astro/binding/orbit.h"

namespace kal {

// The window's outer size; it grows by the calendar window's extra height
// on a tall screen.
inline constexpr int kMoonPhaseWindowWidth = 287;
constexpr int MoonPhaseWindowHeight(int tallScreenExtra) { return 130 + tallScreenExtra; }

// The phase pictures, 19 x 19 pixels.
inline constexpr int kPhasePictureSize = 19;
// "BITMAP_4" new moon, "BITMAP_1" first quarter, "BITMAP_3" full moon,
// "BITMAP_2" last quarter.
const char *PhasePictureName(int phase);

// "Moon Phases: 1996 (+01.0)".
std::string MoonPhasesCaption(int year, const std::string &zoneText);

struct MoonPhaseRow {
  int phase = 0;
  int pictureX = 0, pictureY = 0;
  int labelX = 0, labelY = 0;
  std::string label;  // "Full Moon:  Sat  "
  int dateX = 0, dateY = 0;
  std::string date;   // "03  Feb  at  11:52 pm" or "Feb  03  at  ..."
  friend bool operator==(const MoonPhaseRow &, const MoonPhaseRow &) = default;
};

struct MoonPhaseRowsRequest {
  int month = 1;
  int firstWeekday = 0;  // of the 1st of the month, 0 Monday
  bool clock24 = false;  // moves the texts 8 pixels right
  bool dayMonthOrder = true;
};

// The rows of the month's phases, row i (from 1) based at y = 22 i.
std::vector<MoonPhaseRow> MoonPhaseRows(const MonthPhaseList &phases, const MoonPhaseRowsRequest &request);

// The separators between the first rows: white lines across the window at
// these heights.
inline constexpr int kPhaseSeparatorYs[] = {21, 43, 65, 87};
inline constexpr int kPhaseSeparatorRight = 291;
// The black ground, (0, 0) to (290, 149).
inline constexpr int kPhaseGroundRight = 290, kPhaseGroundBottom = 149;

}  // namespace kal
