#include "app/settings.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "location/atomic_file.h"

namespace kal {
namespace {

constexpr std::string_view kDefaultZoneText = "+00.0";

// One value per line; a line ends at LF, at CR LF or at a lone CR.
std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] != '\n' && content[i] != '\r') continue;
    lines.push_back(content.substr(start, i - start));
    if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < content.size()) lines.push_back(content.substr(start));
  return lines;
}

bool PrintableAscii(char c) { return c >= 0x20 && c <= 0x7E; }

// Leading blanks skipped, an optional sign, at least one digit; the rest of
// the line is ignored.
std::optional<int> LeadingInteger(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  long long value = 0;
  std::size_t digits = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i, ++digits) {
    value = value * 10 + (line[i] - '0');
    if (value > 0x7FFFFFFFLL) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return static_cast<int>(negative ? -value : value);
}

class LineReader {
 public:
  explicit LineReader(std::string_view content) : lines_(SplitLines(content)) {}

  std::optional<std::string_view> Next() {
    if (next_ >= lines_.size()) {
      ++next_;
      return std::nullopt;
    }
    return lines_[next_++];
  }

  bool Flag() {
    auto line = Next();
    return line && !line->empty() && (*line)[0] == '1';
  }

  // The line's number when it has one in [low, high]; `keep` otherwise.
  int Integer(int keep, int low, int high) {
    auto line = Next();
    if (!line) return keep;
    auto value = LeadingInteger(*line);
    return value && *value >= low && *value <= high ? *value : keep;
  }

 private:
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
};

char ZoneCharacter(std::string_view zoneText, std::size_t i) {
  char c = i < zoneText.size() ? zoneText[i] : kDefaultZoneText[i];
  return PrintableAscii(c) ? c : kDefaultZoneText[i];
}

void AddLine(std::string &out, std::string_view value) {
  out += value;
  out += "\r\n";
}

void AddFlag(std::string &out, bool flag) { AddLine(out, flag ? "1" : "0"); }
void AddInteger(std::string &out, int value) { AddLine(out, std::to_string(value)); }

bool ValidRecentPlace(const RecentPlace &place) {
  if (place.continent == -2) return place.city == -2;
  return place.continent >= 1 && place.continent <= 10 && place.city >= -1;
}

}  // namespace

Settings FirstRunSettings(bool win95Shell) {
  Settings s;
  s.IconSeconds = win95Shell;
  s.IconMoonPhase = !win95Shell;
  s.GdiAlert = !win95Shell;
  s.RecentPlaces = {{{2, 135}, {9, 108}, {1, 83}, {6, 38}, {4, 5}, {-2, -2}, {-2, -2}, {-2, -2}}};
  return s;
}

std::string FormatSettingsFile(const Settings &s, std::string_view zoneText) {
  std::string out;
  for (std::size_t i = 0; i < kDefaultZoneText.size(); ++i) AddLine(out, std::string(1, ZoneCharacter(zoneText, i)));
  AddFlag(out, s.Clock24);
  AddFlag(out, s.DayMonthOrder);
  AddFlag(out, s.IconSeconds);
  AddFlag(out, s.HourlyChime);
  AddFlag(out, s.IconMoonPhase);
  AddFlag(out, s.AlwaysOnTop);
  AddFlag(out, s.ShowChristian);
  AddFlag(out, s.ShowNational);
  AddFlag(out, s.ShowWorldwide);
  AddFlag(out, s.ShowSaints);
  AddFlag(out, s.ShowMoonPhases);
  AddFlag(out, s.ShowWeekNumbers);
  AddFlag(out, s.ApproxPhases);
  AddFlag(out, s.ShowEarthPosition);
  AddInteger(out, s.DstCountry);
  AddFlag(out, s.OnThisDayAtStartup);
  AddInteger(out, s.DistanceUnit);
  AddInteger(out, s.TwilightType);
  AddFlag(out, s.DstSuppressed);
  AddFlag(out, s.JulianCalendar);
  AddFlag(out, s.AstroWatch);
  AddFlag(out, s.DialogSounds);
  AddInteger(out, s.DstMode);
  AddFlag(out, s.GdiAlert);
  AddFlag(out, s.IconDate);
  AddFlag(out, s.IconTime);
  AddFlag(out, s.WeekStartsSunday);
  AddInteger(out, s.PositionContinent);
  AddInteger(out, s.PositionCity);
  AddFlag(out, s.UserCity);
  for (const RecentPlace &place : s.RecentPlaces) {
    AddInteger(out, place.continent);
    AddInteger(out, place.city);
  }
  return out;
}

