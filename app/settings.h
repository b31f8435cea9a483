// The preference record and its file KALENDR4.INI.
//
// The file holds 51 lines, each ended by CR LF, one value per line in the
// order of the fields below: the five characters of the zone text one per
// line, then flags as "1" or "0" and integers in decimal.  Reading is
// forgiving: a flag is on only when its line begins with "1"; an integer
// skips leading blanks and ignores whatever follows its digits; a line that
// is missing or holds no number leaves the field as it was before reading.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "views/view_settings.h"

namespace kal {

inline constexpr char kSettingsFileName[] = "KALENDR4.INI";
inline constexpr int kSettingsLineCount = 51;
inline constexpr int kRecentPlaceCount = 8;

// A place of the city database by continent group and index; (-2, -2)
// marks an empty slot of the recent places.
struct RecentPlace {
  int continent = -2;
  int city = -2;
  friend bool operator==(const RecentPlace &, const RecentPlace &) = default;
};

struct Settings {
  std::string ZoneText = "+00.0";  // lines 1-5: sign, tens, units, ".", "0" or "5"
  bool Clock24 = false;            // 6
  bool DayMonthOrder = true;       // 7
  bool IconSeconds = true;         // 8
  bool HourlyChime = true;         // 9
  bool IconMoonPhase = false;      // 10
  bool AlwaysOnTop = false;        // 11
  bool ShowChristian = true;       // 12
  bool ShowNational = true;        // 13
  bool ShowWorldwide = true;       // 14
  bool ShowSaints = true;          // 15
  bool ShowMoonPhases = true;      // 16
  bool ShowWeekNumbers = true;     // 17
  bool ApproxPhases = false;       // 18
  bool ShowEarthPosition = true;   // 19
  int DstCountry = 0;              // 20: 0..27
  bool OnThisDayAtStartup = true;  // 21
  int DistanceUnit = 0;            // 22: 0 miles, 1 km, 2 Earth radii, 3 AU
  int TwilightType = 0;            // 23: 0 civil, 1 nautical, 2 astronomical
  bool DstSuppressed = false;      // 24
  bool JulianCalendar = false;     // 25
  bool AstroWatch = true;          // 26
  bool DialogSounds = true;        // 27
  int DstMode = 0;                 // 28: 0 automatic, 1 manual, 2 none
  bool GdiAlert = false;           // 29
  bool IconDate = true;            // 30
  bool IconTime = true;            // 31
  bool WeekStartsSunday = false;   // 32
  int PositionContinent = 2;       // 33: 1..9 database group, 10 own place
  int PositionCity = 135;          // 34: index in the group, -1 with 10
  bool UserCity = false;           // 35
  std::array<RecentPlace, kRecentPlaceCount> RecentPlaces{};  // 36-51, most recent first

  friend bool operator==(const Settings &, const Settings &) = default;
};

// The values of a first run; three flags depend on the shell.
Settings FirstRunSettings(bool win95Shell);

// The 51 lines, each ended by CR LF, with `zoneText` (the zone text kept
// for saving) on lines 1-5.
std::string FormatSettingsFile(const Settings &settings, std::string_view zoneText);

// Reads a settings file over `before`: every flag starts off, every other
// field keeps its value from `before` unless its line holds one.
Settings ParseSettingsFile(std::string_view content, const Settings &before);

// Hours east of Greenwich from a zone text: tens and units as digits (any
// other character counts 0), a half hour when the fifth character is "5",
// negative when the first is "-".  "-05.5" -> -5.5, "+10.0" -> 10.
double ZoneOffsetFromText(std::string_view zoneText);

struct LoadedSettings {
  Settings settings;
  bool firstRun = false;                   // the file was missing
  std::optional<std::string> writeError;   // the first-run file could not be written
  std::optional<std::string> readError;    // a file is there but cannot be read
};

// Start-up: reads `path` over `before`, or, when the file is missing,
// writes the first-run file and gives its values with firstRun set.  A
// first-run file that cannot be written leaves the values in memory and
// the reason in writeError.  A file that is there but cannot be read is
// left alone: the first-run values stand in, firstRun stays clear, and the
// reason is in readError.
LoadedSettings LoadSettings(const std::string &path, bool win95Shell, const Settings &before = Settings());

// Replaces the file at `path` with `settings` and `zoneText`, atomically.
// The reason, as a text, when it cannot; the old file is then unchanged.
std::optional<std::string> SaveSettings(const std::string &path, const Settings &settings,
                                        std::string_view zoneText);

// The texts of the "File Error" boxes for settings that could not be saved
// (`hadFile`: over an earlier file, which keeps its contents), for a
// settings file that could not be created at a first run, and for one that
// could not be read.
std::string SettingsWriteErrorText(const std::string &reason, bool hadFile);
std::string FirstRunWriteErrorText(const std::string &reason);
std::string SettingsReadErrorText(const std::string &reason);

// The preferences the views and reports read, taken from the settings.
ViewSettings ViewSettingsOf(const Settings &s);

}  // namespace kal
