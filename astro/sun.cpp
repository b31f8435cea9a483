// The solar theory of the lower-accuracy classic formulae, the time
// arguments every position starts from, and FIRSTEQUINOX.
//
// Angles are degrees; every sine and cosine takes degrees times kRad.
//
// TimeArguments
//   Given a Julian Day, returns T (Julian centuries from JD 2415020.0), T^2,
//   T^3, the obliquity of the ecliptic and the sun's mean longitude L, the
//   longitude of the moon's ascending node Omega and the sun's mean anomaly
//   M.
//   1. None of the angles is reduced to 0..360.
//
// MeanSiderealTime0h
//   Given T and T^2 of 0h, returns the mean sidereal time at Greenwich in
//   hours.
//   1. The 100.0021359 T term is added as 0.0021359 T and then 100 T so that
//      the fraction of a turn keeps its digits.
//   2. Only the integer part (toward zero) is removed: for T < 0 the result
//      can be negative, and callers wrap it as they need.
//
// NutationInLongitude
//   Given T, T^2, L, Omega and M, returns the nutation in longitude in
//   seconds of arc, with the moon's mean longitude and anomaly formed here.
//
// ApparentSiderealTime
//   Given the mean sidereal time in hours, the nutation in seconds of arc
//   and the obliquity, returns the apparent sidereal time in degrees.
//
// SunTrueLongitude, SunApparentLongitude
//   The mean longitude plus the equation of the centre, reduced by whole
//   turns toward zero (so negative before 1900 can stay negative); then the
//   aberration and nutation correction.
//
// SunEquatorial
//   Given the time arguments, returns the sun's right ascension (normally in
//   [0, 360)) and declination in degrees.
//   1. The right ascension comes from a plain arctangent and is moved by
//      half turns until it lies within 90 degrees of the longitude.
//   2. The declination is arcsin(sin e' sin lambda) formed from the
//      arctangent.
//   3. A longitude of exactly 90 or 270 degrees divides by zero: run-time
//      error 200 in the software build; the hardware build gives +-90.
//
// QuadrantAngle
//   Given tan = numerator / denominator, the numerator and arctan(tan) in
//   degrees, returns the angle of the full circle in [0, 360).
//   1. The four corrections are tried in order, each on the angle as it
//      stands; with tangent or numerator exactly 0 the angle is returned as
//      it came.
//
// EquationOfTime
//   Given the time arguments, returns apparent minus mean solar time in
//   hours.
//
// SunRadiusVector
//   Given M, returns the sun's distance in astronomical units.
//
// FIRSTEQUINOX
//   Given the zone, a year, a season (0 March equinox, 1 June solstice,
//   2 September equinox, 3 December solstice) and the daylight-saving
//   group, returns the local date and time of the event.
//   1. The mean instant is 365 Y (a 32-bit product) plus the season's day
//      number plus a small bracket in Y; the bracket's fraction is added
//      before its whole days so that the fraction keeps its digits.
//   2. Delta T is applied at 0.00069 days per minute.
//   3. Seconds are dropped; daylight saving is applied to the whole hour and
//      can carry 31 December into month 13.
//   4. A season outside 0..3 has no instant: nothing is written.
#include "sun.h"

#include "julian.h"
#include "localtime.h"
#include "orbit_abi.h"
#include "periodic_series.h"

namespace ORBIT_FORMULAS {

TimeArgs TimeArguments(Real jd) {
  TimeArgs a;
  a.t = (jd - 2415020) / 36525;
  a.t2 = a.t * a.t;
  a.t3 = a.t2 * a.t;
  a.obliquity = 23.452294L - 0.0130125L * a.t - 0.00000164L * a.t2 + 0.000000503L * a.t3;
  a.meanLongitude = 279.6967L + 36000.76892L * a.t + 0.0003025L * a.t2;
  a.node = 259.1833L - 1934.142L * a.t + 0.002078L * a.t2;
  a.meanAnomaly = 358.4758L + 35999.0498L * a.t - 0.00015L * a.t2 - 0.0000033L * a.t3;
  return a;
}

Real MeanSiderealTime0h(Real t, Real t2) {
  Real r = 0.276919398L + 0.0021359L * t + 0.000001075L * t2;
  r = r + 100 * t;
  return (r - Trunc(r)) * 24;
}

namespace {

// The terms of the nutation in longitude, seconds of arc: (a + b T) sin of a
// combination of L, M, Omega, the moon's mean longitude L' and its mean
// anomaly M'.
constexpr LinearPeriodicTerm<RealConstant> kNutationTerms[13] = {
    {-17.2327L, -0.01737L, {0, 0, 1, 0, 0}},  // Omega
    {-1.2729L, -0.00013L, {2, 0, 0, 0, 0}},   // 2L
    {0.2088L, 0.0L, {0, 0, 2, 0, 0}},         // 2 Omega
    {-0.2037L, 0.0L, {0, 0, 0, 2, 0}},        // 2L'
    {0.1261L, -0.00031L, {0, 1, 0, 0, 0}},    // M
    {0.0675L, 0.0L, {0, 0, 0, 0, 1}},         // M'
    {-0.0497L, 0.00012L, {2, 1, 0, 0, 0}},    // 2L + M
    {-0.0342L, 0.0L, {0, 0, -1, 2, 0}},       // 2L' - Omega
    {-0.0261L, 0.0L, {0, 0, 0, 2, 1}},        // 2L' + M'
    {0.0214L, 0.0L, {2, -1, 0, 0, 0}},        // 2L - M
    {-0.0149L, 0.0L, {2, 0, 0, -2, 1}},       // 2L - 2L' + M'
    {0.0124L, 0.0L, {2, 0, -1, 0, 0}},        // 2L - Omega
    {0.0114L, 0.0L, {0, 0, 0, 2, -1}},        // 2L' - M'
};
constexpr LinearPeriodicSeries kNutationSeries(kNutationTerms);

}  // namespace

Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m) {
  Real moonL = 270.4342L + 481267.8831L * t - 0.001133L * t2;
  Real moonM = 296.1046L + 477198.8491L * t + 0.009192L * t2;
  const Real angles[5] = {l, m, omega, moonL, moonM};
  return SumOfLinearTerms(kNutationSeries, t, angles, kRad);
}

