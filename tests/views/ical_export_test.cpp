// What the iCalendar export holds: the clock arithmetic, the zone found
// from what the library says the clock shows, the texts and the UIDs, and
// whole feeds through the loaded libraries of both builds.
#include "views/ical_export.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "views_test_support.h"

namespace kal {
namespace {

ClockMinute At(int day, int month, int year, int hour, int minute = 0) {
  return MinuteOf({{day, month, year}, hour, minute});
}

TEST(ICalClock, DaysCountEveryGregorianDay) {
  EXPECT_EQ(DaysFromCivil({1, 1, 1970}), 0);
  EXPECT_EQ(DaysFromCivil({31, 12, 1969}), -1);
  EXPECT_EQ(DaysFromCivil({1, 3, 2000}), 11017);
  std::int64_t days = DaysFromCivil({1, 1, 1583});
  for (int year = 1583; year <= 2154; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInMonth(month, year, CalendarMode::Gregorian); ++day, ++days) {
        ASSERT_EQ(DaysFromCivil({day, month, year}), days) << year << "-" << month << "-" << day;
        ASSERT_EQ(CivilFromDays(days), (CivilDate{day, month, year})) << days;
      }
    }
  }
  EXPECT_EQ(ReadingOf(-1), (ClockReading{{31, 12, 1969}, 23, 59}));
  EXPECT_EQ(ReadingOf(At(29, 2, 1996, 13, 5)), (ClockReading{{29, 2, 1996}, 13, 5}));
}

// A clock that is `ahead` hours ahead of standard time inside each period
// [from, to) of standard minutes and keeps standard time elsewhere.
struct Period {
  ClockMinute from, to;
  int ahead = 1;
};
HoursAhead AheadIn(std::vector<Period> periods) {
  return [periods](const ClockReading &standard) {
    const ClockMinute m = MinuteOf(standard);
    for (const Period &p : periods)
      if (m >= p.from && m < p.to) return p.ahead;
    return 0;
  };
}

TEST(ICalZone, ChangesAreFoundToTheHour) {
  const ClockMinute farAhead = At(1, 1, 2100, 0);
  struct Case {
    const char *why;
    int first, last, standardOffset;
    std::vector<Period> periods;
    int startOffset;
    std::vector<ClockChange> changes;
  } cases[] = {
      {"a northern summer", 2027, 2027, 0, {{At(28, 3, 2027, 1), At(24, 10, 2027, 2)}}, 0,
       {{At(28, 3, 2027, 1), 0, 60}, {At(24, 10, 2027, 2), 60, 0}}},
      {"a southern summer across the year's end", 2027, 2027, 600,
       {{At(1, 1, 2026, 0), At(7, 3, 2027, 3)}, {At(31, 10, 2027, 2), farAhead}}, 660,
       {{At(7, 3, 2027, 3), 660, 600}, {At(31, 10, 2027, 2), 600, 660}}},
      {"at 23:00 of the last day of a month", 2027, 2027, 60, {{At(30, 4, 2027, 23), At(1, 9, 2027, 0)}}, 60,
       {{At(30, 4, 2027, 23), 60, 120}, {At(1, 9, 2027, 0), 120, 60}}},
      {"the last hour of the last year", 2026, 2027, 0, {{At(31, 12, 2027, 23), farAhead}}, 0,
       {{At(31, 12, 2027, 23), 0, 60}}},
      {"not the midnight after it", 2026, 2027, 0, {{At(1, 1, 2028, 0), farAhead}}, 0, {}},
      {"always ahead", 2027, 2030, -300, {{At(1, 1, 2000, 0), farAhead}}, -240, {}},
      {"two hours ahead, in two steps", 2027, 2027, 0,
       {{At(1, 4, 2027, 2), At(1, 5, 2027, 2), 1}, {At(1, 5, 2027, 2), At(1, 8, 2027, 2), 2}}, 0,
       {{At(1, 4, 2027, 2), 0, 60}, {At(1, 5, 2027, 2), 60, 120}, {At(1, 8, 2027, 2), 120, 0}}},
  };
  for (const Case &c : cases) {
    const PlaceZone zone = DeriveZone("Z", c.standardOffset, c.first, c.last, AheadIn(c.periods));
    EXPECT_EQ(zone.start, At(1, 1, c.first, 0)) << c.why;
    EXPECT_EQ(zone.startOffset, c.startOffset) << c.why;
    EXPECT_EQ(zone.changes, c.changes) << c.why;
  }
}

