// The decisions of the position, daylight-saving and world-map dialogs: the
// continent buttons and city lists, the checks of an own place, the DST
// button mapping and the two lines of the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "location/city_database.h"
#include "location/dst_country.h"
#include "location/position_dialog.h"
#include "location/world_map.h"

namespace kal {
namespace {

OwnPlaceEntry Cambridge() {
  OwnPlaceEntry e;
  e.name = "Cambridge, England";
  e.latitudeDegrees = "52";
  e.latitudeMinutes = "12";
  e.longitudeDegrees = "0";
  e.longitudeMinutes = "7";
  e.east = true;
  e.zone = "+00.0";
  return e;
}

TEST(ContinentButtons, RunFromGbAndEireToOtherWithTheirGroups) {
  const std::vector<ContinentButton> buttons = ContinentButtons();
  ASSERT_EQ(buttons.size(), 10u);
  const std::vector<std::pair<int, std::string>> expected = {
      {2, "GB and Eire"},       {9, "Europe"}, {3, "Africa"},      {1, "North America"},   {5, "South America"},
      {7, "Caribbean Islands"}, {6, "Asia"},   {4, "Australasia"}, {8, "Oceanic Islands"}, {10, "Other"}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i].button, 721 + static_cast<int>(i));
    EXPECT_EQ(buttons[i].group, expected[i].first);
    EXPECT_EQ(buttons[i].label, expected[i].second);
    EXPECT_EQ(GroupOfContinentButton(buttons[i].button), expected[i].first);
  }
  EXPECT_EQ(GroupOfContinentButton(720), 0);
  EXPECT_EQ(GroupOfContinentButton(731), 0);
}

TEST(CityNames, AGroupsPlacesInTableOrder) {
  const std::vector<std::string> gb = CityNames(2);
  ASSERT_EQ(gb.size(), 221u);
  EXPECT_EQ(gb[135], "London, England");
  for (std::size_t i = 0; i < gb.size(); ++i) EXPECT_EQ(gb[i], LoadCity(2, static_cast<int>(i))[kPlaceName]);
  EXPECT_EQ(CityNames(4)[0], LoadCity(4, 0)[kPlaceName]);
  EXPECT_TRUE(CityNames(10).empty());
}

TEST(CheckOwnPlace, EachFaultHasItsMessageAndField) {
  struct Case {
    const char *what;
    void (*change)(OwnPlaceEntry &);
    int control;
    const char *message;
  };
  const Case cases[] = {
      {"empty name", [](OwnPlaceEntry &e) { e.name.clear(); }, kPlaceNameEdit, "You must give your city a name"},
      {"blank name", [](OwnPlaceEntry &e) { e.name = "   "; }, kPlaceNameEdit, "You must give your city a name"},
      {"empty name wins over other faults",
       [](OwnPlaceEntry &e) {
         e.name.clear();
         e.latitudeDegrees = "95";
         e.zone = "junk";
       },
       kPlaceNameEdit, "You must give your city a name"},
      {"200 characters", [](OwnPlaceEntry &e) { e.name = std::string(200, 'x'); }, kPlaceNameEdit,
       "The city name must not be longer than 79 characters"},
      {"line break", [](OwnPlaceEntry &e) { e.name = "Ely\r\n52"; }, kPlaceNameEdit,
       "The city name must be one line without tabs or line breaks"},
      {"latitude empty", [](OwnPlaceEntry &e) { e.latitudeDegrees.clear(); }, kLatitudeDegreesEdit,
       "Latitude degrees must be between 0 and 90"},
      {"latitude 91", [](OwnPlaceEntry &e) { e.latitudeDegrees = "91"; }, kLatitudeDegreesEdit,
       "Latitude degrees must be between 0 and 90"},
      {"latitude negative", [](OwnPlaceEntry &e) { e.latitudeDegrees = "-5"; }, kLatitudeDegreesEdit,
       "Latitude degrees must be between 0 and 90"},
      {"latitude letters", [](OwnPlaceEntry &e) { e.latitudeDegrees = "fifty"; }, kLatitudeDegreesEdit,
       "Latitude degrees must be between 0 and 90"},
      {"latitude huge", [](OwnPlaceEntry &e) { e.latitudeDegrees = "99999999999999999999"; }, kLatitudeDegreesEdit,
       "Latitude degrees must be between 0 and 90"},
      {"latitude minutes 60", [](OwnPlaceEntry &e) { e.latitudeMinutes = "60"; }, kLatitudeMinutesEdit,
       "Latitude minutes must be between 0 and 59"},
      {"latitude minutes with a fraction", [](OwnPlaceEntry &e) { e.latitudeMinutes = "12.5"; },
       kLatitudeMinutesEdit, "Latitude minutes must be between 0 and 59"},
      {"beyond the pole",
       [](OwnPlaceEntry &e) {
         e.latitudeDegrees = "90";
         e.latitudeMinutes = "1";
       },
       kLatitudeMinutesEdit, "Latitude must not be more than 90 degrees north or south"},
      {"longitude empty", [](OwnPlaceEntry &e) { e.longitudeDegrees.clear(); }, kLongitudeDegreesEdit,
       "Longitude degrees must be between 0 and 359"},
      {"longitude 360", [](OwnPlaceEntry &e) { e.longitudeDegrees = "360"; }, kLongitudeDegreesEdit,
       "Longitude degrees must be between 0 and 359"},
      {"longitude 181", [](OwnPlaceEntry &e) { e.longitudeDegrees = "181"; }, kLongitudeDegreesEdit,
       "Longitude must not be more than 180 degrees west or east"},
      {"longitude 180 and a minute",
       [](OwnPlaceEntry &e) {
         e.longitudeDegrees = "180";
         e.longitudeMinutes = "1";
       },
       kLongitudeMinutesEdit, "Longitude must not be more than 180 degrees west or east"},
      {"longitude minutes empty", [](OwnPlaceEntry &e) { e.longitudeMinutes.clear(); }, kLongitudeMinutesEdit,
       "Longitude minutes must be between 0 and 59"},
      {"zone +14.5", [](OwnPlaceEntry &e) { e.zone = "+14.5"; }, kZoneEdit, "Invalid zone entered!"},
      {"zone -14.5", [](OwnPlaceEntry &e) { e.zone = "-14.5"; }, kZoneEdit, "Invalid zone entered!"},
      {"zone empty", [](OwnPlaceEntry &e) { e.zone.clear(); }, kZoneEdit, "Invalid zone entered!"},
  };
  for (const Case &c : cases) {
    OwnPlaceEntry entry = Cambridge();
    c.change(entry);
    EXPECT_EQ(CheckOwnPlace(entry), (EntryFault{c.control, c.message})) << c.what;
  }
}