Settings ParseSettingsFile(std::string_view content, const Settings &before) {
  LineReader in(content);
  Settings s = before;
  s.ZoneText.resize(kDefaultZoneText.size(), '0');
  for (std::size_t i = 0; i < kDefaultZoneText.size(); ++i) {
    auto line = in.Next();
    char keep = ZoneCharacter(before.ZoneText, i);
    s.ZoneText[i] = line && !line->empty() && PrintableAscii((*line)[0]) ? (*line)[0] : keep;
  }
  s.Clock24 = in.Flag();
  s.DayMonthOrder = in.Flag();
  s.IconSeconds = in.Flag();
  s.HourlyChime = in.Flag();
  s.IconMoonPhase = in.Flag();
  s.AlwaysOnTop = in.Flag();
  s.ShowChristian = in.Flag();
  s.ShowNational = in.Flag();
  s.ShowWorldwide = in.Flag();
  s.ShowSaints = in.Flag();
  s.ShowMoonPhases = in.Flag();
  s.ShowWeekNumbers = in.Flag();
  s.ApproxPhases = in.Flag();
  s.ShowEarthPosition = in.Flag();
  s.DstCountry = in.Integer(before.DstCountry, 0, 27);
  s.OnThisDayAtStartup = in.Flag();
  s.DistanceUnit = in.Integer(before.DistanceUnit, 0, 3);
  s.TwilightType = in.Integer(before.TwilightType, 0, 2);
  s.DstSuppressed = in.Flag();
  s.JulianCalendar = in.Flag();
  s.AstroWatch = in.Flag();
  s.DialogSounds = in.Flag();
  s.DstMode = in.Integer(before.DstMode, 0, 2);
  s.GdiAlert = in.Flag();
  s.IconDate = in.Flag();
  s.IconTime = in.Flag();
  s.WeekStartsSunday = in.Flag();
  s.PositionContinent = in.Integer(before.PositionContinent, 1, 10);
  s.PositionCity = in.Integer(before.PositionCity, -1, 0x7FFF);
  s.UserCity = in.Flag();
  for (std::size_t i = 0; i < s.RecentPlaces.size(); ++i) {
    RecentPlace place;
    place.continent = in.Integer(before.RecentPlaces[i].continent, -32768, 32767);
    place.city = in.Integer(before.RecentPlaces[i].city, -32768, 32767);
    s.RecentPlaces[i] = ValidRecentPlace(place) ? place : RecentPlace{};
  }
  return s;
}

double ZoneOffsetFromText(std::string_view zoneText) {
  auto digit = [&](std::size_t i) {
    char c = i < zoneText.size() ? zoneText[i] : '0';
    return c >= '0' && c <= '9' ? c - '0' : 0;
  };
  double hours = 10 * digit(1) + digit(2);
  if (zoneText.size() > 4 && zoneText[4] == '5') hours += 0.5;
  if (!zoneText.empty() && zoneText[0] == '-') hours = -hours;
  return hours;
}

LoadedSettings LoadSettings(const std::string &path, bool win95Shell, const Settings &before) {
  LoadedSettings result;
  if (auto content = ReadWholeFile(path)) {
    result.settings = ParseSettingsFile(*content, before);
    return result;
  }
  int readErrno = errno;
  if (access(path.c_str(), F_OK) == 0) {
    // There is a file but it cannot be read: run on the first-run values
    // and leave the file alone.
    result.settings = FirstRunSettings(win95Shell);
    result.readError = ReadFailureReason(readErrno);
    return result;
  }
  result.firstRun = true;
  result.settings = FirstRunSettings(win95Shell);
  result.writeError = SaveSettings(path, result.settings, result.settings.ZoneText);
  return result;
}

std::optional<std::string> SaveSettings(const std::string &path, const Settings &settings,
                                        std::string_view zoneText) {
  return ReplaceFileAtomically(path, FormatSettingsFile(settings, zoneText));
}

std::string SettingsReadErrorText(const std::string &reason) {
  return std::string("The settings file ") + kSettingsFileName + " could not be read (" + reason +
         "). Kalendrion runs with its first-run settings and leaves the file as it is.";
}

std::string SettingsWriteErrorText(const std::string &reason, bool hadFile) {
  if (!hadFile) {
    return std::string("The settings could not be saved: ") + kSettingsFileName + " could not be created (" +
           reason + ").";
  }
  return std::string("The settings could not be saved to ") + kSettingsFileName + " (" + reason +
         "). The file keeps its previous contents.";
}

std::string FirstRunWriteErrorText(const std::string &reason) {
  return std::string("The settings file ") + kSettingsFileName + " could not be created (" + reason +
         "). Kalendrion runs with its first-run settings for now.";
}

ViewSettings ViewSettingsOf(const Settings &s) {
  ViewSettings v;
  v.Clock24 = s.Clock24;
  v.DayMonthOrder = s.DayMonthOrder;
  v.ApproxPhases = s.ApproxPhases;
  v.DistanceUnit = s.DistanceUnit;
  v.TwilightType = s.TwilightType;
  v.DstSuppressed = s.DstSuppressed;
  v.JulianCalendar = s.JulianCalendar;
  v.DstMode = s.DstMode;
  v.WeekStartsSunday = s.WeekStartsSunday;
  return v;
}

}  // namespace kal