TEST(ICalZone, CivilReadingsAndTheHourShownTwice) {
  const ClockMinute forward = At(28, 3, 2027, 1), back = At(24, 10, 2027, 2);
  PlaceZone zone;
  zone.standardOffset = 60;
  zone.start = At(1, 1, 2027, 0);
  zone.startOffset = 60;
  zone.changes = {{forward, 60, 120}, {back, 120, 60}};
  struct Case {
    ClockMinute standard;
    int offset;
    ClockMinute civil;
    bool shownTwice;
  } cases[] = {
      {zone.start, 60, zone.start, false},
      {forward - 1, 60, forward - 1, false},
      {forward, 120, forward + 60, false},
      {back - 61, 120, back - 1, false},
      {back - 60, 120, back, true},  // the first showing of the hour that is shown twice
      {back - 1, 120, back + 59, true},
      {back, 60, back, true},
      {back + 59, 60, back + 59, true},
      {back + 60, 60, back + 60, false},
  };
  for (const Case &c : cases) {
    const ClockReading r = ReadingOf(c.standard);
    SCOPED_TRACE(std::to_string(r.date.day) + "." + std::to_string(r.date.month) + " " + std::to_string(r.hour) + ":" +
                 std::to_string(r.minute));
    EXPECT_EQ(zone.OffsetAt(c.standard), c.offset);
    EXPECT_EQ(zone.CivilOf(c.standard), c.civil);
    EXPECT_EQ(zone.GreenwichOf(c.standard), c.standard - 60);
    EXPECT_EQ(zone.ReadingIsShownTwice(c.standard), c.shownTwice);
  }
}

TEST(ICalTexts, ClockChanges) {
  struct Case {
    ClockChange change;
    int standardOffset;
    const char *summary, *description;
  } cases[] = {
      {{At(28, 3, 2027, 1), 0, 60}, 0, "Clocks Go Forward",
       "Summer time begins: at 01:00 the clocks go forward one hour to 02:00."},
      {{At(24, 10, 2027, 2), 60, 0}, 0, "Clocks Go Back",
       "Summer time ends: at 03:00 the clocks go back one hour to 02:00."},
      {{At(3, 10, 2027, 2), 630, 660}, 630, "Clocks Go Forward",
       "Summer time begins: at 02:00 the clocks go forward 30 minutes to 02:30."},
      {{At(1, 5, 2027, 2), 60, 120}, 0, "Clocks Go Forward", "At 03:00 the clocks go forward one hour to 04:00."},
      {{At(1, 8, 2027, 2), 120, 0}, 0, "Clocks Go Back", "Summer time ends: at 04:00 the clocks go back 2 hours to 02:00."},
      {{At(30, 4, 2027, 23), 0, 90}, 0, "Clocks Go Forward",
       "Summer time begins: at 23:00 the clocks go forward one hour and 30 minutes to 00:30."},
  };
  for (const Case &c : cases) {
    const ClockChangeTexts texts = TextsOfClockChange(c.change, c.standardOffset);
    EXPECT_EQ(texts.summary, c.summary) << c.description;
    EXPECT_EQ(texts.description, c.description);
  }
}

