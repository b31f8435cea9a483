// The Preferences transfer record and what OK and the Julian calendar's
// switch change in the settings.
#include "app/preferences.h"

#include <gtest/gtest.h>

#include <set>

namespace kal {
namespace {

TEST(PreferenceGroups, ThirtyThreeControlsInNineGroups) {
  const auto groups = PreferenceGroups();
  ASSERT_EQ(groups.size(), 9u);
  std::set<int> ids;
  for (const PreferenceGroup &g : groups) {
    for (std::size_t k = 0; k < g.texts.size(); ++k) ids.insert(g.firstId + static_cast<int>(k));
  }
  EXPECT_EQ(ids.size(), 33u);
  EXPECT_EQ(groups[0].frame, "Time/Date Format");
  EXPECT_EQ(groups[1].frame, "Time/Date Format");
  EXPECT_EQ(groups[8].texts[7], "Always on top");
  EXPECT_EQ(groups[7].firstId, 740);
  EXPECT_TRUE(groups[7].radio);
  EXPECT_FALSE(groups[2].radio);
}

TEST(PreferencesRecord, RoundTripsEverySetting) {
  Settings s = FirstRunSettings(true);
  s.Clock24 = true;
  s.DayMonthOrder = false;
  s.IconMoonPhase = true;
  s.ShowSaints = false;
  s.ShowWeekNumbers = false;
  s.DistanceUnit = 3;
  s.TwilightType = 2;
  s.DstMode = 2;
  s.DstSuppressed = true;
  s.GdiAlert = true;
  s.AlwaysOnTop = true;
  const PreferencesRecord record = PreferencesRecordOf(s);
  EXPECT_EQ(record[0], 0b10u);    // 701
  EXPECT_EQ(record[1], 0b10u);    // 703
  EXPECT_EQ(record[5], 0b1000u);  // 717 AU
  EXPECT_EQ(record[7], 0b100u);   // 742 None
  Settings back = FirstRunSettings(true);
  ApplyPreferencesRecord(record, back, false);
  EXPECT_EQ(back, s);
}

TEST(ApplyPreferencesRecord, DaylightSavingModesAndTheIconsSeconds) {
  struct Case {
    std::uint32_t bits;
    int mode;
    bool suppressed;
  } cases[] = {{0b001, 0, false}, {0b010, 1, true}, {0b100, 2, true}};
  for (const Case &c : cases) {
    Settings s = FirstRunSettings(true);
    s.DstMode = 1;
    s.DstSuppressed = !c.suppressed;
    PreferencesRecord record = PreferencesRecordOf(s);
    record[7] = c.bits;
    ApplyPreferencesRecord(record, s, false);
    EXPECT_EQ(s.DstMode, c.mode);
    EXPECT_EQ(s.DstSuppressed, c.suppressed);
  }
  // Nothing chosen: both stay.
  Settings s = FirstRunSettings(true);
  s.DstMode = 1;
  s.DstSuppressed = true;
  PreferencesRecord record = PreferencesRecordOf(s);
  record[7] = 0;
  ApplyPreferencesRecord(record, s, false);
  EXPECT_EQ(s.DstMode, 1);
  EXPECT_TRUE(s.DstSuppressed);
  // Automatic at a place that keeps standard time keeps it suppressed.
  record[7] = 0b001;
  ApplyPreferencesRecord(record, s, true);
  EXPECT_EQ(s.DstMode, 0);
  EXPECT_TRUE(s.DstSuppressed);

  // No seconds without the time, whatever the box says.
  s = FirstRunSettings(true);
  record = PreferencesRecordOf(s);
  record[2] = 0b1011;  // moon, date, seconds; no time
  ApplyPreferencesRecord(record, s, false);
  EXPECT_FALSE(s.IconTime);
  EXPECT_FALSE(s.IconSeconds);
  EXPECT_TRUE(s.IconMoonPhase);
}

TEST(ApplyJulianSwitch, PutsTheEventFlagsAsideAndBringsThemBack) {
  Settings s = FirstRunSettings(true);
  s.ShowChristian = false;
  EventFlags saved;
  s.JulianCalendar = true;
  ApplyJulianSwitch(false, s, saved, false);
  EXPECT_EQ(saved, (EventFlags{true, false, true, true}));
  EXPECT_FALSE(s.ShowNational || s.ShowChristian || s.ShowWorldwide || s.ShowSaints);
  EXPECT_TRUE(s.DstSuppressed);

  // Ticked while the Julian calendar stays on: off again.
  s.ShowSaints = true;
  s.ShowNational = true;
  ApplyJulianSwitch(true, s, saved, false);
  EXPECT_FALSE(s.ShowNational || s.ShowSaints);

  s.JulianCalendar = false;
  ApplyJulianSwitch(true, s, saved, false);
  EXPECT_TRUE(s.ShowNational);
  EXPECT_FALSE(s.ShowChristian);
  EXPECT_TRUE(s.ShowWorldwide && s.ShowSaints);
  EXPECT_FALSE(s.DstSuppressed);

  // Off again at a place that keeps standard time: it keeps it.
  s.JulianCalendar = true;
  ApplyJulianSwitch(false, s, saved, true);
  s.JulianCalendar = false;
  ApplyJulianSwitch(true, s, saved, true);
  EXPECT_TRUE(s.DstSuppressed);

  // No switch, no change.
  Settings same = FirstRunSettings(true);
  const Settings before = same;
  ApplyJulianSwitch(false, same, saved, false);
  EXPECT_EQ(same, before);
}

TEST(MonthAfterJulianSwitch, LastJulianYearOrToday) {
  Settings s = FirstRunSettings(true);
  const ShownMonth today{12, 1996};
  EXPECT_EQ(MonthAfterJulianSwitch(false, s, {5, 2001}, today), std::nullopt);
  s.JulianCalendar = true;
  // England: the Julian calendar ends with August 1752.
  EXPECT_EQ(MonthAfterJulianSwitch(false, s, {12, 1996}, today), (ShownMonth{8, 1752}));
  EXPECT_EQ(MonthAfterJulianSwitch(false, s, {3, 1996}, today), (ShownMonth{3, 1752}));
  s.DstCountry = 6;  // Europe: September 1582
  EXPECT_EQ(MonthAfterJulianSwitch(false, s, {10, 1996}, today), (ShownMonth{9, 1582}));
  EXPECT_EQ(MonthAfterJulianSwitch(false, s, {9, 1996}, today), (ShownMonth{9, 1582}));
  s.JulianCalendar = false;
  EXPECT_EQ(MonthAfterJulianSwitch(true, s, {9, 1582}, today), today);
}

}  // namespace
}  // namespace kal
