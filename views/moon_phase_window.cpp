#include "views/moon_phase_window.h"

#include <algorithm>

#include "calendar/two_digits.h"
#include "views/text_format.h"

namespace kal {
namespace {

constexpr int kRowHeight = 22;
constexpr int kTextRise = 19;
constexpr int kPictureRise = 21;
constexpr int kPictureX = 23;
constexpr int kDateX = 147;
constexpr int kClock24Shift = 8;

struct PhaseLabel {
  const char *text;
  int x;
};

constexpr PhaseLabel kLabels[4] = {
    {"New Moon:  ", 57}, {"First Quarter:  ", 52}, {"Full Moon:  ", 63}, {"Last Quarter:  ", 51}};

}  // namespace

const char *PhasePictureName(int phase) {
  constexpr const char *kNames[4] = {"BITMAP_4", "BITMAP_1", "BITMAP_3", "BITMAP_2"};
  return kNames[std::clamp(phase, 0, 3)];
}

std::string MoonPhasesCaption(int year, const std::string &zoneText) {
  return "Moon Phases: " + std::to_string(year) + " (" + zoneText + ")";
}

std::vector<MoonPhaseRow> MoonPhaseRows(const MonthPhaseList &phases, const MoonPhaseRowsRequest &r) {
  std::vector<MoonPhaseRow> rows;
  const int x0 = r.clock24 ? kClock24Shift : 0;
  const int count = std::clamp(phases.count, 0, static_cast<int>(phases.days.size()));
  for (int i = 1; i <= count; ++i) {
    const int day = phases.days[i - 1];
    const int phase = std::clamp(phases.phases[i - 1], 0, 3);
    const int y = kRowHeight * i;
    MoonPhaseRow row;
    row.phase = phase;
    row.pictureX = kPictureX;
    row.pictureY = y - kPictureRise;
    row.labelX = x0 + kLabels[phase].x;
    row.labelY = y - kTextRise;
    row.label = std::string(kLabels[phase].text) + WeekdayAbbreviation((r.firstWeekday + day) % 7) + "  ";
    row.dateX = x0 + kDateX;
    row.dateY = y - kTextRise;
    const std::string month = MonthAbbreviation(r.month);
    row.date = (r.dayMonthOrder ? TwoDigits(day) + "  " + month : month + "  " + TwoDigits(day)) + "  at  " +
               phases.texts[i - 1];
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kal
