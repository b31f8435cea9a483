// The built-in city database: 682 places in nine continent groups, eight
// numbered strings a place (name, latitude degrees and minutes, hemisphere
// letters, longitude degrees and minutes, DstCountry, zone text).  Within a
// group the places stand in name order, letter case ignored, so a position in
// the sorted city list is also the index of the place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "location/location.h"

namespace kal {

inline constexpr int kFirstCityGroup = 1;
inline constexpr int kLastCityGroup = 9;

// String number of the first string of a place: the group's first number
// + 8 * index.  Meaningful for groups 1..9 only.
int CityRecordId(int group, int index);

// Places in a group; 0 for group 10 and any other code.
int CityCount(int group);

// The group's label ("North America") and its radio button in the position
// dialog (724); empty / 0 for codes outside 1..10.
std::string_view CityGroupLabel(int group);
int CityGroupButton(int group);

// Whether a place of the database keeps standard time all year although its
// daylight-saving code keeps summer time (Phoenix, Regina, Brisbane, Moscow:
// their own zones keep none); false for any other group and index.
bool CityKeepsStandardTime(int group, int index);

// The eight strings of a place, each cut to 80 characters; all empty when the
// group or index has no place.
PlaceTexts LoadCity(int group, int index);

// The location values of a place's eight texts (PositionContinent and
// PositionCity stay 0):
// - numbers are decimal texts; leading blanks are skipped, and a text that is
//   not wholly a number (trailing blanks included) reads 0;
// - latitude = degrees + minutes / 60, negative when the first letter is "S";
//   longitude likewise, negative when the second letter is "E";
// - the zone offset is the value of the zone's first five characters, which
//   are also the zone text;
// - display texts "[51°30'N]" and "[000°10'W]".
// A number outside what its line may hold (FindBadPlaceValue) reads 0 as
// well, and a bad zone reads as "+00.0", so that no value of a damaged file
// reaches the astronomy library.
Location CityToLocation(const PlaceTexts &texts);

// The first text of a place that is a number outside what its line may
// hold, or a zone not of its form: latitude degrees outside 0..90, longitude degrees
// outside 0..359, minutes outside 0..59, a DstCountry outside 0..27, or a
// zone whose first five characters are not sign, two digits, ".", "0" or
// "5" between -12.0 and +13.0.  Texts that are no number at all, and an
// empty zone, read 0 and are not reported.
std::optional<BadPlaceValue> FindBadPlaceValue(const PlaceTexts &texts);

// The zone offset of a zone text of that form; nothing for any other text.
std::optional<double> ZoneOffsetOfText(std::string_view zoneText);

// The number rules above: a whole number (optional sign), or a decimal
// number with an optional fraction for the zone.
long IntegerFromText(std::string_view text);
// The same whole number, or nothing for a text that is no number within the
// 32-bit range (which IntegerFromText reads as 0).
std::optional<long> WholeNumberFromText(std::string_view text);
double RealFromText(std::string_view text);

// "[" + degrees as two digits + "°" + minutes as two digits + "'" + "N]"/"S]",
// and the longitude with three digits of degrees and "W]"/"E]".
std::string LatitudeDisplayText(long degrees, long minutes, bool south);
std::string LongitudeDisplayText(long degrees, long minutes, bool east);

// The first `count` characters (code points) of a UTF-8 text.
std::string LeadingCharacters(std::string_view text, std::size_t count);

}  // namespace kal
