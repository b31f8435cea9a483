// What the "Your Position on Earth" dialog shows and decides: its control
// numbers, the continent buttons and their city lists, the hints, and the
// checks of an own place before it is used.  Plain C++ without Qt; the
// dialog itself is position_dialog_ui.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "location/location.h"

namespace kal {

inline constexpr char kPositionDialogName[] = "EARTH_POSITION";
inline constexpr char kPositionDialogCaption[] = "Your Position on Earth";
inline constexpr int kPositionHelpTopic = 1009;

// Controls of EARTH_POSITION.
inline constexpr int kCityList = 104;
inline constexpr int kFirstContinentButton = 721;  // "GB and Eire"
inline constexpr int kOtherPlaceButton = 730;      // "Other": the own place
inline constexpr int kPlaceNameEdit = 103;
inline constexpr int kLatitudeDegreesEdit = 5001;
inline constexpr int kLatitudeMinutesEdit = 5002;
inline constexpr int kLongitudeDegreesEdit = 5003;
inline constexpr int kLongitudeMinutesEdit = 5004;
inline constexpr int kZoneEdit = 5005;
inline constexpr int kNorthButton = 6001;
inline constexpr int kSouthButton = 6002;
inline constexpr int kWestButton = 7001;
inline constexpr int kEastButton = 7002;
inline constexpr int kEntryHint = 7777;
inline constexpr int kCaptionLine = 5000;
inline constexpr int kEditPlaceButton = 304;
inline constexpr int kUsePlaceButton = 301;

inline constexpr char kInitialZoneText[] = "+00.0";
inline constexpr char kNewPlaceHint[] = "Enter city name and click Use";
inline constexpr char kEditPlaceHint[] = "Enter the city name and click Use";
inline constexpr char kInputErrorTitle[] = "Input error";

// The longest name an own place may have: the location file's readers keep
// 79 characters of a line.
inline constexpr int kPlaceNameLimit = 79;

// The continent buttons 721..730 in the dialog's order, each with its
// group code (city_database.h; 10 for "Other") and label.
struct ContinentButton {
  int button;
  int group;
  std::string_view label;
};
std::vector<ContinentButton> ContinentButtons();

// The group of continent button `button`; 0 for any other number.
int GroupOfContinentButton(int button);

// The names of the group's places in table order; empty for group 10.
std::vector<std::string> CityNames(int group);

// The texts of an own place as typed into the dialog.
struct OwnPlaceEntry {
  std::string name;
  std::string latitudeDegrees, latitudeMinutes;
  bool south = false;
  std::string longitudeDegrees, longitudeMinutes;
  bool east = false;
  std::string zone;
};

// The first fault of an entry: the control to focus and the message.
struct EntryFault {
  int control = 0;
  std::string message;
  friend bool operator==(const EntryFault &, const EntryFault &) = default;
};

// The checks of "&Use", in this order; nothing when the entry may be used:
//  - a name that is not blank, of at most kPlaceNameLimit characters and
//    without line breaks or other control characters (it becomes one line
//    of the location file);
//  - latitude degrees 0..90 and minutes 0..59, together at most 90 degrees;
//  - longitude degrees 0..359 and minutes 0..59, together at most 180
//    degrees, west or east;
//  - a valid zone (ZoneTextValid).
// A number field must hold a whole number (leading blanks allowed); letters
// or a number too large to read get the field's message, as an empty field
// does.
std::optional<EntryFault> CheckOwnPlace(const OwnPlaceEntry &entry);

// A zone as "+01.0": its first five characters are a sign, two digits, a
// point and "0" or "5", at most +13.0 and at most 12.0 west (-12.0);
// characters after the fifth are not looked at.
bool ZoneTextValid(std::string_view zone);

// The eight lines of an own place for the location file: the texts as
// typed, the hemisphere letters ("NE"), `dstCountry` and the zone's first
// five characters.
PlaceTexts OwnPlaceTexts(const OwnPlaceEntry &entry, int dstCountry);

// The entry shown for a place's eight texts (the dialog's edits and
// hemisphere buttons).
OwnPlaceEntry EntryOfPlace(const PlaceTexts &texts);

}  // namespace kal
