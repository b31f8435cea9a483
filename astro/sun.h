// The library's shared solar routines: time arguments, sidereal time,
// nutation, the sun's longitude and equatorial position, the quadrant rule
// for arctangents, the equation of time and the sun's distance.  Angles are
// degrees, sidereal time at 0h is hours.
#pragma once

#include "angles.h"
#include "number.h"

namespace ORBIT_FORMULAS {

// The arguments every position starts from, for one Julian Day: Julian
// centuries T from JD 2415020.0 with T^2 and T^3, the obliquity of the
// ecliptic, and the sun's mean longitude, the moon's ascending node and the
// sun's mean anomaly (degrees, not reduced to 0..360).
struct TimeArgs {
  Real t, t2, t3;
  Real obliquity;
  Real meanLongitude;  // L
  Real node;           // Omega
  Real meanAnomaly;    // M
};

TimeArgs TimeArguments(Real jd);

// Mean sidereal time at Greenwich at 0h, hours; negative for T < 0.
Real MeanSiderealTime0h(Real t, Real t2);

// Nutation in longitude, seconds of arc (l = L, omega = node, m = M).
Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m);

// Apparent sidereal time in degrees from the mean one in hours.
Real ApparentSiderealTime(Real theta0Hours, Real deltaPsi, Real obliquity);

// The sun's true longitude in degrees, reduced by whole turns toward zero.
Real SunTrueLongitude(Real t, Real t2, Real l, Real m);

// The sun's apparent longitude in degrees.
Real SunApparentLongitude(Real trueLongitude, Real omega);

// The sun's right ascension and declination in degrees.
void SunEquatorial(const TimeArgs &args, Real &ra, Real &decl);

// The four-quadrant angle in [0, 360) from tangent = numerator/denominator,
// its numerator and angle = arctan(tangent) in degrees.
Real QuadrantAngle(Real tangent, Real numerator, Real angle);

// Equation of time in hours.
Real EquationOfTime(const TimeArgs &args);

// The sun's distance in astronomical units from its mean anomaly.
Real SunRadiusVector(Real m);

}  // namespace ORBIT_FORMULAS
