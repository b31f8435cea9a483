#include "views/ical_format.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace kal {

namespace {

struct ComponentFree {
  void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

icaltimetype LocalTime(const ClockReading &reading) {
  icaltimetype t = icaltime_null_time();
  t.year = reading.date.year;
  t.month = reading.date.month;
  t.day = reading.date.day;
  t.hour = reading.hour;
  t.minute = reading.minute;
  return t;
}

icaltimetype DateOnly(const CivilDate &date) {
  icaltimetype t = icaltime_null_date();
  t.year = date.year;
  t.month = date.month;
  t.day = date.day;
  return t;
}

icaltimetype GreenwichTime(ClockMinute minute) {
  icaltimetype t = LocalTime(ReadingOf(minute));
  t.zone = icaltimezone_get_utc_timezone();
  return t;
}

// A date-time property at a moment of the zone: its civil reading with the
// zone's TZID, or, for a reading the clock shows twice, the moment in
// Greenwich time.
icalproperty *TimedStart(const PlaceZone &zone, ClockMinute standard) {
  if (zone.ReadingIsShownTwice(standard)) return icalproperty_new_dtstart(GreenwichTime(zone.GreenwichOf(standard)));
  icalproperty *start = icalproperty_new_dtstart(LocalTime(ReadingOf(zone.CivilOf(standard))));
  icalproperty_add_parameter(start, icalparameter_new_tzid(zone.tzid.c_str()));
  return start;
}

// One observance of the zone: from `onset` (a civil reading of the offset
// before it) the clock runs at `offsetTo`.
icalcomponent *Observance(bool daylight, const ClockReading &onset, int offsetFrom, int offsetTo) {
  icalcomponent *part = daylight ? icalcomponent_new_xdaylight() : icalcomponent_new_xstandard();
  icalcomponent_add_property(part, icalproperty_new_dtstart(LocalTime(onset)));
  icalcomponent_add_property(part, icalproperty_new_tzoffsetfrom(offsetFrom * 60));
  icalcomponent_add_property(part, icalproperty_new_tzoffsetto(offsetTo * 60));
  return part;
}

icalcomponent *TimeZone(const PlaceZone &zone) {
  icalcomponent *timezone = icalcomponent_new_vtimezone();
  icalcomponent_add_property(timezone, icalproperty_new_tzid(zone.tzid.c_str()));
  const ClockReading start = ReadingOf(zone.start + zone.startOffset - zone.standardOffset);
  icalcomponent_add_component(timezone, Observance(zone.startOffset > zone.standardOffset, start,
                                                   zone.startOffset, zone.startOffset));
  for (const ClockChange &change : zone.changes) {
    const ClockReading onset = ReadingOf(change.standard + change.offsetBefore - zone.standardOffset);
    icalcomponent_add_component(timezone, Observance(change.offsetAfter > zone.standardOffset, onset,
                                                     change.offsetBefore, change.offsetAfter));
  }
  return timezone;
}

icalcomponent *Event(const FeedEvent &event, const PlaceZone &zone, const icaltimetype &stamp) {
  icalcomponent *vevent = icalcomponent_new_vevent();
  icalcomponent_add_property(vevent, icalproperty_new_uid(event.uid.c_str()));
  icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
  if (event.standard) {
    icalcomponent_add_property(vevent, TimedStart(zone, *event.standard));
  } else {
    icalcomponent_add_property(vevent, icalproperty_new_dtstart(DateOnly(event.day)));
    icalcomponent_add_property(vevent, icalproperty_new_dtend(DateOnly(CivilFromDays(DaysFromCivil(event.day) + 1))));
  }
  icalcomponent_add_property(vevent, icalproperty_new_summary(event.summary.c_str()));
  if (!event.description.empty())
    icalcomponent_add_property(vevent, icalproperty_new_description(event.description.c_str()));
  icalcomponent_add_property(vevent, icalproperty_new_categories(event.category.c_str()));
  icalcomponent_add_property(vevent, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return vevent;
}

// The name as calendar programs read it from before NAME existed.
// libical writes an extension's value as it is given, commas included.
icalproperty *CalendarNameExtension(const std::string &name) {
  icalproperty *property = icalproperty_new_x(name.c_str());
  icalproperty_set_x_name(property, "X-WR-CALNAME");
  return property;
}

}  // namespace

std::string ICalendarText(const CalendarFeed &feed, std::int64_t stampUtcSeconds) {
  const Component calendar(icalcomponent_new_vcalendar());
  icalcomponent *cal = calendar.get();
  icalcomponent_add_property(cal, icalproperty_new_prodid(kICalendarProduct));
  icalcomponent_add_property(cal, icalproperty_new_version("2.0"));
  icalcomponent_add_property(cal, icalproperty_new_calscale("GREGORIAN"));
  icalcomponent_add_property(cal, icalproperty_new_name(feed.name.c_str()));
  icalcomponent_add_property(cal, CalendarNameExtension(feed.name));
  icalcomponent_add_component(cal, TimeZone(feed.zone));

  const icaltimetype stamp =
      icaltime_from_timet_with_zone(static_cast<time_t>(stampUtcSeconds), 0, icaltimezone_get_utc_timezone());
  for (const FeedEvent &event : feed.events) icalcomponent_add_component(cal, Event(event, feed.zone, stamp));

  char *text = icalcomponent_as_ical_string_r(cal);
  std::string result = text != nullptr ? text : "";
  std::free(text);
  return result;
}

}  // namespace kal
