// What the iCalendar export of a place holds: its holidays and events, the
// principal moon phases, the equinoxes and solstices and the changes of its
// clocks over some years, and the place's civil time as the library's
// LOCAL_TIME keeps it.
//
// Every moment is kept on the place's standard clock, where no reading is
// missing or repeated; the zone turns it into the civil reading the export
// writes.  ical_format.h writes the result as text.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/binding/orbit.h"
#include "calendar/calendar_unit.h"
#include "calendar/events_list.h"
#include "calendar/seasons.h"

namespace kal {

// Minutes since 1 January 1970 00:00 on some clock: the standard clock of
// a place, its civil clock, or Greenwich.
using ClockMinute = std::int64_t;

// Days from 1 January 1970 to a date of the Gregorian calendar, and back.
std::int64_t DaysFromCivil(const CivilDate &date);
CivilDate CivilFromDays(std::int64_t days);

struct ClockReading {
  CivilDate date;
  int hour = 0, minute = 0;
  friend bool operator==(const ClockReading &, const ClockReading &) = default;
};
ClockMinute MinuteOf(const ClockReading &reading);
ClockReading ReadingOf(ClockMinute minute);

// A moment at which the civil clock is set forward or back.
struct ClockChange {
  ClockMinute standard = 0;  // the moment, on the standard clock
  int offsetBefore = 0;      // minutes the civil clock is east of Greenwich before it
  int offsetAfter = 0;       // ... and from it on
  friend bool operator==(const ClockChange &, const ClockChange &) = default;
};

// The civil time of a place from a starting moment on.
struct PlaceZone {
  std::string tzid;
  int standardOffset = 0;  // minutes east of Greenwich
  ClockMinute start = 0;   // standard clock; the description holds from here
  int startOffset = 0;     // the civil offset at the start
  std::vector<ClockChange> changes;  // in time order, all after the start

  // The civil clock's offset east of Greenwich at a moment.
  int OffsetAt(ClockMinute standard) const;
  ClockMinute CivilOf(ClockMinute standard) const;
  ClockMinute GreenwichOf(ClockMinute standard) const { return standard - standardOffset; }
  // True when the civil reading of the moment is shown twice, before and
  // after a clock is set back.  Readers differ on which showing such a
  // reading means (the format says the first, libical takes the second), so
  // such a moment is written in Greenwich time.
  bool ReadingIsShownTwice(ClockMinute standard) const;
};

// How many hours the civil clock is ahead of standard time at a standard
// date and whole hour (what LOCAL_TIME adds).
using HoursAhead = std::function<int(const ClockReading &standard)>;

// The zone over the Gregorian years first..last: its offset at 1 January of
// `first`, 00:00 standard time, and every change up to the end of `last`.
// `ahead` is asked at every midnight and, between two midnights that
// differ, at every hour; a clock set forward and back within one day is
// not seen.
PlaceZone DeriveZone(std::string tzid, int standardOffset, int first, int last, const HoursAhead &ahead);

// What LOCAL_TIME answers for the place's daylight-saving rules.
HoursAhead LibraryHoursAhead(const EventPlace &place, const Orbit &orbit);

// The zone's name, after the rules it follows: "Kalendrion England
// UTC+0000" for a country's daylight saving, "Kalendrion UTC+0530" without
// any, "Kalendrion UTC+0100 summer time all year" when the clock is always
// one hour ahead.  It names no zone of the tz database, whose rules a
// reader would take instead of ours.
std::string ZoneId(const EventPlace &place);

enum class FeedEventKind { kHoliday, kMoonPhase, kSeason, kClockChange };

struct FeedEvent {
  FeedEventKind kind = FeedEventKind::kHoliday;
  std::string uid;
  std::string summary;
  std::string description;  // may be empty
  std::string category;
  CivilDate day;                        // the day of an all-day event
  std::optional<ClockMinute> standard;  // the moment of a timed event, on the standard clock
};

struct CalendarFeed {
  std::string name;  // "Kalendrion: London, England"
  PlaceZone zone;
  std::vector<FeedEvent> events;  // in the order of their civil start
};

struct FeedRequest {
  int firstYear = 2000;
  int years = 1;
  EventPlace place;  // with the daylight-saving settings of the program
  std::string placeName;
  bool approxPhases = false;
};

// The feed of years firstYear .. firstYear + years - 1 (Gregorian).  The
// holidays and events are those of the events list, without its season
// starts and clock changes, which come as timed events of their own.
CalendarFeed BuildCalendarFeed(const FeedRequest &request, const Orbit &orbit);

// --- The parts, for tests ---

// An events-list entry that names a season start or a clock change
// ("Spring Begins:", "BST Ends:  Sun").
bool IsSeasonOrClockEntry(const EventEntry &entry);
// The entry's label without its blanks, colon and weekday: "Good Friday".
std::string EntryLabel(const EventEntry &entry);

// Lower-case letters and digits, every other run of characters one "-":
// "St. George's Day" gives "st-george-s-day".
std::string UidWord(std::string_view text);

// The number of the lunation of a principal phase (0 new moon ... 3 last
// quarter) at a moment in Greenwich time, counted from the new moon of
// 6 January 2000: the same for every computation of that phase.
int LunationOf(ClockMinute greenwich, int phase);

// "Clocks Go Forward" or "Clocks Go Back", and the sentence that says when
// and by how much, in the civil readings of the zone.
struct ClockChangeTexts {
  std::string summary;
  std::string description;
};
ClockChangeTexts TextsOfClockChange(const ClockChange &change, int standardOffset);

}  // namespace kal
