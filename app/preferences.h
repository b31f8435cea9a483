// The "Preferences" dialog's contents and decisions: its nine groups of
// controls, the transfer record that carries their state in and out, what
// OK writes into the settings, and what the Julian calendar's switch
// changes afterwards.  Plain C++ without Qt; the dialog is
// preferences_dialog_ui.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "app/main_window_navigation.h"
#include "app/settings.h"
#include "app/shell_state.h"

namespace kal {

inline constexpr char kPreferencesDialogName[] = "PREFERENCES_3";
inline constexpr char kPreferencesCaption[] = "Preferences";
inline constexpr int kPreferencesHelpTopic = 1008;

// A group of controls with consecutive numbers from `firstId`.
struct PreferenceGroup {
  std::string_view frame;  // the caption of the box it stands in
  int firstId;
  std::span<const std::string_view> texts;
  bool radio;  // radio buttons (one chosen) or check boxes
};

// The nine groups in the record's order: the two clock and date radio
// pairs of "Time/Date Format", "Icon Format", "Event Detail", "Calendar
// Detail", "Distances", "Twilight Type", "Daylight Savings", "General".
inline constexpr int kPreferenceGroupCount = 9;
std::span<const PreferenceGroup> PreferenceGroups();

// One set of 32 bits per group; bit k stands for control firstId + k.
using PreferencesRecord = std::array<std::uint32_t, kPreferenceGroupCount>;

// The record for the settings: the member of each radio group that stands
// for the current value, and every check box whose field is on.
PreferencesRecord PreferencesRecordOf(const Settings &settings);

// What OK writes into the settings: each group read back, a radio group
// by its first chosen member (with none chosen in "Daylight Savings" its
// two fields stay); Automatic daylight saving clears DstSuppressed (unless
// the place keeps standard time all year), Manual and None set it; the
// icon's seconds only with its time.
void ApplyPreferencesRecord(const PreferencesRecord &record, Settings &settings, bool placeKeepsStandardTime);

// After OK, the Julian calendar's switch: switched on, the four event
// flags are put aside and turned off and DstSuppressed set; while it stays
// on, the four stay off; switched off, they come back and DstSuppressed is
// cleared (set for a place that keeps standard time).
void ApplyJulianSwitch(bool wasJulian, Settings &settings, EventFlags &saved, bool placeKeepsStandardTime);

// The month to show after the switch, or nothing when the calendar did
// not change: switched on, the last Julian year with the month brought
// before the reform; switched off, `today`.
std::optional<ShownMonth> MonthAfterJulianSwitch(bool wasJulian, const Settings &settings, ShownMonth shown,
                                                 ShownMonth today);

}  // namespace kal
