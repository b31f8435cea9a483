// What choosing a place changes in the settings: the recent places and
// whether daylight saving is suppressed.  Plain C++ without Qt; the dialog's
// entry is position_entry.cpp.
#pragma once

#include <array>
#include <string>

#include "app/settings.h"
#include "location/location.h"

namespace kal {

using RecentPlaces = std::array<RecentPlace, kRecentPlaceCount>;

// The recent places after `chosen` was chosen: unchanged when it is one of
// them already; on the first run the chosen place followed by London,
// Paris, New York, Tokyo, Canberra and two empty slots; otherwise the
// chosen place in the first empty slot or, with none empty, at the end
// with the oldest dropped.
RecentPlaces RecentPlacesAfterChoice(const RecentPlaces &places, RecentPlace chosen, bool firstRun);

// A place that keeps standard time although its country has daylight-saving
// rules (database places in zones without summer time, and parts of
// Australia; see DstExemptPlace).
bool PlaceKeepsStandardTime(const Location &place);

// DstSuppressed after `place` became the current place: set for a place
// that keeps standard time; cleared for any other while the automatic rules
// are in force (DstMode 0, Gregorian calendar), so that a place chosen
// after one that keeps standard time gets its daylight saving back; kept
// otherwise, where the mode or the calendar decides.
bool DstSuppressedAfterChoice(const Settings &settings, const Location &place);

// The text of the "File Error" box when an own place's file cannot be
// written; the program then ends with the place it had.
std::string LocationWriteErrorText(const std::string &reason);

}  // namespace kal
