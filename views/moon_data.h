// The moon data dialog's texts and the geometry of its drawn moon.
//
// ComposeMoonData gives the eight texts of the dialog for the present
// moment at the current place, and the three figures the picture is drawn
// from: the lit percentage now, the lit percentage 0.1 day later and the
// picture's turn.  MoonPictureOf turns those figures into what the picture
// draws: the disc's colour, the terminator's line and the seed of the fill
// that shades one side of it.  Both are pure; the dialog only draws.
#pragma once

#include <array>
#include <string>

#include "astro/binding/orbit.h"
#include "location/location.h"
#include "views/view_settings.h"

namespace kal {

inline constexpr int kMoonDataLineCount = 8;
inline constexpr int kMoonDataTextLimit = 79;  // characters of one static text

// The controls of the eight texts, in the order ComposeMoonData gives them:
// date and time, city, coordinates, moonrise and moonset, azimuth and
// altitude, illuminated fraction, angle of limb, next phase.
inline constexpr std::array<int, kMoonDataLineCount> kMoonDataControls = {1001, 1002, 1003, 1008,
                                                                          1004, 1005, 1006, 1007};
using MoonDataTexts = std::array<std::string, kMoonDataLineCount>;

// The moment the dialog describes: today and the clock.
struct MoonDataMoment {
  int weekday = 0;  // 0 Sunday .. 6 Saturday
  int day = 1, month = 1, year = 2000;
  int hour = 0, minute = 0;
};

// What the picture is drawn from.
struct MoonPictureParams {
  double litPercent = 0;       // P: 0..100 now
  double litPercentLater = 0;  // P2: 0.1 day later
  int turn = 0;                // A: whole degrees
};

struct MoonData {
  MoonDataTexts texts;
  MoonPictureParams picture;
};

MoonData ComposeMoonData(const MoonDataMoment &moment, const ViewSettings &settings, const Location &location,
                         const std::string &placeName, const Orbit &orbit);

// The turn of the picture from the limb angle L and the lit percentages:
// round(L - 90), half a turn more for a gibbous moon.
int MoonPictureTurn(double limbAngle, double litPercent, double litPercentLater);

// --- The picture: 105 x 105 pixels, the disc in the box (2, 2)-(103, 103)
// around the centre (52, 52), radius 50.
inline constexpr int kMoonPictureSize = 105;
inline constexpr int kMoonDiscLeft = 2, kMoonDiscRight = 103;
inline constexpr int kMoonCentre = 52;
inline constexpr int kMoonRadius = 50;
// The part of the picture the dialog shows.
inline constexpr int kMoonPictureShown = 104;

enum class MoonPhaseClass { WaxingCrescent, WaxingGibbous, WaningCrescent, WaningGibbous };
enum class MoonShade { White, Grey };

struct PicturePoint {
  int x = 0, y = 0;
  friend bool operator==(const PicturePoint &, const PicturePoint &) = default;
};

// The terminator is drawn from the bottom point of the walk through its
// other nine points and on to the top of the ellipse, end point included.
inline constexpr int kTerminatorPoints = 11;

struct MoonPictureGeometry {
  MoonPhaseClass phaseClass = MoonPhaseClass::WaxingCrescent;
  int halfWidth = 1;  // c: the terminator's horizontal semi-axis, 1..50
  MoonShade disc = MoonShade::White;
  // With a terminator (c < 49): its line, and the fill of one side.
  bool terminator = false;
  std::array<PicturePoint, kTerminatorPoints> line{};
  PicturePoint seed;
  MoonShade fill = MoonShade::Grey;
};

// When the lit percentage is the same 0.1 day later the moon counts as
// waxing.
MoonPictureGeometry MoonPictureOf(const MoonPictureParams &params);

}  // namespace kal
