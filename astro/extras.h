// Positions of the sun and the moon at a clock time, distances, twilight,
// the moon's illumination and the angle of its bright limb.
#pragma once

#include <cstdint>
#include <string>

#include "number.h"

namespace ORBIT_FORMULAS {

// Sidereal-time basis of a universal instant in hours, [0, 24): its day
// fraction f counted from noon and the mean sidereal time formula theta0
// (hours) taken at the instant itself.
Real SiderealTimeAt(Real f, Real theta0);

// Altitude and azimuth (degrees, azimuth from north through east) of a body
// at hour angle H and declination decl seen from `latitude`.
void HorizontalCoordinates(Real latitude, Real hourAngle, Real decl, Real &altitude, Real &azimuth);

// The moon's illuminated fraction (0..1) at a Julian Day by the short
// phase-angle formula.
Real MoonsFraction(Real jd);

// Position angle of the moon's bright limb in [0, 360) from the sun's and
// the moon's right ascension and declination.
Real MoonsAngle(Real sunRA, Real sunDecl, Real moonRA, Real moonDecl);

// "(2h 0m)" followed by the character of code 0.
std::string TwilightText(Real hours);

}  // namespace ORBIT_FORMULAS
