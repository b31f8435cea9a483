#include "orbit_identity.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "orbit_fixture.h"

namespace kal::test {

namespace {

constexpr unsigned char kMarker = 0xA5;

// splitmix64: the same sequence on every machine.
class Sequence {
 public:
  explicit Sequence(std::uint64_t seed = 0x4B616C656E647269ull) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }
  // A value in [lo, hi] on a grid of 1/2^bits, exact in Real6 for the ranges used here.
  double Grid(double lo, double hi, int bits) {
    double steps = std::ldexp(hi - lo, bits);
    return lo + std::ldexp(std::floor(static_cast<double>(Next() >> 11) / 9007199254740992.0 * steps), -bits);
  }

 private:
  std::uint64_t state_;
};

// A double with at most 40 significant bits as Real6 (the tool checks that).
Real6 Exact(double x) {
  Real6 r{};
  if (x == 0) return r;
  int e = 0;
  double f = std::frexp(std::fabs(x), &e);  // f in [0.5, 1)
  double scaled = std::ldexp(f, 40);
  auto mantissa = static_cast<std::uint64_t>(scaled);
  if (static_cast<double>(mantissa) != scaled) {
    std::fprintf(stderr, "fp_identity_check: %.17g is not exact in Real6\n", x);
    std::abort();
  }
  r.b[0] = static_cast<std::uint8_t>(e - 1 + 129);
  std::uint64_t fraction = mantissa & ((std::uint64_t{1} << 39) - 1);
  for (int i = 1; i <= 5; ++i) {
    r.b[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  if (x < 0) r.b[5] |= 0x80;
  return r;
}

class Recorder {
 public:
  Recorder(const kal::OrbitModule &module, std::string label) : module_(module), label_(std::move(label)) {}

  template <typename Fn>
  Fn *Export(const char *name) {
    void *p = module_.Find(name);
    if (p == nullptr) {
      std::fprintf(stderr, "fp_identity_check: no export %s\n", name);
      std::abort();
    }
    return reinterpret_cast<Fn *>(p);
  }

  // Output buffers, filled with the marker.
  template <typename T>
  T *Out(std::size_t count = 1) {
    buffers_.emplace_back(sizeof(T) * count, kMarker);
    return reinterpret_cast<T *>(buffers_.back().data());
  }

  // Closes one call: its outputs, in the order they were handed out, make the record.
  void Done(std::string call) {
    IdentityRecord r{label_ + " " + call, {}};
    for (const auto &b : buffers_) r.outputs.insert(r.outputs.end(), b.begin(), b.end());
    buffers_.clear();
    records.push_back(std::move(r));
  }

  std::vector<IdentityRecord> records;

 private:
  const kal::OrbitModule &module_;
  std::string label_;
  std::vector<std::vector<unsigned char>> buffers_;
};

std::string Describe(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Describe(const char *format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Places: latitude, longitude (west positive), zone, DST country.
struct Place {
  double latitude, longitude, zone;
  int country;
};
constexpr Place kPlaces[] = {
    {51.5, 1.0 / 8, 0, 0},      {48.875, -2.3125, 1, 6},  {40.75, 74, -5, 5},      {-33.875, -151.25, 10, 9},
    {-41.25, -174.75, 12, 10},  {35.6875, -139.75, 9, 8}, {64.125, 21.875, 0, 8},  {69.625, -18.9375, 1, 6},
    {-54.75, 68.25, -3, 16},    {19.4375, 99.125, -6, 18}, {31.75, -35.25, 2, 25}, {30.0625, -31.25, 2, 11},
    {39.875, -116.375, 8, 21},  {-23.5, 46.625, -3, 27},  {28.625, -77.25, 5.5, 8}, {0.25, 78.5, -5, 8},
    {78.25, -15.625, 1, 8},     {-77.875, -166.625, 12, 10}, {61.25, 150, -9, 7},  {21.25, 157.875, -10, 8},
};

constexpr int kYears[] = {-1000, 0, 900, 1582, 1583, 1700, 1752, 1753, 1800, 1899, 1900, 1950, 1995,
                          1996, 1999, 2000, 2001, 2024, 2025, 2026, 2050, 2099, 2100, 2200, 3000};

int Jan1Weekday(int year) {
  // Gregorian rule, 0 Monday; the library takes whatever it is given.
  int y = year - 1;
  long days = 365L * y + y / 4 - y / 100 + y / 400;
  return static_cast<int>(((days % 7) + 7) % 7);
}

void RecordJulian(Recorder &r, Sequence &seq) {
  auto *gregToJul = r.Export<decltype(GREGTOJUL)>("GREGTOJUL");
  auto *julToGreg = r.Export<decltype(JULTOGREG)>("JULTOGREG");
  auto *dateDifference = r.Export<decltype(DATEDIFFERENCE)>("DATEDIFFERENCE");
  auto *ephemerisTime = r.Export<decltype(EPHEMERISTIME)>("EPHEMERISTIME");
  for (int i = 0; i < 3000; ++i) {
    double day = seq.Grid(1, 31.9, 10);
    int month = seq.Int(1, 12), year = seq.Int(-4000, 4000);
    if (i % 3 == 0) year = seq.Int(1550, 2150);
    gregToJul(Exact(day), month, year, r.Out<Real6>());
    r.Done(Describe("GREGTOJUL %.17g %d %d", day, month, year));
  }
  for (int i = 0; i < 3000; ++i) {
    double jd = seq.Grid(0, 3500000, 12);
    if (i % 3 == 0) jd = seq.Grid(2290000, 2520000, 14);
    julToGreg(Exact(jd), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<Real6>());
    r.Done(Describe("JULTOGREG %.17g", jd));
  }
  for (int i = 0; i < 1000; ++i) {
    int d1 = seq.Int(1, 31), m1 = seq.Int(1, 12), y1 = seq.Int(1, 3000);
    int d2 = seq.Int(1, 31), m2 = seq.Int(1, 12), y2 = seq.Int(1, 3000);
    dateDifference(d1, m1, y1, d2, m2, y2, r.Out<int32_t>());
    r.Done(Describe("DATEDIFFERENCE %d.%d.%d %d.%d.%d", d1, m1, y1, d2, m2, y2));
  }
  for (int year = -10; year <= 3100; year += 1) {
    ephemerisTime(year, r.Out<Real6>());
    r.Done(Describe("EPHEMERISTIME %d", year));
  }
}

void RecordLocalTime(Recorder &r, Sequence &seq) {
  auto *localTime = r.Export<decltype(LOCAL_TIME)>("LOCAL_TIME");
  auto call = [&](int year, int country, int jan1, bool suppressed, int mode, int day, int month, int hour) {
    auto *d = r.Out<int16_t>(), *m = r.Out<int16_t>(), *h = r.Out<int16_t>();
    *d = static_cast<int16_t>(day);
    *m = static_cast<int16_t>(month);
    *h = static_cast<int16_t>(hour);
    localTime(year, static_cast<int16_t>(country), static_cast<int16_t>(jan1), suppressed ? 1 : 0,
              static_cast<int16_t>(mode), d, m, h);
    r.Done(Describe("LOCAL_TIME %d c%d w%d s%d m%d %d.%d %dh", year, country, jan1, suppressed, mode, day, month,
                    hour));
  };
  // Every country, every day of two years with the hours around the switch.
  for (int year : {1995, 2000}) {
    static const int kLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int country = -1; country <= 28; ++country) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kLengths[month - 1]; ++day) {
          for (int hour : {0, 1, 2, 23}) call(year, country, Jan1Weekday(year), false, 0, day, month, hour);
        }
      }
    }
  }
  // Any weekday of 1 January, odd months and hours, the switches.
  for (int i = 0; i < 60000; ++i) {
    int year = kYears[seq.Int(0, std::size(kYears) - 1)];
    call(year, seq.Int(-2, 30), seq.Int(0, 6), seq.Int(0, 7) == 0, seq.Int(0, 9) < 8 ? 0 : seq.Int(1, 3),
         seq.Int(0, 33), seq.Int(0, 14), seq.Int(0, 25));
  }
}

void RecordRiseAndSet(Recorder &r, Sequence &seq) {
  auto *riseAndSet = r.Export<decltype(RISEANDSET)>("RISEANDSET");
  auto *transitTime = r.Export<decltype(TRANSITTIME)>("TRANSITTIME");
  auto call = [&](int body, const Place &p, int day, int month, int year, bool suppressed, int mode) {
    riseAndSet(static_cast<int16_t>(body), static_cast<int16_t>(Jan1Weekday(year)), static_cast<int16_t>(p.country),
               static_cast<int16_t>(day), static_cast<int16_t>(month), year, Exact(p.latitude), Exact(p.longitude),
               Exact(p.zone), suppressed ? 1 : 0, static_cast<int16_t>(mode), r.Out<int16_t>(), r.Out<int16_t>(),
               r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<Real6>(),
               r.Out<Real6>(), r.Out<Real6>(), r.Out<Real6>(), r.Out<Real6>(), r.Out<Real6>(), r.Out<Real6>(),
               r.Out<Real6>(), r.Out<Real6>(), r.Out<OrbitText>(), r.Out<int16_t>(), r.Out<OrbitFlag>());
    r.Done(Describe("RISEANDSET body %d %d.%d.%d lat %.17g lon %.17g zone %g c%d s%d m%d", body, day, month, year,
                    p.latitude, p.longitude, p.zone, p.country, suppressed, mode));
  };
  // A year of days at two places, both bodies.
  for (const Place &p : {kPlaces[0], kPlaces[3]}) {
    for (int n = 0; n < 365; ++n) {
      int month = 1 + n / 31 % 12, day = 1 + n % 31;
      if (day > 28) day = 28 - n % 3;
      for (int body : {1, 0}) call(body, p, day, month, 2025, false, 0);
    }
  }
  // Random dates, places, settings.
  for (int i = 0; i < 6000; ++i) {
    const Place &p = kPlaces[seq.Int(0, std::size(kPlaces) - 1)];
    Place q = p;
    if (i % 4 == 0) {
      q.latitude = seq.Grid(-85, 85, 12);
      q.longitude = seq.Grid(-180, 180, 12);
      q.zone = seq.Int(-24, 26) / 2.0;
      q.country = seq.Int(0, 27);
    }
    int year = i % 2 ? seq.Int(1600, 2400) : kYears[seq.Int(0, std::size(kYears) - 1)];
    call(seq.Int(0, 1), q, seq.Int(1, 31), seq.Int(1, 12), year, seq.Int(0, 9) == 0,
         seq.Int(0, 9) < 8 ? 0 : seq.Int(1, 2));
  }
  for (int i = 0; i < 3000; ++i) {
    int rh = seq.Int(0, 23), rm = seq.Int(0, 59), sh = seq.Int(0, 23), sm = seq.Int(0, 59);
    if (i % 7 == 0) rh = sh = 88;
    transitTime(static_cast<int16_t>(rh), static_cast<int16_t>(rm), static_cast<int16_t>(sh),
                static_cast<int16_t>(sm), r.Out<int16_t>(), r.Out<int16_t>());
    r.Done(Describe("TRANSITTIME %d:%d %d:%d", rh, rm, sh, sm));
  }
}

void RecordPositions(Recorder &r, Sequence &seq) {
  auto *nowTimes = r.Export<decltype(NOWTIMES)>("NOWTIMES");
  auto *astroExtras = r.Export<decltype(ASTROEXTRAS)>("ASTROEXTRAS");
  auto *astroExtras2 = r.Export<decltype(ASTROEXTRAS2)>("ASTROEXTRAS2");
  auto *moonsFraction = r.Export<decltype(CALCMOONSFRACTION)>("CALCMOONSFRACTION");
  auto *moonsAngle = r.Export<decltype(MOONS_ANGLE)>("MOONS_ANGLE");
  for (int i = 0; i < 4000; ++i) {
    double jd = seq.Grid(2200000, 2600000, 12);
    double lat = seq.Grid(-85, 85, 12), lon = seq.Grid(-180, 180, 12), zone = seq.Int(-24, 26) / 2.0;
    int dst = seq.Int(0, 1), bodies = seq.Int(0, 4);
    Real6 *out[9];
    for (auto &o : out) o = r.Out<Real6>();
    nowTimes(Exact(jd), Exact(lat), Exact(lon), Exact(zone), static_cast<OrbitFlag>(dst),
             static_cast<int16_t>(bodies), out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8]);
    r.Done(Describe("NOWTIMES %.17g lat %.17g lon %.17g zone %g dst %d bodies %d", jd, lat, lon, zone, dst, bodies));
  }
  for (int i = 0; i < 3000; ++i) {
    int status = seq.Int(0, 9) == 0 ? 1 : 0, unit = seq.Int(0, 4), type = seq.Int(0, 3);
    double jd = seq.Grid(2200000, 2600000, 12), lat = seq.Grid(-80, 80, 12), decl = seq.Grid(-23.5, 23.5, 16);
    double arc = seq.Grid(0, 180, 16);
    astroExtras(static_cast<int16_t>(status), static_cast<int16_t>(unit), static_cast<int16_t>(type), Exact(jd),
                Exact(lat), Exact(decl), Exact(arc), Exact(0), r.Out<Real6>(), r.Out<Real6>(), r.Out<Real6>(),
                r.Out<Real6>(), r.Out<OrbitText>());
    r.Done(Describe("ASTROEXTRAS %d %d %d %.17g %.17g %.17g %.17g", status, unit, type, jd, lat, decl, arc));
  }
  for (int i = 0; i < 2000; ++i) {
    int unit = seq.Int(0, 4);
    double parallax = seq.Grid(0.84375, 1.0625, 20);
    astroExtras2(static_cast<int16_t>(unit), Exact(parallax), r.Out<Real6>());
    r.Done(Describe("ASTROEXTRAS2 %d %.17g", unit, parallax));
  }
  for (int i = 0; i < 3000; ++i) {
    double jd = seq.Grid(2200000, 2600000, 12);
    moonsFraction(Exact(jd), r.Out<Real6>());
    r.Done(Describe("CALCMOONSFRACTION %.17g", jd));
  }
  for (int i = 0; i < 3000; ++i) {
    double a0 = seq.Grid(0, 360, 16), d0 = seq.Grid(-23.5, 23.5, 16);
    double a = seq.Grid(0, 360, 16), d = seq.Grid(-28.5, 28.5, 16);
    moonsAngle(Exact(a0), Exact(d0), Exact(a), Exact(d), r.Out<Real6>());
    r.Done(Describe("MOONS_ANGLE %.17g %.17g %.17g %.17g", a0, d0, a, d));
  }
}

