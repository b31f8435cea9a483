// FLMOON, CALCNEXTMOONPHASES, NEXTGIVENPHASE and the phase clock text.
//
// FlMoon
//   Given a lunation number n (0 = the new moon of January 1900) and a
//   phase (0 new, 1 first quarter, 2 full, 3 last quarter), returns the
//   instant of that phase in ephemeris time as a whole Julian Day and the
//   fraction of a day from its noon, in [0, 1).
//   1. The mean instant 2415020.75933 + 29.53058868 k is split into the
//      32-bit day count 2415020 + 28 n + 7 p and a small real, so that the
//      real keeps its digits; the day carry of the real is moved over at the
//      end, toward minus infinity.
//   2. With approxPhases only the two largest periodic terms are applied.
//   3. A phase outside 0..3 gives the mean instant without corrections.
//
// PhaseTimeText
//   Given a local hour and minute, returns "hh:mm", or "hh:mm am" /
//   "hh:mm pm" on the 12-hour clock, where hour 0 shows as 12.
//
// CalcNextMoonPhases
//   Given a month, a year, the zone and the daylight-saving group, lists the
//   phases that fall in that civil month in local time, in time order, with
//   the first phase of the following month in entry 6 (index 5).
//   1. The search starts at a new moon near the 1st of the month before and
//      walks phase by phase while the phase's month is the requested one or
//      one of the two before it.  On the first step a new moon two months
//      back moves a whole lunation on; one in the month before jumps to the
//      quarter most likely to come next.
//   2. Times are local standard time (zone added, delta T subtracted unless
//      approxPhases) with daylight saving applied to the whole hour, so a
//      phase late on the last day can move into the next month.  A phase
//      carried past 31 December is folded into January of the next year.
//   3. A month outside 1..12, or a year whose month lists the 16-bit years
//      of the results cannot hold (beyond -32767..32766), finds nothing:
//      count 0, nothing else written.  The walk takes at most
//      kPhaseStepLimit steps, whatever dates extreme arguments give.
//
// NextGivenPhase
//   Given a local date and time and a phase, returns the first phase of
//   that kind after it, scanning month lists from the reference month on.
//   1. The weekday of 1 January is carried forward across year ends for the
//      month lists and handed back as the one of the year the scan ended in.
//   2. On the reference day a phase counts as later when its clock time,
//      read back from its text, is after the reference hour and minute.
//   3. A phase outside 0..3, or a year outside -32767..32766, has no
//      occurrence: nothing is written.
//   4. The scan ends after kPhaseScanLimit months past the reference month
//      even when nothing was found; a year that the month lists cannot hold
//      lists nothing, so a scan running into one ends there.
#include "phases.h"

#include <array>
#include <cstdint>

#include "angles.h"
#include "julian.h"
#include "localtime.h"
#include "text.h"
#include "wrap32.h"

