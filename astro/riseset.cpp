// RISEANDSET and TRANSITTIME, with the estimate, the correction pass and
// the horizon azimuth they are built from.
//
// RiseAndSet
//   Given a civil date, a place (latitude north positive, longitude west
//   positive), its zone and daylight-saving group, returns the local clock
//   times of rising, upper transit and setting of the sun or the moon, the
//   azimuths of rise and set, the declination and semi-diurnal arc, the
//   body's position at 0h universal time of the date and a short text.
//   1. Positions are taken at 0h UT of the day before, the date and the day
//      after; the lunar parallax only for the date.  Standard altitude:
//      -0.8333 degrees for the sun, 0.7275 pi - 0.5666666 for the moon.
//   2. No rise or set on the date (the estimate finds |cos H0| > 1): Status
//      1 and return; only the status, the above-horizon flag and the 0h
//      position have been written.
//   3. Event fractions become clock times through DayFractionToHms (hours
//      modulo 24) and the daylight-saving rule, each for the date asked
//      for: an event carried past midnight by the summer hour does not move
//      the date of the events after it.
//   4. With a negative offset (zone, plus the daylight hour when the rise
//      got one) a set, or failing that a rise, that would fall on the day
//      before in local time is taken one day on.
//   5. Sun: a correction of more than 0.042 and less than 0.95 day means no
//      proper rise and set that day: Status 1 and return, the rise and set
//      clock times holding the first estimate.
//   6. Moon: the corrected instants are advanced by 0.0002, 0.0004 and
//      0.0006 day (transit, rise, set).  An event whose local time passes
//      the end of the day is taken again from its first estimate when that
//      one passes too, else marked 88:88; a rise (or set) that moved from
//      23 h to 0 h between the estimate and the correction is 88:88 as well.
//      The transit is held to the local day too: one that falls on the day
//      before or after in local time gives way to the transit one lunar day
//      later or earlier, and is 88:88 when that one misses the day as well.
//      The lunar day is a turn of the moon's hour angle at its rate in right
//      ascension at the transit.
//   7. The day length is set minus rise; a negative or zero length makes the
//      sun's Status 1 and the moon's Status 2, in which case the rise and
//      set pairs (and azimuths) are exchanged: the moon sets first that day.
//   8. Text: the sun's day length "(8h 3m 7s)", or the moon's azimuths of its
//      first and second event "(112.4°, 247.9°)" with "N/A" for 88:88.
//      The text is emptied on every path that reaches step 7 and is left
//      alone by the returns of notes 2 and 5.
//   9. A longitude beyond one turn either way counts as its remainder
//      within a turn.
//  10. Outputs 22-23 (sun position) are written only for the sun, 24-26
//      (moon position and parallax) only for the moon.
//
// RiseSetEstimate
//   cos H0 = (sin h0 - sin(lat) sin(decl)) / (cos(lat) cos(decl)).  The
//   body stays up when the numerator is negative.  m0 = (ra + L - theta0) /
//   360 and m1, m2 = m0 -+ H0 / 360, each brought into [0, 1] (1 stays 1).
//   A latitude of +-90 divides by zero (run-time error in the software
//   build).
//
// RiseSetRefine
//   Sidereal time at each instant theta0 + 360.985647 m (less one turn once
//   above 360); the positions are interpolated at m + delta T / 86400 with
//   the three-point formula after the right ascensions were made continuous
//   across 0/360.  Transit: m0 - H / 360, H taken within half a turn.  Rise
//   and set: m + (h - h0) / (360 cos(decl) cos(lat) sin H).  One pass only;
//   the azimuths belong to the instants before the correction.
//
// HorizonAzimuth
//   A = arctan(y / x) with y = -cos(decl) cos(lat) sin H and
//   x = sin(decl) - sin(lat) sin(h), brought into [0, 360) by the signs of x
//   and y.  x = 0 divides by zero (run-time error 200 in the software build).
//   HorizonAzimuthFromSines takes the sines and cosines themselves, for
//   callers that have them already.
//
// TransitTime
//   The midpoint of the two clock times; minutes are rounded and 60 minutes
//   carry into the hour, which is not wrapped (24:00 can come out).  A set
//   earlier than the rise gives a midpoint before the rise.
//
// Reference: the interpolation method for rising, transit and setting of
// Astronomical Algorithms.
#include "riseset.h"