void RecordPhases(Recorder &r, Sequence &seq) {
  auto *phases = r.Export<decltype(CALCNEXTMOONPHASES)>("CALCNEXTMOONPHASES");
  auto *flMoon = r.Export<decltype(FLMOON)>("FLMOON");
  auto *nextGiven = r.Export<decltype(NEXTGIVENPHASE)>("NEXTGIVENPHASE");
  auto *equinox = r.Export<decltype(FIRSTEQUINOX)>("FIRSTEQUINOX");
  for (int i = 0; i < 2500; ++i) {
    int country = seq.Int(0, 27), month = seq.Int(1, 12);
    int year = i % 2 ? seq.Int(1600, 2400) : kYears[seq.Int(0, std::size(kYears) - 1)];
    double zone = seq.Int(-24, 26) / 2.0;
    int suppressed = seq.Int(0, 9) == 0, mode = seq.Int(0, 9) < 8 ? 0 : seq.Int(1, 2);
    int clock24 = seq.Int(0, 1), approx = seq.Int(0, 3) == 0;
    phases(static_cast<int16_t>(country), month, year, static_cast<int16_t>(Jan1Weekday(year)), Exact(zone),
           static_cast<OrbitFlag>(suppressed), static_cast<int16_t>(mode), static_cast<OrbitFlag>(clock24),
           static_cast<OrbitFlag>(approx), r.Out<int32_t>(6), r.Out<int32_t>(6), r.Out<int32_t>(),
           r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<OrbitText>(6));
    r.Done(Describe("CALCNEXTMOONPHASES c%d %d/%d zone %g s%d m%d clock24 %d approx %d", country, month, year, zone,
                    suppressed, mode, clock24, approx));
  }
  for (int i = 0; i < 3000; ++i) {
    int n = seq.Int(-15000, 15000), phase = seq.Int(0, 4), approx = seq.Int(0, 1);
    auto *jd = r.Out<int32_t>();
    *jd = seq.Int(0, 1000);
    flMoon(n, phase, static_cast<OrbitFlag>(approx), jd, r.Out<Real6>());
    r.Done(Describe("FLMOON %d %d %d", n, phase, approx));
  }
  for (int i = 0; i < 1500; ++i) {
    int country = seq.Int(0, 27), day = seq.Int(1, 28), month = seq.Int(1, 12), year = seq.Int(1700, 2300);
    int hour = seq.Int(0, 23), minute = seq.Int(0, 59), mode = seq.Int(0, 2), clock24 = seq.Int(0, 1);
    int suppressed = seq.Int(0, 5) == 0, approx = seq.Int(0, 3) == 0, phase = seq.Int(0, 3);
    double zone = seq.Int(-24, 26) / 2.0;
    nextGiven(static_cast<int16_t>(country), static_cast<int16_t>(Jan1Weekday(year)), day, month, year,
              static_cast<int16_t>(hour), static_cast<int16_t>(minute), Exact(zone), static_cast<int16_t>(mode),
              static_cast<OrbitFlag>(clock24), static_cast<OrbitFlag>(suppressed), static_cast<OrbitFlag>(approx),
              static_cast<int16_t>(phase), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>(),
              r.Out<OrbitText>());
    r.Done(Describe("NEXTGIVENPHASE c%d %d.%d.%d %d:%d zone %g m%d clock24 %d s%d approx %d phase %d", country, day,
                    month, year, hour, minute, zone, mode, clock24, suppressed, approx, phase));
  }
  for (int i = 0; i < 3000; ++i) {
    double zone = seq.Int(-24, 26) / 2.0;
    int year = seq.Int(-2000, 3000), season = seq.Int(-1, 4), country = seq.Int(0, 27);
    int suppressed = seq.Int(0, 9) == 0, mode = seq.Int(0, 9) < 8 ? 0 : seq.Int(1, 2);
    equinox(Exact(zone), year, season, static_cast<int16_t>(Jan1Weekday(year)), static_cast<int16_t>(country),
            static_cast<OrbitFlag>(suppressed), static_cast<int16_t>(mode), r.Out<int16_t>(), r.Out<int16_t>(),
            r.Out<int16_t>(), r.Out<int16_t>(), r.Out<int16_t>());
    r.Done(Describe("FIRSTEQUINOX zone %g %d season %d c%d s%d m%d", zone, year, season, country, suppressed, mode));
  }
}


