// The exports of the formulas.  Each hands its arguments to the body of its
// own name in the formulas' namespace (ORBIT_FORMULAS::exports).  The
// hardware build runs the checked double evaluation first (orbit::sse,
// sse_real.h) and runs FpReal's only when that cannot decide a result, or
// when the processor lacks the fused multiply-add the checked evaluation
// needs.
//
// Running the checked body first and the other one after it from the start
// gives the other's outputs exactly: up to the point where the checked body
// gives up, every stored value and every decision were the same, so it has
// written only what the other writes again, and no body reads its outputs
// before writing them.
#include <cstdint>
#include <type_traits>

#include "orbit_abi.h"
#include "sse_real.h"

// The exports whose bodies the formulas define, in both namespaces of the
// hardware build.
#define ORBIT_FORMULA_EXPORTS(X)                                                                          \
  X(EPHEMERISTIME) X(GREGTOJUL) X(JULTOGREG) X(CALCNEXTMOONPHASES) X(CALCMOONSFRACTION) X(FIRSTEQUINOX) \
  X(FLMOON) X(RISEANDSET) X(DATEDIFFERENCE) X(ASTROEXTRAS) X(ASTROEXTRAS2) X(MOONS_ANGLE) X(NOWTIMES)   \
  X(NEXTGIVENPHASE) X(TRANSITTIME)

#define ORBIT_DECLARE_BODY(name) decltype(::name) name;
namespace orbit::exports {
ORBIT_FORMULA_EXPORTS(ORBIT_DECLARE_BODY)
}
namespace orbit::sse::exports {
ORBIT_FORMULA_EXPORTS(ORBIT_DECLARE_BODY)
}
#undef ORBIT_DECLARE_BODY

namespace orbit {
namespace {

#if defined(ORBIT_SSE_FIRST)
// The processor's fused multiply-add, with the registers' state that its
// encoding needs enabled by the system.
const bool kCheckedEvaluation = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}();

#if defined(ORBIT_COUNT_UNDECIDED)
// The benchmarks' build of the library counts, per export, the calls and
// those that the checked body left to the other (ORBIT_UNDECIDED_COUNTS).
#define ORBIT_EXPORT_INDEX(name) k##name,
enum ExportIndex { ORBIT_FORMULA_EXPORTS(ORBIT_EXPORT_INDEX) kExportCount };
#undef ORBIT_EXPORT_INDEX
#define ORBIT_EXPORT_NAME(name) #name,
constexpr const char *kExportNames[kExportCount] = {ORBIT_FORMULA_EXPORTS(ORBIT_EXPORT_NAME)};
#undef ORBIT_EXPORT_NAME
std::uint64_t calls[kExportCount], undecided[kExportCount];
#define ORBIT_COUNT(index, counter) ++counter[index]
#else
#define ORBIT_COUNT(index, counter) static_cast<void>(index)
#endif

template <class... Args>
void Run(int index, void (*checked)(Args...), void (*extended)(Args...), std::type_identity_t<Args>... args) {
  ORBIT_COUNT(index, calls);
  if (kCheckedEvaluation) {
    try {
      checked(args...);
      return;
    } catch (const SseUndecided &) {
      ORBIT_COUNT(index, undecided);
    }
  }
  extended(args...);
}

#if defined(ORBIT_COUNT_UNDECIDED)
#define ORBIT_RUN(name, ...) Run(k##name, sse::exports::name, exports::name, __VA_ARGS__)
#else
#define ORBIT_RUN(name, ...) Run(0, sse::exports::name, exports::name, __VA_ARGS__)
#endif
#else
#define ORBIT_RUN(name, ...) exports::name(__VA_ARGS__)
#endif

}  // namespace
}  // namespace orbit

using namespace orbit;