TEST(CheckOwnPlace, EdgesThatMayBeUsed) {
  struct Case {
    const char *what;
    void (*change)(OwnPlaceEntry &);
  } cases[] = {
      {"Cambridge", [](OwnPlaceEntry &) {}},
      {"the pole", [](OwnPlaceEntry &e) { e.latitudeDegrees = "90"; e.latitudeMinutes = "0"; }},
      {"the date line", [](OwnPlaceEntry &e) { e.longitudeDegrees = "180"; e.longitudeMinutes = "00"; }},
      {"leading zeros and blanks", [](OwnPlaceEntry &e) { e.latitudeDegrees = " 05"; e.longitudeMinutes = "07"; }},
      {"79 characters", [](OwnPlaceEntry &e) { e.name = std::string(79, 'y'); }},
      {"accented name", [](OwnPlaceEntry &e) { e.name = "Zürich, Schweiz"; }},
      {"zone -12.0", [](OwnPlaceEntry &e) { e.zone = "-12.0"; }},
      {"zone +13.0", [](OwnPlaceEntry &e) { e.zone = "+13.0"; }},
  };
  for (const auto &c : cases) {
    OwnPlaceEntry entry = Cambridge();
    c.change(entry);
    EXPECT_EQ(CheckOwnPlace(entry), std::nullopt) << c.what;
  }
}

TEST(ZoneTextValid, SignTwoDigitsPointAndAHalfAtMost) {
  for (const char *good : {"+00.0", "-00.0", "+13.0", "-12.0", "+09.5", "-03.5", "+05.5xyz", "+01.0 "}) {
    EXPECT_TRUE(ZoneTextValid(good)) << good;
  }
  for (const char *bad : {"+13.5", "-12.5", "+14.0", "13.0", "+1.0", "+01,0", "+01.3", "+0a.0", " +01.0", "",
                          "+20.0", "-13.0"}) {
    EXPECT_FALSE(ZoneTextValid(bad)) << bad;
  }
}

