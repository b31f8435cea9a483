// The clocks of the recent-places pop-up: which places keep no daylight
// saving, and what the time is at a place of another zone.  Plain C++
// without Qt.
#pragma once

namespace kal {

// A place gets no daylight saving when it is suppressed for all, when it is
// a place of the city database (group, index) whose own zone keeps standard
// time all year (CityKeepsStandardTime), or when it is in one of the
// Australian zones that keep standard time: Western Australia (Australian
// rules, zone 8), the Northern Territory (zone 9.5 north of 26 degrees
// south) and Queensland (zone 10 north of 29 degrees south).
// `latitudeDegrees` is the whole degrees of the place's latitude; an own
// place passes group 10.
bool DstExemptPlace(bool dstSuppressed, int group, int index, int dstCountry, double zone, bool south,
                    int latitudeDegrees);

// A clock moved to another zone, with the day it lands in.
struct PlaceClock {
  int hour = 0, minute = 0;
  int dayOffset = 0;  // +1 the next day, -1 the day before
  friend constexpr bool operator==(const PlaceClock &, const PlaceClock &) = default;
};

// The standard time at a place of zone `thereZone` when the clock here
// (zone `hereZone`) reads hour:minute.  Half-hour zones carry their
// minutes into the hour.
PlaceClock ClockInZone(int hour, int minute, double hereZone, double thereZone);

// The clock of ClockInZone corrected for daylight saving: an hour less
// when it is in effect here but not there, an hour more when there but not
// here.
PlaceClock WithDstDifference(PlaceClock clock, bool dstHere, bool dstThere);

}  // namespace kal
