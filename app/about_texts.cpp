#include "app/about_texts.h"

namespace kal {

std::array<std::string_view, 10> WelcomeLines() {
  return {
      "Welcome to Kalendrion !",
      "v4.03, 1st December, 1996",
      "A calendar of the sun and the moon for the place where you live.",
      "Kalendrion needs to be configured for your country.",
      "Simply select the city in which you live from Kalendrion's database which will",
      "appear in the next dialog. If you cannot find your city in the database, either",
      "choose the city closest to you in your country or add your city to the database.",
      "If you decide to add your city to the database you need to know the latitude,",
      "longitude and time zone you are situated in. This information can be found in",
      "encyclopedias such as the World Almanac or the Encyclopedia Britannica.",
  };
}

std::array<NumberedLine, 8> AboutLines() {
  return {{
      {1101, "A calendar of the sun and the moon for the place where you live."},
      {1102, "Holidays of eleven countries, 682 cities and On This Day."},
      {1103, "Made for the Linux desktop."},
      {1204, "Map coastlines: Natural Earth, in the public domain."},
      {1205, "City coordinates: GeoNames, under CC BY 4.0."},
      {1104, "Press F1 in any window for its help page;"},
      {1105, "the help's contents list every window and command."},
      {1106, "Thank you for using Kalendrion."},
  }};
}

std::array<NumberedLine, 3> VersionLines(bool win95Shell) {
  return {{{400, win95Shell ? "Windows 95" : "Windows 3.1"}, {401, "v4.03.50"}, {402, "9th Dec 1996"}}};
}

}  // namespace kal
