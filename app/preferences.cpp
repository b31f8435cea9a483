#include "app/preferences.h"

#include <algorithm>
#include <bit>

#include "views/text_format.h"

namespace kal {
namespace {

constexpr std::string_view kClockTexts[] = {"12 Hour Clock", "24 Hour Clock"};
constexpr std::string_view kDateTexts[] = {"DD/MM/YY", "MM/DD/YY"};
constexpr std::string_view kIconTexts[] = {"Moon phase", "Current Date", "Current Time", "Seconds"};
constexpr std::string_view kEventTexts[] = {"National", "Christian", "Worldwide", "Saints"};
constexpr std::string_view kCalendarTexts[] = {"Moon phases", "Week numbers", "Earth position"};
constexpr std::string_view kDistanceTexts[] = {"Miles", "Kilometres", "Earth Radii", "AU"};
constexpr std::string_view kTwilightTexts[] = {"Civil", "Nautical", "Astronomical"};
constexpr std::string_view kDstTexts[] = {"Automatic", "Manual", "None"};
constexpr std::string_view kGeneralTexts[] = {"Astro Watch",   "GDI Alert",     "Julian Calendar", "Week Start: Sun",
                                              "Hourly chime", "Dialog Sounds", "Approx. phases",  "Always on top"};

enum Group { kClock, kDateOrder, kIcon, kEvents, kCalendar, kDistances, kTwilight, kDaylight, kGeneral };

constexpr PreferenceGroup kGroups[kPreferenceGroupCount] = {
    {"Time/Date Format", 700, kClockTexts, true},  {"Time/Date Format", 702, kDateTexts, true},
    {"Icon Format", 750, kIconTexts, false},       {"Event Detail", 707, kEventTexts, false},
    {"Calendar Detail", 711, kCalendarTexts, false}, {"Distances", 714, kDistanceTexts, true},
    {"Twilight Type", 718, kTwilightTexts, true},  {"Daylight Savings", 740, kDstTexts, true},
    {"General", 760, kGeneralTexts, false},
};

constexpr int kManualDst = 1, kNoDst = 2;

// The fields of the check-box groups, in the order of their controls.
template <typename Fields>
std::uint32_t FlagBits(const Fields &fields) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < fields.size(); ++k) bits |= static_cast<std::uint32_t>(*fields[k]) << k;
  return bits;
}

template <typename Fields>
void ReadFlagBits(std::uint32_t bits, const Fields &fields) {
  for (std::size_t k = 0; k < fields.size(); ++k) *fields[k] = (bits >> k) & 1;
}

std::array<bool *, 4> IconFlags(Settings &s) { return {&s.IconMoonPhase, &s.IconDate, &s.IconTime, &s.IconSeconds}; }
std::array<bool *, 4> EventFlagsOf(Settings &s) {
  return {&s.ShowNational, &s.ShowChristian, &s.ShowWorldwide, &s.ShowSaints};
}
std::array<bool *, 3> CalendarFlags(Settings &s) { return {&s.ShowMoonPhases, &s.ShowWeekNumbers, &s.ShowEarthPosition}; }
std::array<bool *, 8> GeneralFlags(Settings &s) {
  return {&s.AstroWatch, &s.GdiAlert,     &s.JulianCalendar, &s.WeekStartsSunday,
          &s.HourlyChime, &s.DialogSounds, &s.ApproxPhases,  &s.AlwaysOnTop};
}

// The bit of a radio group's member `index`; none for an index outside it.
std::uint32_t RadioBit(Group group, int index) {
  if (index < 0 || index >= static_cast<int>(kGroups[group].texts.size())) return 0;
  return std::uint32_t{1} << index;
}

// The first chosen member of a radio group, or nothing.
std::optional<int> FirstChosen(std::uint32_t bits) {
  if (bits == 0) return std::nullopt;
  return std::countr_zero(bits);
}

void TurnEventFlagsOff(Settings &s) {
  for (bool *flag : EventFlagsOf(s)) *flag = false;
}

}  // namespace

std::span<const PreferenceGroup> PreferenceGroups() { return kGroups; }

PreferencesRecord PreferencesRecordOf(const Settings &settings) {
  Settings s = settings;
  PreferencesRecord record{};
  record[kClock] = RadioBit(kClock, s.Clock24 ? 1 : 0);
  record[kDateOrder] = RadioBit(kDateOrder, s.DayMonthOrder ? 0 : 1);
  record[kIcon] = FlagBits(IconFlags(s));
  record[kEvents] = FlagBits(EventFlagsOf(s));
  record[kCalendar] = FlagBits(CalendarFlags(s));
  record[kDistances] = RadioBit(kDistances, s.DistanceUnit);
  record[kTwilight] = RadioBit(kTwilight, s.TwilightType);
  record[kDaylight] = RadioBit(kDaylight, s.DstMode);
  record[kGeneral] = FlagBits(GeneralFlags(s));
  return record;
}

void ApplyPreferencesRecord(const PreferencesRecord &record, Settings &s, bool placeKeepsStandardTime) {
  s.Clock24 = FirstChosen(record[kClock]) != 0;
  s.DayMonthOrder = FirstChosen(record[kDateOrder]) == 0;
  ReadFlagBits(record[kIcon], IconFlags(s));
  ReadFlagBits(record[kEvents], EventFlagsOf(s));
  ReadFlagBits(record[kCalendar], CalendarFlags(s));
  if (auto unit = FirstChosen(record[kDistances])) s.DistanceUnit = *unit;
  if (auto twilight = FirstChosen(record[kTwilight])) s.TwilightType = *twilight;
  if (auto mode = FirstChosen(record[kDaylight])) {
    s.DstMode = *mode;
    s.DstSuppressed = *mode == kManualDst || *mode == kNoDst || placeKeepsStandardTime;
  }
  ReadFlagBits(record[kGeneral], GeneralFlags(s));
  if (!s.IconTime) s.IconSeconds = false;
}

void ApplyJulianSwitch(bool wasJulian, Settings &s, EventFlags &saved, bool placeKeepsStandardTime) {
  if (s.JulianCalendar && !wasJulian) {
    saved = {s.ShowNational, s.ShowChristian, s.ShowWorldwide, s.ShowSaints};
    TurnEventFlagsOff(s);
    s.DstSuppressed = true;
  } else if (s.JulianCalendar) {
    TurnEventFlagsOff(s);
  } else if (wasJulian) {
    s.DstSuppressed = placeKeepsStandardTime;
    s.ShowNational = saved.ShowNational;
    s.ShowChristian = saved.ShowChristian;
    s.ShowWorldwide = saved.ShowWorldwide;
    s.ShowSaints = saved.ShowSaints;
  }
}

std::optional<ShownMonth> MonthAfterJulianSwitch(bool wasJulian, const Settings &s, ShownMonth shown,
                                                 ShownMonth today) {
  if (s.JulianCalendar == wasJulian) return std::nullopt;
  if (!s.JulianCalendar) return today;
  return ShownMonth{std::min(shown.month, LastJulianMonth(s.DstCountry)), ReformYear(s.DstCountry)};
}

}  // namespace kal
