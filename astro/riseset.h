// Rising, transit and setting of the sun and the moon by interpolation
// from three consecutive daily positions.
#pragma once

#include <cstdint>
#include <string>

#include "number.h"
#include "orbit_abi.h"

namespace ORBIT_FORMULAS {

// First estimate from the position (ra, decl) of the date, for standard
// altitude h0, apparent sidereal time theta0 at 0h (degrees), latitude and
// longitude (west positive).  Always sets `aboveHorizon` (1 when the body
// cannot go down to h0).  Returns false when the body neither rises nor sets
// that day; otherwise gives the transit, rise and set as fractions of the
// day in [0, 1] (m0, m1, m2) and the hour angle of rise and set in degrees.
bool RiseSetEstimate(Real h0, Real theta0, Real latitude, Real longitude, Real ra, Real decl, Real &m0, Real &m1,
                     Real &m2, Real &semiDiurnalArc, bool &aboveHorizon);

// One correction pass on m0, m1, m2 from the positions of the day before,
// the date and the day after (ra[0..2], decl[0..2]), and the azimuths at the
// corrected rise and set instants.
void RiseSetRefine(std::int32_t year, Real latitude, Real longitude, Real theta0, const Real ra[3],
                   const Real decl[3], Real h0, Real &m0, Real &m1, Real &m2, Real &riseAzimuth,
                   Real &setAzimuth);

// Azimuth from north through east in [0, 360) of a body at hour angle H,
// declination decl and altitude h, seen from `latitude` (all degrees).
Real HorizonAzimuth(Real latitude, Real hourAngle, Real decl, Real altitude);

// The same azimuth from the sines and cosines of latitude, hour angle,
// declination and altitude.
Real HorizonAzimuthFromSines(Real sinLat, Real cosLat, Real sinH, Real sinDecl, Real cosDecl, Real sinAlt);

// Midpoint of a rise and a set clock time, minutes rounded (24:00 possible).
void TransitTime(std::int16_t riseHour, std::int16_t riseMinute, std::int16_t setHour, std::int16_t setMinute,
                 std::int16_t &transitHour, std::int16_t &transitMinute);

// "(8h 3m 7s)".
std::string DayLengthText(std::int32_t hours, std::int32_t minutes, std::int32_t seconds);

// "(112.4\xB0, 247.9\xB0)", each side "N/A" when that event does not happen.
std::string AzimuthPairText(bool firstHappens, Real firstAzimuth, bool secondHappens, Real secondAzimuth);

// The outputs of RISEANDSET, in the order of its argument list.
struct RiseSetOutputs {
  std::int16_t *riseHour, *riseMinute, *transitHour, *transitMinute, *setHour, *setMinute;
  Real6 *riseAzimuth, *setAzimuth, *declination, *semiDiurnalArc;
  Real6 *sunRA, *sunDecl, *moonRA, *moonDecl, *moonParallax;
  OrbitText *eventText;
  std::int16_t *status;
  OrbitFlag *aboveHorizon;
};

// RISEANDSET: body 1 the sun, any other value the moon.
void RiseAndSet(std::int16_t body, std::int16_t jan1Weekday, std::int16_t country, std::int16_t day,
                std::int16_t month, std::int32_t year, Real latitude, Real longitude, Real zone, bool dstSuppressed,
                std::int16_t dstMode, const RiseSetOutputs &out);

}  // namespace ORBIT_FORMULAS