// Random calls over the program's ranges.  Each call draws its export first,
// then its inputs, so the first n calls do not depend on how many follow.
class RandomCases {
 public:
  RandomCases(Recorder &r, Sequence &seq) : r_(r), seq_(seq) {}

  void Next() {
    // Weights in percent: the exports that take sines, cosines and
    // arctangents most.
    static constexpr struct {
      int weight;
      void (RandomCases::*call)();
    } kExports[] = {
        {24, &RandomCases::RiseAndSet},      {24, &RandomCases::NowTimes},     {8, &RandomCases::AstroExtras},
        {8, &RandomCases::MoonsAngle},       {6, &RandomCases::MoonsFraction}, {4, &RandomCases::AstroExtras2},
        {5, &RandomCases::NextMoonPhases},   {4, &RandomCases::NextGivenPhase}, {5, &RandomCases::FlMoon},
        {6, &RandomCases::FirstEquinox},     {1, &RandomCases::GregToJul},     {1, &RandomCases::JulToGreg},
        {1, &RandomCases::DateDifference},   {1, &RandomCases::EphemerisTime}, {1, &RandomCases::LocalTime},
        {1, &RandomCases::TransitTime},
    };
    int pick = seq_.Int(0, 99);
    for (const auto &e : kExports) {
      if (pick < e.weight) {
        (this->*e.call)();
        return;
      }
      pick -= e.weight;
    }
  }