TEST(OwnPlaceTexts, AreTheLinesAsTypedAndReadBackAsTheLocation) {
  OwnPlaceEntry entry = Cambridge();
  entry.latitudeDegrees = "05";
  entry.zone = "+00.0 extra";
  const PlaceTexts texts = OwnPlaceTexts(entry, 17);
  EXPECT_EQ(texts, (PlaceTexts{"Cambridge, England", "05", "12", "NE", "0", "7", "17", "+00.0"}));
  const Location l = CityToLocation(texts);
  EXPECT_DOUBLE_EQ(l.Latitude, 5.2);
  EXPECT_NEAR(l.Longitude, -7.0 / 60, 1e-12);
  EXPECT_EQ(l.LatitudeText, "[05°12'N]");
  EXPECT_EQ(l.DstCountry, 17);

  entry.south = true;
  entry.east = false;
  EXPECT_EQ(OwnPlaceTexts(entry, 0)[kHemispheres], "SW");
  const OwnPlaceEntry back = EntryOfPlace(OwnPlaceTexts(entry, 0));
  EXPECT_TRUE(back.south);
  EXPECT_FALSE(back.east);
  EXPECT_EQ(back.zone, "+00.0");
  EXPECT_EQ(back.latitudeDegrees, "05");
}

TEST(DstCountries, ButtonsStandAlphabeticallyAndMapBothWays) {
  const auto countries = DstCountriesByButton();
  ASSERT_EQ(countries.size(), 28u);
  for (std::size_t k = 0; k < countries.size(); ++k) {
    EXPECT_EQ(countries[k].button, 917 + static_cast<int>(k));
    if (k > 0) {
      EXPECT_LT(countries[k - 1].label, countries[k].label);
    }
    EXPECT_EQ(DstCountryButton(countries[k].value), countries[k].button);
    EXPECT_EQ(DstCountryOfButtons(DstButtonsOf(countries[k].value)), countries[k].value);
  }
  EXPECT_EQ(DstCountryButton(17), 924);
  EXPECT_EQ(DstCountryLabel(17), "Cuba");
  EXPECT_EQ(DstCountryLabel(0), "England");
  EXPECT_EQ(DstCountryButton(8), 944);
  EXPECT_EQ(DstCountryButton(28), 0);
  EXPECT_EQ(DstButtonsOf(-1), 0u);
  // No button set: World.  Several: the first in button order.
  EXPECT_EQ(DstCountryOfButtons(0), 8);
  EXPECT_EQ(DstCountryOfButtons(DstButtonsOf(0) | DstButtonsOf(26)), 26);
}

TEST(WorldMapLines, PlaceAndDaylightSaving) {
  EXPECT_EQ(WorldMapPlaceLine("London, England", "[51°30'N]", "[000°10'W]"),
            "London, England at [51°30'N], [000°10'W]");
  EXPECT_EQ(WorldMapDstLine(0, false, 0), "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)");
  EXPECT_EQ(WorldMapDstLine(0, true, 1), "Daylight Saving: Automatic (Active); Time Zone: (+01.0)");
  EXPECT_EQ(WorldMapDstLine(1, true, 9.5), "Daylight Saving: Manual (Active); Time Zone: (+09.5)");
  // With no daylight saving the line never reads active.
  EXPECT_EQ(WorldMapDstLine(2, true, 10), "Daylight Saving: None; (Inactive); Time Zone: (+10.0)");
  EXPECT_EQ(WorldMapDstLine(2, false, -5), "Daylight Saving: None; (Inactive); Time Zone: (-5.0)");
  const std::pair<double, const char *> zones[] = {
      {1, "(+01.0)"}, {9.5, "(+09.5)"}, {10, "(+10.0)"}, {-5, "(-5.0)"}, {-3.5, "(-3.5)"}, {-11, "(-11.0)"},
      {13, "(+13.0)"}, {-0.5, "(-0.5)"}};
  for (const auto &[zone, text] : zones) {
    const std::string line = WorldMapDstLine(0, false, zone);
    EXPECT_EQ(line.substr(line.find('(', 30)), text) << zone;
  }
}

TEST(WorldMapPoint, LongitudesRunEvenlyAndLatitudesByMiller) {
  // 180 degrees west at the map's left edge, Greenwich in the middle, the
  // equator in the middle of the map's height.
  EXPECT_EQ(WorldMapPoint(0, 180).x, 6);
  EXPECT_EQ(WorldMapPoint(0, 0).x, 197);
  EXPECT_EQ(WorldMapPoint(0, -179.99).x, 388);
  EXPECT_EQ(WorldMapPoint(0, 0).y, 167);
  EXPECT_LT(WorldMapPoint(60, 0).y, WorldMapPoint(30, 0).y);
  // North and south lie alike about the equator.
  EXPECT_NEAR(WorldMapPoint(45, 0).y + WorldMapPoint(-45, 0).y, 2 * 167, 1);
}

}  // namespace
}  // namespace kal
