// What choosing a place changes in the settings: the recent places, the
// daylight-saving suppression of places that keep standard time, and what
// a --city place leaves out of the settings file.
#include "app/position_choice.h"

#include <gtest/gtest.h>

#include "app/shell_state.h"
#include "location/city_database.h"

namespace kal {
namespace {

constexpr RecentPlace kEmpty{-2, -2};

Location Place(int group, int index) {
  Location place = CityToLocation(LoadCity(group, index));
  place.PositionContinent = group;
  place.PositionCity = index;
  return place;
}

TEST(RecentPlacesAfterChoice, KnownPlaceFirstRunFirstEmptySlotOrShift) {
  const RecentPlaces defaults = FirstRunSettings(true).RecentPlaces;
  // London is one of them already: nothing changes, first run or not.
  EXPECT_EQ(RecentPlacesAfterChoice(defaults, {2, 135}, true), defaults);
  EXPECT_EQ(RecentPlacesAfterChoice(defaults, {2, 135}, false), defaults);

  // The first run puts the new place before the five defaults.
  RecentPlaces shuffled = defaults;
  std::swap(shuffled[0], shuffled[4]);
  EXPECT_EQ(RecentPlacesAfterChoice(shuffled, {9, 3}, true),
            (RecentPlaces{{{9, 3}, {2, 135}, {9, 108}, {1, 83}, {6, 38}, {4, 5}, kEmpty, kEmpty}}));

  // Later runs fill the first empty slot ...
  RecentPlaces places = RecentPlacesAfterChoice(defaults, {10, -1}, false);
  EXPECT_EQ(places[5], (RecentPlace{10, -1}));
  EXPECT_EQ(places[6], kEmpty);
  places = RecentPlacesAfterChoice(places, {9, 3}, false);
  places = RecentPlacesAfterChoice(places, {9, 4}, false);
  EXPECT_EQ(places[7], (RecentPlace{9, 4}));
  // ... and, all full, drop the first and append.
  places = RecentPlacesAfterChoice(places, {3, 1}, false);
  EXPECT_EQ(places, (RecentPlaces{{{9, 108}, {1, 83}, {6, 38}, {4, 5}, {10, -1}, {9, 3}, {9, 4}, {3, 1}}}));
}

TEST(DstSuppressedAfterChoice, AustralianPlacesThatKeepStandardTime) {
  const Location darwin = Place(4, 8), adelaide = Place(4, 0), canberra = Place(4, 5);
  ASSERT_EQ(LoadCity(4, 8)[kPlaceName], "Darwin, Australia");
  EXPECT_TRUE(PlaceKeepsStandardTime(darwin));
  EXPECT_FALSE(PlaceKeepsStandardTime(adelaide));
  EXPECT_FALSE(PlaceKeepsStandardTime(canberra));
  EXPECT_FALSE(PlaceKeepsStandardTime(Place(2, 135)));
  // Database places whose own zones keep no summer time.
  EXPECT_TRUE(PlaceKeepsStandardTime(Place(1, 91)));   // Phoenix
  EXPECT_TRUE(PlaceKeepsStandardTime(Place(9, 94)));   // Moscow
  EXPECT_FALSE(PlaceKeepsStandardTime(Place(1, 83)));  // New York

  Settings s = FirstRunSettings(true);
  EXPECT_TRUE(DstSuppressedAfterChoice(s, darwin));
  EXPECT_FALSE(DstSuppressedAfterChoice(s, adelaide));

  // After Darwin the automatic rules come back for a place that has them.
  s.DstSuppressed = true;
  EXPECT_FALSE(DstSuppressedAfterChoice(s, canberra));
  // Where the mode or the Julian calendar suppresses them, they stay so.
  s.DstMode = 1;
  EXPECT_TRUE(DstSuppressedAfterChoice(s, canberra));
  s.DstMode = 0;
  s.JulianCalendar = true;
  EXPECT_TRUE(DstSuppressedAfterChoice(s, canberra));
}

TEST(SettingsToSave, ACityOfOneRunKeepsTheFilesCountry) {
  ShellState shell;
  shell.settings.DstCountry = 6;  // the city's, for this run
  shell.SettingsFileDstCountry = 0;
  EXPECT_EQ(SettingsToSave(shell).DstCountry, 6);
  shell.CityOverride = CityRef{9, 108};
  EXPECT_EQ(SettingsToSave(shell).DstCountry, 0);
  EXPECT_EQ(CurrentPlaceRef(shell), (CityRef{9, 108}));
  shell.CityOverride.reset();
  shell.settings.PositionContinent = 4;
  shell.settings.PositionCity = -1;
  EXPECT_EQ(CurrentPlaceRef(shell), (CityRef{10, -1}));
}

TEST(LocationWriteErrorText, NamesTheFileAndTheReason) {
  EXPECT_EQ(LocationWriteErrorText("No space left on device"),
            "Your own place could not be saved to KALENDRN.ZON (No space left on device). Kalendrion closes now "
            "and keeps the place it had before.");
}

}  // namespace
}  // namespace kal