 private:
  int Year() { return seq_.Int(1, 2200); }
  double JulianDay() { return seq_.Grid(1721000, 2525000, 12); }
  double Latitude() { return seq_.Grid(-89, 89, 12); }
  double Longitude() { return seq_.Grid(-180, 180, 12); }
  double Zone() { return seq_.Int(-24, 28) / 2.0; }
  int Country() { return seq_.Int(0, 27); }
  int DstMode() { return seq_.Int(0, 9) < 8 ? 0 : seq_.Int(1, 2); }
  bool Flag() { return seq_.Int(0, 1) == 1; }
  bool Rarely() { return seq_.Int(0, 9) == 0; }

  template <typename Fn>
  Fn *Export(const char *name) {
    return r_.Export<Fn>(name);
  }

  void RiseAndSet() {
    const int body = seq_.Int(0, 1), day = seq_.Int(1, 28), month = seq_.Int(1, 12), year = Year();
    const double lat = Latitude(), lon = Longitude(), zone = Zone();
    const int country = Country(), suppressed = Rarely(), mode = DstMode();
    Export<decltype(RISEANDSET)>("RISEANDSET")(
        static_cast<int16_t>(body), static_cast<int16_t>(Jan1Weekday(year)), static_cast<int16_t>(country),
        static_cast<int16_t>(day), static_cast<int16_t>(month), year, Exact(lat), Exact(lon), Exact(zone),
        static_cast<OrbitFlag>(suppressed), static_cast<int16_t>(mode), r_.Out<int16_t>(), r_.Out<int16_t>(),
        r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<Real6>(), r_.Out<Real6>(),
        r_.Out<Real6>(), r_.Out<Real6>(), r_.Out<Real6>(), r_.Out<Real6>(), r_.Out<Real6>(), r_.Out<Real6>(),
        r_.Out<Real6>(), r_.Out<OrbitText>(), r_.Out<int16_t>(), r_.Out<OrbitFlag>());
    r_.Done(Describe("RISEANDSET body %d %d.%d.%d lat %.17g lon %.17g zone %g c%d s%d m%d", body, day, month, year,
                     lat, lon, zone, country, suppressed, mode));
  }