extern "C" {

void EPHEMERISTIME(int32_t year, Real6 *deltaT) { ORBIT_RUN(EPHEMERISTIME, year, deltaT); }

void GREGTOJUL(Real6 day, int32_t month, int32_t year, Real6 *jd) { ORBIT_RUN(GREGTOJUL, day, month, year, jd); }

void JULTOGREG(Real6 jd, int16_t *day, int16_t *month, int16_t *year, Real6 *dayFraction) {
  ORBIT_RUN(JULTOGREG, jd, day, month, year, dayFraction);
}

void CALCNEXTMOONPHASES(int16_t country, int32_t month, int32_t year, int16_t jan1Weekday, Real6 zone,
                        OrbitFlag dstSuppressed, int16_t dstMode, OrbitFlag clock24, OrbitFlag approxPhases,
                        int32_t *days, int32_t *phases, int32_t *count, int16_t *nextDay, int16_t *nextMonth,
                        int16_t *nextYear, OrbitText *texts) {
  ORBIT_RUN(CALCNEXTMOONPHASES, country, month, year, jan1Weekday, zone, dstSuppressed, dstMode, clock24,
            approxPhases, days, phases, count, nextDay, nextMonth, nextYear, texts);
}

void CALCMOONSFRACTION(Real6 jd, Real6 *fraction) { ORBIT_RUN(CALCMOONSFRACTION, jd, fraction); }

void FIRSTEQUINOX(Real6 zone, int32_t year, int32_t season, int16_t jan1Weekday, int16_t country,
                  OrbitFlag dstSuppressed, int16_t dstMode, int16_t *day, int16_t *month, int16_t *yearOut,
                  int16_t *hour, int16_t *minute) {
  ORBIT_RUN(FIRSTEQUINOX, zone, year, season, jan1Weekday, country, dstSuppressed, dstMode, day, month, yearOut,
            hour, minute);
}

void FLMOON(int32_t n, int32_t phase, OrbitFlag approxPhases, int32_t *jd, Real6 *frac) {
  ORBIT_RUN(FLMOON, n, phase, approxPhases, jd, frac);
}

void RISEANDSET(int16_t body, int16_t jan1Weekday, int16_t country, int16_t day, int16_t month, int32_t year,
                Real6 latitude, Real6 longitude, Real6 zone, OrbitFlag dstSuppressed, int16_t dstMode,
                int16_t *riseHour, int16_t *riseMinute, int16_t *transitHour, int16_t *transitMinute,
                int16_t *setHour, int16_t *setMinute, Real6 *riseAzimuth, Real6 *setAzimuth, Real6 *declination,
                Real6 *semiDiurnalArc, Real6 *sunRA, Real6 *sunDecl, Real6 *moonRA, Real6 *moonDecl,
                Real6 *moonParallax, OrbitText *eventText, int16_t *status, OrbitFlag *aboveHorizon) {
  ORBIT_RUN(RISEANDSET, body, jan1Weekday, country, day, month, year, latitude, longitude, zone, dstSuppressed,
            dstMode, riseHour, riseMinute, transitHour, transitMinute, setHour, setMinute, riseAzimuth, setAzimuth,
            declination, semiDiurnalArc, sunRA, sunDecl, moonRA, moonDecl, moonParallax, eventText, status,
            aboveHorizon);
}

void DATEDIFFERENCE(int32_t day1, int32_t month1, int32_t year1, int32_t day2, int32_t month2, int32_t year2,
                    int32_t *days) {
  ORBIT_RUN(DATEDIFFERENCE, day1, month1, year1, day2, month2, year2, days);
}

void ASTROEXTRAS(int16_t sunStatus, int16_t distanceUnit, int16_t twilightType, Real6 jd, Real6 latitude,
                 Real6 sunDecl, Real6 semiDiurnalArc, Real6 reserved, Real6 *reservedOut, Real6 *sunDistance,
                 Real6 *twilightHours, Real6 *eqTime, OrbitText *twilightText) {
  ORBIT_RUN(ASTROEXTRAS, sunStatus, distanceUnit, twilightType, jd, latitude, sunDecl, semiDiurnalArc, reserved,
            reservedOut, sunDistance, twilightHours, eqTime, twilightText);
}

void ASTROEXTRAS2(int16_t distanceUnit, Real6 parallax, Real6 *moonDistance) {
  ORBIT_RUN(ASTROEXTRAS2, distanceUnit, parallax, moonDistance);
}

void MOONS_ANGLE(Real6 sunRA, Real6 sunDecl, Real6 moonRA, Real6 moonDecl, Real6 *chi) {
  ORBIT_RUN(MOONS_ANGLE, sunRA, sunDecl, moonRA, moonDecl, chi);
}

void NOWTIMES(Real6 jd, Real6 latitude, Real6 longitude, Real6 zone, OrbitFlag dstActive, int16_t bodies,
              Real6 *sunRA, Real6 *sunDecl, Real6 *moonRA, Real6 *moonDecl, Real6 *sunAltitude, Real6 *sunAzimuth,
              Real6 *moonAltitude, Real6 *moonAzimuth, Real6 *moonLitPercent) {
  ORBIT_RUN(NOWTIMES, jd, latitude, longitude, zone, dstActive, bodies, sunRA, sunDecl, moonRA, moonDecl,
            sunAltitude, sunAzimuth, moonAltitude, moonAzimuth, moonLitPercent);
}

void NEXTGIVENPHASE(int16_t country, int16_t jan1Weekday, int32_t day, int32_t month, int32_t year, int16_t hour,
                    int16_t minute, Real6 zone, int16_t dstMode, OrbitFlag clock24, OrbitFlag dstSuppressed,
                    OrbitFlag approxPhases, int16_t phase, int16_t *resultDay, int16_t *resultMonth,
                    int16_t *resultYear, int16_t *resultJan1Weekday, OrbitText *resultText) {
  ORBIT_RUN(NEXTGIVENPHASE, country, jan1Weekday, day, month, year, hour, minute, zone, dstMode, clock24,
            dstSuppressed, approxPhases, phase, resultDay, resultMonth, resultYear, resultJan1Weekday, resultText);
}

void TRANSITTIME(int16_t riseHour, int16_t riseMinute, int16_t setHour, int16_t setMinute, int16_t *transitHour,
                 int16_t *transitMinute) {
  ORBIT_RUN(TRANSITTIME, riseHour, riseMinute, setHour, setMinute, transitHour, transitMinute);
}

#if defined(ORBIT_COUNT_UNDECIDED)
// Per export in table order, up to `capacity` of them: its name, its calls
// and those run again on FpReal.  Returns the number of exports.
ORBIT_EXPORT int ORBIT_UNDECIDED_COUNTS(const char **names, uint64_t *callCounts, uint64_t *undecidedCounts,
                                        int capacity) {
  for (int i = 0; i < kExportCount && i < capacity; ++i) {
    names[i] = kExportNames[i];
    callCounts[i] = calls[i];
    undecidedCounts[i] = undecided[i];
  }
  return kExportCount;
}
#endif

}  // extern "C"
