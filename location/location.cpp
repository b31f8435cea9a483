#include "location/location.h"

#include "location/atomic_file.h"
#include "location/city_database.h"

namespace kal {

namespace {

constexpr std::size_t kFileLineLimit = 79;

}  // namespace

std::optional<PlaceTexts> ReadLocationFile(const std::string &path) {
  std::optional<std::string> content = ReadWholeFile(path);
  if (!content) return std::nullopt;
  return LocationFileLines(*content);
}

PlaceTexts LocationFileLines(std::string_view content) {
  PlaceTexts lines;
  std::string_view rest = content;
  for (std::string &line : lines) {
    if (rest.empty()) break;
    std::size_t end = rest.find('\n');
    std::string_view text = rest.substr(0, end);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line = LeadingCharacters(text, kFileLineLimit);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return lines;
}

LocationFileReader LocationFileAt(std::string path) {
  return [path = std::move(path)] { return ReadLocationFile(path); };
}

LoadedLocation LoadLocation(int32_t continent, int32_t city, const LocationFileReader &readFile) {
  LoadedLocation result;
  PlaceTexts texts;
  if (continent == kOwnPlaceGroup) {
    if (auto lines = readFile()) {
      texts = *lines;
      result.badValue = FindBadPlaceValue(texts);
    } else {
      result.status = LoadStatus::kLocationFileMissing;
    }
  } else if (city >= 0 && city < CityCount(continent)) {
    texts = LoadCity(continent, city);
  } else {
    result.status = LoadStatus::kUnknownPlace;
  }
  result.location = CityToLocation(texts);
  result.location.PositionContinent = continent;
  result.location.PositionCity = city;
  return result;
}

std::optional<FileWriteError> WriteLocationFile(const std::string &path, std::string_view name,
                                                std::string_view latitudeDegrees,
                                                std::string_view latitudeMinutes,
                                                std::string_view hemispheres,
                                                std::string_view longitudeDegrees,
                                                std::string_view longitudeMinutes, int dstCountry,
                                                std::string_view zoneText) {
  std::string content;
  for (std::string_view line : {name, latitudeDegrees, latitudeMinutes, hemispheres,
                                longitudeDegrees, longitudeMinutes}) {
    content.append(line).append("\r\n");
  }
  content.append(std::to_string(dstCountry)).append("\r\n");
  content.append(zoneText).append("\r\n");
  if (auto reason = ReplaceFileAtomically(path, content)) return FileWriteError{path, *reason};
  return std::nullopt;
}

std::string QuotedText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown + "\"";
}

std::string BadPlaceValueText(const std::string &path, const BadPlaceValue &bad) {
  const char *what = "";
  const char *readAs = "0";
  switch (bad.field) {
    case kLatitudeDegrees: what = "no latitude from 0 to 90 degrees"; break;
    case kLatitudeMinutes:
    case kLongitudeMinutes: what = "no count of minutes from 0 to 59"; break;
    case kLongitudeDegrees: what = "no longitude from 0 to 359 degrees"; break;
    case kPlaceDstCountry: what = "no daylight-saving country from 0 to 27"; break;
    case kPlaceZone:
      what = "no time zone of the form +01.0 from -12.0 to +13.0";
      readAs = "+00.0";
      break;
    default: what = "not what this line may hold"; break;
  }
  return path + ", line " + std::to_string(bad.field + 1) + ": " + QuotedText(bad.text) + " is " + what +
         "; it is read as " + readAs + ".";
}

std::string LocationName(const Location &location, const LocationFileReader &readFile) {
  if (location.PositionContinent == kOwnPlaceGroup) {
    auto lines = readFile();
    return lines ? (*lines)[kPlaceName] : std::string();
  }
  return LoadCity(location.PositionContinent, location.PositionCity)[kPlaceName];
}

}  // namespace kal