  void NowTimes() {
    const double jd = JulianDay(), lat = Latitude(), lon = Longitude(), zone = Zone();
    const int dst = Flag(), bodies = seq_.Int(0, 3);
    Real6 *out[9];
    for (auto &o : out) o = r_.Out<Real6>();
    Export<decltype(NOWTIMES)>("NOWTIMES")(Exact(jd), Exact(lat), Exact(lon), Exact(zone), static_cast<OrbitFlag>(dst),
                                           static_cast<int16_t>(bodies), out[0], out[1], out[2], out[3], out[4],
                                           out[5], out[6], out[7], out[8]);
    r_.Done(Describe("NOWTIMES %.17g lat %.17g lon %.17g zone %g dst %d bodies %d", jd, lat, lon, zone, dst, bodies));
  }

  void AstroExtras() {
    const int status = Rarely(), unit = seq_.Int(0, 3), type = seq_.Int(0, 2);
    const double jd = JulianDay(), lat = Latitude(), decl = seq_.Grid(-23.5, 23.5, 16), arc = seq_.Grid(0, 180, 16);
    Export<decltype(ASTROEXTRAS)>("ASTROEXTRAS")(
        static_cast<int16_t>(status), static_cast<int16_t>(unit), static_cast<int16_t>(type), Exact(jd), Exact(lat),
        Exact(decl), Exact(arc), Exact(0), r_.Out<Real6>(), r_.Out<Real6>(), r_.Out<Real6>(), r_.Out<Real6>(),
        r_.Out<OrbitText>());
    r_.Done(Describe("ASTROEXTRAS %d %d %d %.17g %.17g %.17g %.17g", status, unit, type, jd, lat, decl, arc));
  }

