// The iCalendar text as a reader takes it: parsed back by libical, whose
// own understanding of the zone must put every event at its moment.
#include "views/ical_format.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <sstream>

#include "views_test_support.h"

namespace kal {
namespace {

ClockMinute At(int day, int month, int year, int hour, int minute = 0) {
  return MinuteOf({{day, month, year}, hour, minute});
}

constexpr std::int64_t kStamp = 1798761600;  // 2027-01-01 00:00:00 in Greenwich time

// A zone one hour east of Greenwich with a summer hour, and events in
// winter, in summer, in both showings of the hour shown twice, and a
// holiday whose texts need escaping and folding.
CalendarFeed SampleFeed() {
  CalendarFeed feed;
  feed.name = "Kalendrion: Testing, Testland";
  feed.zone.tzid = "Kalendrion Testland UTC+0100";
  feed.zone.standardOffset = 60;
  feed.zone.start = At(1, 1, 2027, 0);
  feed.zone.startOffset = 60;
  feed.zone.changes = {{At(28, 3, 2027, 1), 60, 120}, {At(24, 10, 2027, 2), 120, 60}};
  auto timed = [](const char *uid, ClockMinute standard) {
    FeedEvent e;
    e.kind = FeedEventKind::kMoonPhase;
    e.uid = uid;
    e.summary = "Full Moon";
    e.category = "Moon Phase";
    e.standard = standard;
    return e;
  };
  FeedEvent holiday;
  holiday.kind = FeedEventKind::kHoliday;
  holiday.uid = "holiday";
  holiday.summary = "Day of Commas, Semicolons; and \\ Backslashes";
  holiday.description = "Z\xC3\xBCrich, M\xC3\xBCnchen and Malm\xC3\xB6 keep it with a long sentence that a line "
                        "of seventy-five octets cannot hold.";
  holiday.category = "Public Holiday";
  holiday.day = {31, 12, 2027};
  feed.events = {timed("winter", At(22, 1, 2027, 12, 18)), timed("summer", At(20, 5, 2027, 10, 59)),
                 timed("first-showing", At(24, 10, 2027, 1, 30)), timed("second-showing", At(24, 10, 2027, 2, 30)),
                 holiday};
  return feed;
}

struct ComponentFree {
  void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};

std::vector<icalcomponent *> Children(icalcomponent *parent, icalcomponent_kind kind) {
  std::vector<icalcomponent *> children;
  for (icalcomponent *c = icalcomponent_get_first_component(parent, kind); c != nullptr;
       c = icalcomponent_get_next_component(parent, kind))
    children.push_back(c);
  return children;
}

std::string Text(icalproperty *property) { return property != nullptr ? icalproperty_get_value_as_string(property) : ""; }

TEST(ICalendarText, LinesAreFoldedAndEnded) {
  const std::string text = ICalendarText(SampleFeed(), kStamp);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::size_t start = 0, folded = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    ASSERT_GT(end, start) << "a bare LF";
    EXPECT_EQ(text[end - 1], '\r') << text.substr(start, end - start);
    EXPECT_LE(end - 1 - start, 75u) << text.substr(start, end - start);
    folded += text[start] == ' ';
  }
  EXPECT_GE(folded, 1u) << "the long description is folded";
  EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
}

TEST(ICalendarText, LibicalReadsEveryEventAtItsMoment) {
  const std::string text = ICalendarText(SampleFeed(), kStamp);
  const std::unique_ptr<icalcomponent, ComponentFree> calendar(icalparser_parse_string(text.c_str()));
  ASSERT_NE(calendar, nullptr);
  icalcomponent *cal = calendar.get();
  EXPECT_EQ(icalcomponent_count_errors(cal), 0);
  EXPECT_TRUE(icalrestriction_check(cal));
  EXPECT_EQ(icalcomponent_count_errors(cal), 0) << "after the check of what each component must hold";
  EXPECT_EQ(Text(icalcomponent_get_first_property(cal, ICAL_PRODID_PROPERTY)), kICalendarProduct);
  EXPECT_EQ(Text(icalcomponent_get_first_property(cal, ICAL_VERSION_PROPERTY)), "2.0");
  EXPECT_STREQ(icalvalue_get_text(icalproperty_get_value(icalcomponent_get_first_property(cal, ICAL_NAME_PROPERTY))),
               "Kalendrion: Testing, Testland");

  const std::vector<icalcomponent *> zones = Children(cal, ICAL_VTIMEZONE_COMPONENT);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_EQ(Text(icalcomponent_get_first_property(zones[0], ICAL_TZID_PROPERTY)), "Kalendrion Testland UTC+0100");
  EXPECT_EQ(Children(zones[0], ICAL_XSTANDARD_COMPONENT).size(), 2u);
  EXPECT_EQ(Children(zones[0], ICAL_XDAYLIGHT_COMPONENT).size(), 1u);

  // Seconds in Greenwich time of each timed event, and how it is written.
  const std::map<std::string, std::pair<std::int64_t, bool>> moments = {
      {"winter", {(At(22, 1, 2027, 12, 18) - 60) * 60, false}},
      {"summer", {(At(20, 5, 2027, 10, 59) - 60) * 60, false}},
      {"first-showing", {(At(24, 10, 2027, 1, 30) - 60) * 60, true}},
      {"second-showing", {(At(24, 10, 2027, 2, 30) - 60) * 60, true}},
  };
  const std::vector<icalcomponent *> events = Children(cal, ICAL_VEVENT_COMPONENT);
  ASSERT_EQ(events.size(), 5u);
  icaltimezone *utc = icaltimezone_get_utc_timezone();
  for (icalcomponent *event : events) {
    const std::string uid = icalcomponent_get_uid(event);
    SCOPED_TRACE(uid);
    EXPECT_EQ(icaltime_as_timet(icalproperty_get_dtstamp(icalcomponent_get_first_property(event, ICAL_DTSTAMP_PROPERTY))),
              kStamp);
    EXPECT_NE(icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY), nullptr);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (uid == "holiday") {
      EXPECT_TRUE(start.is_date);
      EXPECT_EQ(icaltime_as_ical_string(start), std::string("20271231"));
      EXPECT_EQ(icaltime_as_ical_string(icalcomponent_get_dtend(event)), std::string("20280101"));
      EXPECT_STREQ(icalcomponent_get_summary(event), "Day of Commas, Semicolons; and \\ Backslashes");
      EXPECT_STREQ(icalcomponent_get_description(event), SampleFeed().events.back().description.c_str());
      continue;
    }
    const auto &[seconds, greenwich] = moments.at(uid);
    EXPECT_FALSE(start.is_date);
    EXPECT_EQ(icaltime_is_utc(start) != 0, greenwich);
    icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    EXPECT_EQ(icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER) != nullptr, !greenwich);
    EXPECT_EQ(icaltime_as_timet(icaltime_convert_to_zone(start, utc)), seconds);
    EXPECT_EQ(icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY), nullptr) << "a moment, not a span";
  }
}

