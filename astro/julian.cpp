// GREGTOJUL, JULTOGREG, DATEDIFFERENCE, EPHEMERISTIME and DayFractionToHms.
//
// GregToJul
//   Given a day with its fraction, a month and a year, returns the Julian
//   Day of that instant.
//   1. January and February count as months 13 and 14 of the year before.
//   2. Steps 3 and 4 equal trunc(365.25 Y) + trunc(30.6001 (M+1)) + D +
//      1720994.5 for Y >= 0; they are kept split as the values are stored,
//      so that each stored step rounds as it should.
//   3. The Gregorian correction B applies from 15 October 1582, the day
//      compared with its fraction: the 14th at noon is still Julian.
//
// JulToGreg
//   The inverse, with the Gregorian branch from JD 2299161 (its integer part
//   at noon).  The month and year tests against 13.5 and 2.5 are as they
//   stand in the classic formulation.
//
// EphemerisTime
//   Delta T in seconds: a table of one value per year from 1753 to 2000; a
//   quadratic in centuries from 1900 after 2000, divided (not multiplied) by
//   60, so that 2001 gives about 0.036 s; 0 before 1753.
//
// DayFractionToHms
//   One correction each way brings the shifted fraction into [0, 1]; hours,
//   minutes and seconds are all truncated.
#include "julian.h"

#include "orbit_abi.h"
#include "wrap32.h"