  void AstroExtras2() {
    const int unit = seq_.Int(0, 3);
    const double parallax = seq_.Grid(0.84375, 1.0625, 20);
    Export<decltype(ASTROEXTRAS2)>("ASTROEXTRAS2")(static_cast<int16_t>(unit), Exact(parallax), r_.Out<Real6>());
    r_.Done(Describe("ASTROEXTRAS2 %d %.17g", unit, parallax));
  }

  void MoonsAngle() {
    const double a0 = seq_.Grid(0, 360, 16), d0 = seq_.Grid(-23.5, 23.5, 16);
    const double a = seq_.Grid(0, 360, 16), d = seq_.Grid(-28.625, 28.625, 16);
    Export<decltype(MOONS_ANGLE)>("MOONS_ANGLE")(Exact(a0), Exact(d0), Exact(a), Exact(d), r_.Out<Real6>());
    r_.Done(Describe("MOONS_ANGLE %.17g %.17g %.17g %.17g", a0, d0, a, d));
  }

  void MoonsFraction() {
    const double jd = JulianDay();
    Export<decltype(CALCMOONSFRACTION)>("CALCMOONSFRACTION")(Exact(jd), r_.Out<Real6>());
    r_.Done(Describe("CALCMOONSFRACTION %.17g", jd));
  }