#include <utility>

#include "angles.h"
#include "julian.h"
#include "localtime.h"
#include "moon.h"
#include "sun.h"
#include "text.h"

namespace ORBIT_FORMULAS {

namespace {

// Three-point interpolation at n (days from the middle value).
Real Interpolate(Real y1, Real y2, Real y3, Real n) {
  Real a = y2 - y1;
  Real b = y3 - y2;
  Real c = b - a;
  return y2 + n / 2 * (a + b + n * c);
}

// A clock time of one event and the standard-time hour it had before the
// daylight-saving rule.
struct EventClock {
  std::int16_t hour = 0, minute = 0, second = 0;
  std::int16_t standardHour = 0;
  bool happens() const { return hour != 88; }
};

constexpr std::int16_t kNoEvent = 88;

// An intermediate kept unstored (extended in the hardware build).
using Unstored = decltype(Sin(Real()));

// The sine and cosine of the latitude, which the estimate and the
// correction pass both use: taken once per call.
struct LatitudeTerms {
  Unstored sin, cos;
};

LatitudeTerms LatitudeTermsOf(Real latitude) { return {Sin(latitude * kRad), Cos(latitude * kRad)}; }

// The sun's standard altitude, and its sine, the same at every call: formed
// once, at the first call.
const Real kSunStandardAltitude = -0.8333L;

const Unstored &SinSunStandardAltitude() {
  static const Unstored value = Sin(kSunStandardAltitude * kRad);
  return value;
}

// RiseSetEstimate with sin h0 and the latitude terms given.
bool Estimate(Unstored sinH0, const LatitudeTerms &lat, Real theta0, Real longitude, Real ra, Real decl, Real &m0,
              Real &m1, Real &m2, Real &semiDiurnalArc, bool &aboveHorizon) {
  Real numerator = sinH0 - lat.sin * Sin(decl * kRad);
  Real c = numerator / (lat.cos * Cos(decl * kRad));
  aboveHorizon = numerator < 0;
  if (Abs(c) > 1) return false;
  Real arc = ArcCosDegrees(c);
  semiDiurnalArc = arc;
  Real m[3];
  m[0] = (ra + longitude - theta0) / 360;
  m[1] = m[0] - arc / 360;
  m[2] = m[0] + arc / 360;
  for (Real &x : m) {
    while (x < 0) x = x + 1;
    while (x > 1) x = x - 1;
  }
  m0 = m[0];
  m1 = m[1];
  m2 = m[2];
  return true;
}

// The right ascensions of the three days made continuous across 0/360.
void ContinuousRightAscensions(const Real ra[3], Real &ra1, Real &ra2, Real &ra3) {
  ra1 = ra[0];
  ra2 = ra[1];
  ra3 = ra[2];
  if (Abs(ra2 - ra1) > 30) {
    ra2 = ra2 + 360;
    ra3 = ra3 + 360;
  } else if (Abs(ra3 - ra2) > 30) {
    ra3 = ra3 + 360;
  }
}

// Days from one upper transit to the next at instant m: a turn of the hour
// angle, which grows by the sidereal rate less the rate of the right
// ascension (the derivative of the three-point formula).
Real LunarDay(const Real ra[3], Real m) {
  Real ra1, ra2, ra3;
  ContinuousRightAscensions(ra, ra1, ra2, ra3);
  Real a = ra2 - ra1;
  Real b = ra3 - ra2;
  Real rate = (a + b) / 2 + m * (b - a);
  return Real(360) / (360.985647L - rate);
}

// The correction of a transit instant m: minus its hour angle in days, the
// hour angle taken within half a turn, so that it leads to the transit
// nearest m and not to one whole days away (which the clock time, taken
// modulo a day, would not show).
Real TransitCorrection(Real theta0, Real longitude, const Real ra[3], Real deltaT, Real m) {
  Real ra1, ra2, ra3;
  ContinuousRightAscensions(ra, ra1, ra2, ra3);
  Real theta = theta0 + 360.985647L * m;
  if (theta > 360) theta = theta - 360;
  Real n = m + deltaT / 86400;
  Real hourAngle = theta - longitude - Interpolate(ra1, ra2, ra3, n);
  hourAngle = hourAngle - Real(360) * Round(hourAngle / 360);
  return -hourAngle / 360;
}

// RiseSetRefine with the latitude terms given.
void Refine(std::int32_t year, const LatitudeTerms &lat, Real longitude, Real theta0, const Real ra[3],
            const Real decl[3], Real h0, Real &m0, Real &m1, Real &m2, Real &riseAzimuth, Real &setAzimuth) {
  Real *m[3] = {&m0, &m1, &m2};
  Real deltaT = EphemerisTime(year);
  Real ra1, ra2, ra3;
  ContinuousRightAscensions(ra, ra1, ra2, ra3);
  const Real sinLat = lat.sin;
  const Real cosLat = lat.cos;

  // Altitude, azimuth and correction at rise and set; the transit's own.
  Real hourAngle[3], correction[3], azimuth[3];
  correction[0] = TransitCorrection(theta0, longitude, ra, deltaT, m0);
  for (int i = 1; i < 3; ++i) {
    Real theta = theta0 + 360.985647L * *m[i];
    if (theta > 360) theta = theta - 360;
    Real n = *m[i] + deltaT / 86400;
    Real alpha = Interpolate(ra1, ra2, ra3, n);
    Real delta = Interpolate(decl[0], decl[1], decl[2], n);
    hourAngle[i] = theta - longitude - alpha;
    Real sinDecl = Sin(delta * kRad);
    Real cosDecl = Cos(delta * kRad);
    Real sinH = Sin(hourAngle[i] * kRad);
    Real altitude = ArcSinDegrees(AltitudeSine(sinLat, sinDecl, cosLat, cosDecl, hourAngle[i], kRad));
    azimuth[i] = HorizonAzimuthFromSines(sinLat, cosLat, sinH, sinDecl, cosDecl, Sin(altitude * kRad));
    correction[i] = (altitude - h0) / (Real(360) * cosDecl * cosLat * sinH);
  }
  riseAzimuth = azimuth[1];
  setAzimuth = azimuth[2];
  for (int i = 0; i < 3; ++i) *m[i] = *m[i] + correction[i];
}

}  // namespace

Real HorizonAzimuthFromSines(Real sinLat, Real cosLat, Real sinH, Real sinDecl, Real cosDecl, Real sinAlt) {
  Real y = -cosDecl * cosLat * sinH;
  Real x = sinDecl - sinLat * sinAlt;
  Real a = ArcTan(y / x) * kDegreesPerRadian;
  if (x < 0) {
    a = a + 180;
  } else if (y < 0) {
    a = a + 360;
  }
  return a;
}

bool RiseSetEstimate(Real h0, Real theta0, Real latitude, Real longitude, Real ra, Real decl, Real &m0, Real &m1,
                     Real &m2, Real &semiDiurnalArc, bool &aboveHorizon) {
  return Estimate(Sin(h0 * kRad), LatitudeTermsOf(latitude), theta0, longitude, ra, decl, m0, m1, m2, semiDiurnalArc,
                  aboveHorizon);
}

void RiseSetRefine(std::int32_t year, Real latitude, Real longitude, Real theta0, const Real ra[3],
                   const Real decl[3], Real h0, Real &m0, Real &m1, Real &m2, Real &riseAzimuth,
                   Real &setAzimuth) {
  Refine(year, LatitudeTermsOf(latitude), longitude, theta0, ra, decl, h0, m0, m1, m2, riseAzimuth, setAzimuth);
}

Real HorizonAzimuth(Real latitude, Real hourAngle, Real decl, Real altitude) {
  return HorizonAzimuthFromSines(Sin(latitude * kRad), Cos(latitude * kRad), Sin(hourAngle * kRad), Sin(decl * kRad),
                                 Cos(decl * kRad), Sin(altitude * kRad));
}

void TransitTime(std::int16_t riseHour, std::int16_t riseMinute, std::int16_t setHour, std::int16_t setMinute,
                 std::int16_t &transitHour, std::int16_t &transitMinute) {
  Real r = Real(riseHour) + Real(riseMinute) / 60;
  Real s = Real(setHour) + Real(setMinute) / 60;
  Real t = r + (s - r) / 2;
  std::int32_t hour = Trunc(t);
  std::int32_t minute = Round((t - hour) * 60);
  if (minute == 60) {
    minute = 0;
    hour = hour + 1;
  }
  transitHour = static_cast<std::int16_t>(hour);
  transitMinute = static_cast<std::int16_t>(minute);
}

std::string DayLengthText(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  std::string text = "(";
  text += IntText(hours);
  text += "h ";
  text += IntText(minutes);
  text += "m ";
  text += IntText(seconds);
  text += "s)";
  return text;
}

std::string AzimuthPairText(bool firstHappens, Real firstAzimuth, bool secondHappens, Real secondAzimuth) {
  std::string text = "(";
  if (firstHappens) {
    text += FixedText(firstAzimuth, 1);
    text += kDegreeSign;
    text += ", ";
  } else {
    text += "N/A, ";
  }
  if (secondHappens) {
    text += FixedText(secondAzimuth, 1);
    text += kDegreeSign;
    text += ")";
  } else {
    text += "N/A)";
  }
  return text;
}

void RiseAndSet(std::int16_t body, std::int16_t jan1Weekday, std::int16_t country, std::int16_t day,
                std::int16_t month, std::int32_t year, Real latitude, Real longitude, Real zone, bool dstSuppressed,
                std::int16_t dstMode, const RiseSetOutputs &out) {
  const bool sun = body == 1;
  // A longitude of many turns is the place's own: taken down at once, it
  // keeps the day fractions below near [0, 1].
  if (Abs(longitude) > 360) longitude = WithinOneTurn(longitude);

  // Positions at 0h UT of the day before, the date and the day after.
  Real jd0 = GregToJul(Real(day), month, year);
  Real ra[3], decl[3];
  Real theta0, parallax;
  for (int i = 0; i < 3; ++i) {
    TimeArgs args = TimeArguments(jd0 + (i - 1));
    if (i == 1) {
      Real deltaPsi = NutationInLongitude(args.t, args.t2, args.meanLongitude, args.node, args.meanAnomaly);
      theta0 = ApparentSiderealTime(MeanSiderealTime0h(args.t, args.t2), deltaPsi, args.obliquity);
    }
    if (sun) {
      SunEquatorial(args, ra[i], decl[i]);
    } else {
      Real lambda, beta;
      MoonEcliptic(args.t, args.t2, args.t3, args.meanAnomaly, i == 1, lambda, beta, parallax);
      MoonEquatorial(lambda, beta, ra[i], decl[i]);
    }
  }
  Real h0;
  if (sun) {
    h0 = kSunStandardAltitude;
    *out.sunRA = ra[1].ToReal6();
    *out.sunDecl = decl[1].ToReal6();
  } else {
    h0 = 0.7275L * parallax - 0.5666666L;
    *out.moonRA = ra[1].ToReal6();
    *out.moonDecl = decl[1].ToReal6();
    *out.moonParallax = parallax.ToReal6();
  }

  Real m0, m1, m2, semiDiurnalArc;
  bool above = false;
  const LatitudeTerms lat = LatitudeTermsOf(latitude);
  const Unstored sinH0 = sun ? SinSunStandardAltitude() : Sin(h0 * kRad);
  bool rises = Estimate(sinH0, lat, theta0, longitude, ra[1], decl[1], m0, m1, m2, semiDiurnalArc, above);
  *out.aboveHorizon = above ? 1 : 0;
  if (!rises) {
    *out.status = 1;
    return;
  }
  *out.semiDiurnalArc = semiDiurnalArc.ToReal6();
  *out.declination = decl[1].ToReal6();
  const Real m1First = m1;
  const Real m2First = m2;

  // Clock times in local civil time, each with the summer hour of the date
  // asked for.
  auto localClock = [&](Real fraction) {
    EventClock c;
    DayFractionToHms(zone, fraction, c.hour, c.minute, c.second);
    c.hour = static_cast<std::int16_t>(c.hour % 24);
    c.standardHour = c.hour;
    std::int16_t clockDay = day, clockMonth = month;
    LocalTime(year, country, jan1Weekday, dstSuppressed, dstMode, clockDay, clockMonth, c.hour);
    return c;
  };
  auto writePairs = [&](const EventClock &rise, const EventClock &set) {
    *out.riseHour = rise.hour;
    *out.riseMinute = rise.minute;
    *out.setHour = set.hour;
    *out.setMinute = set.minute;
  };

  EventClock rise = localClock(m1);
  EventClock set = localClock(m2);
  writePairs(rise, set);
  const std::int16_t riseLocalFirst = rise.hour;
  const std::int16_t setLocalFirst = set.hour;

  Real offset = zone;
  if (rise.hour != rise.standardHour) offset = zone + 1;
  if (offset / 24 < 0) {
    if (m2 + offset / 24 < 0) {
      m2 = m2 + 1;
    } else if (m1 + offset / 24 < 0) {
      m1 = m1 + 1;
    }
  }

  // Local offset of an event in days: the zone and the summer hour it got.
  auto localOffset = [&](const EventClock &c) {
    std::int32_t hours = c.hour - c.standardHour;
    if (hours < 0) {
      hours = hours + 24;
    } else if (hours > 24) {
      hours = hours - 24;
    }
    return Real((zone + hours) / 24);
  };
  Real riseOffset = 0, setOffset = 0;  // local offsets of the moon's rise and set, days
  if (!sun) {
    riseOffset = localOffset(rise);
    setOffset = localOffset(set);
  }

  Real riseAzimuth, setAzimuth;
  Refine(year, lat, longitude, theta0, ra, decl, h0, m0, m1, m2, riseAzimuth, setAzimuth);

  if (sun) {
    Real riseShift = Abs(m1 - m1First);
    Real setShift = Abs(m2 - m2First);
    if ((riseShift > 0.042L && riseShift < 0.95L) || (setShift > 0.042L && setShift < 0.95L)) {
      *out.status = 1;
      return;
    }
  }
  *out.riseAzimuth = riseAzimuth.ToReal6();
  *out.setAzimuth = setAzimuth.ToReal6();

  if (!sun) {
    m0 = m0 + 0.0002L;
    m1 = m1 + 0.0004L;
    m2 = m2 + 0.0006L;
  }
  rise = localClock(m1);
  EventClock transit = localClock(m0);
  set = localClock(m2);
  if (!sun) {
    // The transit of the local day, one lunar day on or back when the one
    // found falls on a neighbouring day.
    const Real transitOffset = localOffset(transit);
    Real local = m0 + transitOffset;
    if (local > 1 || local < 0) {
      const Real lunarDay = LunarDay(ra, m0);
      m0 = local > 1 ? m0 - lunarDay : m0 + lunarDay;
      m0 = m0 + TransitCorrection(theta0, longitude, ra, EphemerisTime(year), m0) + 0.0002L;
      local = m0 + transitOffset;
      if (local > 1 || local < 0) {
        transit.hour = transit.minute = kNoEvent;
      } else {
        transit = localClock(m0);
      }
    }
  }
  const std::int16_t riseLocal = rise.hour;
  const std::int16_t setLocal = set.hour;

  if (!sun) {
    if (m1First + riseOffset > 1 && m1 + riseOffset > 1) {
      rise = localClock(m1First);
    } else if (m2First + setOffset > 1 && m2 + setOffset > 1) {
      set = localClock(m2First);
    } else if (m1 + riseOffset > 1) {
      rise.hour = rise.minute = kNoEvent;
    } else if (m2 + setOffset > 1) {
      set.hour = set.minute = kNoEvent;
    }
    if (riseLocalFirst == 23 && riseLocal == 0) {
      rise.hour = rise.minute = kNoEvent;
    } else if (setLocalFirst == 23 && setLocal == 0) {
      set.hour = set.minute = kNoEvent;
    }
  }

  // Day length from the clock times, seconds included.
  Real r = Real(rise.hour) + Real(rise.minute) / 60 + Real(rise.second) / 3600;
  Real s = Real(set.hour) + Real(set.minute) / 60 + Real(set.second) / 3600;
  Real length = s - r;
  std::int32_t hours = Trunc(length);
  std::int32_t minutes = Trunc((length - hours) * 60);
  std::int32_t seconds = Round(((length - hours) * 60 - minutes) * 60);
  if (seconds == 60) {
    seconds = 0;
    minutes = minutes + 1;
    if (minutes == 60) {
      minutes = 0;
      hours = hours + 1;
    }
  }

  std::int16_t status = 0;
  SetText(out.eventText, "");
  if (hours < 0 || minutes < 0 || seconds < 0 || (hours == 0 && minutes == 0 && seconds == 0)) {
    if (sun) {
      status = 1;
    } else {
      status = 2;
      std::swap(rise, set);
      std::swap(riseAzimuth, setAzimuth);
    }
  } else if (sun) {
    SetText(out.eventText, DayLengthText(hours, minutes, seconds));
  }
  writePairs(rise, set);
  *out.transitHour = transit.hour;
  *out.transitMinute = transit.minute;
  *out.status = status;
  if (sun) return;

  *out.riseAzimuth = riseAzimuth.ToReal6();
  *out.setAzimuth = setAzimuth.ToReal6();
  SetText(out.eventText, AzimuthPairText(rise.happens(), riseAzimuth, set.happens(), setAzimuth));
}

}  // namespace ORBIT_FORMULAS

