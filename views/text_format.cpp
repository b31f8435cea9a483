#include "views/text_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/binding/cp1252.h"

namespace kal {

namespace {
constexpr const char *kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char *kWeekdayAbbrev[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char *kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
constexpr const char *kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char *kCompass[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                      "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
}  // namespace

std::string YearText4(int year) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", year);
  return buf;
}

int ReformYear(int dstCountry) { return dstCountry == 6 ? 1582 : 1752; }

std::string ZoneHeaderText(double zoneOffset) {
  double magnitude = std::fabs(zoneOffset);
  int hours = static_cast<int>(magnitude);
  int tenths = static_cast<int>((magnitude - hours) * 10 + 1e-9);
  std::string text = zoneOffset < 0 ? "-" : "+";
  if (zoneOffset >= 0 && zoneOffset < 10) text += "0";
  return text + std::to_string(hours) + "." + std::to_string(tenths);
}

std::string CompassPoint(double azimuth) {
  int sector = 0;
  if (azimuth >= 11.25 && azimuth < 348.75) sector = static_cast<int>((azimuth - 11.25) / 22.5) + 1;
  return std::string("(") + kCompass[sector] + ")";
}

std::string DialogTime(int hour, int minute, bool clock24) {
  char buf[32];
  if (clock24) {
    std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
  } else {
    int h = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
    std::snprintf(buf, sizeof buf, "%d:%02d %s", h, minute, hour < 12 ? "am" : "pm");
  }
  return buf;
}

std::string FixedText(double value, int decimals, int width) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, value);
  return buf;
}

std::string GroupedFixedText(double value, int decimals) {
  std::string plain = FixedText(std::fabs(value), decimals);
  std::size_t point = plain.find('.');
  std::string whole = plain.substr(0, point);
  std::string rest = point == std::string::npos ? "" : plain.substr(point);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (value < 0 ? "-" : "") + grouped + rest;
}

std::string AngleText(double degrees) { return FixedText(degrees, 1, 3); }

std::optional<HourMinute> HoursToClock(double hours) {
  if (hours < 0) return std::nullopt;
  int hour = static_cast<int>(hours);
  int minute = static_cast<int>(std::lround((hours - hour) * 60));
  if (minute == 60) {
    minute = 0;
    ++hour;
  }
  if (hour >= 24) return std::nullopt;
  return HourMinute{hour, minute};
}

std::string TwoDigitTime(int hour, int minute) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", hour, minute);
  return buf;
}

std::string RightAligned(long value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*ld", width, value);
  return buf;
}

std::size_t CharacterCount(std::string_view text) { return Utf8Length(text); }

std::string PadRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  const std::size_t count = CharacterCount(text);
  if (count < width) padded.append(width - count, ' ');
  return padded;
}

const char *WeekdayName(int sundayBased) { return kWeekdays[((sundayBased % 7) + 7) % 7]; }
const char *WeekdayAbbreviation(int sundayBased) { return kWeekdayAbbrev[((sundayBased % 7) + 7) % 7]; }
const char *MonthName(int month) { return kMonths[(month - 1 + 1200) % 12]; }
const char *MonthAbbreviation(int month) { return kMonthAbbrev[(month - 1 + 1200) % 12]; }

std::string MonthAbbreviationUpper(int month) {
  std::string text = MonthAbbreviation(month);
  for (char &c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

}  // namespace kal
