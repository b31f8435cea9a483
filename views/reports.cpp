#include "views/reports.h"

#include <cmath>

#include "calendar/calendar_unit.h"
#include "calendar/events_list.h"
#include "calendar/seasons.h"
#include "views/text_format.h"

namespace kal {

namespace {

constexpr int kNoEvent = 88;  // the hour of an event that does not happen that day
constexpr double kDegreesPerRadian = 57.29577951308232;

// Collects the lines of a report for the *Lines functions.
class LineCollector : public LineSink {
 public:
  void WriteLine(std::string_view text) override { lines.emplace_back(text); }
  void BlankLine() override { lines.emplace_back(); }
  std::vector<std::string> lines;
};

std::string Spaces(int count) { return std::string(count > 0 ? count : 0, ' '); }

// ---------------------------------------------------------------------------
// Calendar report

constexpr int kMonthTitleWidth = 22;

struct MonthGrid {
  int leadingCells = 0;
  int days = 0;
  WeekNumbers weeks{};

  int DayAt(int row, int column) const { return row * 7 + column - leadingCells + 1; }
  bool RowHasDay(int row) const {
    for (int column = 0; column < 7; ++column) {
      const int day = DayAt(row, column);
      if (day >= 1 && day <= days) return true;
    }
    return false;
  }
  std::string Cells(int row) const {
    std::string cells;
    for (int column = 0; column < 7; ++column) {
      const int day = DayAt(row, column);
      cells += day >= 1 && day <= days ? RightAligned(day, 2) + "  " : std::string(4, ' ');
    }
    return cells;
  }
  std::string WeekField(int row) const { return "(" + RightAligned(weeks[row], 2) + ")"; }
};

MonthGrid GridOf(int month, int year, const ViewSettings &settings) {
  const MonthLayoutInfo layout = MonthLayout(month, year, settings.Start(), settings.Mode());
  MonthGrid grid;
  grid.leadingCells = (layout.firstWeekday + (settings.WeekStartsSunday ? 1 : 0)) % 7;
  grid.days = layout.daysInMonth;
  grid.weeks = layout.weekNumbers;
  return grid;
}

void CalendarBody(const ReportInputs &in, const Orbit &orbit, LineSink &out) {
  const std::string indent = in.switches.IndentReport ? Spaces(6) : "";
  const bool mondayStart = !in.settings.WeekStartsSunday;
  const std::string monthTail = YearText4(in.year) + Spaces(10);

  for (int first = 1; first <= 11; first += 2) {
    out.WriteLine(indent + PadRight(MonthName(first), kMonthTitleWidth) + monthTail +
                  PadRight(MonthName(first + 1), kMonthTitleWidth) + monthTail);
    out.WriteLine(indent + (mondayStart ? "Mo  Tu  We  Th  Fr  Sa  Su          Mo  Tu  We  Th  Fr  Sa  Su"
                                        : "Su  Mo  Tu  We  Th  Fr  Sa          Su  Mo  Tu  We  Th  Fr  Sa"));
    const MonthGrid left = GridOf(first, in.year, in.settings);
    const MonthGrid right = GridOf(first + 1, in.year, in.settings);
    for (int row = 0; row < 6; ++row) {
      std::string line = indent + left.Cells(row);
      line += mondayStart && left.RowHasDay(row) ? left.WeekField(row) + Spaces(4) : Spaces(8);
      line += right.Cells(row);
      if (right.RowHasDay(row)) line += mondayStart ? right.WeekField(row) : Spaces(4);
      out.WriteLine(line);
    }
    out.BlankLine();
  }

  if (in.settings.JulianCalendar) {
    out.BlankLine();
    return;
  }
  const EventPlace place{in.location.DstCountry, in.location.Latitude, in.location.ZoneOffset,
                         in.settings.DstSuppressed, in.settings.DstMode};
  const EventsList list = BuildEventsList(in.year, place, CivilDate{}, orbit);
  const std::array<std::string, 15> lines = EventsPrintLines(list, in.switches.IndentReport);
  out.WriteLine(lines[0]);
  out.BlankLine();
  for (int k = 1; k <= 14; ++k) out.WriteLine(lines[k]);
}

// ---------------------------------------------------------------------------
// Lunar phases report

constexpr const char *kPhaseLabels[4] = {"     New Moon:", "First Quarter:", "    Full Moon:", " Last Quarter:"};

std::string PhaseClockText(int hour, int minute, bool clock24) {
  if (clock24) return TwoDigitTime(hour, minute);
  const char *suffix = hour < 12 ? " am" : " pm";
  const int shown = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
  return TwoDigitTime(shown, minute) + suffix;
}

void LunarBody(const ReportInputs &in, const Orbit &orbit, LineSink &out) {
  const ViewSettings &s = in.settings;
  const int Y = in.year;
  const int country = in.location.DstCountry;
  const bool clock24 = s.Clock24;
  const std::string indent = in.switches.IndentReport ? Spaces(20) : "";
  const std::string clockIndent = clock24 ? Spaces(2) : "";

  out.WriteLine(indent + (clock24 ? Spaces(3) : "") + "        Moon Phases: " + YearText4(Y) + " (" +
                ZoneHeaderText(in.location.ZoneOffset) + ")");
  out.BlankLine();

  const double tzDays = in.location.ZoneOffset / 24;
  const double deltaTHours = s.ApproxPhases ? 0 : orbit.EphemerisTime(Y - 1) / 3600;
  int n = static_cast<int>(std::trunc(12.3685 * (Y - 1901)));
  const int jd1 = static_cast<int>(std::trunc(orbit.GregToJul(1.0, 11, Y - 1)));
  n += (jd1 - orbit.FlMoon(n, 0, s.ApproxPhases).jd) / 28;
  const int jan1 = Jan1Weekday(Y, s.Mode());

  int p = 0;
  int lastMonth = 12;
  int groupsBegun = 0;
  for (;;) {
    const PhaseInstant instant = orbit.FlMoon(n, p, s.ApproxPhases);
    int jd = instant.jd;
    double t = (instant.frac + tzDays) * 24 - deltaTHours;
    if (t < 0) {
      jd -= 1;
      t += 24;
    }
    if (t > 12) {
      jd += 1;
      t -= 12;
    } else {
      t += 12;
    }
    const CivilInstant date = orbit.JulToGreg(jd);
    const int hour = static_cast<int>(std::trunc(t));
    const double seconds = (t - hour) * 3600;
    LocalClock local =
        orbit.LocalTime(date.year, country, jan1, s.DstSuppressed, s.DstMode, {date.day, date.month, hour});
    const int minute = static_cast<int>(std::trunc(seconds / 60));
    // Daylight saving can carry a phase late on 31 December into "month 13":
    // 1 January of the next year, whose report it belongs to.
    int localYear = date.year;
    if (local.month > 12) {
      local.month = 1;
      ++localYear;
    }

    if (localYear == Y) {
      if (local.month != lastMonth) {
        std::string separator = indent + clockIndent;
        if (groupsBegun > 0) separator += std::string(clock24 ? "" : "---") + std::string(39, '-');
        out.WriteLine(separator);
        ++groupsBegun;
        lastMonth = local.month;
      }
      const std::string dateText = s.DayMonthOrder
                                       ? RightAligned(local.day, 2) + " " + MonthAbbreviation(local.month)
                                       : std::string(MonthAbbreviation(local.month)) + " " + RightAligned(local.day, 2);
      out.WriteLine(clockIndent + indent + kPhaseLabels[p] + " " +
                    WeekdayAbbreviation(SundayBasedWeekday(local.day, local.month, Y, jan1, s.Mode())) + " " +
                    dateText + " " + std::to_string(localYear) + " at " +
                    PhaseClockText(local.hour, minute, clock24));
    }

    if (p == 3) {
      p = 0;
      ++n;
    } else {
      ++p;
    }
    if (s.JulianCalendar) {
      const bool europe = country == kEurope;
      if ((!europe && date.year == 1752 && date.month == 9) || (europe && date.year == 1582 && date.month == 10))
        break;
    }
    if (localYear > Y) break;
  }

  out.BlankLine();
  out.BlankLine();
  out.WriteLine((in.switches.IndentReport ? Spaces(22) : Spaces(2)) + "N.B. All times shown are in local time!");
  out.BlankLine();
}

// ---------------------------------------------------------------------------
// Daily sun and moon table

constexpr double kTwilightZenith[3] = {96, 102, 108};

// Twilight in hours between sunrise and the start of morning twilight (and
// between sunset and the end of evening twilight); 0 when the sun never
// sinks that deep or does not rise and set.
double TwilightDuration(const RiseSetResult &sun, double latitude, int twilightType) {
  if (sun.status == 1) return 0;
  const double z = kTwilightZenith[twilightType >= 0 && twilightType <= 2 ? twilightType : 0] / kDegreesPerRadian;
  const double d = sun.declination / kDegreesPerRadian;
  const double phi = latitude / kDegreesPerRadian;
  const double c = (std::cos(z) - std::sin(d) * std::sin(phi)) / (std::cos(d) * std::cos(phi));
  if (std::fabs(c) > 1) return 0;
  return (std::acos(c) * kDegreesPerRadian - sun.semiDiurnalArc) / 15 * 0.9973;
}

std::string TwilightColumn(double duration, double hours) {
  if (duration == 0) return " N/A   ";
  const std::optional<HourMinute> t = HoursToClock(hours);
  return t ? TwoDigitTime(t->hour, t->minute) + "  " : std::string(" N/A   ");
}

std::string AzimuthColumn(const RiseSetResult &sun, double azimuth) {
  if (sun.status == 1) return "N/A  ";
  return RightAligned(std::lround(azimuth), 3) + "  ";
}

std::string MoonBlock(const RiseSetResult &moon) {
  const bool secondMissing = moon.setHour == kNoEvent;
  const std::string first = TwoDigitTime(moon.riseHour, moon.riseMinute);
  const std::string second = secondMissing ? std::string("*****") : TwoDigitTime(moon.setHour, moon.setMinute);
  const std::string transit =
      moon.transitHour == kNoEvent ? std::string("*****") : TwoDigitTime(moon.transitHour, moon.transitMinute);
  switch (moon.status) {
    case 1:
      return moon.aboveHorizon ? "* Constantly Above Horizon *" : "* Constantly Below Horizon *";
    case 2:
      return "S: " + first + "  R: " + second + "  " + (secondMissing ? std::string("T: *****") : "T: " + transit);
    default:
      return "R: " + first + "  T: " + transit + "  S: " + second;
  }
}

// (width - L) div 2 with the division of the report's arithmetic: toward zero.
int HalfOf(int value) { return value / 2; }

void DailyBody(const ReportInputs &in, const Orbit &orbit, LineSink &out) {
  const ViewSettings &s = in.settings;
  const CalendarMode mode = s.Mode();
  const bool indent = in.switches.IndentReport;
  const bool azimuths = in.switches.ShowAzimuths;
  const Location &loc = in.location;
  const int country = loc.DstCountry;

  {
    const std::string text = in.placeName + " at " + loc.LatitudeText + ", " + loc.LongitudeText;
    // L: the characters up to and including the second "]", among the first 80.
    int L = 0, brackets = 0, index = 0;
    for (std::size_t i = 0; i < text.size() && index < 80; ++i) {
      if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
      ++index;
      if (text[i] == ']' && ++brackets == 2) {
        L = index;
        break;
      }
    }
    if (brackets < 2) L = index;
    int P = HalfOf(71 - L) + (indent ? 3 : 0);
    if (P < 1) P = 1;
    out.WriteLine(Spaces(P) + text);
  }
  {
    static constexpr const char *kModes[3] = {"Automatic; Time Zone: (", "Manual; Time Zone: (",
                                              "None; Time Zone: ("};
    const std::string text = std::string("   Daylight Saving: ") + kModes[s.DstMode >= 0 && s.DstMode <= 2 ? s.DstMode : 2] +
                             ZoneHeaderText(loc.ZoneOffset) + ")";
    const int L = static_cast<int>(CharacterCount(text));
    out.WriteLine(Spaces(3) + Spaces(HalfOf((indent ? 68 : 65) - L)) + text);
  }
  {
    const int nextMonth = in.month == 12 ? 1 : in.month + 1;
    const int nextYear = in.month == 12 ? in.year + 1 : in.year;
    const std::string text = std::string(MonthName(in.month)) + " " + YearText4(in.year) + ", " +
                             MonthName(nextMonth) + " " + YearText4(nextYear);
    const int L = static_cast<int>(CharacterCount(text));
    out.WriteLine(Spaces(3) + Spaces(HalfOf((indent ? 72 : 68) - L)) + text);
  }
  out.BlankLine();
  out.WriteLine(std::string(indent ? "   " : " ") +
                (azimuths ? "Date    AzR\u00B0 Sunrise/Transit/Set  AzS\u00B0     Moonrise/Transit/Set      Lum"
                          : "Date    Dawn   Sunrise/Transit/Set   Dusk      Moonrise/Transit/Set   "));
  out.BlankLine();

  int day = 1, month = in.month, year = in.year;
  int jan1 = Jan1Weekday(year, mode);
  int monthsFinished = 0;
  const bool europe = country == kEurope;
  for (bool stop = false; !stop;) {
    const RiseSetResult sun = orbit.RiseAndSet(1, jan1, country, day, month, year, loc.Latitude, loc.Longitude,
                                               loc.ZoneOffset, s.DstSuppressed, s.DstMode);
    std::string row = std::string(indent ? "  " : "") +
                      WeekdayAbbreviation(SundayBasedWeekday(day, month, year, jan1, mode)) + " " +
                      RightAligned(day, 2) + ":  ";
    const bool sunRises = sun.status == 0;
    const double twilight = TwilightDuration(sun, loc.Latitude, s.TwilightType);

    row += azimuths ? AzimuthColumn(sun, sun.riseAzimuth)
                    : TwilightColumn(twilight, sun.riseHour + sun.riseMinute / 60.0 - twilight);
    if (sun.status == 1) {
      row += sun.aboveHorizon ? "   Above Horizon     " : "   Below Horizon     ";
    } else {
      row += TwoDigitTime(sun.riseHour, sun.riseMinute) + "  " +
             (sunRises ? TwoDigitTime(sun.transitHour, sun.transitMinute) : std::string()) + "  " +
             TwoDigitTime(sun.setHour, sun.setMinute) + "  ";
    }
    row += azimuths ? AzimuthColumn(sun, sun.setAzimuth)
                    : TwilightColumn(twilight, sun.setHour + sun.setMinute / 60.0 + twilight);

    const RiseSetResult moon = orbit.RiseAndSet(0, jan1, country, day, month, year, loc.Latitude, loc.Longitude,
                                                loc.ZoneOffset, s.DstSuppressed, s.DstMode);
    row += MoonBlock(moon);
    if (azimuths) {
      const double fraction = orbit.CalcMoonsFraction(orbit.GregToJul(day, month, year));
      row += " " + RightAligned(std::lround(fraction * 100), 3) + "%";
    }
    out.WriteLine(row);

    ++day;
    if (day > DaysInMonth(month, year, mode)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
        jan1 = Jan1Weekday(year, mode);
      }
      ++monthsFinished;
      if (monthsFinished == 1) {
        out.WriteLine(std::string(indent ? "  " : "") + std::string(azimuths ? 73 : 72, '-'));
      } else {
        out.BlankLine();
        stop = true;
      }
    }
    if (s.JulianCalendar && ((!europe && in.year == 1752 && month == 9 && day == 3) ||
                             (europe && in.year == 1582 && month == 10 && day == 5)))
      stop = true;
  }
}

template <typename Body>
ReportResult WriteReport(const ReportInputs &in, const Orbit &orbit, ReportOutput &output,
                         const std::string &fileName, Body body, int pageAfter) {
  std::unique_ptr<LineSink> sink = output.Open(fileName);
  body(in, orbit, *sink);
  return {pageAfter, output.PathOf(fileName), sink->Close()};
}

template <typename Body>
std::vector<std::string> CollectLines(const ReportInputs &in, const Orbit &orbit, Body body) {
  LineCollector collector;
  body(in, orbit, collector);
  return std::move(collector.lines);
}

}  // namespace