namespace ORBIT_FORMULAS {

namespace {

// One periodic term: coefficient (days) x sin(m M + mp M' + f F).
struct PhaseTerm {
  RealConstant coefficient;
  std::int32_t m, mp, f;
};

// New and full moon.
constexpr PhaseTerm kSyzygyTerms[] = {
    {+0.0021L, 2, 0, 0},   // sin 2M
    {+0.0161L, 0, 2, 0},   // sin 2M'
    {-0.0004L, 0, 3, 0},   // sin 3M'
    {+0.0104L, 0, 0, 2},   // sin 2F
    {-0.0051L, 1, 1, 0},   // sin (M + M')
    {-0.0074L, 1, -1, 0},  // sin (M - M')
    {+0.0004L, 1, 0, 2},   // sin (2F + M)
    {-0.0004L, -1, 0, 2},  // sin (2F - M)
    {-0.0006L, 0, 1, 2},   // sin (2F + M')
    {+0.0010L, 0, -1, 2},  // sin (2F - M')
    {+0.0005L, 1, 2, 0},   // sin (M + 2M')
};

// First and last quarter.
constexpr PhaseTerm kQuarterTerms[] = {
    {+0.0021L, 2, 0, 0},   // sin 2M
    {+0.0089L, 0, 2, 0},   // sin 2M'
    {-0.0004L, 0, 3, 0},   // sin 3M'
    {+0.0079L, 0, 0, 2},   // sin 2F
    {-0.0119L, 1, 1, 0},   // sin (M + M')
    {-0.0047L, 1, -1, 0},  // sin (M - M')
    {+0.0003L, 1, 0, 2},   // sin (2F + M)
    {-0.0004L, -1, 0, 2},  // sin (2F - M)
    {-0.0006L, 0, 1, 2},   // sin (2F + M')
    {+0.0021L, 0, -1, 2},  // sin (2F - M')
    {+0.0003L, 1, 2, 0},   // sin (M + 2M')
    {+0.0004L, 1, -2, 0},  // sin (M - 2M')
    {-0.0003L, 2, 1, 0},   // sin (2M + M')
};

template <std::size_t N>
Real SumTerms(const PhaseTerm (&terms)[N], Real m, Real mp, Real f) {
  Real sum = 0;
  for (const PhaseTerm &term : terms) sum += term.coefficient * Sin((term.m * m + term.mp * mp + term.f * f) * kRad);
  return sum;
}

// The years whose month lists the 16-bit years of the results can hold,
// the month before January and the month after December included.
bool PhaseListYear(std::int32_t year) { return year > INT16_MIN && year < INT16_MAX; }

// The phases of the three months of a month list, with the first steps
// that find the start, are never more than 16.
constexpr std::int32_t kPhaseStepLimit = 24;

// The months NEXTGIVENPHASE scans past the reference month.  From year 1
// on a hit comes within two, as every phase falls in any month but a short
// February; before it the month lists leave gaps of up to a year.
constexpr std::int32_t kPhaseScanLimit = 36;

// The month after `month`, December followed by January.
std::int32_t FollowingMonth(std::int32_t month) { return month == 12 ? 1 : month + 1; }

// Hour and minute read back from a PhaseTimeText.
std::int32_t ClockMinutesOfText(const std::string &text, bool clock24) {
  std::int32_t hour = (text[0] - '0') * 10 + (text[1] - '0');
  std::int32_t minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (!clock24 && text.size() > 6) {
    if (text[6] == 'p') hour = hour % 12 + 12;
    if (text[6] == 'a' && hour == 12) hour = 0;
  }
  return hour * 60 + minute;
}

}  // namespace

void FlMoon(std::int32_t n, std::int32_t phase, bool approxPhases, std::int32_t &jd, Real &frac) {
  Real k = Real(n) + Real(phase) / 4;
  Real t = k / 1236.85L;
  Real t2 = t * t;
  Real t3 = t2 * t;
  Real m = 359.2242L + 29.10535608L * k - 0.0000333L * t2 - 0.00000347L * t3;
  Real mp = 306.0253L + 385.81691806L * k + 0.0107306L * t2 + 0.00001236L * t3;
  Real f = 21.2964L + 390.67050646L * k - 0.0016528L * t2 - 0.00000239L * t3;
  jd = Wrap32(2415020 + std::int64_t{28} * n + std::int64_t{7} * phase);
  Real x = 0.75933L + 1.53058868L * k + 0.0001178L * t2 - 0.000000155L * t3 +
           0.00033L * Sin((166.56L + 132.87L * t - 0.009173L * t2) * kRad);
  if (phase == kNewMoon || phase == kFullMoon) {
    x += (0.1734L - 0.000393L * t) * Sin(m * kRad) - 0.4068L * Sin(mp * kRad);
    if (!approxPhases) x += SumTerms(kSyzygyTerms, m, mp, f);
  } else if (phase == kFirstQuarter || phase == kLastQuarter) {
    x += (0.1721L - 0.0004L * t) * Sin(m * kRad) - 0.6280L * Sin(mp * kRad);
    if (!approxPhases) {
      x += SumTerms(kQuarterTerms, m, mp, f);
      if (phase == kFirstQuarter) x += 0.0028L - 0.0004L * Cos(m * kRad) + 0.0003L * Cos(mp * kRad);
      if (phase == kLastQuarter) x += -0.0028L + 0.0004L * Cos(m * kRad) - 0.0003L * Cos(mp * kRad);
    }
  }
  std::int32_t carry = x >= 0 ? Trunc(x) : Trunc(x - 1);
  jd = Wrap32(std::int64_t{jd} + carry);
  frac = x - carry;
}

std::string PhaseTimeText(std::int32_t hour, std::int32_t minute, bool clock24) {
  if (clock24) return TwoDigits(hour) + ":" + TwoDigits(minute);
  std::int32_t shown = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
  return TwoDigits(shown) + ":" + TwoDigits(minute) + (hour < 12 ? " am" : " pm");
}

void CalcNextMoonPhases(std::int16_t country, std::int32_t month, std::int32_t year, std::int16_t jan1Weekday,
                        Real zone, bool dstSuppressed, std::int16_t dstMode, bool clock24, bool approxPhases,
                        std::int32_t days[6], std::int32_t phases[6], std::int32_t &count,
                        std::int16_t &nextDay, std::int16_t &nextMonth, std::int16_t &nextYear,
                        OrbitText texts[6]) {
  count = 0;
  if (month < 1 || month > 12 || !PhaseListYear(year)) return;
  Real zoneDays = zone / 24;
  Real deltaTHours = 0;
  if (!approxPhases) deltaTHours = EphemerisTime(year) / 3600;

  std::int16_t workDay = 1;
  std::int16_t workMonth = static_cast<std::int16_t>(month);
  std::int16_t workYear = static_cast<std::int16_t>(year);
  std::int32_t previousMonth = month - 1;
  if (previousMonth < 1) {
    previousMonth += 12;
    workYear = static_cast<std::int16_t>(workYear - 1);
  }

  std::int32_t n = Trunc(Real(year - 1900 + Trunc((Real(month) - 0.5L) / 12)) * 12.3685L);
  std::int32_t phase = kNewMoon;
  std::int32_t firstDay = Trunc(GregToJul(Real(1), previousMonth, workYear));
  std::int32_t jd;
  Real frac;
  FlMoon(n, kNewMoon, approxPhases, jd, frac);
  n = n + Trunc(Real(Wrap32(std::int64_t{firstDay} - jd)) / 28);
  std::int32_t iteration = 0;
  bool nextFound = false;

  auto monthsBefore = [&] { return month - workMonth; };
  auto inWindow = [&] {
    std::int32_t d = monthsBefore();
    return d == 0 || d == 1 || d == 2 || d == -11 || d == -10;
  };
  while (inWindow() && iteration < kPhaseStepLimit) {
    FlMoon(n, phase, approxPhases, jd, frac);
    ++iteration;
    Real hours = (frac + zoneDays) * 24 - deltaTHours;
    if (hours < 0) {
      jd = jd - 1;
      hours = hours + 24;
    }
    if (hours > 12) {
      jd = jd + 1;
      hours = hours - 12;
    } else {
      hours = hours + 12;
    }
    Real unusedFraction;
    JulToGreg(Real(jd), workDay, workMonth, workYear, unusedFraction);
    std::int16_t hour = static_cast<std::int16_t>(Trunc(hours));
    Real seconds = (hours - hour) * 3600;
    LocalTime(workYear, country, jan1Weekday, dstSuppressed, dstMode, workDay, workMonth, hour);
    if (workMonth == 13) {
      workMonth = 1;
      workYear = static_cast<std::int16_t>(workYear + 1);
    }
    std::int32_t minute = Trunc(seconds / 60);

    if (workMonth == month) {
      ++count;
      days[count - 1] = workDay;
      phases[count - 1] = phase;
      SetText(&texts[count - 1], PhaseTimeText(hour, minute, clock24));
    } else if (workMonth == FollowingMonth(month) && !nextFound) {
      nextDay = workDay;
      nextMonth = workMonth;
      nextYear = workYear;
      days[5] = workDay;
      phases[5] = phase;
      SetText(&texts[5], PhaseTimeText(hour, minute, clock24));
      nextFound = true;
    }

    std::int32_t d = monthsBefore();
    if (phase == kLastQuarter) {
      phase = kNewMoon;
      ++n;
    } else if (iteration == 1 && (d == 2 || d == -10)) {
      ++n;
    } else if (iteration == 1 && (d == 1 || d == -11)) {
      if (workDay < 11) {
        phase = kLastQuarter;
      } else if (workDay < 20) {
        phase = kFullMoon;
      }
    } else {
      ++phase;
    }
  }
}

void NextGivenPhase(std::int16_t country, std::int16_t jan1Weekday, std::int32_t day, std::int32_t month,
                    std::int32_t year, std::int16_t hour, std::int16_t minute, Real zone, std::int16_t dstMode,
                    bool clock24, bool dstSuppressed, bool approxPhases, std::int16_t phase,
                    std::int16_t &resultDay, std::int16_t &resultMonth, std::int16_t &resultYear,
                    std::int16_t &resultJan1Weekday, OrbitText &resultText) {
  if (phase < kNewMoon || phase > kLastQuarter || !PhaseListYear(year)) return;

  struct Candidate {
    std::int32_t day, month, year;
    std::string text;
  };
  // Two hits in the reference month at most, then none or one in a short
  // month and two in the next: four in all.
  std::array<Candidate, 4> candidates;
  std::size_t found = 0;

  std::int32_t workMonth = month;
  std::int32_t workYear = year;
  std::int16_t workWeekday = jan1Weekday;
  std::int32_t monthsScanned = 0;
  std::int32_t laterHits = 0;
  while (monthsScanned <= kPhaseScanLimit) {
    std::int32_t days[6] = {}, phases[6] = {}, count = 0;
    std::int16_t nextDay = 0, nextMonth = 0, nextYear = 0;
    OrbitText texts[6] = {};
    CalcNextMoonPhases(country, workMonth, workYear, workWeekday, zone, dstSuppressed, dstMode, clock24,
                       approxPhases, days, phases, count, nextDay, nextMonth, nextYear, texts);
    for (std::int32_t l = 0; l < count; ++l) {
      resultJan1Weekday = workWeekday;
      if (phases[l] != phase || found == candidates.size()) continue;
      std::string text(reinterpret_cast<const char *>(&texts[l][1]), texts[l][0]);
      candidates[found++] = {days[l], workMonth, workYear, text};
      if (monthsScanned > 0) ++laterHits;
    }
    if (laterHits > 0 || (monthsScanned == 0 && found > 0 && candidates[found - 1].day > day)) break;
    workMonth = workMonth < 12 ? workMonth + 1 : 13;
    ++monthsScanned;
    if (workMonth > 12) {
      workMonth = 1;
      if (IsGregorianLeapYear(workYear)) workWeekday = static_cast<std::int16_t>((workWeekday + 1) % 7);
      ++workYear;
      workWeekday = static_cast<std::int16_t>((workWeekday + 1) % 7);
    }
  }

  std::int32_t referenceMinutes = hour * 60 + minute;
  for (std::size_t c = 0; c < found; ++c) {
    const Candidate &k = candidates[c];
    bool later = (k.month == month && k.day > day) || k.month > month || k.year > year ||
                 (k.month == month && k.day == day && ClockMinutesOfText(k.text, clock24) > referenceMinutes);
    if (later) {
      resultDay = static_cast<std::int16_t>(k.day);
      resultMonth = static_cast<std::int16_t>(k.month);
      resultYear = static_cast<std::int16_t>(k.year);
      SetText(&resultText, k.text);
      return;
    }
  }
}

}  // namespace ORBIT_FORMULAS