TEST(ICalTexts, EntryLabelsAndWhatTheFeedLeavesToItsTimedEvents) {
  auto entry = [](const char *left) {
    EventEntry e;
    e.LeftText = left;
    return e;
  };
  struct Case {
    const char *left, *label;
    bool seasonOrClock;
  } cases[] = {
      {"             New Year's Day: Mon    ", "New Year's Day", false},
      {"                   Easter Sunday:  Sun", "Easter Sunday", false},
      {"      May Day Bank Holiday:  Mon", "May Day Bank Holiday", false},
      {"                     Spring Begins: Sat    ", "Spring Begins", true},
      {"                  Winter Begins: Wed    ", "Winter Begins", true},
      {"                        BST Begins:  Sun", "BST Begins", true},
      {"               BST/EST Begins:  Sun", "BST/EST Begins", true},
      {"                    US DST Ends:  Sun", "US DST Ends", true},
      {"", "", false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(EntryLabel(entry(c.left)), c.label);
    EXPECT_EQ(IsSeasonOrClockEntry(entry(c.left)), c.seasonOrClock) << c.left;
  }
}

TEST(ICalTexts, UidWordsAndZoneNames) {
  EXPECT_EQ(UidWord("St. George's Day"), "st-george-s-day");
  EXPECT_EQ(UidWord("Kalendrion England UTC+0000"), "kalendrion-england-utc-0000");
  EXPECT_EQ(UidWord("  U.S.A. "), "u-s-a");
  EXPECT_EQ(UidWord("Z\xC3\xBCrich"), "z-rich");

  struct Case {
    EventPlace place;
    const char *id;
  } cases[] = {
      {{0, 51.5, 0, false, 0}, "Kalendrion England UTC+0000"},
      {{7, 47.6, -3.5, false, 0}, "Kalendrion Canada UTC-0330"},
      {{8, 28.6, 5.5, false, 0}, "Kalendrion World UTC+0530"},
      {{0, 51.5, 0, true, 0}, "Kalendrion UTC+0000"},
      {{0, 51.5, 0, false, 2}, "Kalendrion UTC+0000"},
      {{6, 48.9, 1, true, 1}, "Kalendrion UTC+0100 summer time all year"},
  };
  for (const Case &c : cases) EXPECT_EQ(ZoneId(c.place), c.id);
}

TEST(ICalTexts, LunationNumbersHoldForEveryComputationOfAPhase) {
  struct Case {
    ClockMinute greenwich;
    int phase, lunation;
  } cases[] = {
      {At(6, 1, 2000, 18, 14), 0, 0},    {At(14, 1, 2000, 13, 34), 1, 0}, {At(21, 1, 2000, 4, 40), 2, 0},
      {At(28, 1, 2000, 7, 57), 3, 0},    {At(5, 2, 2000, 13, 3), 0, 1},   {At(7, 1, 2027, 20, 24), 0, 334},
      {At(24, 12, 1999, 18, 31), 3, -1}, {At(1, 1, 1900, 13, 50), 0, -1237},
  };
  for (const Case &c : cases) {
    for (ClockMinute shift : {-720, 0, 720}) {
      EXPECT_EQ(LunationOf(c.greenwich + shift, c.phase), c.lunation)
          << ReadingOf(c.greenwich).date.year << " phase " << c.phase << " moved " << shift;
    }
  }
}

// --- Whole feeds through the library ---

class ICalFeed : public testing::TestWithParam<OrbitBuild> {
 protected:
  const Orbit &orbit() const { return test::OrbitFor(GetParam()); }

  static FeedRequest RequestFor(const test::Place &place, int year, int years = 1) {
    FeedRequest request;
    request.firstYear = year;
    request.years = years;
    request.place = {place.location.DstCountry, place.location.Latitude, place.location.ZoneOffset, false, 0};
    request.placeName = place.name;
    return request;
  }

  static std::map<FeedEventKind, int> Counts(const CalendarFeed &feed) {
    std::map<FeedEventKind, int> counts;
    for (const FeedEvent &e : feed.events) ++counts[e.kind];
    return counts;
  }

  static std::set<std::string> Uids(const CalendarFeed &feed) {
    std::set<std::string> uids;
    for (const FeedEvent &e : feed.events) uids.insert(e.uid);
    return uids;
  }
};

TEST_P(ICalFeed, LondonTwentyTwentySeven) {
  const CalendarFeed feed = BuildCalendarFeed(RequestFor(test::London(), 2027), orbit());
  EXPECT_EQ(feed.name, "Kalendrion: London, England");
  EXPECT_EQ(feed.zone.tzid, "Kalendrion England UTC+0000");
  const std::map<FeedEventKind, int> expected = {{FeedEventKind::kHoliday, 22},
                                                 {FeedEventKind::kMoonPhase, 49},
                                                 {FeedEventKind::kSeason, 4},
                                                 {FeedEventKind::kClockChange, 2}};
  EXPECT_EQ(Counts(feed), expected);
  EXPECT_EQ(Uids(feed).size(), feed.events.size()) << "every UID once";

  ClockMinute previous = 0;
  for (const FeedEvent &e : feed.events) {
    const ClockMinute start = e.standard ? feed.zone.CivilOf(*e.standard) : MinuteOf({e.day, 0, 0});
    EXPECT_GE(start, previous) << e.summary << " out of order";
    previous = start;
    EXPECT_EQ(e.standard.has_value(), e.kind != FeedEventKind::kHoliday) << e.summary;
    EXPECT_NE(e.summary.find_first_not_of(' '), std::string::npos);
  }
  auto find = [&](const std::string &summary) {
    for (const FeedEvent &e : feed.events)
      if (e.summary == summary) return e;
    ADD_FAILURE() << "no " << summary;
    return FeedEvent{};
  };
  const FeedEvent christmas = find("Christmas Day");
  EXPECT_EQ(christmas.day, (CivilDate{25, 12, 2027}));
  EXPECT_EQ(christmas.category, "Public Holiday");
  EXPECT_EQ(christmas.uid, "holiday-england-2027-christmas-day@kalendrion");
  EXPECT_EQ(find("Ash Wednesday").category, "Observance");
  EXPECT_EQ(find("Good Friday").day, (CivilDate{26, 3, 2027}));
  const FeedEvent equinox = find("Spring Begins (March Equinox)");
  EXPECT_EQ(ReadingOf(feed.zone.CivilOf(*equinox.standard)), (ClockReading{{20, 3, 2027}, 20, 30}));
  EXPECT_EQ(equinox.uid, "season-2027-march-equinox@kalendrion");
}

// The readings the feed gives are those the program shows: every moon
// phase as the lunar report lists it, every season start as the events
// list takes it, each with the place's own daylight saving.
TEST_P(ICalFeed, CivilReadingsAreTheProgramsOwn) {
  for (const test::Place &place : {test::London(), test::Sydney(), test::LosAngeles()}) {
    SCOPED_TRACE(place.name);
    const FeedRequest request = RequestFor(place, 2027, 2);
    const CalendarFeed feed = BuildCalendarFeed(request, orbit());
    std::vector<ClockReading> phases, expectedPhases, seasons, expectedSeasons;
    for (const FeedEvent &e : feed.events) {
      if (e.kind == FeedEventKind::kMoonPhase) phases.push_back(ReadingOf(feed.zone.CivilOf(*e.standard)));
      if (e.kind == FeedEventKind::kSeason) seasons.push_back(ReadingOf(feed.zone.CivilOf(*e.standard)));
    }
    for (int year = 2027; year <= 2028; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const MonthPhaseList list = orbit().CalcNextMoonPhases(request.place.dstCountry, month, year,
                                                               Jan1Weekday(year, CalendarMode::Gregorian),
                                                               request.place.zone, false, 0, true, false);
        for (int i = 0; i < list.count; ++i)
          expectedPhases.push_back({{list.days[i], month, year},
                                    std::stoi(list.texts[i].substr(0, 2)),
                                    std::stoi(list.texts[i].substr(3, 2))});
      }
      for (const SeasonStart &s : SeasonStarts(year, request.place, orbit()))
        expectedSeasons.push_back({{s.day, s.month, s.year}, s.hour, s.minute});
    }
    // A phase the summer hour moves into the next month is listed there.
    std::sort(expectedPhases.begin(), expectedPhases.end(), [](const ClockReading &a, const ClockReading &b) {
      return MinuteOf(a) < MinuteOf(b);
    });
    EXPECT_EQ(phases, expectedPhases);
    EXPECT_EQ(seasons, expectedSeasons);
  }
}

