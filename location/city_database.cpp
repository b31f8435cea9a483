#include "location/city_database.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "resources/string_table.h"

namespace kal {

namespace {

struct CityGroup {
  int firstId;  // string number of the group's first place
  int count;
  std::string_view label;
  int button;  // radio button of the position dialog
};

// Groups 1..10; the groups follow each other without gaps from 3294 to 8749.
constexpr CityGroup kGroups[] = {
    {3294, 130, "North America", 724},   {4334, 221, "GB and Eire", 721},
    {6102, 44, "Africa", 723},           {6454, 25, "Australasia", 728},
    {6654, 25, "South America", 725},    {6854, 42, "Asia", 727},
    {7190, 12, "Caribbean Islands", 726}, {7286, 17, "Oceanic Islands", 729},
    {7422, 166, "Europe", 722},          {0, 0, "Other", 730},
};

constexpr std::size_t kCityTextLimit = 80;

const CityGroup *Group(int group) {
  if (group < kFirstCityGroup || group > kOwnPlaceGroup) return nullptr;
  return &kGroups[group - kFirstCityGroup];
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t");
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at` on; returns how many.
std::size_t CountDigits(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && IsDigit(text[at + n])) ++n;
  return n;
}

std::string TwoOrMoreDigits(long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
  return buffer;
}

// The numbers of a place and the values their lines may hold.
struct NumberLine {
  PlaceField field;
  long low, high;
};
constexpr NumberLine kNumberLines[] = {
    {kLatitudeDegrees, 0, 90}, {kLatitudeMinutes, 0, 59}, {kLongitudeDegrees, 0, 359},
    {kLongitudeMinutes, 0, 59}, {kPlaceDstCountry, 0, 27},
};

// The zones of the form "+13.0" ... "-12.0".
constexpr double kLatestZone = 13.0, kEarliestZone = -12.0;

// A number of a place as CityToLocation reads it: 0 outside its line's range.
long NumberInLine(const PlaceTexts &texts, PlaceField field) {
  for (const NumberLine &line : kNumberLines) {
    if (line.field != field) continue;
    const long value = IntegerFromText(texts[field]);
    return value >= line.low && value <= line.high ? value : 0;
  }
  return 0;
}

}  // namespace

int CityRecordId(int group, int index) {
  const CityGroup *g = Group(group);
  return g ? g->firstId + 8 * index : 0;
}

int CityCount(int group) {
  const CityGroup *g = Group(group);
  return g ? g->count : 0;
}

std::string_view CityGroupLabel(int group) {
  const CityGroup *g = Group(group);
  return g ? g->label : std::string_view();
}

int CityGroupButton(int group) {
  const CityGroup *g = Group(group);
  return g ? g->button : 0;
}

bool CityKeepsStandardTime(int group, int index) {
  return group >= kFirstCityGroup && group <= kLastCityGroup && IsStandardTimePlace(group, index);
}

PlaceTexts LoadCity(int group, int index) {
  PlaceTexts texts;
  if (index < 0 || index >= CityCount(group)) return texts;
  int first = CityRecordId(group, index);
  for (int k = 0; k < kPlaceFieldCount; ++k) {
    if (auto s = LoadString(first + k)) texts[k] = LeadingCharacters(*s, kCityTextLimit);
  }
  return texts;
}

std::optional<long> WholeNumberFromText(std::string_view text) {
  text = SkipLeadingBlanks(text);
  std::size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  std::size_t digits = CountDigits(text, at);
  if (digits == 0 || at + digits != text.size()) return std::nullopt;
  long value = 0;
  // A number beyond the 32-bit range is no valid number either.
  auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  (void)end;
  if (error != std::errc() || value > INT32_MAX) return std::nullopt;
  return text[0] == '-' ? -value : value;
}

long IntegerFromText(std::string_view text) { return WholeNumberFromText(text).value_or(0); }

double RealFromText(std::string_view text) {
  text = SkipLeadingBlanks(text);
  std::size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  std::size_t start = at;
  std::size_t whole = CountDigits(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = CountDigits(text, at + 1);
    at += 1 + fraction;
  }
  if (whole + fraction == 0) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t sign = at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-') ? 1 : 0;
    std::size_t exponent = CountDigits(text, at + 1 + sign);
    if (exponent == 0) return 0;
    at += 1 + sign + exponent;
  }
  if (at != text.size()) return 0;
  // from_chars reads the C locale's form whatever locale the program runs in.
  double value = 0;
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  (void)end;
  if (error != std::errc()) return 0;
  return text[0] == '-' ? -value : value;
}

std::string LatitudeDisplayText(long degrees, long minutes, bool south) {
  return "[" + TwoOrMoreDigits(degrees, 2) + "°" + TwoOrMoreDigits(minutes, 2) + "'" +
         (south ? "S]" : "N]");
}

std::string LongitudeDisplayText(long degrees, long minutes, bool east) {
  return "[" + TwoOrMoreDigits(degrees, 3) + "°" + TwoOrMoreDigits(minutes, 2) + "'" +
         (east ? "E]" : "W]");
}

std::optional<double> ZoneOffsetOfText(std::string_view zoneText) {
  if (zoneText.size() < 5) return std::nullopt;
  const char sign = zoneText[0];
  if ((sign != '+' && sign != '-') || !IsDigit(zoneText[1]) || !IsDigit(zoneText[2]) || zoneText[3] != '.' ||
      (zoneText[4] != '0' && zoneText[4] != '5'))
    return std::nullopt;
  const double hours = 10 * (zoneText[1] - '0') + (zoneText[2] - '0') + (zoneText[4] == '5' ? 0.5 : 0);
  if (hours > (sign == '+' ? kLatestZone : -kEarliestZone)) return std::nullopt;
  return sign == '-' ? -hours : hours;
}

std::optional<BadPlaceValue> FindBadPlaceValue(const PlaceTexts &texts) {
  for (const NumberLine &line : kNumberLines) {
    const long value = IntegerFromText(texts[line.field]);
    if (value < line.low || value > line.high) return BadPlaceValue{line.field, texts[line.field]};
  }
  const std::string zone = LeadingCharacters(texts[kPlaceZone], 5);
  if (!zone.empty() && !ZoneOffsetOfText(zone)) return BadPlaceValue{kPlaceZone, texts[kPlaceZone]};
  return std::nullopt;
}

Location CityToLocation(const PlaceTexts &texts) {
  Location location;
  const std::string &letters = texts[kHemispheres];
  bool south = !letters.empty() && letters[0] == 'S';
  bool east = letters.size() >= 2 && letters[1] == 'E';

  long latDegrees = NumberInLine(texts, kLatitudeDegrees);
  long latMinutes = NumberInLine(texts, kLatitudeMinutes);
  long lonDegrees = NumberInLine(texts, kLongitudeDegrees);
  long lonMinutes = NumberInLine(texts, kLongitudeMinutes);
  location.Latitude = latDegrees + latMinutes / 60.0;
  if (south) location.Latitude = -location.Latitude;
  location.Longitude = lonDegrees + lonMinutes / 60.0;
  if (east) location.Longitude = -location.Longitude;

  location.ZoneText = LeadingCharacters(texts[kPlaceZone], 5);
  if (std::optional<double> zone = ZoneOffsetOfText(location.ZoneText)) {
    location.ZoneOffset = *zone;
  } else if (!location.ZoneText.empty()) {
    location.ZoneText = "+00.0";
  }
  location.DstCountry = static_cast<int16_t>(NumberInLine(texts, kPlaceDstCountry));

  location.LatitudeText = LatitudeDisplayText(latDegrees, latMinutes, south);
  location.LongitudeText = LongitudeDisplayText(lonDegrees, lonMinutes, east);
  return location;
}

std::string LeadingCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count) {
      return std::string(text.substr(0, i));
    }
  }
  return std::string(text);
}

}  // namespace kal
