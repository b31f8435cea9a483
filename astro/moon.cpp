// The moon's position from the truncated lunar series (50 terms in
// longitude, 45 in latitude, 30 in parallax) and its equatorial form.
//
// MoonEcliptic
//   Given Julian centuries T, T^2, T^3 from JD 2415020.0 and the sun's mean
//   anomaly M (degrees), returns the moon's geocentric ecliptic longitude
//   and latitude and, on request, its equatorial horizontal parallax, all in
//   degrees.
//   1. The mean elements L', D, F, M' and the node are polynomials in T and
//      are not reduced to one turn; the sines take them as they are.
//   2. The long-period corrections (A, S and the node terms) are added to
//      the elements first; M is corrected in a local copy only.
//   3. Each term is coefficient x E^k x sin (cos for the parallax) of an
//      integer combination of D, M, M' and F, k being 0, 1 or 2 with
//      E = 1 - 0.002495 T - 0.00000752 T^2.  The terms are summed in table
//      order as one long expression: the hardware build keeps the running
//      sum at extended precision and rounds once, when the series is
//      stored; the software build rounds after every addition.
//   4. The longitude is brought into [0, 360] by whole turns: first by a
//      multiple of 360 that leaves a turn or two to go, then turn by turn.
//      Every subtraction of a whole number of turns is exact in Real6 here,
//      so this is the same value as subtracting 360 one turn at a time, in
//      far fewer steps.  Exactly 360 stays 360.
//   5. The latitude series is scaled by the node factor
//      1 - 0.0004664 cos(node) - 0.0000754 cos(node + 275.05 - 2.3 T).
//   6. Without the parallax request the 30 parallax terms are skipped and
//      the caller's parallax variable is left as it was.
//
// MoonEquatorial
//   Given ecliptic longitude and latitude, returns right ascension in
//   [0, 360) and declination, degrees, for the fixed obliquity 23.4392911.
//   1. The right ascension comes from the quadrant rule on y / x with
//      y = sin(lambda) cos(eps) - tan(beta) sin(eps), x = cos(lambda);
//      x = 0 is a division by zero (run-time error 200 in the software
//      build).
//   2. The declination is the arcsine, formed from the arctangent.
//   3. The sine and cosine of the obliquity are formed once, at the first
//      call, as every call would form them.
//
// Reference: the lower-accuracy lunar theory of Astronomical Formulae for
// Calculators (mean elements and periodic terms as tabulated there).
#include "moon.h"

#include <cstdint>

#include "angles.h"
#include "periodic_series.h"
#include "sun.h"