Real ApparentSiderealTime(Real theta0Hours, Real deltaPsi, Real obliquity) {
  return (theta0Hours + (deltaPsi * Cos(obliquity * kRad) / 15) * 0.000277777L) * 15;
}

Real SunTrueLongitude(Real t, Real t2, Real l, Real m) {
  Real centre = (1.91946L - 0.004789L * t - 0.000014L * t2) * Sin(m * kRad) +
                (0.020094L - 0.0001L * t) * Sin(2 * m * kRad) + 0.000293L * Sin(3 * m * kRad);
  Real longitude = l + centre;
  longitude = longitude - 360 * Trunc(longitude / 360);
  return longitude;
}

Real SunApparentLongitude(Real trueLongitude, Real omega) {
  return trueLongitude - 0.00569L - 0.00479L * Sin(omega * kRad);
}

void SunEquatorial(const TimeArgs &args, Real &ra, Real &decl) {
  Real lambda = SunApparentLongitude(SunTrueLongitude(args.t, args.t2, args.meanLongitude, args.meanAnomaly),
                                     args.node);
  Real obliquity = args.obliquity + 0.00256L * Cos(args.node * kRad);
  // sin(lambda) enters both formulas: taken once and kept unstored, as each
  // formula uses it (extended in the hardware build).
  const auto sinLambda = Sin(lambda * kRad);
  Real alpha = ArcTan(Cos(obliquity * kRad) * sinLambda / Cos(lambda * kRad)) * kDegreesPerRadian;
  decl = ArcSinDegrees(Sin(obliquity * kRad) * sinLambda);
  while (Abs(alpha - lambda) > 90) alpha = lambda < 0 ? alpha - 180 : alpha + 180;
  ra = alpha;
}

Real QuadrantAngle(Real tangent, Real numerator, Real angle) {
  if (tangent > 0 && numerator > 0 && angle < 0) angle = angle + 90;
  if (tangent > 0 && numerator < 0) angle = angle > 0 ? angle + 180 : angle + 270;
  if (tangent < 0 && numerator > 0) angle = angle > 0 ? angle + 90 : angle + 180;
  if (tangent < 0 && numerator < 0) angle = angle > 0 ? angle + 270 : angle + 360;
  return angle;
}

Real EquationOfTime(const TimeArgs &args) {
  const Real &l = args.meanLongitude;
  const Real &m = args.meanAnomaly;
  Real e = 0.01675104L - 0.0000418L * args.t - 0.000000126L * args.t2;
  Real y = Sqr(Sin(args.obliquity / 2 * kRad) / Cos(args.obliquity / 2 * kRad));
  Real radians = y * Sin(2 * l * kRad) - 2 * e * Sin(m * kRad) +
                 4 * e * y * Sin(m * kRad) * Cos(2 * l * kRad) - 0.5L * y * y * Sin(4 * l * kRad) -
                 1.25L * e * e * Sin(2 * m * kRad);
  return radians * kDegreesPerRadian / 15;
}

Real SunRadiusVector(Real m) { return 1.00014L - 0.01671L * Cos(m * kRad) - 0.00014L * Cos(2 * m * kRad); }

namespace {

// The mean instant of a season: JDE = 365 Y + dayNumber + (a1 Y + a2 + b y^2 + c y^3), y = Y / 1000.
struct SeasonTerms {
  std::int32_t dayNumber;
  RealConstant a1, a2, b, c;
};

constexpr SeasonTerms kSeasons[4] = {
    {1721139, 0.2421376L, 0.2855L, +0.067919L, -0.0027879L},  // March equinox
    {1721233, 0.2417284L, 0.2486L, -0.053018L, +0.009332L},   // June solstice
    {1721325, 0.2425055L, 0.6978L, -0.126689L, +0.0019401L},  // September equinox
    {1721414, 0.2428898L, 0.392L, -0.010965L, -0.0084885L},   // December solstice
};

}  // namespace

}  // namespace ORBIT_FORMULAS

// The bodies of the exports, which exports.cpp calls.
namespace ORBIT_FORMULAS::exports {

void FIRSTEQUINOX(Real6 zone, int32_t year, int32_t season, int16_t jan1Weekday, int16_t country,
                  OrbitFlag dstSuppressed, int16_t dstMode, int16_t *day, int16_t *month, int16_t *yearOut,
                  int16_t *hour, int16_t *minute) {
  if (season < 0 || season > 3) return;
  const SeasonTerms &s = kSeasons[season];
  Real y = Real(year) / 1000;
  Real bracket = s.a1 * Real(year) + s.a2 + s.b * y * y + s.c * y * y * y;
  Real jde = Real(std::int64_t{365} * year + s.dayNumber) + (bracket - Trunc(bracket));
  jde = jde + Trunc(bracket);
  Real jd = jde - (EphemerisTime(year) / 60) * 0.00069L + Real::FromReal6(zone) / 24;
  Real fraction;
  JulToGreg(jd, *day, *month, *yearOut, fraction);
  std::int16_t seconds;
  DayFractionToHms(Real(0), fraction, *hour, *minute, seconds);
  LocalTime(year, country, jan1Weekday, dstSuppressed != 0, dstMode, *day, *month, *hour);
}

}  // namespace ORBIT_FORMULAS::exports