  void NextMoonPhases() {
    const int country = Country(), month = seq_.Int(1, 12), year = Year();
    const double zone = Zone();
    const int suppressed = Rarely(), mode = DstMode(), clock24 = Flag(), approx = seq_.Int(0, 3) == 0;
    Export<decltype(CALCNEXTMOONPHASES)>("CALCNEXTMOONPHASES")(
        static_cast<int16_t>(country), month, year, static_cast<int16_t>(Jan1Weekday(year)), Exact(zone),
        static_cast<OrbitFlag>(suppressed), static_cast<int16_t>(mode), static_cast<OrbitFlag>(clock24),
        static_cast<OrbitFlag>(approx), r_.Out<int32_t>(6), r_.Out<int32_t>(6), r_.Out<int32_t>(), r_.Out<int16_t>(),
        r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<OrbitText>(6));
    r_.Done(Describe("CALCNEXTMOONPHASES c%d %d/%d zone %g s%d m%d clock24 %d approx %d", country, month, year, zone,
                     suppressed, mode, clock24, approx));
  }

  void NextGivenPhase() {
    const int country = Country(), day = seq_.Int(1, 28), month = seq_.Int(1, 12), year = Year();
    const int hour = seq_.Int(0, 23), minute = seq_.Int(0, 59), mode = DstMode(), clock24 = Flag();
    const int suppressed = Rarely(), approx = seq_.Int(0, 3) == 0, phase = seq_.Int(0, 3);
    const double zone = Zone();
    Export<decltype(NEXTGIVENPHASE)>("NEXTGIVENPHASE")(
        static_cast<int16_t>(country), static_cast<int16_t>(Jan1Weekday(year)), day, month, year,
        static_cast<int16_t>(hour), static_cast<int16_t>(minute), Exact(zone), static_cast<int16_t>(mode),
        static_cast<OrbitFlag>(clock24), static_cast<OrbitFlag>(suppressed), static_cast<OrbitFlag>(approx),
        static_cast<int16_t>(phase), r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<int16_t>(),
        r_.Out<OrbitText>());
    r_.Done(Describe("NEXTGIVENPHASE c%d %d.%d.%d %d:%d zone %g m%d clock24 %d s%d approx %d phase %d", country, day,
                     month, year, hour, minute, zone, mode, clock24, suppressed, approx, phase));
  }

  void FlMoon() {
    // Lunations from year 1 to 2200, counted from January 1900.
    const int n = seq_.Int(-23500, 3750), phase = seq_.Int(0, 3), approx = Flag();
    auto *jd = r_.Out<int32_t>();
    *jd = seq_.Int(0, 1000);
    Export<decltype(FLMOON)>("FLMOON")(n, phase, static_cast<OrbitFlag>(approx), jd, r_.Out<Real6>());
    r_.Done(Describe("FLMOON %d %d %d", n, phase, approx));
  }

  void FirstEquinox() {
    const double zone = Zone();
    const int year = Year(), season = seq_.Int(0, 3), country = Country(), suppressed = Rarely(), mode = DstMode();
    Export<decltype(FIRSTEQUINOX)>("FIRSTEQUINOX")(
        Exact(zone), year, season, static_cast<int16_t>(Jan1Weekday(year)), static_cast<int16_t>(country),
        static_cast<OrbitFlag>(suppressed), static_cast<int16_t>(mode), r_.Out<int16_t>(), r_.Out<int16_t>(),
        r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<int16_t>());
    r_.Done(Describe("FIRSTEQUINOX zone %g %d season %d c%d s%d m%d", zone, year, season, country, suppressed, mode));
  }

  void GregToJul() {
    const double day = seq_.Grid(1, 31.9, 10);
    const int month = seq_.Int(1, 12), year = Year();
    Export<decltype(GREGTOJUL)>("GREGTOJUL")(Exact(day), month, year, r_.Out<Real6>());
    r_.Done(Describe("GREGTOJUL %.17g %d %d", day, month, year));
  }

  void JulToGreg() {
    const double jd = JulianDay();
    Export<decltype(JULTOGREG)>("JULTOGREG")(Exact(jd), r_.Out<int16_t>(), r_.Out<int16_t>(), r_.Out<int16_t>(),
                                             r_.Out<Real6>());
    r_.Done(Describe("JULTOGREG %.17g", jd));
  }

  void DateDifference() {
    const int d1 = seq_.Int(1, 28), m1 = seq_.Int(1, 12), y1 = Year();
    const int d2 = seq_.Int(1, 28), m2 = seq_.Int(1, 12), y2 = Year();
    Export<decltype(DATEDIFFERENCE)>("DATEDIFFERENCE")(d1, m1, y1, d2, m2, y2, r_.Out<int32_t>());
    r_.Done(Describe("DATEDIFFERENCE %d.%d.%d %d.%d.%d", d1, m1, y1, d2, m2, y2));
  }