// The export of London's 2027 as libical reads it.
TEST(ICalendarText, LondonTwentyTwentySevenThroughLibical) {
  FeedRequest request;
  request.firstYear = 2027;
  const test::Place london = test::London();
  request.place = {london.location.DstCountry, london.location.Latitude, london.location.ZoneOffset, false, 0};
  request.placeName = london.name;
  const std::string text = ICalendarText(BuildCalendarFeed(request, test::OrbitFor(OrbitBuild::Hardware)), kStamp);
  const std::unique_ptr<icalcomponent, ComponentFree> calendar(icalparser_parse_string(text.c_str()));
  ASSERT_NE(calendar, nullptr);
  EXPECT_TRUE(icalrestriction_check(calendar.get()));
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);

  std::map<std::string, std::string> greenwichOf;  // summary of the first such event: its start
  int count = 0;
  for (icalcomponent *event : Children(calendar.get(), ICAL_VEVENT_COMPONENT)) {
    ++count;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const std::string summary = icalcomponent_get_summary(event);
    const icaltimetype shown = start.is_date ? start : icaltime_convert_to_zone(start, icaltimezone_get_utc_timezone());
    greenwichOf.emplace(summary, icaltime_as_ical_string(shown));
  }
  EXPECT_EQ(count, 77);
  EXPECT_EQ(greenwichOf["New Year's Day"], "20270101");
  EXPECT_EQ(greenwichOf["Easter Sunday"], "20270328");
  EXPECT_EQ(greenwichOf["Christmas Day"], "20271225");
  EXPECT_EQ(greenwichOf["New Moon"], "20270107T202500Z");
  EXPECT_EQ(greenwichOf["Summer Begins (June Solstice)"], "20270621T141200Z") << "15:12 summer time";
  EXPECT_EQ(greenwichOf["Clocks Go Forward"], "20270328T010000Z");
  EXPECT_EQ(greenwichOf["Clocks Go Back"], "20271031T010000Z");
}

}  // namespace
}  // namespace kal
