// NOWTIMES, ASTROEXTRAS, ASTROEXTRAS2, CALCMOONSFRACTION and MOONS_ANGLE.
//
// NOWTIMES
//   Given the Julian Day of a local clock time, a place, its zone and
//   whether daylight saving is in force, returns right ascension,
//   declination, altitude and azimuth of the sun and/or the moon and the
//   moon's illuminated percentage.
//   1. The clock time less the zone, and one hour more with daylight
//      saving, is the universal instant; the time arguments, the positions
//      and the mean sidereal time are all taken at it.
//   2. The sidereal time is theta0 + 24 f, theta0 being the mean sidereal
//      time formula at the instant itself (it carries the sidereal day's
//      excess over the solar day) and f the instant's fraction counted from
//      noon, as Julian Days count; the hour angle therefore carries 180
//      degrees for the twelve hours from midnight to noon and is not
//      reduced.
//   3. Altitudes, azimuths and the lit percentage are set to 0 first and then
//      filled for the bodies asked for (0 sun, 1 moon, 2 both, 3 both and the
//      illumination); the right ascensions and declinations are written only
//      for those bodies.
//   4. The illumination uses the phase angle from the elongation
//      arccos(cos(lambda - sun) cos(beta)), converted with 180 / 3.14159265.
//
// SiderealTimeAt
//   Given f and theta0 (hours) of one universal instant, returns the
//   sidereal time in hours brought into [0, 24) by one turn at most.
//
// HorizontalCoordinates
//   sin h = sin(lat) sin(decl) + cos(lat) cos(decl) cos H; the arcsine is
//   formed from the arctangent; the azimuth is HorizonAzimuth.
//
// ASTROEXTRAS
//   Given the sun's status and declination and the semi-diurnal arc of a
//   RISEANDSET call for a date, returns the sun's distance in the chosen
//   unit, the duration of the chosen twilight with its text, and the
//   equation of time.
//   1. Distance: R = 1.00014 - 0.01671 cos M - 0.00014 cos 2M AU; 149600000
//      km per AU, 6378.137 km per Earth radius, 0.6214 miles per km.  A unit
//      outside 0..3 leaves the distance untouched.
//   2. Twilight depth by type: 1 nautical (zenith distance 102), 2
//      astronomical (108), any other value civil (96).
//   3. No sunrise (status 1) or a depth the sun does not reach or pass that
//      day: duration 0 and the text is the 0 character alone.  Otherwise
//      the duration is (Ht - semi-diurnal arc) / 15 x 0.9973 hours.
//   4. The text "(2h 0m)" is followed by the character of code 0, which
//      belongs to the text; minutes are rounded and 60 carries into hours.
//   5. The two reserved arguments are neither read nor written.
//
// ASTROEXTRAS2
//   Given the moon's horizontal parallax, returns its distance: 6378.137 /
//   sin(pi) km, x 0.6214 for miles, 1 / sin(pi) Earth radii, / 1.496e8 for
//   AU.  A unit outside 0..3 leaves the distance untouched.  sin(pi) = 0 is
//   a division by zero.
//
// CALCMOONSFRACTION
//   Given a Julian Day, returns the illuminated fraction (1 + cos i) / 2
//   from the low-precision phase angle i = 180 - D - 6.289 sin M' + ...;
//   none of the angles is reduced.
//
// MOONS_ANGLE
//   Given the sun's (alpha0, delta0) and the moon's (alpha, delta)
//   equatorial coordinates, returns the position angle of the bright limb,
//   the quadrant angle of y / x with y = cos(delta0) sin(alpha0 - alpha),
//   x = sin(delta0) cos(delta) - cos(delta0) sin(delta) cos(alpha0 - alpha).
//   x = 0 is a division by zero.
//
// Reference: Astronomical Formulae for Calculators.
#include "extras.h"

#include "angles.h"
#include "moon.h"
#include "orbit_abi.h"
#include "riseset.h"
#include "sun.h"
#include "text.h"

