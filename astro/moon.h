// The moon's geocentric position from the truncated lunar series: ecliptic
// longitude, latitude and horizontal parallax, and their equatorial form.
// Angles are degrees.
#pragma once

#include "number.h"

namespace ORBIT_FORMULAS {

// Ecliptic longitude `lambda` in [0, 360], latitude `beta` and, when
// `needParallax` is set, the equatorial horizontal parallax `parallax`, for
// the instant of Julian centuries t (t2 = t^2, t3 = t^3) with the sun's mean
// anomaly m in degrees.  Without `needParallax` the parallax variable is not
// touched.
void MoonEcliptic(Real t, Real t2, Real t3, Real m, bool needParallax, Real &lambda, Real &beta, Real &parallax);

// Right ascension `ra` in [0, 360) and declination `decl` from ecliptic
// longitude and latitude, with the obliquity fixed at 23.4392911 degrees.
void MoonEquatorial(Real lambda, Real beta, Real &ra, Real &decl);

}  // namespace ORBIT_FORMULAS
