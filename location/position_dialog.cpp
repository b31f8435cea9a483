#include "location/position_dialog.h"

#include <algorithm>

#include "astro/binding/cp1252.h"
#include "location/city_database.h"

namespace kal {
namespace {

constexpr std::size_t kZoneLength = 5;

struct NumberField {
  int control;
  const std::string &text;
  long last;
  const char *message;
};

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The value of a number field within 0..last, or nothing.
std::optional<long> FieldValue(const NumberField &field) {
  const std::optional<long> value = WholeNumberFromText(field.text);
  if (!value || *value < 0 || *value > field.last) return std::nullopt;
  return value;
}

}  // namespace

std::vector<ContinentButton> ContinentButtons() {
  std::vector<ContinentButton> buttons;
  for (int button = kFirstContinentButton; button <= kOtherPlaceButton; ++button) {
    for (int group = kFirstCityGroup; group <= kOwnPlaceGroup; ++group) {
      if (CityGroupButton(group) == button) buttons.push_back({button, group, CityGroupLabel(group)});
    }
  }
  return buttons;
}

int GroupOfContinentButton(int button) {
  for (int group = kFirstCityGroup; group <= kOwnPlaceGroup; ++group) {
    if (CityGroupButton(group) == button) return group;
  }
  return 0;
}

std::vector<std::string> CityNames(int group) {
  std::vector<std::string> names;
  const int count = CityCount(group);
  names.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) names.push_back(LoadCity(group, index)[kPlaceName]);
  return names;
}

bool ZoneTextValid(std::string_view zone) { return ZoneOffsetOfText(zone).has_value(); }

std::optional<EntryFault> CheckOwnPlace(const OwnPlaceEntry &entry) {
  if (IsBlank(entry.name)) return EntryFault{kPlaceNameEdit, "You must give your city a name"};
  if (Utf8Length(entry.name) > static_cast<std::size_t>(kPlaceNameLimit)) {
    return EntryFault{kPlaceNameEdit,
                      "The city name must not be longer than " + std::to_string(kPlaceNameLimit) + " characters"};
  }
  if (HasControlCharacter(entry.name)) {
    return EntryFault{kPlaceNameEdit, "The city name must be one line without tabs or line breaks"};
  }

  const NumberField latitudeDegrees{kLatitudeDegreesEdit, entry.latitudeDegrees, 90,
                                    "Latitude degrees must be between 0 and 90"};
  const NumberField latitudeMinutes{kLatitudeMinutesEdit, entry.latitudeMinutes, 59,
                                    "Latitude minutes must be between 0 and 59"};
  const NumberField longitudeDegrees{kLongitudeDegreesEdit, entry.longitudeDegrees, 359,
                                     "Longitude degrees must be between 0 and 359"};
  const NumberField longitudeMinutes{kLongitudeMinutesEdit, entry.longitudeMinutes, 59,
                                     "Longitude minutes must be between 0 and 59"};
  auto fault = [](const NumberField &field) { return EntryFault{field.control, field.message}; };

  const auto latDegrees = FieldValue(latitudeDegrees);
  if (!latDegrees) return fault(latitudeDegrees);
  const auto latMinutes = FieldValue(latitudeMinutes);
  if (!latMinutes) return fault(latitudeMinutes);
  if (*latDegrees == 90 && *latMinutes > 0) {
    return EntryFault{kLatitudeMinutesEdit, "Latitude must not be more than 90 degrees north or south"};
  }
  const auto lonDegrees = FieldValue(longitudeDegrees);
  if (!lonDegrees) return fault(longitudeDegrees);
  const auto lonMinutes = FieldValue(longitudeMinutes);
  if (!lonMinutes) return fault(longitudeMinutes);
  // West longitudes beyond 180 degrees are east ones, which have their
  // own button.
  if (*lonDegrees > 180 || (*lonDegrees == 180 && *lonMinutes > 0)) {
    return EntryFault{*lonDegrees > 180 ? kLongitudeDegreesEdit : kLongitudeMinutesEdit,
                      "Longitude must not be more than 180 degrees west or east"};
  }
  if (!ZoneTextValid(entry.zone)) return EntryFault{kZoneEdit, "Invalid zone entered!"};
  return std::nullopt;
}

PlaceTexts OwnPlaceTexts(const OwnPlaceEntry &entry, int dstCountry) {
  PlaceTexts texts;
  texts[kPlaceName] = entry.name;
  texts[kLatitudeDegrees] = entry.latitudeDegrees;
  texts[kLatitudeMinutes] = entry.latitudeMinutes;
  texts[kHemispheres] = std::string(entry.south ? "S" : "N") + (entry.east ? "E" : "W");
  texts[kLongitudeDegrees] = entry.longitudeDegrees;
  texts[kLongitudeMinutes] = entry.longitudeMinutes;
  texts[kPlaceDstCountry] = std::to_string(dstCountry);
  texts[kPlaceZone] = LeadingCharacters(entry.zone, kZoneLength);
  return texts;
}

OwnPlaceEntry EntryOfPlace(const PlaceTexts &texts) {
  const std::string &letters = texts[kHemispheres];
  OwnPlaceEntry entry;
  entry.name = texts[kPlaceName];
  entry.latitudeDegrees = texts[kLatitudeDegrees];
  entry.latitudeMinutes = texts[kLatitudeMinutes];
  entry.south = !letters.empty() && letters[0] == 'S';
  entry.longitudeDegrees = texts[kLongitudeDegrees];
  entry.longitudeMinutes = texts[kLongitudeMinutes];
  entry.east = letters.size() >= 2 && letters[1] == 'E';
  entry.zone = texts[kPlaceZone];
  return entry;
}

}  // namespace kal