namespace ORBIT_FORMULAS {

Real SiderealTimeAt(Real f, Real theta0) {
  Real g = 24 * f + theta0;
  if (g < 0) {
    g = g + 24;
  } else if (g >= 24) {
    g = g - 24;
  }
  return g;
}

void HorizontalCoordinates(Real latitude, Real hourAngle, Real decl, Real &altitude, Real &azimuth) {
  // Taken once for both formulas, kept unstored (extended in the hardware
  // build) as the altitude uses them.
  const auto sinLat = Sin(latitude * kRad), cosLat = Cos(latitude * kRad);
  const auto sinDecl = Sin(decl * kRad), cosDecl = Cos(decl * kRad);
  Real s = sinLat * sinDecl + cosLat * cosDecl * Cos(hourAngle * kRad);
  altitude = ArcSinDegrees(s);
  azimuth = HorizonAzimuthFromSines(sinLat, cosLat, Sin(hourAngle * kRad), sinDecl, cosDecl, Sin(altitude * kRad));
}

Real MoonsFraction(Real jd) {
  Real t = (jd - 2415020) / 36525;
  Real t2 = t * t;
  Real t3 = t2 * t;
  Real m = 358.47583L + 35999.04975L * t - 0.00015L * t2 - 0.0000033L * t3;
  Real mp = 296.104608L + 477198.8491L * t + 0.009192L * t2 + 0.0000144L * t3;
  Real d = 350.737486L + 445267.1142L * t - 0.001436L * t2 + 0.0000019L * t3;
  Real i = 180 - d - 6.289L * Sin(mp * kRad) + 2.1L * Sin(m * kRad) - 1.274L * Sin((2 * d - mp) * kRad) -
           0.658L * Sin(2 * d * kRad) - 0.214L * Sin(2 * mp * kRad) - 0.112L * Sin(d * kRad);
  return (1 + Cos(i * kRad)) / 2;
}

Real MoonsAngle(Real sunRA, Real sunDecl, Real moonRA, Real moonDecl) {
  Real difference = (sunRA - moonRA) * kRad;
  Real y = Cos(sunDecl * kRad) * Sin(difference);
  Real x = Sin(sunDecl * kRad) * Cos(moonDecl * kRad) - Cos(sunDecl * kRad) * Sin(moonDecl * kRad) * Cos(difference);
  Real tangent = y / x;
  return QuadrantAngle(tangent, y, ArcTan(tangent) * kDegreesPerRadian);
}

std::string TwilightText(Real hours) {
  std::int32_t h = Trunc(hours);
  std::int32_t m = Round((hours - h) * 60);
  if (m == 60) {
    m = 0;
    h = h + 1;
  }
  std::string text = "(";
  text += IntText(h);
  text += "h ";
  text += IntText(m);
  text += "m)";
  text += '\0';
  return text;
}

}  // namespace ORBIT_FORMULAS

