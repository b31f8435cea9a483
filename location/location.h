// The current place of observation and the user's own place in the location
// file.
//
// A place is either one of the city database (a continent group 1..9 and an
// index, see city_database.h) or the user's own place (group 10), kept in an
// eight-line text file, KALENDRN.ZON in the home folder.  Both carry the same
// eight texts; CityToLocation turns them into a Location.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "location/atomic_file.h"

namespace kal {

// Group code of the user's own place; its city index is -1.
inline constexpr int kOwnPlaceGroup = 10;
inline constexpr int kOwnPlaceCity = -1;

// The location file, opened by its bare name in the home folder.
inline constexpr char kLocationFileName[] = "KALENDRN.ZON";
// What the user is told when the own place is in use and its file is gone.
inline constexpr char kLocationMissingText[] = "File: KALENDRN.ZON missing! Please re-install Kalendrion";

// The eight texts of a place, in file and database order.
enum PlaceField {
  kPlaceName,
  kLatitudeDegrees,
  kLatitudeMinutes,
  kHemispheres,  // two letters: "N" or "S", then "W" or "E"
  kLongitudeDegrees,
  kLongitudeMinutes,
  kPlaceDstCountry,
  kPlaceZone,  // "+01.0", "-05.0", "+09.5"
  kPlaceFieldCount
};
using PlaceTexts = std::array<std::string, kPlaceFieldCount>;

struct Location {
  int32_t PositionContinent = 0;  // 1..9 a database group, 10 the own place
  int32_t PositionCity = 0;       // index within the group; -1 for the own place
  double Latitude = 0;            // degrees, north positive
  double Longitude = 0;           // degrees, west positive
  double ZoneOffset = 0;          // hours of standard time east of Greenwich
  std::string ZoneText;           // the same offset as five characters
  int16_t DstCountry = 0;         // 0..27
  std::string LatitudeText;       // "[51°30'N]"
  std::string LongitudeText;      // "[000°10'W]"
};

// Reads the location file: its first eight lines (CR LF or LF ended), each cut
// to 79 characters; lines the file lacks are empty.  Nothing when the file
// cannot be read.
std::optional<PlaceTexts> ReadLocationFile(const std::string &path);
// The same lines from the file's bytes.
PlaceTexts LocationFileLines(std::string_view content);

// Where LoadLocation and LocationName get the own place from; the program
// passes LocationFileAt(kLocationFileName).
using LocationFileReader = std::function<std::optional<PlaceTexts>()>;
LocationFileReader LocationFileAt(std::string path);

enum class LoadStatus {
  kLoaded,
  kLocationFileMissing,  // group 10 and no location file: a fatal error for the caller
  kUnknownPlace,         // no such group, or no such index in the group
};

// A value of a place's texts that is outside what its line may hold (see
// FindBadPlaceValue).
struct BadPlaceValue {
  PlaceField field;
  std::string text;  // as it stands in the line
};

struct LoadedLocation {
  LoadStatus status = LoadStatus::kLoaded;
  // Every field set: from the place record for groups 1..9, from the location
  // file for group 10, with the continent and city as given.  For an unknown
  // place or a missing file the values are those of eight empty texts.
  Location location;
  // A location file holding a value outside its line's range: the place is
  // loaded with that value read as 0 (a zone as "+00.0"), and the user is
  // to be told (BadPlaceValueText).
  std::optional<BadPlaceValue> badValue;
};

LoadedLocation LoadLocation(int32_t continent, int32_t city, const LocationFileReader &readFile);

// Replaces the location file with the eight lines, each exactly as given and
// ended by CR LF; `hemispheres` is the two letters of line 4 ("NE") and
// `dstCountry` is written in decimal.  The new file is written beside the old
// one and renamed over it, so a failed write leaves the old file as it was.
std::optional<FileWriteError> WriteLocationFile(const std::string &path, std::string_view name,
                                                std::string_view latitudeDegrees,
                                                std::string_view latitudeMinutes,
                                                std::string_view hemispheres,
                                                std::string_view longitudeDegrees,
                                                std::string_view longitudeMinutes, int dstCountry,
                                                std::string_view zoneText);

// A text from a file or the command line as a one-line message shows it:
// in double quotes, with control characters written as \xNN.
std::string QuotedText(std::string_view text);

// What the user is told of a bad value in the location file at `path`:
// "KALENDRN.ZON, line 8: \"1e38\" is no time zone of the form +01.0 from
// -12.0 to +13.0; it is read as +00.0."
std::string BadPlaceValueText(const std::string &path, const BadPlaceValue &bad);

// The name of the place: the database name for groups 1..9, the first line of
// the location file for group 10; empty when there is none.
std::string LocationName(const Location &location, const LocationFileReader &readFile);

}  // namespace kal