// The bodies of the exports, which exports.cpp calls.
namespace ORBIT_FORMULAS::exports {

void FLMOON(int32_t n, int32_t phase, OrbitFlag approxPhases, int32_t *jd, Real6 *frac) {
  Real f;
  FlMoon(n, phase, approxPhases != 0, *jd, f);
  *frac = f.ToReal6();
}

void CALCNEXTMOONPHASES(int16_t country, int32_t month, int32_t year, int16_t jan1Weekday, Real6 zone,
                        OrbitFlag dstSuppressed, int16_t dstMode, OrbitFlag clock24, OrbitFlag approxPhases,
                        int32_t *days, int32_t *phases, int32_t *count, int16_t *nextDay, int16_t *nextMonth,
                        int16_t *nextYear, OrbitText *texts) {
  CalcNextMoonPhases(country, month, year, jan1Weekday, Real::FromReal6(zone), dstSuppressed != 0, dstMode,
                     clock24 != 0, approxPhases != 0, days, phases, *count, *nextDay, *nextMonth, *nextYear, texts);
}

void NEXTGIVENPHASE(int16_t country, int16_t jan1Weekday, int32_t day, int32_t month, int32_t year, int16_t hour,
                    int16_t minute, Real6 zone, int16_t dstMode, OrbitFlag clock24, OrbitFlag dstSuppressed,
                    OrbitFlag approxPhases, int16_t phase, int16_t *resultDay, int16_t *resultMonth,
                    int16_t *resultYear, int16_t *resultJan1Weekday, OrbitText *resultText) {
  NextGivenPhase(country, jan1Weekday, day, month, year, hour, minute, Real::FromReal6(zone), dstMode, clock24 != 0,
                 dstSuppressed != 0, approxPhases != 0, phase, *resultDay, *resultMonth, *resultYear,
                 *resultJan1Weekday, *resultText);
}

}  // namespace ORBIT_FORMULAS::exports
