#include "views/astro_texts.h"

#include <cmath>

#include "calendar/calendar_unit.h"
#include "location/city_database.h"
#include "views/text_format.h"

namespace kal {

namespace {

constexpr const char *kDegree = "\u00B0";

constexpr const char *kCompactPhaseNames[4] = {"New Moon: ", "First Quarter: ", "Full Moon: ", "Last Quarter: "};
constexpr const char *kWidePhaseNames[4] = {"New Moon:  ", "First Quarter:  ", "Full Moon:  ", "Last Quarter:  "};
constexpr const char *kNamedPhaseNames[4] = {"Next New Moon: ", "Next First Quarter: ", "Next Full Moon: ",
                                             "Next Last Quarter: "};

int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The clock time of a phase, read back from its text on the 24-hour clock.
HourMinute PhaseClock(const std::string &text, bool clock24) {
  HourMinute t;
  if (text.size() >= 5) {
    t.hour = (!clock24 && text[0] == '0') ? Digit(text[1]) : Digit(text[0]) * 10 + Digit(text[1]);
    t.minute = Digit(text[3]) * 10 + Digit(text[4]);
  }
  if (!clock24) {
    if (t.hour == 12) t.hour = 0;
    if (text.size() >= 7 && text[6] == 'p') t.hour += 12;
  }
  return t;
}

// The year of line 1: "1 BC" for the year 0.
std::string YearText(int year) { return year == 0 ? std::string("1 BC") : std::to_string(year); }

std::string AngleWithPoint(double azimuth) { return AngleText(azimuth) + kDegree + " " + CompassPoint(azimuth); }

std::string AltitudeAtTransit(double altitude) {
  return "Altitude at Transit: " + AngleText(altitude) + kDegree + " (" + FixedText(180, 1) + kDegree + "), ";
}

double MomentJulianDay(int day, int month, int year, int hour, int minute, const Orbit &orbit) {
  return orbit.GregToJul(day + (hour + minute / 60.0) / 24.0, month, year);
}

// The twilight text of the library ends with a character of code 0.
std::string WithoutTerminator(const std::string &text) { return text.substr(0, text.find('\0')); }

std::string TwilightTimeText(std::optional<HourMinute> t, bool clock24) {
  return t ? DialogTime(t->hour, t->minute, clock24) : std::string("N/A");
}

}  // namespace

std::string NextPhaseText(bool compact, int day, int month, int year, int hour, int minute,
                          const ViewSettings &settings, const Location &location, const Orbit &orbit) {
  const CalendarMode mode = settings.Mode();
  const MonthPhaseList list =
      orbit.CalcNextMoonPhases(location.DstCountry, month, year, Jan1Weekday(year, mode), location.ZoneOffset,
                               settings.DstSuppressed, settings.DstMode, settings.Clock24, settings.ApproxPhases);

  int i = 1;
  while (i <= list.count && list.days[i - 1] < day) ++i;
  if (i <= list.count && list.days[i - 1] == day) {
    const HourMinute phase = PhaseClock(list.texts[i - 1], settings.Clock24);
    if (hour > phase.hour || (hour == phase.hour && minute >= phase.minute)) ++i;
  }

  const bool inMonth = i <= list.count;
  const int slot = inMonth ? i - 1 : 5;
  const int phaseDay = inMonth ? list.days[slot] : list.nextDay;
  const int phaseMonth = inMonth ? month : list.nextMonth;
  const int phaseYear = inMonth ? year : list.nextYear;
  const int phase = list.phases[slot] & 3;
  const std::string &time = list.texts[slot];

  const std::string weekday =
      WeekdayAbbreviation(SundayBasedWeekday(phaseDay, phaseMonth, phaseYear, Jan1Weekday(phaseYear, mode), mode));
  const std::string between = compact ? " " : "  ";
  const std::string date = settings.DayMonthOrder
                               ? std::to_string(phaseDay) + between + MonthAbbreviation(phaseMonth)
                               : std::string(MonthAbbreviation(phaseMonth)) + between + std::to_string(phaseDay);

  std::string text = "Next Phase - ";
  if (compact) {
    text += std::string(kCompactPhaseNames[phase]) + weekday + ", " + date + " at";
  } else {
    text += std::string(kWidePhaseNames[phase]) + weekday + (inMonth ? ",  " : "  ") + date + "  at ";
  }
  if (!settings.Clock24 && !time.empty() && time[0] == '0') {
    text += " " + time.substr(1);
  } else {
    text += " " + time;
  }
  return text;
}

std::string NextNamedPhaseText(int jan1Weekday, int day, int month, int year, int phase,
                               const std::string &timeText, const ViewSettings &settings) {
  std::string time = timeText;
  if (!settings.Clock24 && !time.empty() && time[0] == '0') time = time.substr(1) + " ";
  return std::string(kNamedPhaseNames[phase & 3]) +
         WeekdayAbbreviation(SundayBasedWeekday(day, month, year, jan1Weekday, settings.Mode())) + ", " + " " +
         std::to_string(day) + "  " + MonthAbbreviation(month) + " at " + time;
}

std::string ClockText(ClockTime now, bool clock24) { return DialogTime(now.hour, now.minute, clock24); }

AstroMoment SelectedDayMoment(int day, int month, int year) {
  AstroMoment moment;
  moment.day = day;
  moment.month = month;
  moment.year = year;
  moment.hour = 12;
  moment.minute = 0;
  moment.selectedDay = true;
  return moment;
}

std::string CurrentPhaseText(double litPercent, bool waxing) {
  const char *name = nullptr;
  if (litPercent < 5) {
    name = "New Moon";
  } else if (litPercent < 45) {
    name = waxing ? "Waxing Crescent" : "Waning Crescent";
  } else if (litPercent < 55) {
    name = waxing ? "First Quarter" : "Last Quarter";
  } else if (litPercent < 95) {
    name = waxing ? "Waxing Gibbous" : "Waning Gibbous";
  } else {
    name = "Full Moon";
  }
  return std::string("Current Phase - ") + name;
}

const char *DistanceUnitText(int distanceUnit) {
  switch (distanceUnit) {
    case 0: return " miles";
    case 1: return " kilometres";
    case 2: return " Earth radii";
    default: return " AU";
  }
}

std::string DistanceText(double value, int distanceUnit, int auDecimals) {
  switch (distanceUnit) {
    case 0:
    case 1: return GroupedFixedText(value, 1);
    case 2: return FixedText(value, 3);
    default: return FixedText(value, auDecimals);
  }
}

std::string TimeEquationText(double eqTimeHours) {
  const double minutes = eqTimeHours * 60;
  const long m = static_cast<long>(std::trunc(minutes));
  const long s = std::labs(static_cast<long>(std::trunc((minutes - m) * 60)));
  // Less than a minute behind has no sign in its minutes: the text gives it.
  const std::string sign = m == 0 && minutes < 0 && s != 0 ? "-" : "";
  return "Time Equation: " + sign + std::to_string(m) + (std::labs(m) == 1 ? " min " : " mins ") +
         std::to_string(s) + (s == 1 ? " sec" : " secs");
}

AstroDataTexts ComposeAstroData(const AstroMoment &moment, const ViewSettings &settings,
                                const Location &location, const std::string &placeName, const Orbit &orbit) {
  const CalendarMode mode = settings.Mode();
  const bool clock24 = settings.Clock24;
  const int day = moment.day, month = moment.month, year = moment.year;
  const int jan1 = Jan1Weekday(year, mode);
  const double lat = location.Latitude, lon = location.Longitude, zone = location.ZoneOffset;
  const int country = location.DstCountry;
  auto time = [clock24](int hour, int minute) { return DialogTime(hour, minute, clock24); };

  const double jd = MomentJulianDay(day, month, year, moment.hour, moment.minute, orbit);
  const int weekday = moment.selectedDay ? static_cast<int>(std::trunc(jd - 0.5 + 1.5)) % 7 : moment.weekday;
  const LocalClock local =
      orbit.LocalTime(year, country, jan1, settings.DstSuppressed, settings.DstMode, {day, month, moment.hour});
  const bool dstActive = local.hour != moment.hour;

  AstroDataTexts lines;

  lines[0] = std::string(WeekdayName(weekday)) + ", " +
             (settings.DayMonthOrder ? std::to_string(day) + " " + MonthName(month)
                                     : std::string(MonthName(month)) + " " + std::to_string(day)) +
             ", " + YearText(year) + " at " + time(moment.hour, moment.minute);
  lines[1] = "Julian Date: " + FixedText(jd, 4, 7);
  lines[2] = placeName + " at " + location.LatitudeText + ", " + location.LongitudeText;
  {
    static constexpr const char *kModes[3] = {"Automatic", "Manual", "None;"};
    const int dstMode = settings.DstMode >= 0 && settings.DstMode <= 2 ? settings.DstMode : 2;
    lines[3] = std::string("Daylight Saving: ") + kModes[dstMode] +
               (dstActive && settings.DstMode < 2 ? " (Active);" : " (Inactive);") + " Time Zone: (" +
               ZoneHeaderText(zone) + ")";
  }

  // The sun.
  const RiseSetResult sun = orbit.RiseAndSet(1, jan1, country, day, month, year, lat, lon, zone,
                                             settings.DstSuppressed, settings.DstMode);
  const bool sunRises = sun.status == 0;
  const ClockTime sunTransit = orbit.TransitTime(sun.riseHour, sun.riseMinute, sun.setHour, sun.setMinute);
  if (sunRises) {
    lines[4] = "Sunrise: " + time(sun.riseHour, sun.riseMinute) + ", Transit: " +
               time(sunTransit.hour, sunTransit.minute) + ", Sunset: " + time(sun.setHour, sun.setMinute);
  } else {
    lines[4] = sun.aboveHorizon ? "The Sun is constantly above the horizon!"
                                : "The Sun is constantly below the horizon!";
  }

  const AstroExtrasResult extras = orbit.AstroExtras(sun.status, settings.DistanceUnit, settings.TwilightType, jd,
                                                     lat, sun.declination, sun.semiDiurnalArc);
  const double twilight = extras.twilightHours;
  {
    static constexpr const char *kTwilightNames[3] = {", Civil Twilight: ", ", Nautical Twilight: ",
                                                      ", Astronomical Twilight: "};
    const int type = settings.TwilightType >= 0 && settings.TwilightType <= 2 ? settings.TwilightType : 0;
    std::string daylight, twilightText;
    if (sun.status != 1 && twilight != 0) {
      daylight = sun.eventText;
      twilightText = WithoutTerminator(extras.twilightText);
    } else if (sun.status != 1) {
      // The sun rises and sets but never sinks as deep as the chosen
      // twilight: the day has its length, the twilight lasts all night.
      daylight = sun.eventText;
      twilightText = "Continuous";
    } else if (sun.aboveHorizon) {
      daylight = "Continuous";
      twilightText = "Continuous";
    } else {
      daylight = "None";
      twilightText = "No Twilight";
    }
    lines[5] = "Daylight: " + daylight + kTwilightNames[type] + twilightText;
  }

  if (twilight == 0) {
    lines[6] = "Twilight Start: N/A, Twilight End: N/A";
  } else {
    const double start = sun.riseHour + sun.riseMinute / 60.0 - twilight;
    const double end = sun.setHour + sun.setMinute / 60.0 + twilight;
    lines[6] = "Twilight Start: " + TwilightTimeText(HoursToClock(start), clock24) +
               ", Twilight End: " + TwilightTimeText(HoursToClock(end), clock24);
  }

  if (sunRises) {
    lines[7] = "Azimuth at rise: " + AngleWithPoint(sun.riseAzimuth) + ", Azimuth at set: " +
               AngleWithPoint(sun.setAzimuth);
  } else {
    lines[7] = "Azimuth at rise: N/A, Azimuth at set: N/A";
  }

  lines[8] = "Distance to Earth: " + DistanceText(extras.sunDistance, settings.DistanceUnit, 6) +
             DistanceUnitText(settings.DistanceUnit);

  if (sunRises) {
    const double jdTransit = MomentJulianDay(day, month, year, sunTransit.hour, sunTransit.minute, orbit);
    lines[9] = AltitudeAtTransit(orbit.NowTimes(jdTransit, lat, lon, zone, dstActive, 0).sunAltitude);
  }
  lines[9] += TimeEquationText(extras.eqTime);

  const NowPositions now = orbit.NowTimes(jd, lat, lon, zone, dstActive, 3);
  lines[10] = "Current Azimuth: " + AngleWithPoint(now.sunAzimuth) + ", Current Altitude: " +
              AngleText(now.sunAltitude) + kDegree;

  // The moon.
  const RiseSetResult moon = orbit.RiseAndSet(0, jan1, country, day, month, year, lat, lon, zone,
                                              settings.DstSuppressed, settings.DstMode);
  const bool waxing = orbit.CalcMoonsFraction(jd + 0.1) > orbit.CalcMoonsFraction(jd);
  const double chi = moment.selectedDay ? orbit.MoonsAngle(sun.sunRA, sun.sunDecl, moon.moonRA, moon.moonDecl)
                                        : orbit.MoonsAngle(now.sunRA, now.sunDecl, now.moonRA, now.moonDecl);
  lines[12] = "Illuminated Fraction: " + FixedText(now.moonLitPercent, 2) + "%" + ", Angle of Limb: " +
              FixedText(chi, 2) + kDegree;

  {
    const ClockTime again = moment.clockAgain.value_or(ClockTime{moment.hour, moment.minute});
    lines[16] = NextPhaseText(true, day, month, year, again.hour, again.minute, settings, location, orbit);
  }
  lines[17] = "Current Azimuth: " + AngleWithPoint(now.moonAzimuth) + ", Current Altitude: " +
              AngleText(now.moonAltitude) + kDegree;

  auto moonAzimuthAt = [&](int hour, int minute) {
    return orbit.NowTimes(MomentJulianDay(day, month, year, hour, minute, orbit), lat, lon, zone, dstActive, 1)
        .moonAzimuth;
  };
  const bool setsFirst = moon.status == 2;
  const bool secondMissing = moon.setHour == 88;
  if (moon.status == 1) {
    lines[11] = "Moonrise: N/A, Moonset: N/A";
    lines[13] = moon.aboveHorizon ? "The Moon is constantly above the horizon!"
                                  : "The Moon is constantly below the horizon!";
  } else {
    const std::string first = std::string(setsFirst ? "Moonset: " : "Moonrise: ") +
                              (moon.riseHour == 88 ? std::string("N/A") : time(moon.riseHour, moon.riseMinute));
    const std::string second = std::string(setsFirst ? "Moonrise: " : "Moonset: ") +
                               (secondMissing ? std::string("N/A") : time(moon.setHour, moon.setMinute));
    const bool transits = moon.transitHour != 88;  // none on this local day
    const std::string transit =
        "Transit: " + (transits ? time(moon.transitHour, moon.transitMinute) : std::string("N/A"));
    lines[11] = setsFirst ? first + ", " + second + ", " + transit : first + ", " + transit + ", " + second;

    lines[13] = std::string(setsFirst ? "Azimuth at set: " : "Azimuth at rise: ") +
                (moon.riseHour == 88 ? std::string("N/A") : AngleWithPoint(moonAzimuthAt(moon.riseHour, moon.riseMinute)));
    if (!secondMissing) {
      lines[13] += std::string(setsFirst ? ", Azimuth at rise: " : ", Azimuth at set: ") +
                   AngleWithPoint(moonAzimuthAt(moon.setHour, moon.setMinute));
    }
  }
  if (moon.status != 1 && !(setsFirst && secondMissing) && moon.transitHour != 88) {
    const double jdTransit = MomentJulianDay(day, month, year, moon.transitHour, moon.transitMinute, orbit);
    lines[15] = AltitudeAtTransit(orbit.NowTimes(jdTransit, lat, lon, zone, dstActive, 1).moonAltitude);
  }
  lines[15] += CurrentPhaseText(now.moonLitPercent, waxing);

  lines[14] = "Distance to Earth: " +
              DistanceText(orbit.AstroExtras2(settings.DistanceUnit, moon.moonParallax), settings.DistanceUnit, 5) +
              DistanceUnitText(settings.DistanceUnit);

  for (std::string &line : lines) line = LeadingCharacters(line, kAstroDataTextLimit);
  return lines;
}

}  // namespace kal