// The bodies of the exports, which exports.cpp calls.
namespace ORBIT_FORMULAS::exports {

void NOWTIMES(Real6 jd, Real6 latitude, Real6 longitude, Real6 zone, OrbitFlag dstActive, int16_t bodies,
              Real6 *sunRA, Real6 *sunDecl, Real6 *moonRA, Real6 *moonDecl, Real6 *sunAltitude, Real6 *sunAzimuth,
              Real6 *moonAltitude, Real6 *moonAzimuth, Real6 *moonLitPercent) {
  Real clockZone = Real::FromReal6(zone);
  if (dstActive != 0) clockZone = clockZone + 1;
  const Real instant = Real::FromReal6(jd) - clockZone / 24;
  const Real phi = Real::FromReal6(latitude);
  const Real lon = Real::FromReal6(longitude);
  TimeArgs args = TimeArguments(instant);
  Real theta0 = MeanSiderealTime0h(args.t, args.t2);
  Real f = instant - Trunc(instant);
  Real g = SiderealTimeAt(f, theta0);
  Real deltaPsi = NutationInLongitude(args.t, args.t2, args.meanLongitude, args.node, args.meanAnomaly);
  Real theta = ApparentSiderealTime(g, deltaPsi, args.obliquity);

  const Real6 zero = Real(0).ToReal6();
  *sunAltitude = zero;
  *sunAzimuth = zero;
  *moonAltitude = zero;
  *moonAzimuth = zero;
  *moonLitPercent = zero;

  if (bodies == 0 || bodies == 2 || bodies == 3) {
    Real ra, decl, altitude, azimuth;
    SunEquatorial(args, ra, decl);
    *sunRA = ra.ToReal6();
    *sunDecl = decl.ToReal6();
    HorizontalCoordinates(phi, theta - lon - ra + 180, decl, altitude, azimuth);
    *sunAltitude = altitude.ToReal6();
    *sunAzimuth = azimuth.ToReal6();
  }
  if (bodies == 1 || bodies == 2 || bodies == 3) {
    Real lambda, beta, unusedParallax, ra, decl, altitude, azimuth;
    MoonEcliptic(args.t, args.t2, args.t3, args.meanAnomaly, false, lambda, beta, unusedParallax);
    MoonEquatorial(lambda, beta, ra, decl);
    *moonRA = ra.ToReal6();
    *moonDecl = decl.ToReal6();
    HorizontalCoordinates(phi, theta - lon - ra + 180, decl, altitude, azimuth);
    *moonAltitude = altitude.ToReal6();
    *moonAzimuth = azimuth.ToReal6();
    if (bodies == 3) {
      Real mp = 296.1046L + 477198.8491L * args.t + 0.009192L * args.t2;
      Real sunLongitude = SunTrueLongitude(args.t, args.t2, args.meanLongitude, args.meanAnomaly);
      Real c = Cos((lambda - sunLongitude) * kRad) * Cos(beta * kRad);
      Real d = ArcTan(Sqrt(1 - c * c) / c) * 180 / 3.14159265L;
      if (d < 0) d = d + 180;
      Real i = 180 - d - 0.1468L * (1 - 0.0549L * Sin(mp * kRad)) / (1 - 0.0167L * Sin(args.meanAnomaly * kRad)) *
                             Sin(d * kRad);
      *moonLitPercent = Real((1 + Cos(i * kRad)) / 2 * 100).ToReal6();
    }
  }
}

void ASTROEXTRAS(int16_t sunStatus, int16_t distanceUnit, int16_t twilightType, Real6 jd, Real6 latitude,
                 Real6 sunDecl, Real6 semiDiurnalArc, Real6 /*reserved*/, Real6 * /*reservedOut*/,
                 Real6 *sunDistance, Real6 *twilightHours, Real6 *eqTime, OrbitText *twilightText) {
  TimeArgs args = TimeArguments(Real::FromReal6(jd));
  Real au = SunRadiusVector(args.meanAnomaly);
  Real km = au * 149600000;
  switch (distanceUnit) {
    case 0: *sunDistance = Real(km * 0.6214L).ToReal6(); break;
    case 1: *sunDistance = km.ToReal6(); break;
    case 2: *sunDistance = Real(km / 6378.137L).ToReal6(); break;
    case 3: *sunDistance = au.ToReal6(); break;
    default: break;
  }
  *eqTime = EquationOfTime(args).ToReal6();

  const std::string none(1, '\0');
  if (sunStatus == 1) {
    *twilightHours = Real(0).ToReal6();
    SetText(twilightText, none);
    return;
  }
  Real zenith = twilightType == 1 ? Real(102) : twilightType == 2 ? Real(108) : Real(96);
  Real phi = Real::FromReal6(latitude);
  Real decl = Real::FromReal6(sunDecl);
  Real c = (Cos(zenith * kRad) - Sin(phi * kRad) * Sin(decl * kRad)) / (Cos(phi * kRad) * Cos(decl * kRad));
  if (Abs(c) > 1) {
    *twilightHours = Real(0).ToReal6();
    SetText(twilightText, none);
    return;
  }
  Real hours = (ArcCosDegrees(c) - Real::FromReal6(semiDiurnalArc)) / 15 * 0.9973L;
  *twilightHours = hours.ToReal6();
  SetText(twilightText, TwilightText(hours));
}

void ASTROEXTRAS2(int16_t distanceUnit, Real6 parallax, Real6 *moonDistance) {
  Real sinParallax = Sin(Real::FromReal6(parallax) * kRad);
  Real km = 6378.137L / sinParallax;
  switch (distanceUnit) {
    case 0: *moonDistance = Real(km * 0.6214L).ToReal6(); break;
    case 1: *moonDistance = km.ToReal6(); break;
    case 2: *moonDistance = Real(1 / sinParallax).ToReal6(); break;
    case 3: *moonDistance = Real(km / Real(149600000)).ToReal6(); break;
    default: break;
  }
}

void CALCMOONSFRACTION(Real6 jd, Real6 *fraction) { *fraction = MoonsFraction(Real::FromReal6(jd)).ToReal6(); }

void MOONS_ANGLE(Real6 sunRA, Real6 sunDecl, Real6 moonRA, Real6 moonDecl, Real6 *chi) {
  *chi = MoonsAngle(Real::FromReal6(sunRA), Real::FromReal6(sunDecl), Real::FromReal6(moonRA),
                    Real::FromReal6(moonDecl))
             .ToReal6();
}

}  // namespace ORBIT_FORMULAS::exports