TEST_P(ICalFeed, ZonesFollowTheDaylightSavingSettings) {
  const FeedRequest sydney = RequestFor(test::Sydney(), 2027);
  PlaceZone zone = BuildCalendarFeed(sydney, orbit()).zone;
  EXPECT_EQ(zone.startOffset, 660) << "summer time at the start of a southern year";
  ASSERT_EQ(zone.changes.size(), 2u);
  EXPECT_EQ(zone.changes[0].offsetAfter, 600) << "back in the autumn";
  EXPECT_EQ(zone.changes[1].offsetAfter, 660) << "forward in the spring";

  FeedRequest always = RequestFor(test::London(), 2027, 3);
  always.place.dstMode = 1;
  zone = BuildCalendarFeed(always, orbit()).zone;
  EXPECT_EQ(zone.startOffset, 60);
  EXPECT_TRUE(zone.changes.empty());

  FeedRequest none = RequestFor(test::London(), 2027, 3);
  none.place.dstSuppressed = true;
  const CalendarFeed plain = BuildCalendarFeed(none, orbit());
  EXPECT_EQ(plain.zone.startOffset, 0);
  EXPECT_TRUE(plain.zone.changes.empty());
  EXPECT_EQ(Counts(plain).count(FeedEventKind::kClockChange), 0u);

  bool southernNames = false;
  for (const FeedEvent &e : BuildCalendarFeed(sydney, orbit()).events)
    southernNames |= e.summary == "Autumn Begins (March Equinox)";
  EXPECT_TRUE(southernNames);
}

// A second export updates the first in a calendar program: the events of
// a year keep their UIDs whatever years the export spans and however the
// moon phases are computed.
TEST_P(ICalFeed, UidsStayTheSameAcrossExports) {
  const FeedRequest both = RequestFor(test::London(), 2027, 2);
  std::set<std::string> separate = Uids(BuildCalendarFeed(RequestFor(test::London(), 2027), orbit()));
  const std::set<std::string> second = Uids(BuildCalendarFeed(RequestFor(test::London(), 2028), orbit()));
  separate.insert(second.begin(), second.end());
  EXPECT_EQ(Uids(BuildCalendarFeed(both, orbit())), separate);

  FeedRequest approximate = both;
  approximate.approxPhases = true;
  EXPECT_EQ(Uids(BuildCalendarFeed(approximate, orbit())), Uids(BuildCalendarFeed(both, orbit())));
}

INSTANTIATE_TEST_SUITE_P(Builds, ICalFeed, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return test::BuildName(info.param); });

}  // namespace
}  // namespace kal