namespace ORBIT_FORMULAS {

namespace {

// Delta T in seconds for 1753..2000, indexed by year - 1753.
constexpr RealConstant kDeltaT[248] = {
    14L,    14L,    14L,    14L,    14L,    15L,    15L,                                          // 1753-1759
    15L,    15L,    15L,    15L,    15L,    16L,    16L,    16L,    16L,    16L,                  // 1760
    16L,    16L,    16L,    16L,    16L,    17L,    17L,    17L,    17L,    17L,                  // 1770
    17L,    17L,    17L,    17L,    17L,    17L,    17L,    17L,    17L,    17L,                  // 1780
    17L,    17L,    16L,    16L,    16L,    16L,    15L,    15L,    14L,    14L,                  // 1790
    13.7L,  13.4L,  13.1L,  12.9L,  12.7L,  12.6L,  12.5L,  12.5L,  12.5L,  12.5L,                // 1800
    12.5L,  12.5L,  12.5L,  12.5L,  12.5L,  12.5L,  12.5L,  12.4L,  12.3L,  12.2L,                // 1810
    12L,    11.7L,  11.4L,  11.1L,  10.6L,  10.2L,  9.6L,   9.1L,   8.6L,   8L,                   // 1820
    7.5L,   7L,     6.6L,   6.3L,   6L,     5.8L,   5.7L,   5.6L,   5.6L,   5.6L,                 // 1830
    5.7L,   5.8L,   5.9L,   6.1L,   6.2L,   6.3L,   6.5L,   6.6L,   6.8L,   6.9L,                 // 1840
    7.1L,   7.2L,   7.3L,   7.4L,   7.5L,   7.6L,   7.7L,   7.7L,   7.8L,   7.8L,                 // 1850
    7.88L,  7.82L,  7.54L,  6.97L,  6.4L,   6.02L,  5.41L,  4.1L,   2.92L,  1.82L,                // 1860
    1.61L,  0.1L,   -1.02L, -1.28L, -2.69L, -3.24L, -3.64L, -4.54L, -4.71L, -5.11L,               // 1870
    -5.4L,  -5.42L, -5.2L,  -5.46L, -5.46L, -5.79L, -5.63L, -5.64L, -5.8L,  -5.66L,               // 1880
    -5.87L, -6.01L, -6.19L, -6.64L, -6.44L, -6.47L, -6.09L, -5.76L, -4.66L, -3.74L,               // 1890
    -2.72L, -1.54L, -0.02L, 1.24L,  2.64L,  3.86L,  5.37L,  6.14L,  7.75L,  9.13L,                // 1900
    10.46L, 11.53L, 13.36L, 14.65L, 16.01L, 17.2L,  18.24L, 19.06L, 20.25L, 20.95L,               // 1910
    21.16L, 22.25L, 22.41L, 23.03L, 23.49L, 23.62L, 23.86L, 24.49L, 24.34L, 24.08L,               // 1920
    24.02L, 24L,    23.87L, 23.95L, 23.86L, 23.93L, 23.73L, 23.92L, 23.96L, 24.02L,               // 1930
    24.33L, 24.83L, 25.3L,  25.7L,  26.24L, 26.77L, 27.28L, 27.78L, 28.25L, 28.71L,               // 1940
    29.15L, 29.57L, 29.97L, 30.36L, 30.72L, 31.07L, 31.35L, 31.68L, 32.18L, 32.68L,               // 1950
    33.15L, 33.59L, 34L,    34.47L, 35.03L, 35.73L, 36.54L, 37.43L, 38.29L, 39.2L,                // 1960
    40.18L, 41.17L, 42.23L, 43.37L, 44.49L, 45.48L, 46.46L, 47.52L, 48.53L, 49.59L,               // 1970
    50.54L, 51.38L, 52.17L, 52.96L, 53.79L, 54.34L, 54.87L, 55.32L, 55.82L, 56.3L,                // 1980
    56.86L, 57.57L, 58.31L, 59.12L, 60L,    61L,    62L,    63L,    64L,    65L,                  // 1990
    66L,                                                                                          // 2000
};

}  // namespace

Real GregToJul(Real day, std::int32_t month, std::int32_t year) {
  std::int32_t y = year;
  std::int32_t m = month;
  if (month <= 2) {
    y = Wrap32(std::int64_t{year} - 1);
    m = month + 12;
  }
  std::int32_t a = Trunc(Real(y) / 100);
  std::int32_t b = 2 - a + Trunc(Real(a) / 4);
  const std::int64_t monthAfter = std::int64_t{m} + 1;
  Real jd = day + Trunc(Real(30) * monthAfter) + Trunc(Real(365) * y) + 1720994;
  jd = jd + Trunc(Real(y) * 0.25L) + Trunc(Real(0.6001L) * monthAfter) + 0.5L;
  bool gregorian = year > 1582 || (year == 1582 && month > 10) || (year == 1582 && month == 10 && day >= 15);
  if (gregorian) jd = jd + b;
  return jd;
}

void JulToGreg(Real jd, std::int16_t &day, std::int16_t &month, std::int16_t &year, Real &dayFraction) {
  Real j = jd + 0.5L;
  std::int32_t z = Trunc(j);
  Real f = j - z;
  std::int32_t a = z;
  if (z >= 2299161) {
    std::int32_t alpha = Trunc((Real(z) - 1867216.25L) / 36524.25L);
    a = Wrap32(std::int64_t{z} + 1 + alpha - Trunc(Real(alpha) * 0.25L));
  }
  std::int32_t b = Wrap32(std::int64_t{a} + 1524);
  std::int32_t c = Trunc((Real(b) - 122.1L) / 365.25L);
  std::int32_t d = Trunc(Real(c) * 365.25L);
  std::int32_t e = Trunc((Real(b) - d) / 30.6001L);
  Real dd = Real(b) - d - Trunc(Real(e) * 30.6001L) + f;
  std::int32_t whole = Trunc(dd);
  day = static_cast<std::int16_t>(whole);
  dayFraction = dd - whole;
  if (Real(e) < 13.5L) month = static_cast<std::int16_t>(e - 1);
  if (Real(e) > 13.5L) month = static_cast<std::int16_t>(e - 13);
  if (Real(month) > 2.5L) year = static_cast<std::int16_t>(c - 4716);
  if (Real(month) < 2.5L) year = static_cast<std::int16_t>(c - 4715);
}

std::int32_t DateDifference(std::int32_t day1, std::int32_t month1, std::int32_t year1, std::int32_t day2,
                            std::int32_t month2, std::int32_t year2) {
  Real jd1 = GregToJul(Real(day1), month1, year1);
  Real jd2 = GregToJul(Real(day2), month2, year2);
  return Trunc(jd2 - jd1);
}

Real EphemerisTime(std::int32_t year) {
  if (year > 2000) {
    Real t = (Real(year) - 1900) / 100;
    return (Real(0.41L) + Real(1.2053L) * t + Real(0.4992L) * t * t) / 60;
  }
  if (year > 1752) return Real(kDeltaT[year - 1753]);
  return Real(0);
}

void DayFractionToHms(Real hoursOffset, Real dayFraction, std::int16_t &h, std::int16_t &m, std::int16_t &s) {
  Real x = dayFraction + hoursOffset / 24;
  if (x > 1) x = x - 1;
  if (x < 0) x = x + 1;
  Real t = x * 24;
  std::int32_t hours = Trunc(t);
  Real minutes = (t - hours) * 60;
  std::int32_t wholeMinutes = Trunc(minutes);
  h = static_cast<std::int16_t>(hours);
  m = static_cast<std::int16_t>(wholeMinutes);
  s = static_cast<std::int16_t>(Trunc((minutes - wholeMinutes) * 60));
}

}  // namespace ORBIT_FORMULAS

// The bodies of the exports, which exports.cpp calls.
namespace ORBIT_FORMULAS::exports {

void GREGTOJUL(Real6 day, int32_t month, int32_t year, Real6 *jd) {
  *jd = GregToJul(Real::FromReal6(day), month, year).ToReal6();
}

void JULTOGREG(Real6 jd, int16_t *day, int16_t *month, int16_t *year, Real6 *dayFraction) {
  Real fraction;
  JulToGreg(Real::FromReal6(jd), *day, *month, *year, fraction);
  *dayFraction = fraction.ToReal6();
}

void DATEDIFFERENCE(int32_t day1, int32_t month1, int32_t year1, int32_t day2, int32_t month2, int32_t year2,
                    int32_t *days) {
  *days = DateDifference(day1, month1, year1, day2, month2, year2);
}

void EPHEMERISTIME(int32_t year, Real6 *deltaT) { *deltaT = EphemerisTime(year).ToReal6(); }

}  // namespace ORBIT_FORMULAS::exports
