// The location file reader on any bytes: every line is cut to its length,
// every value that reaches the program lies in what its line may hold, and
// a value outside is found and told.
#include <cmath>
#include <string_view>

#include "fuzz_support.h"
#include "location/city_database.h"
#include "location/location.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace kal;
  const std::string_view content(reinterpret_cast<const char *>(data), size);
  const PlaceTexts lines = LocationFileLines(content);
  for (const std::string &line : lines) FUZZ_CHECK(LeadingCharacters(line, 79) == line);

  const LoadedLocation loaded = LoadLocation(kOwnPlaceGroup, kOwnPlaceCity, [&] { return std::optional(lines); });
  FUZZ_CHECK(loaded.status == LoadStatus::kLoaded);
  const Location &place = loaded.location;
  FUZZ_CHECK(std::fabs(place.Latitude) <= 90 + 59 / 60.0);
  FUZZ_CHECK(std::fabs(place.Longitude) < 360);
  FUZZ_CHECK(place.ZoneOffset >= -12 && place.ZoneOffset <= 13);
  FUZZ_CHECK(place.ZoneText.empty() || ZoneOffsetOfText(place.ZoneText) == place.ZoneOffset);
  FUZZ_CHECK(place.DstCountry >= 0 && place.DstCountry <= 27);
  FUZZ_CHECK(place.LatitudeText.size() >= 9 && place.LongitudeText.size() >= 10);

  const std::optional<BadPlaceValue> bad = FindBadPlaceValue(lines);
  FUZZ_CHECK(bad.has_value() == loaded.badValue.has_value());
  if (bad) {
    FUZZ_CHECK(bad->text == lines[bad->field]);
    const std::string told = BadPlaceValueText(kLocationFileName, *bad);
    FUZZ_CHECK(told.find(", line " + std::to_string(bad->field + 1) + ": \"") != std::string::npos);
    for (char c : told) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  } else {
    // A file without a bad value reads as it stands.
    const bool south = !lines[kHemispheres].empty() && lines[kHemispheres][0] == 'S';
    FUZZ_CHECK((place.Latitude < 0) == (south && place.Latitude != 0));
  }
  FUZZ_CHECK(LocationName(place, [&] { return std::optional(lines); }) == lines[kPlaceName]);
  return 0;
}
