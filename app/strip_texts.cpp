#include "app/strip_texts.h"

#include "calendar/two_digits.h"
#include "views/text_format.h"

namespace kal {
namespace {

constexpr int kNotToday = 88;  // the hour of an event that does not happen that day

std::string Clock(int hour, int minute, bool clock24) { return DialogTime(hour, minute, clock24); }

std::string DateLineStart(const DateLineFacts &facts, bool dayMonthOrder, const std::string &year) {
  return std::string(WeekdayAbbreviation(facts.weekday)) + ", " +
         DayMonthText(facts.day, facts.month, dayMonthOrder) + ", " + year;
}

std::string DateLineEnd(const DateLineFacts &facts) {
  return ", Week: " + std::to_string(facts.weekNumber) + ", Day: " + std::to_string(facts.dayOfYear) + "-" +
         std::to_string(facts.daysLeft);
}

}  // namespace

std::string DayMonthText(int day, int month, bool dayMonthOrder, const char *gap) {
  const std::string number = std::to_string(day);
  return dayMonthOrder ? number + gap + MonthAbbreviation(month) : MonthAbbreviation(month) + std::string(gap) + number;
}

std::string ClickedYearText(int year) { return year == 0 ? "1 BC" : std::to_string(year); }

std::string TodayDateLineText(const DateLineFacts &facts, bool dayMonthOrder, const std::string &clock) {
  return DateLineStart(facts, dayMonthOrder, std::to_string(facts.year)) + ", " + clock + DateLineEnd(facts);
}

std::string ClickedDateLineText(const DateLineFacts &facts, bool dayMonthOrder, int dayDifference) {
  return DateLineStart(facts, dayMonthOrder, ClickedYearText(facts.year)) + DateLineEnd(facts) + " (" +
         std::to_string(dayDifference) + ")";
}

std::string TodaySunLineText(const RiseSetResult &sun, bool showEarthPosition, const std::string &latitudeText,
                             const std::string &longitudeText, bool clock24) {
  std::string text = showEarthPosition ? latitudeText : "";
  if (sun.status == 1) {
    text += sun.aboveHorizon ? " Sun constantly above the horizon!" : " Sun constantly below the horizon!";
  } else {
    text += showEarthPosition ? " Sunrise: " : "Sunrise: ";
    text += Clock(sun.riseHour, sun.riseMinute, clock24) + ", Sunset: " + Clock(sun.setHour, sun.setMinute, clock24);
  }
  if (showEarthPosition) text += " " + longitudeText;
  return text;
}

std::string ClickedSunLineText(const RiseSetResult &sun, const std::string &zodiacSign, bool clock24) {
  if (sun.status == 1) {
    return sun.aboveHorizon ? "The Sun is constantly above the horizon!" : "The Sun is constantly below the horizon!";
  }
  std::string text = "Sr: " + Clock(sun.riseHour, sun.riseMinute, clock24) + ", Ss: ";
  if (sun.setHour == kNotToday) {
    text += "N/A " + sun.eventText;
  } else {
    text += Clock(sun.setHour, sun.setMinute, clock24) + " " + sun.eventText;
  }
  return text + " - " + zodiacSign;
}

std::string ClickedMoonLineText(const RiseSetResult &moon, bool clock24) {
  if (moon.status == 1) {
    return moon.aboveHorizon ? "The Moon is constantly above the horizon!"
                             : "The Moon is constantly below the horizon!";
  }
  auto event = [&](int hour, int minute) { return hour == kNotToday ? std::string("N/A ") : Clock(hour, minute, clock24); };
  // With status 2 the moon sets first, and the rise pair holds the set.
  const bool setsFirst = moon.status == 2;
  return std::string(setsFirst ? "Moonset: " : "Moonrise: ") + event(moon.riseHour, moon.riseMinute) +
         (setsFirst ? ", Moonrise: " : ", Moonset: ") + event(moon.setHour, moon.setMinute);
}

std::string TodayEventLineText(const std::string &dayEventText, const std::optional<std::string> &dayTableText,
                               DayTextFlags flags) {
  if (!dayEventText.empty() && (flags.national || flags.christian)) return dayEventText;
  if ((flags.worldwide || flags.saints) && dayTableText) return *dayTableText;
  return {};
}

std::string ClickedEventLineText(int day, int month, const std::string &dayEventText,
                                 const std::optional<std::string> &dayTableText, DayTextFlags flags) {
  if (day == 29 && month == 2 && flags.worldwide) return "Leap Year Day";
  return TodayEventLineText(dayEventText, dayTableText, flags);
}

std::string AstroWatchText(const NowPositions &now) {
  return "SAz: " + FixedText(now.sunAzimuth, 1, 3) + "\u00B0, SAlt: " + FixedText(now.sunAltitude, 1, 2) +
         "\u00B0; MAz: " + FixedText(now.moonAzimuth, 1, 3) + "\u00B0, MAlt: " + FixedText(now.moonAltitude, 1, 2) +
         "\u00B0";
}

std::string EasterLineText(int day, int month, int year) {
  return "Easter Sunday: " + std::to_string(day) + "  " + MonthName(month) + "  " + std::to_string(year);
}

std::string TwoDateText(int weekday, int day, int month, int year, bool dayMonthOrder) {
  const std::string number = std::to_string(day);
  const std::string date = dayMonthOrder ? number + " " + MonthName(month) : std::string(MonthName(month)) + " " + number;
  return std::string(WeekdayName(weekday)) + ", " + date + ", " + std::to_string(year);
}

std::array<std::string, 12> MonthMenuTexts(int shownMonth) {
  std::array<std::string, 12> texts;
  for (int m = 1; m <= 12; ++m) texts[m - 1] = std::string(MonthName(m)) + (m == shownMonth ? "*" : "");
  return texts;
}

std::string RecentPlaceEntryText(int hour, int minute, const std::string &name, PlaceDay day) {
  std::string text = "(" + TwoDigits(hour) + ":" + TwoDigits(minute) + ")  " + name;
  switch (day) {
    case PlaceDay::Current: return text + "*";
    case PlaceDay::Next: return text + " [+1]";
    case PlaceDay::Previous: return text + " [-1]";
    case PlaceDay::Same: return text + " ";
  }
  return text;
}

}  // namespace kal
