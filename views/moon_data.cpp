#include "views/moon_data.h"

#include <cmath>
#include <numbers>

#include "calendar/calendar_unit.h"
#include "location/city_database.h"
#include "views/astro_texts.h"
#include "views/text_format.h"

namespace kal {
namespace {

constexpr const char *kDegree = "\u00B0";
constexpr int kMoon = 0;
constexpr int kNoEvent = 88;  // the hour of an event that does not happen that day
constexpr int kBothBodies = 3;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

std::string DateTimeLine(const MoonDataMoment &m, const ViewSettings &settings) {
  const std::string dayAndMonth = settings.DayMonthOrder
                                      ? std::to_string(m.day) + " " + MonthName(m.month)
                                      : std::string(MonthName(m.month)) + " " + std::to_string(m.day);
  return std::string(WeekdayName(m.weekday)) + ", " + dayAndMonth + ", " + std::to_string(m.year) + " at " +
         DialogTime(m.hour, m.minute, settings.Clock24);
}

std::string RiseAndSetLine(const RiseSetResult &moon, bool clock24) {
  if (moon.status == 1) {
    return moon.aboveHorizon ? "The Moon is constantly above the horizon!"
                             : "The Moon is constantly below the horizon!";
  }
  const bool setsFirst = moon.status == 2;
  auto time = [clock24](int hour, int minute) {
    return hour == kNoEvent ? std::string("N/A") : DialogTime(hour, minute, clock24);
  };
  return std::string(setsFirst ? "Moonset: " : "Moonrise: ") + time(moon.riseHour, moon.riseMinute) + ", " +
         (setsFirst ? "Moonrise: " : "Moonset: ") + time(moon.setHour, moon.setMinute);
}

}  // namespace

// Unturned, the picture's lit part faces left for a crescent (the sliver)
// but right for a gibbous moon (the side beyond the terminator), so the
// gibbous picture takes half a turn more: for every percentage it is drawn
// as gibbous, 50 included.
int MoonPictureTurn(double limbAngle, double litPercent, double litPercentLater) {
  const int turn = static_cast<int>(std::lround(limbAngle - 90));
  if (litPercent < 50) return turn;
  return litPercentLater >= litPercent ? turn + 180 : turn - 180;
}

MoonData ComposeMoonData(const MoonDataMoment &moment, const ViewSettings &settings, const Location &location,
                         const std::string &placeName, const Orbit &orbit) {
  const int day = moment.day, month = moment.month, year = moment.year;
  const int jan1 = Jan1Weekday(year, CalendarMode::Gregorian);
  const double lat = location.Latitude, lon = location.Longitude, zone = location.ZoneOffset;
  const double jd = orbit.GregToJul(day + (moment.hour + moment.minute / 60.0) / 24.0, month, year);

  const LocalClock local = orbit.LocalTime(year, location.DstCountry, jan1, settings.DstSuppressed, settings.DstMode,
                                           {day, month, moment.hour});
  const bool dstActive = local.hour != moment.hour;
  const RiseSetResult moon = orbit.RiseAndSet(kMoon, jan1, location.DstCountry, day, month, year, lat, lon, zone,
                                              settings.DstSuppressed, settings.DstMode);
  const NowPositions now = orbit.NowTimes(jd, lat, lon, zone, dstActive, kBothBodies);
  const double limb = orbit.MoonsAngle(now.sunRA, now.sunDecl, now.moonRA, now.moonDecl);
  const NowPositions later = orbit.NowTimes(jd + 0.1, lat, lon, zone, dstActive, kBothBodies);

  MoonData data;
  data.picture = {now.moonLitPercent, later.moonLitPercent,
                  MoonPictureTurn(limb, now.moonLitPercent, later.moonLitPercent)};

  MoonDataTexts &t = data.texts;
  t[0] = DateTimeLine(moment, settings);
  t[1] = placeName;
  t[2] = "Latitude: " + location.LatitudeText + ", " + "Longitude: " + location.LongitudeText;
  t[3] = RiseAndSetLine(moon, settings.Clock24);
  t[4] = "Azimuth: " + FixedText(now.moonAzimuth, 1) + kDegree + " " + CompassPoint(now.moonAzimuth) +
         ", Altitude: " + FixedText(now.moonAltitude, 1, 2) + kDegree +
         (later.moonAltitude >= now.moonAltitude ? " (+)" : "");
  t[5] = "Illuminated Fraction: " + FixedText(now.moonLitPercent, 2) + "%";
  t[6] = "Angle of Limb: " + FixedText(limb, 2) + kDegree;
  t[7] = NextPhaseText(false, day, month, year, moment.hour, moment.minute, settings, location, orbit);
  for (std::string &text : t) text = LeadingCharacters(text, kMoonDataTextLimit);
  return data;
}

MoonPictureGeometry MoonPictureOf(const MoonPictureParams &params) {
  const double p = params.litPercent, later = params.litPercentLater;
  const bool waxing = later >= p;  // the same percentage later counts as waxing
  const bool crescent = p < 50;

  MoonPictureGeometry g;
  g.phaseClass = waxing ? (crescent ? MoonPhaseClass::WaxingCrescent : MoonPhaseClass::WaxingGibbous)
                        : (crescent ? MoonPhaseClass::WaningCrescent : MoonPhaseClass::WaningGibbous);
  const int c = static_cast<int>(std::abs(std::lround(p) - 50));
  // A crescent is a white disc shaded grey beyond its terminator, a
  // gibbous moon a grey one lit white; without a terminator the disc takes
  // the shade's colour (new moon, full moon).
  const MoonShade shade = crescent ? MoonShade::Grey : MoonShade::White;
  g.fill = shade;
  g.disc = c < 49 ? (crescent ? MoonShade::White : MoonShade::Grey) : shade;
  g.halfWidth = c == 0 ? 1 : c;
  g.terminator = c < 49;
  if (!g.terminator) return g;

  // Walk the ellipse x = -c sin t, y = 50 cos t from its bottom point round
  // the left side in steps of theta, each point turned about the centre by
  // -A degrees.
  const double halfWidth = g.halfWidth;
  const double theta = Radians(50 * std::numbers::pi / 8);
  const double turn = Radians(-params.turn);
  auto turned = [&](double x, double y) {
    const double qx = kMoonCentre + std::round(x);
    const double qy = std::round(y + kMoonCentre);
    return PicturePoint{
        static_cast<int>(std::lround(kMoonCentre + std::cos(turn) * (qx - kMoonCentre) -
                                     std::sin(turn) * (qy - kMoonCentre))),
        static_cast<int>(std::lround(kMoonCentre + std::sin(turn) * (qx - kMoonCentre) +
                                     std::cos(turn) * (qy - kMoonCentre)))};
  };
  double x = 0, y = kMoonRadius;
  g.line[0] = turned(x, y);
  for (int i = 1; i < kTerminatorPoints - 1; ++i) {
    const double nx = x * std::cos(theta) - (halfWidth / kMoonRadius) * y * std::sin(theta);
    const double ny = y * std::cos(theta) + (kMoonRadius / halfWidth) * x * std::sin(theta);
    x = nx;
    y = ny;
    g.line[i] = turned(x, y);
  }
  // The walk stops short of the top; closing the line on the limb keeps the
  // fill on its own side of the terminator.
  g.line[kTerminatorPoints - 1] = turned(0, -kMoonRadius);
  // The fill shades the side of the terminator that holds the centre: the
  // crescent's dark part, the gibbous moon's lit part.  It starts two
  // pixels from the walk's fifth point, straight across the terminator and
  // turned with it, so that it lands on that side whatever the turn.
  g.seed = {g.line[4].x + static_cast<int>(std::lround(2 * std::cos(turn))),
            g.line[4].y + static_cast<int>(std::lround(2 * std::sin(turn)))};
  return g;
}

}  // namespace kal
