#include "app/position_choice.h"

#include <algorithm>
#include <cmath>

#include "app/main_window_places.h"

namespace kal {
namespace {

constexpr RecentPlace kEmptySlot{-2, -2};
constexpr RecentPlace kFirstRunPlaces[] = {{2, 135}, {9, 108}, {1, 83}, {6, 38}, {4, 5}};
constexpr int kAutomaticDst = 0;

}  // namespace

RecentPlaces RecentPlacesAfterChoice(const RecentPlaces &places, RecentPlace chosen, bool firstRun) {
  if (std::ranges::find(places, chosen) != places.end()) return places;
  RecentPlaces after = places;
  if (firstRun) {
    after.fill(kEmptySlot);
    after[0] = chosen;
    std::ranges::copy(kFirstRunPlaces, after.begin() + 1);
    return after;
  }
  if (auto empty = std::ranges::find(after, kEmptySlot); empty != after.end()) {
    *empty = chosen;
    return after;
  }
  std::shift_left(after.begin(), after.end(), 1);
  after.back() = chosen;
  return after;
}

bool PlaceKeepsStandardTime(const Location &place) {
  const int degrees = static_cast<int>(std::trunc(std::fabs(place.Latitude)));
  return DstExemptPlace(false, place.PositionContinent, place.PositionCity, place.DstCountry, place.ZoneOffset,
                        place.Latitude < 0, degrees);
}

bool DstSuppressedAfterChoice(const Settings &settings, const Location &place) {
  if (PlaceKeepsStandardTime(place)) return true;
  if (settings.DstMode == kAutomaticDst && !settings.JulianCalendar) return false;
  return settings.DstSuppressed;
}

std::string LocationWriteErrorText(const std::string &reason) {
  return std::string("Your own place could not be saved to ") + kLocationFileName + " (" + reason +
         "). Kalendrion closes now and keeps the place it had before.";
}

}  // namespace kal