std::string CalendarReportFileName(int year) { return "CAL_" + YearText4(year) + ".TXT"; }
std::string LunarReportFileName(int year) { return "LUN_" + YearText4(year) + ".TXT"; }
std::string DailyTableFileName(int month, int year) {
  return MonthAbbreviationUpper(month) + "_" + YearText4(year) + ".TXT";
}

bool CalendarReportSkipped(const ReportInputs &inputs) {
  return inputs.settings.JulianCalendar && inputs.year == ReformYear(inputs.location.DstCountry);
}

ReportResult WriteCalendarReport(const ReportInputs &inputs, const Orbit &orbit, ReportOutput &output) {
  if (CalendarReportSkipped(inputs)) return {kPageAfterCalendar, std::string(), std::nullopt};
  return WriteReport(inputs, orbit, output, CalendarReportFileName(inputs.year), CalendarBody, kPageAfterCalendar);
}

ReportResult WriteLunarReport(const ReportInputs &inputs, const Orbit &orbit, ReportOutput &output) {
  return WriteReport(inputs, orbit, output, LunarReportFileName(inputs.year), LunarBody, kPageAfterLunar);
}

ReportResult WriteDailyTable(const ReportInputs &inputs, const Orbit &orbit, ReportOutput &output) {
  return WriteReport(inputs, orbit, output, DailyTableFileName(inputs.month, inputs.year), DailyBody,
                     kPageAfterDaily);
}

std::vector<std::string> CalendarReportLines(const ReportInputs &inputs, const Orbit &orbit) {
  if (CalendarReportSkipped(inputs)) return {};
  return CollectLines(inputs, orbit, CalendarBody);
}

std::vector<std::string> LunarReportLines(const ReportInputs &inputs, const Orbit &orbit) {
  return CollectLines(inputs, orbit, LunarBody);
}

std::vector<std::string> DailyTableLines(const ReportInputs &inputs, const Orbit &orbit) {
  return CollectLines(inputs, orbit, DailyBody);
}

}  // namespace kal