// The bodies of the exports, which exports.cpp calls.
namespace ORBIT_FORMULAS::exports {

void RISEANDSET(int16_t body, int16_t jan1Weekday, int16_t country, int16_t day, int16_t month, int32_t year,
                Real6 latitude, Real6 longitude, Real6 zone, OrbitFlag dstSuppressed, int16_t dstMode,
                int16_t *riseHour, int16_t *riseMinute, int16_t *transitHour, int16_t *transitMinute,
                int16_t *setHour, int16_t *setMinute, Real6 *riseAzimuth, Real6 *setAzimuth, Real6 *declination,
                Real6 *semiDiurnalArc, Real6 *sunRA, Real6 *sunDecl, Real6 *moonRA, Real6 *moonDecl,
                Real6 *moonParallax, OrbitText *eventText, int16_t *status, OrbitFlag *aboveHorizon) {
  RiseSetOutputs out{riseHour,    riseMinute,     transitHour, transitMinute, setHour,      setMinute,
                     riseAzimuth, setAzimuth,     declination, semiDiurnalArc, sunRA,        sunDecl,
                     moonRA,      moonDecl,       moonParallax, eventText,     status,       aboveHorizon};
  RiseAndSet(body, jan1Weekday, country, day, month, year, Real::FromReal6(latitude), Real::FromReal6(longitude),
             Real::FromReal6(zone), dstSuppressed != 0, dstMode, out);
}

void TRANSITTIME(int16_t riseHour, int16_t riseMinute, int16_t setHour, int16_t setMinute, int16_t *transitHour,
                 int16_t *transitMinute) {
  TransitTime(riseHour, riseMinute, setHour, setMinute, *transitHour, *transitMinute);
}

}  // namespace ORBIT_FORMULAS::exports