  void EphemerisTime() {
    const int year = Year();
    Export<decltype(EPHEMERISTIME)>("EPHEMERISTIME")(year, r_.Out<Real6>());
    r_.Done(Describe("EPHEMERISTIME %d", year));
  }

  void LocalTime() {
    const int year = Year(), country = Country(), suppressed = Rarely(), mode = DstMode();
    const int day = seq_.Int(1, 31), month = seq_.Int(1, 12), hour = seq_.Int(0, 23);
    auto *d = r_.Out<int16_t>(), *m = r_.Out<int16_t>(), *h = r_.Out<int16_t>();
    *d = static_cast<int16_t>(day);
    *m = static_cast<int16_t>(month);
    *h = static_cast<int16_t>(hour);
    Export<decltype(LOCAL_TIME)>("LOCAL_TIME")(year, static_cast<int16_t>(country),
                                               static_cast<int16_t>(Jan1Weekday(year)),
                                               static_cast<OrbitFlag>(suppressed), static_cast<int16_t>(mode), d, m, h);
    r_.Done(Describe("LOCAL_TIME %d c%d s%d m%d %d.%d %dh", year, country, suppressed, mode, day, month, hour));
  }

  void TransitTime() {
    int rh = seq_.Int(0, 23), rm = seq_.Int(0, 59), sh = seq_.Int(0, 23), sm = seq_.Int(0, 59);
    if (Rarely()) rh = sh = 88;
    Export<decltype(TRANSITTIME)>("TRANSITTIME")(static_cast<int16_t>(rh), static_cast<int16_t>(rm),
                                                 static_cast<int16_t>(sh), static_cast<int16_t>(sm), r_.Out<int16_t>(),
                                                 r_.Out<int16_t>());
    r_.Done(Describe("TRANSITTIME %d:%d %d:%d", rh, rm, sh, sm));
  }

  Recorder &r_;
  Sequence &seq_;
};

}  // namespace

std::vector<IdentityRecord> RecordFixedCases(const OrbitModule &module, const std::string &label) {
  Recorder r(module, label);
  Sequence seq;
  RecordJulian(r, seq);
  RecordLocalTime(r, seq);
  RecordRiseAndSet(r, seq);
  RecordPositions(r, seq);
  RecordPhases(r, seq);
  return std::move(r.records);
}

struct RandomCalls::State {
  State(const OrbitModule &module, const std::string &label)
      : recorder(module, label), sequence(0x52616E646F6D3139ull), cases(recorder, sequence) {}
  Recorder recorder;
  Sequence sequence;
  RandomCases cases;
};

RandomCalls::RandomCalls(const OrbitModule &module, const std::string &label)
    : state_(std::make_unique<State>(module, label)) {}

RandomCalls::~RandomCalls() = default;

std::vector<IdentityRecord> RandomCalls::Next(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) state_->cases.Next();
  return std::exchange(state_->recorder.records, {});
}

const OrbitModule &ReferenceHardwareModule() {
  static const std::unique_ptr<OrbitModule> module = [] {
    auto m = OrbitModule::Load(std::string(KALENDRION_BUILD_DIR) + "/ORBIT_FP_X87.so");
    if (!m) {
      std::fprintf(stderr, "cannot load ORBIT_FP_X87.so from %s\n", KALENDRION_BUILD_DIR);
      std::abort();
    }
    return m;
  }();
  return *module;
}

namespace {

std::string Hex(const std::vector<unsigned char> &bytes) {
  std::string text;
  char two[4];
  for (unsigned char c : bytes) {
    std::snprintf(two, sizeof two, "%02X", c);
    text += two;
  }
  return text;
}

}  // namespace

std::size_t CountDifferences(const std::vector<IdentityRecord> &expected, const std::vector<IdentityRecord> &actual,
                             std::size_t shown) {
  std::size_t differences = expected.size() > actual.size() ? expected.size() - actual.size()
                                                            : actual.size() - expected.size();
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    const IdentityRecord &was = expected[i], &now = actual[i];
    if (was.call == now.call && was.outputs == now.outputs) continue;
    if (++differences <= shown) {
      std::printf("differs, call %zu: %s\n  was %s\n  now %s (%s)\n", i, was.call.c_str(), Hex(was.outputs).c_str(),
                  Hex(now.outputs).c_str(), now.call.c_str());
    }
  }
  return differences;
}

}  // namespace kal::test
