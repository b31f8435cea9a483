#include "views/ical_export.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calendar/two_digits.h"
#include "location/dst_country.h"

namespace kal {

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr const char *kUidDomain = "@kalendrion";

constexpr const char *kPhaseNames[4] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
constexpr const char *kSeasonWords[4] = {"March Equinox", "June Solstice", "September Equinox", "December Solstice"};
// What each season start begins, north and south of the equator.
constexpr const char *kNorthernSeasons[4] = {"Spring Begins", "Summer Begins", "Autumn Begins", "Winter Begins"};
constexpr const char *kSouthernSeasons[4] = {"Autumn Begins", "Winter Begins", "Spring Begins", "Summer Begins"};

// Floor division for the negative minutes of moments before 1970.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

std::string ReadingText(const ClockReading &reading) { return TwoDigits(reading.hour) + ":" + TwoDigits(reading.minute); }

// "UTC+0530", "UTC-0330": no colon, which a zone name would have to quote.
std::string UtcOffsetText(int minutes) {
  const int size = std::abs(minutes);
  return std::string("UTC") + (minutes < 0 ? "-" : "+") + TwoDigits(size / 60) + TwoDigits(size % 60);
}

// "one hour", "2 hours", "30 minutes", "one hour and 30 minutes".
std::string AmountText(int minutes) {
  std::string hours;
  if (minutes / 60 == 1) hours = "one hour";
  if (minutes / 60 > 1) hours = std::to_string(minutes / 60) + " hours";
  if (minutes % 60 == 0) return hours;
  const std::string rest = std::to_string(minutes % 60) + " minutes";
  return hours.empty() ? rest : hours + " and " + rest;
}

// A phase time text of the 24-hour clock, "07:25".
std::optional<ClockReading> ParsePhaseTime(const std::string &text, const CivilDate &date) {
  if (text.size() < 5 || text[2] != ':') return std::nullopt;
  for (int i : {0, 1, 3, 4}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  return ClockReading{date, (text[0] - '0') * 10 + (text[1] - '0'), (text[3] - '0') * 10 + (text[4] - '0')};
}

int StandardOffsetOf(const EventPlace &place) { return static_cast<int>(std::lround(place.zone * 60)); }

void AddHolidays(int year, const EventPlace &place, const Orbit &orbit, std::vector<FeedEvent> &events) {
  const std::string country(DstCountryLabel(EventCountryOf(place.dstCountry)));
  const std::string prefix = "holiday-" + UidWord(country) + "-" + std::to_string(year) + "-";
  std::vector<std::string> uids;
  for (const EventEntry &entry : BuildEventsList(year, place, CivilDate{}, orbit).entries) {
    if (IsSeasonOrClockEntry(entry)) continue;
    FeedEvent event;
    event.kind = FeedEventKind::kHoliday;
    event.summary = EntryLabel(entry);
    std::string uid = prefix + UidWord(event.summary);
    const auto same = std::count(uids.begin(), uids.end(), uid);
    uids.push_back(uid);
    if (same > 0) uid += "-" + std::to_string(same + 1);
    event.uid = uid + kUidDomain;
    event.category = entry.PublicHoliday ? "Public Holiday" : "Observance";
    if (entry.PublicHoliday) event.description = "A public holiday in " + country + ".";
    event.day = {entry.Day, entry.Month, year};
    events.push_back(std::move(event));
  }
}

void AddSeasons(int year, const EventPlace &standardPlace, const Orbit &orbit, std::vector<FeedEvent> &events) {
  const std::array<SeasonStart, 4> starts = SeasonStarts(year, standardPlace, orbit);
  const bool south = IsSouthern(standardPlace);
  for (int season = kMarchEquinox; season <= kDecemberSolstice; ++season) {
    const SeasonStart &s = starts[season];
    FeedEvent event;
    event.kind = FeedEventKind::kSeason;
    event.summary = std::string(south ? kSouthernSeasons[season] : kNorthernSeasons[season]) + " (" +
                    kSeasonWords[season] + ")";
    event.uid = "season-" + std::to_string(year) + "-" + UidWord(kSeasonWords[season]) + kUidDomain;
    event.category = "Season";
    event.standard = MinuteOf({{s.day, s.month, s.year}, s.hour, s.minute});
    events.push_back(std::move(event));
  }
}

void AddMoonPhases(int year, const EventPlace &standardPlace, bool approxPhases, const PlaceZone &zone,
                   const Orbit &orbit, std::vector<FeedEvent> &events) {
  const int jan1Weekday = Jan1Weekday(year, CalendarMode::Gregorian);
  for (int month = 1; month <= 12; ++month) {
    const MonthPhaseList list =
        orbit.CalcNextMoonPhases(standardPlace.dstCountry, month, year, jan1Weekday, standardPlace.zone,
                                 standardPlace.dstSuppressed, standardPlace.dstMode, true, approxPhases);
    for (int i = 0; i < list.count && i < 5; ++i) {
      const int phase = list.phases[i];
      const std::optional<ClockReading> at = ParsePhaseTime(list.texts[i], {list.days[i], month, year});
      if (!at || phase < 0 || phase > 3) continue;
      FeedEvent event;
      event.kind = FeedEventKind::kMoonPhase;
      event.summary = kPhaseNames[phase];
      event.standard = MinuteOf(*at);
      event.uid = "moon-" + std::to_string(LunationOf(zone.GreenwichOf(*event.standard), phase)) + "-" +
                  UidWord(kPhaseNames[phase]) + kUidDomain;
      event.category = "Moon Phase";
      events.push_back(std::move(event));
    }
  }
}

void AddClockChanges(const PlaceZone &zone, std::vector<FeedEvent> &events) {
  const std::string zoneWord = UidWord(zone.tzid);
  int lastYear = 0, inYear = 0;
  for (const ClockChange &change : zone.changes) {
    const int year = ReadingOf(change.standard).date.year;
    inYear = year == lastYear ? inYear + 1 : 1;
    lastYear = year;
    const ClockChangeTexts texts = TextsOfClockChange(change, zone.standardOffset);
    FeedEvent event;
    event.kind = FeedEventKind::kClockChange;
    event.summary = texts.summary;
    event.description = texts.description;
    event.uid = "clock-change-" + std::to_string(year) + "-" + std::to_string(inYear) + "-" + zoneWord + kUidDomain;
    event.category = "Daylight Saving";
    event.standard = change.standard;
    events.push_back(std::move(event));
  }
}

}  // namespace

std::int64_t DaysFromCivil(const CivilDate &date) {
  const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {day, month, year};
}

ClockMinute MinuteOf(const ClockReading &reading) {
  return DaysFromCivil(reading.date) * kMinutesPerDay + reading.hour * 60 + reading.minute;
}

ClockReading ReadingOf(ClockMinute minute) {
  const std::int64_t days = FloorDiv(minute, kMinutesPerDay);
  const int inDay = static_cast<int>(minute - days * kMinutesPerDay);
  return {CivilFromDays(days), inDay / 60, inDay % 60};
}

int PlaceZone::OffsetAt(ClockMinute standard) const {
  const auto after = std::upper_bound(changes.begin(), changes.end(), standard,
                                      [](ClockMinute m, const ClockChange &c) { return m < c.standard; });
  return after == changes.begin() ? startOffset : std::prev(after)->offsetAfter;
}

ClockMinute PlaceZone::CivilOf(ClockMinute standard) const { return standard + OffsetAt(standard) - standardOffset; }

bool PlaceZone::ReadingIsShownTwice(ClockMinute standard) const {
  return std::any_of(changes.begin(), changes.end(), [standard](const ClockChange &c) {
    const int setBack = c.offsetBefore - c.offsetAfter;
    return setBack > 0 && standard >= c.standard - setBack && standard < c.standard + setBack;
  });
}

PlaceZone DeriveZone(std::string tzid, int standardOffset, int first, int last, const HoursAhead &ahead) {
  PlaceZone zone;
  zone.tzid = std::move(tzid);
  zone.standardOffset = standardOffset;
  const ClockMinute begin = MinuteOf({{1, 1, first}, 0, 0});
  const ClockMinute end = MinuteOf({{1, 1, last + 1}, 0, 0});
  auto minutesAhead = [&](ClockMinute standard) { return ahead(ReadingOf(standard)) * 60; };

  zone.start = begin;
  int current = minutesAhead(begin);
  zone.startOffset = standardOffset + current;
  for (ClockMinute midnight = begin; midnight < end; midnight += kMinutesPerDay) {
    if (minutesAhead(midnight + kMinutesPerDay) == current) continue;
    for (ClockMinute hour = midnight + 60; hour <= midnight + kMinutesPerDay; hour += 60) {
      const int now = minutesAhead(hour);
      if (now == current) continue;
      if (hour < end) zone.changes.push_back({hour, standardOffset + current, standardOffset + now});
      current = now;
    }
  }
  return zone;
}

HoursAhead LibraryHoursAhead(const EventPlace &place, const Orbit &orbit) {
  return [place, &orbit](const ClockReading &standard) {
    const CivilDate &date = standard.date;
    const LocalClock civil =
        orbit.LocalTime(date.year, place.dstCountry, Jan1Weekday(date.year, CalendarMode::Gregorian),
                        place.dstSuppressed, place.dstMode, {date.day, date.month, standard.hour});
    // Month 13 is January of the next year.
    const CivilDate civilDate = civil.month > 12 ? CivilDate{civil.day, civil.month - 12, date.year + 1}
                                                 : CivilDate{civil.day, civil.month, date.year};
    return static_cast<int>((DaysFromCivil(civilDate) - DaysFromCivil(date)) * 24 + civil.hour - standard.hour);
  };
}

std::string ZoneId(const EventPlace &place) {
  const std::string offset = UtcOffsetText(StandardOffsetOf(place));
  if (place.dstMode == 1) return "Kalendrion " + offset + " summer time all year";
  if (place.dstMode == 0 && !place.dstSuppressed)
    return "Kalendrion " + std::string(DstCountryLabel(place.dstCountry)) + " " + offset;
  return "Kalendrion " + offset;
}

bool IsSeasonOrClockEntry(const EventEntry &entry) {
  const std::string label = EntryLabel(entry);
  auto endsWith = [&](std::string_view tail) {
    return label.size() >= tail.size() && label.compare(label.size() - tail.size(), tail.size(), tail) == 0;
  };
  return endsWith(" Begins") || endsWith(" Ends");
}

std::string EntryLabel(const EventEntry &entry) {
  const std::string &left = entry.LeftText;
  const std::size_t start = left.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  const std::size_t colon = left.find(':', start);
  return left.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
}

std::string UidWord(std::string_view text) {
  std::string word;
  bool gap = false;
  for (char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool capital = c >= 'A' && c <= 'Z';
    if (letter || capital) {
      if (gap && !word.empty()) word += '-';
      word += capital ? static_cast<char>(c - 'A' + 'a') : c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return word;
}

int LunationOf(ClockMinute greenwich, int phase) {
  constexpr double kUnixEpochJd = 2440587.5;
  constexpr double kNewMoon2000Jd = 2451550.09766;
  constexpr double kSynodicMonth = 29.530588861;
  const double jd = kUnixEpochJd + static_cast<double>(greenwich) / kMinutesPerDay;
  return static_cast<int>(std::floor((jd - kNewMoon2000Jd) / kSynodicMonth - phase / 4.0 + 0.5));
}

ClockChangeTexts TextsOfClockChange(const ClockChange &change, int standardOffset) {
  const bool forward = change.offsetAfter > change.offsetBefore;
  const ClockReading before = ReadingOf(change.standard + change.offsetBefore - standardOffset);
  const ClockReading after = ReadingOf(change.standard + change.offsetAfter - standardOffset);
  std::string lead;
  if (change.offsetAfter > standardOffset && change.offsetBefore == standardOffset) lead = "Summer time begins: at ";
  if (change.offsetAfter == standardOffset && change.offsetBefore > standardOffset) lead = "Summer time ends: at ";
  std::string sentence = (lead.empty() ? "At " : lead) + ReadingText(before) + " the clocks go " +
                         (forward ? "forward " : "back ") +
                         AmountText(std::abs(change.offsetAfter - change.offsetBefore)) + " to " +
                         ReadingText(after) + ".";
  return {forward ? "Clocks Go Forward" : "Clocks Go Back", std::move(sentence)};
}

CalendarFeed BuildCalendarFeed(const FeedRequest &request, const Orbit &orbit) {
  const EventPlace &place = request.place;
  // The standard clock: LOCAL_TIME adds nothing in mode 2.
  EventPlace standardPlace = place;
  standardPlace.dstMode = 2;
  const int last = request.firstYear + request.years - 1;

  CalendarFeed feed;
  feed.name = "Kalendrion: " + request.placeName;
  feed.zone = DeriveZone(ZoneId(place), StandardOffsetOf(place), request.firstYear, last,
                         LibraryHoursAhead(place, orbit));
  std::vector<FeedEvent> &events = feed.events;
  for (int year = request.firstYear; year <= last; ++year) {
    AddHolidays(year, place, orbit, events);
    AddSeasons(year, standardPlace, orbit, events);
    AddMoonPhases(year, standardPlace, request.approxPhases, feed.zone, orbit, events);
  }
  AddClockChanges(feed.zone, events);

  auto civilStart = [&](const FeedEvent &e) {
    return e.standard ? feed.zone.CivilOf(*e.standard) : MinuteOf({e.day, 0, 0});
  };
  std::stable_sort(events.begin(), events.end(),
                   [&](const FeedEvent &a, const FeedEvent &b) { return civilStart(a) < civilStart(b); });
  return feed;
}

}  // namespace kal
