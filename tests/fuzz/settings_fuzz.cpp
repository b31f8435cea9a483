// The settings reader on any bytes: it takes every file, keeps each value
// in its range, and what it read is written and read back alike.
#include <string_view>

#include "app/settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace kal;
  const std::string_view content(reinterpret_cast<const char *>(data), size);
  for (bool win95 : {true, false}) {
    const Settings before = FirstRunSettings(win95);
    const Settings read = ParseSettingsFile(content, before);
    FUZZ_CHECK(read.ZoneText.size() == 5);
    for (char c : read.ZoneText) FUZZ_CHECK(c >= 0x20 && c <= 0x7E);
    FUZZ_CHECK(read.DstCountry >= 0 && read.DstCountry <= 27);
    FUZZ_CHECK(read.DistanceUnit >= 0 && read.DistanceUnit <= 3);
    FUZZ_CHECK(read.TwilightType >= 0 && read.TwilightType <= 2);
    FUZZ_CHECK(read.DstMode >= 0 && read.DstMode <= 2);
    FUZZ_CHECK(read.PositionContinent >= 1 && read.PositionContinent <= 10);
    FUZZ_CHECK(read.PositionCity >= -1 && read.PositionCity <= 0x7FFF);
    for (const RecentPlace &place : read.RecentPlaces) {
      FUZZ_CHECK(place.continent == -2 ? place.city == -2 : place.continent >= 1 && place.continent <= 10);
    }
    const double zone = ZoneOffsetFromText(read.ZoneText);
    FUZZ_CHECK(zone >= -99.5 && zone <= 99.5);

    const std::string written = FormatSettingsFile(read, read.ZoneText);
    FUZZ_CHECK(ParseSettingsFile(written, before) == read);
    FUZZ_CHECK(ParseSettingsFile(written, Settings()) == read);
  }
  return 0;
}