namespace ORBIT_FORMULAS {

namespace {

// One periodic term: coefficient x E^ePower x sin or cos(d D + m M + mp M' + f F).
using LunarTerm = PeriodicTerm<RealConstant>;

// Longitude, degrees (sine terms).
constexpr LunarTerm kLongitudeTerms[50] = {
    {6.28875L, 0, 0, 0, 1, 0},      // M'
    {1.274018L, 0, 2, 0, -1, 0},    // 2D - M'
    {0.658309L, 0, 2, 0, 0, 0},     // 2D
    {0.213616L, 0, 0, 0, 2, 0},     // 2M'
    {-0.185596L, 1, 0, 1, 0, 0},    // M
    {-0.114336L, 0, 0, 0, 0, 2},    // 2F
    {0.058793L, 0, 2, 0, -2, 0},    // 2D - 2M'
    {0.057212L, 1, 2, -1, -1, 0},   // 2D - M - M'
    {0.05332L, 0, 2, 0, 1, 0},      // 2D + M'
    {0.045874L, 1, 2, -1, 0, 0},    // 2D - M
    {0.041024L, 1, 0, -1, 1, 0},    // M' - M
    {-0.034718L, 0, 1, 0, 0, 0},    // D
    {-0.030465L, 1, 0, 1, 1, 0},    // M' + M
    {0.015326L, 0, 2, 0, 0, -2},    // 2D - 2F
    {-0.012528L, 0, 0, 0, 1, 2},    // 2F + M'
    {-0.01098L, 0, 0, 0, -1, 2},    // 2F - M'
    {0.010674L, 0, 4, 0, -1, 0},    // 4D - M'
    {0.010034L, 0, 0, 0, 3, 0},     // 3M'
    {0.008548L, 0, 4, 0, -2, 0},    // 4D - 2M'
    {-0.00791L, 1, 2, 1, -1, 0},    // M - M' + 2D
    {-0.006783L, 1, 2, 1, 0, 0},    // 2D + M
    {0.005162L, 0, -1, 0, 1, 0},    // M' - D
    {0.005L, 1, 1, 1, 0, 0},        // M + D
    {0.004049L, 1, 2, -1, 1, 0},    // M' - M + 2D
    {0.003996L, 0, 2, 0, 2, 0},     // 2M' + 2D
    {0.003862L, 0, 4, 0, 0, 0},     // 4D
    {0.003665L, 0, 2, 0, -3, 0},    // 2D - 3M'
    {0.002695L, 1, 0, -1, 2, 0},    // 2M' - M
    {0.002602L, 0, -2, 0, 1, -2},   // M' - 2F - 2D
    {0.002396L, 1, 2, -1, -2, 0},   // 2D - M - 2M'
    {-0.002349L, 0, 1, 0, 1, 0},    // M' + D
    {0.002249L, 2, 2, -2, 0, 0},    // 2D - 2M
    {-0.002125L, 1, 0, 1, 2, 0},    // 2M' + M
    {-0.002079L, 2, 0, 2, 0, 0},    // 2M
    {0.002059L, 2, 2, -2, -1, 0},   // 2D - M' - 2M
    {-0.001773L, 0, 2, 0, 1, -2},   // M' + 2D - 2F
    {-0.001595L, 0, 2, 0, 0, 2},    // 2F + 2D
    {0.00122L, 1, 4, -1, -1, 0},    // 4D - M - M'
    {-0.00111L, 0, 0, 0, 2, 2},     // 2M' + 2F
    {0.000892L, 0, -3, 0, 1, 0},    // M' - 3D
    {-0.000811L, 1, 2, 1, 1, 0},    // M + M' + 2D
    {0.000761L, 1, 4, -1, -2, 0},   // 4D - M - 2M'
    {0.000717L, 2, 0, -2, 1, 0},    // M' - 2M
    {0.000704L, 2, -2, -2, 1, 0},   // M' - 2M - 2D
    {0.000693L, 1, 2, 1, -2, 0},    // M - 2M' + 2D
    {0.000598L, 1, 2, -1, 0, -2},   // 2D - M - 2F
    {0.00055L, 0, 4, 0, 1, 0},      // M' + 4D
    {0.000538L, 0, 0, 0, 4, 0},     // 4M'
    {0.000521L, 1, 4, -1, 0, 0},    // 4D - M
    {0.000486L, 0, -1, 0, 2, 0},    // 2M' - D
};

// Latitude, degrees (sine terms).
constexpr LunarTerm kLatitudeTerms[45] = {
    {5.128189L, 0, 0, 0, 0, 1},     // F
    {0.280606L, 0, 0, 0, 1, 1},     // M' + F
    {0.277693L, 0, 0, 0, 1, -1},    // M' - F
    {0.173238L, 0, 2, 0, 0, -1},    // 2D - F
    {0.055413L, 0, 2, 0, -1, 1},    // 2D + F - M'
    {0.046272L, 0, 2, 0, -1, -1},   // 2D - F - M'
    {0.032573L, 0, 2, 0, 0, 1},     // 2D + F
    {0.017198L, 0, 0, 0, 2, 1},     // 2M' + F
    {0.009267L, 0, 2, 0, 1, -1},    // 2D + M' - F
    {0.008823L, 0, 0, 0, 2, -1},    // 2M' - F
    {0.008247L, 1, 2, -1, 0, -1},   // 2D - M - F
    {0.004323L, 0, 2, 0, -2, -1},   // 2D - F - 2M'
    {0.0042L, 0, 2, 0, 1, 1},       // 2D + F + M'
    {0.003372L, 1, -2, -1, 0, 1},   // F - M - 2D
    {0.002472L, 1, 2, -1, -1, 1},   // 2D + F - M - M'
    {0.002222L, 1, 2, -1, 0, 1},    // 2D + F - M
    {0.002072L, 1, 2, -1, -1, -1},  // 2D - F - M - M'
    {0.001877L, 1, 0, -1, 1, 1},    // F - M + M'
    {0.001828L, 0, 4, 0, -1, -1},   // 4D - F - M'
    {-0.001803L, 1, 0, 1, 0, 1},    // F + M
    {-0.00175L, 0, 0, 0, 0, 3},     // 3F
    {0.00157L, 1, 0, -1, 1, -1},    // M' - M - F
    {-0.001487L, 0, 1, 0, 0, 1},    // F + D
    {-0.001481L, 1, 0, 1, 1, 1},    // F + M + M'
    {0.001417L, 1, 0, -1, -1, 1},   // F - M - M'
    {0.00135L, 1, 0, -1, 0, 1},     // F - M
    {0.00133L, 0, -1, 0, 0, 1},     // F - D
    {0.001106L, 0, 0, 0, 3, 1},     // F + 3M'
    {0.00102L, 0, 4, 0, 0, -1},     // 4D - F
    {0.000833L, 0, 4, 0, -1, 1},    // F + 4D - M'
    {0.000781L, 0, 0, 0, 1, -3},    // M' - 3F
    {0.00067L, 0, 4, 0, -2, 1},     // F + 4D - 2M'
    {0.000606L, 0, 2, 0, 0, -3},    // 2D - 3F
    {0.000597L, 0, 2, 0, 2, -1},    // 2D + 2M' - F
    {0.000492L, 1, 2, -1, 1, -1},   // 2D + M' - M - F
    {0.00045L, 0, -2, 0, 2, -1},    // 2M' - F - 2D
    {0.000439L, 0, 0, 0, 3, -1},    // 3M' - F
    {0.000423L, 0, 2, 0, 2, 1},     // F + 2D + 2M'
    {0.000422L, 0, 2, 0, -3, -1},   // 2D - F - 3M'
    {-0.000367L, 1, 2, 1, -1, 1},   // M + F + 2D - M'
    {-0.000353L, 1, 2, 1, 0, 1},    // M + F + 2D
    {0.000331L, 0, 4, 0, 0, 1},     // F + 4D
    {0.000317L, 1, 2, -1, 1, 1},    // 2D + F - M + M'
    {0.000306L, 2, 2, -2, 0, -1},   // 2D - 2M - F
    {-0.000283L, 0, 0, 0, 1, 3},    // M' + 3F
};

// Horizontal parallax, degrees (cosine terms).
constexpr LunarTerm kParallaxTerms[30] = {
    {0.051818L, 0, 0, 0, 1, 0},     // M'
    {0.009531L, 0, 2, 0, -1, 0},    // 2D - M'
    {0.007843L, 0, 2, 0, 0, 0},     // 2D
    {0.002824L, 0, 0, 0, 2, 0},     // 2M'
    {0.000857L, 0, 2, 0, 1, 0},     // 2D + M'
    {0.000533L, 1, 2, -1, 0, 0},    // 2D - M
    {0.000401L, 1, 2, -1, -1, 0},   // 2D - M - M'
    {0.00032L, 1, 0, -1, 1, 0},     // M' - M
    {-0.000271L, 0, 1, 0, 0, 0},    // D
    {-0.000264L, 1, 0, 1, 1, 0},    // M + M'
    {-0.000198L, 0, 0, 0, -1, 2},   // 2F - M'
    {0.000173L, 0, 0, 0, 3, 0},     // 3M'
    {0.000167L, 0, 4, 0, -1, 0},    // 4D - M'
    {-0.000111L, 1, 0, 1, 0, 0},    // M
    {0.000103L, 0, 4, 0, -2, 0},    // 4D - 2M'
    {-0.000084L, 0, -2, 0, 2, 0},   // 2M' - 2D
    {-0.000083L, 1, 2, 1, 0, 0},    // 2D + M
    {0.000079L, 0, 2, 0, 2, 0},     // 2D + 2M'
    {0.000072L, 0, 4, 0, 0, 0},     // 4D
    {0.000064L, 1, 2, -1, 1, 0},    // 2D - M + M'
    {-0.000063L, 1, 2, 1, -1, 0},   // 2D + M - M'
    {0.000041L, 1, 1, 1, 0, 0},     // M + D
    {0.000035L, 1, 0, -1, 2, 0},    // 2M' - M
    {-0.000033L, 0, -2, 0, 3, 0},   // 3M' - 2D
    {-0.00003L, 0, 1, 0, 1, 0},     // M' + D
    {-0.000029L, 0, -2, 0, 0, 2},   // 2F - 2D
    {-0.000029L, 1, 0, 1, 2, 0},    // 2M' + M
    {0.000026L, 2, 2, -2, 0, 0},    // 2D - 2M
    {-0.000023L, 0, -2, 0, 1, 2},   // 2F - 2D + M'
    {0.000019L, 1, 4, -1, -1, 0},   // 4D - M - M'
};

constexpr PeriodicSeries kLongitudeSeries(kLongitudeTerms);
constexpr PeriodicSeries kLatitudeSeries(kLatitudeTerms);
constexpr PeriodicSeries kParallaxSeries(kParallaxTerms);

// The corrected mean elements of one instant, D, M, M' and F, and the
// powers of E.
struct LunarElements {
  Real angles[4];
  Real ePowers[3];  // 1, E, E^2
};

}  // namespace

void MoonEcliptic(Real t, Real t2, Real t3, Real m, bool needParallax, Real &lambda, Real &beta, Real &parallax) {
  Real meanLongitude = 270.434164L + 481267.8831L * t - 0.001133L * t2 + 0.0000019L * t3;
  Real d = 350.737486L + 445267.1142L * t - 0.001436L * t2 + 0.0000019L * t3;
  Real f = 11.250889L + 483202.0251L * t - 0.003211L * t2 - 0.0000003L * t3;
  Real mp = 296.104608L + 477198.8491L * t + 0.009192L * t2 + 0.0000144L * t3;
  Real node = 259.183275L - 1934.142L * t + 0.002078L * t2 + 0.0000022L * t3;

  Real a = 0.003964L * Sin((346.56L + 132.87L * t - 0.0091731L * t2) * kRad);
  Real s = Sin((51.2L + 20.2L * t) * kRad);
  Real sinNode = Sin(node * kRad);
  Real nodeTerm = (node + 275.05L - 2.3L * t) * kRad;
  meanLongitude = meanLongitude + 0.000233L * s + a + 0.001964L * sinNode;
  Real sunAnomaly = m - 0.001778L * s;
  mp = mp + 0.000817L * s + a + 0.002541L * sinNode;
  d = d + 0.002011L * s + a + 0.001964L * sinNode;
  f = f + a - 0.024691L * sinNode - 0.004328L * Sin(nodeTerm);

  Real e = 1 - 0.002495L * t - 0.00000752L * t2;
  LunarElements el{{d, sunAnomaly, mp, f}, {Real(1), e, e * e}};

  Real l = meanLongitude + SumOfPeriodicTerms<0>(kLongitudeSeries, el.angles, el.ePowers, kRad);
  if (l > 360) {
    l = l - Real(360) * (Trunc(l / 360) - 1);
  } else if (l < -360) {
    l = l - Real(360) * (Trunc(l / 360) + 1);
  }
  while (l > 360) l = l - 360;
  while (l < 0) l = l + 360;
  lambda = l;

  beta = SumOfPeriodicTerms<0>(kLatitudeSeries, el.angles, el.ePowers, kRad) *
         (1 - 0.0004664L * Cos(node * kRad) - 0.0000754L * Cos(nodeTerm));

  if (!needParallax) return;
  parallax = 0.950724L + SumOfPeriodicTerms<1>(kParallaxSeries, el.angles, el.ePowers, kRad);
}

namespace {

// The sine and cosine of the fixed obliquity, the same at every call: formed
// once, at the first call.
struct Obliquity {
  Real sin, cos;
};

const Obliquity &FixedObliquity() {
  static const Obliquity obliquity{Sin(23.4392911L * kRad), Cos(23.4392911L * kRad)};
  return obliquity;
}

}  // namespace

void MoonEquatorial(Real lambda, Real beta, Real &ra, Real &decl) {
  Real sinLambda = Sin(lambda * kRad);
  Real sinBeta = Sin(beta * kRad);
  Real cosBeta = Cos(beta * kRad);
  const Obliquity &eps = FixedObliquity();
  Real y = sinLambda * eps.cos - sinBeta / cosBeta * eps.sin;
  Real x = Cos(lambda * kRad);
  Real tangent = y / x;
  ra = QuadrantAngle(tangent, y, ArcTan(tangent) * kDegreesPerRadian);
  decl = ArcSinDegrees(sinBeta * eps.cos + cosBeta * eps.sin * sinLambda);
}

}  // namespace ORBIT_FORMULAS
