#include "location/world_map.h"

#include <cmath>
#include <numbers>

namespace kal {
namespace {

// The map's frame inside the picture; tools/pictures/world_map.py draws
// with the same numbers.
constexpr double kMapLeft = 6;     // x of 180 degrees west
constexpr double kMapWidth = 383;  // pixels for 360 degrees
constexpr double kMapTop = 27;     // y of the north pole

constexpr double kDegree = std::numbers::pi / 180;

double MillerY(double latitudeDegrees) {
  return 1.25 * std::log(std::tan(std::numbers::pi / 4 + 0.4 * latitudeDegrees * kDegree));
}

}  // namespace

std::string WorldMapPlaceLine(std::string_view name, std::string_view latitudeText, std::string_view longitudeText) {
  std::string line(name);
  line.append(" at ").append(latitudeText).append(", ").append(longitudeText);
  return line;
}

std::string WorldMapDstLine(int dstMode, bool dstInForce, double zoneOffset) {
  static constexpr const char *kModes[] = {"Automatic", "Manual", "None;"};
  constexpr int kNoDst = 2;
  std::string line = "Daylight Saving: ";
  if (dstMode >= 0 && dstMode <= kNoDst) line += kModes[dstMode];
  line += dstInForce && dstMode != kNoDst ? " (Active);" : " (Inactive);";
  line += " Time Zone: (";
  line += zoneOffset < 0 ? "-" : "+";
  if (zoneOffset >= 0 && zoneOffset < 10) line += "0";
  // Zones are whole or half hours, so ten times the magnitude is whole.
  const long tenths = std::lround(std::fabs(zoneOffset) * 10);
  line += std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + ")";
  return line;
}

MapPoint WorldMapPoint(double latitude, double longitude) {
  const double scale = kMapWidth / (2 * std::numbers::pi);
  const double east = -longitude;
  const double x = kMapLeft + (east + 180) / 360 * kMapWidth;
  const double y = kMapTop + (MillerY(90) - MillerY(latitude)) * scale;
  return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

}  // namespace kal
