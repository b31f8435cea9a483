// The texts of the On This Day dialog: the date, the four events and four
// births of that day of the year from the built-in table, and the text the
// copy button puts on the clipboard.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calendar/day_tables.h"

namespace kal {

inline constexpr int kOnThisDayEntries = 4;
inline constexpr std::size_t kOnThisDayTextLimit = 110;  // characters of an event or a birth
inline constexpr std::size_t kOnThisDayDateLimit = 20;

struct OnThisDayTexts {
  std::string date;  // "14 February"
  std::array<std::string, kOnThisDayEntries> events;
  std::array<std::string, kOnThisDayEntries> births;
};

// The texts of a date: strings OnThisDayBlock .. + 3 are the events, + 4 ..
// + 7 the births, each cut to 110 characters; a string the table lacks is
// empty.
OnThisDayTexts OnThisDayOf(int day, int month, int year, CalendarMode mode, const StringSource &source);
OnThisDayTexts OnThisDayOf(int day, int month, int year, CalendarMode mode);

// The clipboard text, with its line ends as other programs of the old
// desktop read them: the date, CR LF CR, "On This Day", CR, each event and
// CR; then LF CR, "Born This Day", CR before each birth, and CR CR at the
// end.
std::string OnThisDayClipboardText(const OnThisDayTexts &texts);

// OK after the dialog was opened with Shift held while January 1971 is
// shown starts the export of the built-in tables.
constexpr bool StartsDatabaseExport(bool shiftHeld, int displayedMonth, int displayedYear) {
  return shiftHeld && displayedMonth == 1 && displayedYear == 1971;
}

// The zone text kept for saving, read again from the first five lines of
// the settings file `content`; `before` gives a character the file lacks.
std::string SettingsFileZoneText(std::string_view content, const std::string &before);

}  // namespace kal
