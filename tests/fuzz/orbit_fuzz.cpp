// The exports of one library build (linked in; the fuzz build makes one
// target per build) with arguments within the ranges the program passes:
// calendar years 1 to 2153, places as the location file may give them
// (latitudes to 90 degrees 59 minutes, longitudes to 359 degrees 59
// minutes, zones from -12 to +13 hours by halves), the settings' codes.
// No call may end in a run-time error or a sanitizer's finding, and the
// counts and codes that come back lie in their ranges.
#include <cstring>

#include "fuzz_support.h"
#include "orbit_abi.h"
#include "real6.h"

namespace {

using kal::fuzz::InputBytes;

constexpr double kLowestJd = 1721423.5;   // 1 January of year 1
constexpr double kHighestJd = 2507734.5;  // 31 December 2153

void Fault(int32_t, const char *message) {
  std::fprintf(stderr, "library fault: %s\n", message);
  std::abort();
}

Real6 R(double x) { return orbit::Real6FromDouble(x); }

struct Place {
  double latitude, longitude, zone;
};

Place PlaceFrom(InputBytes &in) {
  const double limit = 90 + 59 / 60.0;
  return {in.Real(-limit, limit, 5458), in.Real(-359 - 59 / 60.0, 359 + 59 / 60.0, 43198), in.Int(-24, 26) / 2.0};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  OrbitSetRuntimeErrorHook(Fault);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  InputBytes in(data, size);
  while (in.left() > 0) {
    const int year = static_cast<int>(in.Int(1, 2153));
    const int month = static_cast<int>(in.Int(1, 12));
    const int day = static_cast<int>(in.Int(1, 31));
    const auto country = static_cast<int16_t>(in.Int(0, 27));
    const auto jan1 = static_cast<int16_t>(in.Int(0, 6));
    const auto mode = static_cast<int16_t>(in.Int(0, 2));
    const OrbitFlag suppressed = in.Flag(), clock24 = in.Flag(), approx = in.Flag();
    const Place place = PlaceFrom(in);
    const double jd = in.Real(kLowestJd, kHighestJd, 786311 * 96L);
    switch (in.Int(0, 13)) {
      case 0: {
        Real6 out;
        EPHEMERISTIME(year, &out);
        GREGTOJUL(R(day + in.Real(0, 1, 1440)), month, year, &out);
        int16_t d, m, y;
        JULTOGREG(R(jd), &d, &m, &y, &out);
        int32_t days;
        DATEDIFFERENCE(day, month, year, static_cast<int32_t>(in.Int(1, 31)), static_cast<int32_t>(in.Int(1, 12)),
                       static_cast<int32_t>(in.Int(1, 2153)), &days);
        break;
      }
      case 1: {
        int32_t days[6], phases[6], count;
        int16_t nd, nm, ny;
        OrbitText texts[6];
        CALCNEXTMOONPHASES(country, month, year, jan1, R(place.zone), suppressed, mode, clock24, approx, days, phases,
                           &count, &nd, &nm, &ny, texts);
        FUZZ_CHECK(count >= 0 && count <= 5);
        break;
      }
      case 2: {
        Real6 fraction;
        CALCMOONSFRACTION(R(jd), &fraction);
        break;
      }
      case 3: {
        int16_t d = static_cast<int16_t>(day), m = static_cast<int16_t>(month), h = static_cast<int16_t>(in.Int(0, 23));
        LOCAL_TIME(year, country, jan1, suppressed, mode, &d, &m, &h);
        FUZZ_CHECK(h >= 0 && h <= 23);
        break;
      }
      case 4: {
        int16_t d, m, y, h, mi;
        FIRSTEQUINOX(R(place.zone), year, static_cast<int32_t>(in.Int(0, 3)), jan1, country, suppressed, mode, &d, &m,
                     &y, &h, &mi);
        break;
      }
      case 5: {
        int32_t whole = 0;
        Real6 frac;
        FLMOON(static_cast<int32_t>(in.Int(-23500, 3200)), static_cast<int32_t>(in.Int(0, 3)), approx, &whole, &frac);
        break;
      }
      case 6:
      case 7: {
        int16_t rh, rm, th, tm, sh, sm, status;
        Real6 ra, sa, decl, arc, sunRa, sunDecl, moonRa, moonDecl, parallax;
        OrbitText text;
        OrbitFlag above;
        RISEANDSET(static_cast<int16_t>(in.Int(0, 1)), jan1, country, static_cast<int16_t>(day),
                   static_cast<int16_t>(month), year, R(place.latitude), R(place.longitude), R(place.zone), suppressed,
                   mode, &rh, &rm, &th, &tm, &sh, &sm, &ra, &sa, &decl, &arc, &sunRa, &sunDecl, &moonRa, &moonDecl,
                   &parallax, &text, &status, &above);
        FUZZ_CHECK(status >= 0 && status <= 2);
        break;
      }
      case 8: {
        Real6 reservedOut, distance, twilight, eqTime;
        OrbitText text;
        ASTROEXTRAS(static_cast<int16_t>(in.Int(0, 1)), static_cast<int16_t>(in.Int(0, 3)),
                    static_cast<int16_t>(in.Int(0, 2)), R(jd), R(place.latitude), R(in.Real(-23.5, 23.5, 4700)),
                    R(in.Real(0, 180, 18000)), R(0), &reservedOut, &distance, &twilight, &eqTime, &text);
        break;
      }
      case 9: {
        Real6 distance;
        ASTROEXTRAS2(static_cast<int16_t>(in.Int(0, 3)), R(in.Real(0.89, 1.03, 14000)), &distance);
        break;
      }
      case 10: {
        Real6 chi;
        MOONS_ANGLE(R(in.Real(0, 360, 36000)), R(in.Real(-23.5, 23.5, 4700)), R(in.Real(0, 360, 36000)),
                    R(in.Real(-29, 29, 5800)), &chi);
        break;
      }
      case 11: {
        Real6 out[9];
        NOWTIMES(R(jd), R(place.latitude), R(place.longitude), R(place.zone), in.Flag(),
                 static_cast<int16_t>(in.Int(0, 3)), &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                 &out[7], &out[8]);
        break;
      }
      case 12: {
        int16_t d, m, y, w;
        OrbitText text;
        NEXTGIVENPHASE(country, jan1, day, month, year, static_cast<int16_t>(in.Int(0, 23)),
                       static_cast<int16_t>(in.Int(0, 59)), R(place.zone), mode, clock24, suppressed, approx,
                       static_cast<int16_t>(in.Int(0, 3)), &d, &m, &y, &w, &text);
        break;
      }
      case 13: {
        auto clock = [&](long lowHour) {
          return in.Flag() ? int16_t{88} : static_cast<int16_t>(in.Int(lowHour, 23));
        };
        const int16_t rh = clock(0), sh = clock(0);
        const int16_t rm = rh == 88 ? int16_t{88} : static_cast<int16_t>(in.Int(0, 59));
        const int16_t sm = sh == 88 ? int16_t{88} : static_cast<int16_t>(in.Int(0, 59));
        int16_t th, tm;
        TRANSITTIME(rh, rm, sh, sm, &th, &tm);
        break;
      }
    }
  }
  return 0;
}
