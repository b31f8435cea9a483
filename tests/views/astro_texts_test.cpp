// The texts of the astronomical data dialog and the phase texts, through the
// loaded libraries of both builds.
#include <gtest/gtest.h>

#include "views/astro_texts.h"
#include "views/text_format.h"
#include "views_test_support.h"

namespace {

using kal::AstroMoment;
using kal::ComposeAstroData;
using kal::OrbitBuild;
using kal::ViewSettings;
using kal::test::OrbitFor;

class AstroTexts : public testing::TestWithParam<OrbitBuild> {
 protected:
  const kal::Orbit &orbit() const { return OrbitFor(GetParam()); }
  kal::AstroDataTexts Compose(const AstroMoment &moment, const ViewSettings &settings,
                              const kal::test::Place &place) const {
    return ComposeAstroData(moment, settings, place.location, place.name, orbit());
  }
};

AstroMoment Moment(int sundayWeekday, int day, int month, int year, int hour, int minute) {
  AstroMoment moment;
  moment.weekday = sundayWeekday;
  moment.day = day;
  moment.month = month;
  moment.year = year;
  moment.hour = hour;
  moment.minute = minute;
  return moment;
}

// Three whole dialogs, checked by hand against the almanac values of the
// day: 24-hour clock with kilometres and nautical twilight, month-first
// dates; daylight saving in force with astronomical units; a clicked day in
// the southern summer with Earth radii.
TEST_P(AstroTexts, WholeDialogs) {
  {
    ViewSettings s;
    s.Clock24 = true;
    s.DistanceUnit = 1;
    s.TwilightType = 1;
    s.DayMonthOrder = false;
    AstroMoment m = Moment(1, 15, 3, 2027, 21, 30);
    m.clockAgain = kal::ClockTime{21, 31};
    const kal::AstroDataTexts expected = {
      "Monday, March 15, 2027 at 21:30",
      "Julian Date: 2461480.3958",
      "London, England at [51°30'N], [000°10'W]",
      "Daylight Saving: Automatic (Inactive); Time Zone: (+00.0)",
      "Sunrise: 06:15, Transit: 12:10, Sunset: 18:04",
      "Daylight: (11h 49m 19s), Nautical Twilight: (1h 12m)",
      "Twilight Start: 05:03, Twilight End: 19:16",
      "Azimuth at rise: 92.6° (E), Azimuth at set: 267.6° (W)",
      "Distance to Earth: 148,775,954.9 kilometres",
      "Altitude at Transit: 36.4° (180.0°), Time Equation: -8 mins 50 secs",
      "Current Azimuth: 312.1° (NW), Current Altitude: -30.3°",
      "Moonset: 02:11, Moonrise: 09:04, Transit: 18:07",
      "Illuminated Fraction: 52.53%, Angle of Limb: 269.22°",
      "Azimuth at set: 317.3° (NW), Azimuth at rise: 42.2° (NE)",
      "Distance to Earth: 373,331.2 kilometres",
      "Altitude at Transit: 66.1° (180.0°), Current Phase - First Quarter",
      "Next Phase - Full Moon: Mon, Mar 22 at 10:44",
      "Current Azimuth: 255.0° (WSW), Current Altitude: 47.0°",
    };
    EXPECT_EQ(Compose(m, s, kal::test::London()), expected);
  }
  {
    ViewSettings s;
    s.DistanceUnit = 3;
    const kal::AstroDataTexts expected = {
      "Thursday, 8 July, 2027 at 6:05 am",
      "Julian Date: 2461594.7535",
      "Los Angeles, Calif - USA at [34°03'N], [118°15'W]",
      "Daylight Saving: Automatic (Active); Time Zone: (-8.0)",
      "Sunrise: 5:48 am, Transit: 12:58 pm, Sunset: 8:07 pm",
      "Daylight: (14h 18m 44s), Civil Twilight: (0h 29m)",
      "Twilight Start: 5:19 am, Twilight End: 8:36 pm",
      "Azimuth at rise: 61.9° (ENE), Azimuth at set: 298.0° (WNW)",
      "Distance to Earth: 1.016694 AU",
      "Altitude at Transit: 78.4° (180.0°), Time Equation: -5 mins 2 secs",
      "Current Azimuth: 64.2° (ENE), Current Altitude: 2.2°",
      "Moonrise: 11:05 am, Transit: 5:17 pm, Moonset: 11:23 pm",
      "Illuminated Fraction: 26.15%, Angle of Limb: 294.55°",
      "Azimuth at rise: 89.1° (E), Azimuth at set: 266.8° (W)",
      "Distance to Earth: 0.00245 AU",
      "Altitude at Transit: 55.0° (180.0°), Current Phase - Waxing Crescent",
      "Next Phase - First Quarter: Sat, 10 Jul at 11:40 am",
      "Current Azimuth: 27.3° (NNE), Current Altitude: -50.5°",
    };
    EXPECT_EQ(Compose(Moment(4, 8, 7, 2027, 6, 5), s, kal::test::LosAngeles()), expected);
  }
  {
    ViewSettings s;
    s.DistanceUnit = 2;
    const kal::AstroDataTexts expected = {
      "Tuesday, 28 December, 2027 at 12:00 pm",
      "Julian Date: 2461768.0000",
      "Sydney, Australia at [33°52'S], [151°12'E]",
      "Daylight Saving: Automatic (Active); Time Zone: (+10.0)",
      "Sunrise: 5:45 am, Transit: 12:56 pm, Sunset: 8:08 pm",
      "Daylight: (14h 23m 11s), Civil Twilight: (0h 29m)",
      "Twilight Start: 5:16 am, Twilight End: 8:37 pm",
      "Azimuth at rise: 119.1° (ESE), Azimuth at set: 240.9° (WSW)",
      "Distance to Earth: 23065.942 Earth radii",
      "Altitude at Transit: 79.4° (180.0°), Time Equation: -1 min 24 secs",
      "Current Azimuth: 53.1° (NE), Current Altitude: 73.8°",
      "Moonrise: 5:50 am, Transit: 1:09 pm, Moonset: 8:35 pm",
      "Illuminated Fraction: 0.07%, Angle of Limb: 317.68°",
      "Azimuth at rise: 119.9° (ESE), Azimuth at set: 240.0° (WSW)",
      "Distance to Earth: 62.533 Earth radii",
      "Altitude at Transit: 81.4° (180.0°), Current Phase - New Moon",
      "Next Phase - First Quarter: Wed, 5 Jan at 12:41 pm",
      "Current Azimuth: 63.8° (ENE), Current Altitude: 73.2°",
    };
    EXPECT_EQ(Compose(kal::SelectedDayMoment(28, 12, 2027), s, kal::test::Sydney()), expected);
  }
}

TEST_P(AstroTexts, SelectedDayTakesNoonAndItsWeekdayFromTheDate) {
  AstroMoment m = kal::SelectedDayMoment(1, 1, 2000);
  m.weekday = 3;  // ignored for a clicked day
  const auto lines = Compose(m, ViewSettings(), kal::test::London());
  EXPECT_EQ(lines[0], "Saturday, 1 January, 2000 at 12:00 pm");
  EXPECT_EQ(lines[1], "Julian Date: 2451545.0000");
}

TEST_P(AstroTexts, YearZeroIsOneBc) {
  const auto lines = Compose(kal::SelectedDayMoment(1, 1, 0), ViewSettings(), kal::test::London());
  EXPECT_EQ(lines[0].substr(lines[0].find(", 1 BC")), ", 1 BC at 12:00 pm");
}

TEST_P(AstroTexts, PolarDay) {
  const auto lines = Compose(kal::SelectedDayMoment(21, 6, 2027), ViewSettings(), kal::test::Murmansk());
  EXPECT_EQ(lines[4], "The Sun is constantly above the horizon!");
  EXPECT_EQ(lines[5], "Daylight: Continuous, Civil Twilight: Continuous");
  EXPECT_EQ(lines[6], "Twilight Start: N/A, Twilight End: N/A");
  EXPECT_EQ(lines[7], "Azimuth at rise: N/A, Azimuth at set: N/A");
  EXPECT_EQ(lines[9].rfind("Time Equation: ", 0), 0u) << lines[9];  // no altitude at transit
}

TEST_P(AstroTexts, PolarNight) {
  const auto lines = Compose(kal::SelectedDayMoment(21, 12, 2027), ViewSettings(), kal::test::Murmansk());
  EXPECT_EQ(lines[4], "The Sun is constantly below the horizon!");
  EXPECT_EQ(lines[5], "Daylight: None, Civil Twilight: No Twilight");
}

// In London in June the sun never sinks 18 degrees: the sun still rises and
// sets, so the day keeps its length and only the twilight lasts all night.
TEST_P(AstroTexts, AstronomicalTwilightThatNeverEnds) {
  ViewSettings s;
  s.TwilightType = 2;
  const auto lines = Compose(kal::SelectedDayMoment(7, 6, 2027), s, kal::test::London());
  EXPECT_EQ(lines[4].rfind("Sunrise: ", 0), 0u);
  EXPECT_EQ(lines[5], "Daylight: (16h 28m 32s), Astronomical Twilight: Continuous");
  EXPECT_EQ(lines[6], "Twilight Start: N/A, Twilight End: N/A");
}

TEST_P(AstroTexts, MoonThatRisesButDoesNotSet) {
  const auto lines = Compose(kal::SelectedDayMoment(7, 6, 2027), ViewSettings(), kal::test::London());
  EXPECT_EQ(lines[11], "Moonrise: 7:13 am, Transit: 3:47 pm, Moonset: N/A");
  EXPECT_EQ(lines[13], "Azimuth at rise: 49.6\u00B0 (NE)");
  EXPECT_EQ(lines[15], "Altitude at Transit: 61.1\u00B0 (180.0\u00B0), Current Phase - Waxing Crescent");
}

// Near the full moon of June 2027 London has a day without a transit.
TEST_P(AstroTexts, MoonWithoutATransitOnTheLocalDay) {
  const auto lines = Compose(kal::SelectedDayMoment(17, 6, 2027), ViewSettings(), kal::test::London());
  EXPECT_NE(lines[11].find(", Transit: N/A"), std::string::npos) << lines[11];
  EXPECT_EQ(lines[15].rfind("Current Phase - ", 0), 0u) << lines[15];  // no altitude at transit
  const auto next = Compose(kal::SelectedDayMoment(18, 6, 2027), ViewSettings(), kal::test::London());
  EXPECT_NE(next[11].find(", Transit: 12:07 am"), std::string::npos) << next[11];
}

TEST_P(AstroTexts, MoonThatSetsAndDoesNotRiseAgain) {
  const auto lines = Compose(kal::SelectedDayMoment(25, 6, 2027), ViewSettings(), kal::test::London());
  EXPECT_EQ(lines[11], "Moonset: 11:22 am, Moonrise: N/A, Transit: 5:33 am");
  EXPECT_EQ(lines[13], "Azimuth at set: 263.5\u00B0 (W)");
  EXPECT_EQ(lines[15], "Current Phase - Waning Gibbous");
}

TEST_P(AstroTexts, EveryLineFitsItsSlot) {
  kal::test::Place place = kal::test::London();
  place.name = std::string(79, 'x');  // an own place may have a name of 79 characters
  for (const std::string &line : Compose(Moment(0, 5, 11, 2027, 8, 0), ViewSettings(), place))
    EXPECT_LE(kal::CharacterCount(line), 80u) << line;
}

TEST_P(AstroTexts, NextPhaseCompactAndWide) {
  ViewSettings s;
  const kal::Location london = kal::test::London().location;
  // January 2027 in London: 7th 20:25, 15th 20:34, 22nd 12:18, 29th 10:56.
  EXPECT_EQ(kal::NextPhaseText(true, 22, 1, 2027, 12, 17, s, london, orbit()),
            "Next Phase - Full Moon: Fri, 22 Jan at 12:18 pm");
  EXPECT_EQ(kal::NextPhaseText(true, 22, 1, 2027, 12, 18, s, london, orbit()),
            "Next Phase - Last Quarter: Fri, 29 Jan at 10:56 am");
  EXPECT_EQ(kal::NextPhaseText(false, 3, 1, 2027, 0, 0, s, london, orbit()),
            "Next Phase - New Moon:  Thu,  7  Jan  at  8:25 pm");
  // After the month's last phase: the first phase of the next month, and no
  // comma after the weekday in the wide form.
  EXPECT_EQ(kal::NextPhaseText(false, 30, 1, 2027, 9, 0, s, london, orbit()),
            "Next Phase - New Moon:  Sat  6  Feb  at  3:57 pm");
  EXPECT_EQ(kal::NextPhaseText(true, 30, 1, 2027, 9, 0, s, london, orbit()),
            "Next Phase - New Moon: Sat, 6 Feb at 3:57 pm");
  // January of the next year takes the weekday from that year.
  EXPECT_EQ(kal::NextPhaseText(true, 28, 12, 2027, 0, 0, s, london, orbit()),
            "Next Phase - First Quarter: Wed, 5 Jan at 1:41 am");
  s.Clock24 = true;
  s.DayMonthOrder = false;
  EXPECT_EQ(kal::NextPhaseText(true, 8, 1, 2027, 0, 0, s, london, orbit()),
            "Next Phase - First Quarter: Fri, Jan 15 at 20:34");
  EXPECT_EQ(kal::NextPhaseText(false, 8, 1, 2027, 0, 0, s, london, orbit()),
            "Next Phase - First Quarter:  Fri,  Jan  15  at  20:34");
}

// The phase time read back on the 12-hour clock: 12:18 pm is 12:18, so a
// moment of 12:17 still sees it and 12:18 no longer.
TEST_P(AstroTexts, NextPhaseReadsNoonOnTheTwelveHourClock) {
  ViewSettings s;
  const kal::Location london = kal::test::London().location;
  EXPECT_NE(kal::NextPhaseText(true, 22, 1, 2027, 0, 30, s, london, orbit()).find("Full Moon"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Builds, AstroTexts, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

TEST(AstroTextForms, NextNamedPhase) {
  ViewSettings s;
  // 22 January 2027 is a Friday; 1 January 2027 a Friday (weekday 4).
  EXPECT_EQ(kal::NextNamedPhaseText(4, 22, 1, 2027, 2, "02:18 pm", s), "Next Full Moon: Fri,  22  Jan at 2:18 pm ");
  EXPECT_EQ(kal::NextNamedPhaseText(4, 22, 1, 2027, 2, "12:18 pm", s), "Next Full Moon: Fri,  22  Jan at 12:18 pm");
  s.Clock24 = true;
  EXPECT_EQ(kal::NextNamedPhaseText(4, 7, 1, 2027, 0, "08:25", s), "Next New Moon: Thu,  7  Jan at 08:25");
  EXPECT_EQ(kal::NextNamedPhaseText(4, 1, 3, 2027, 3, "23:59", s), "Next Last Quarter: Mon,  1  Mar at 23:59");
}

TEST(AstroTextForms, ClockText) {
  EXPECT_EQ(kal::ClockText({7, 5}, true), "07:05");
  EXPECT_EQ(kal::ClockText({7, 5}, false), "7:05 am");
  EXPECT_EQ(kal::ClockText({0, 0}, false), "12:00 am");
  EXPECT_EQ(kal::ClockText({12, 59}, false), "12:59 pm");
  EXPECT_EQ(kal::ClockText({23, 9}, false), "11:09 pm");
}

TEST(AstroTextForms, CurrentPhaseBounds) {
  struct Case {
    double percent;
    bool waxing;
    const char *name;
  } cases[] = {{4.99, true, "New Moon"},        {5, true, "Waxing Crescent"},   {44.99, false, "Waning Crescent"},
               {45, true, "First Quarter"},     {45, false, "Last Quarter"},    {55, true, "Waxing Gibbous"},
               {94.99, false, "Waning Gibbous"}, {95, true, "Full Moon"},        {95, false, "Full Moon"}};
  for (const auto &c : cases)
    EXPECT_EQ(kal::CurrentPhaseText(c.percent, c.waxing), std::string("Current Phase - ") + c.name) << c.percent;
}

TEST(AstroTextForms, TimeEquation) {
  EXPECT_EQ(kal::TimeEquationText(-0.5 / 60), "Time Equation: -0 mins 30 secs");  // behind by less than a minute
  EXPECT_EQ(kal::TimeEquationText(0.5 / 60), "Time Equation: 0 mins 30 secs");
  EXPECT_EQ(kal::TimeEquationText(-0.1 / 3600), "Time Equation: 0 mins 0 secs");
  EXPECT_EQ(kal::TimeEquationText((1 + 1.0 / 60 + 1e-9) / 60), "Time Equation: 1 min 1 sec");
  EXPECT_EQ(kal::TimeEquationText(-(1 + 2.5 / 60) / 60), "Time Equation: -1 min 2 secs");
  EXPECT_EQ(kal::TimeEquationText(16.5 / 60), "Time Equation: 16 mins 30 secs");
}

TEST(AstroTextForms, Distances) {
  EXPECT_EQ(kal::DistanceText(92955807.34, 0, 6) + kal::DistanceUnitText(0), "92,955,807.3 miles");
  EXPECT_EQ(kal::DistanceText(147098291.46, 1, 6) + kal::DistanceUnitText(1), "147,098,291.5 kilometres");
  EXPECT_EQ(kal::DistanceText(384400.0, 1, 5), "384,400.0");
  EXPECT_EQ(kal::DistanceText(57.7612, 2, 5) + kal::DistanceUnitText(2), "57.761 Earth radii");
  EXPECT_EQ(kal::DistanceText(0.98329, 3, 6) + kal::DistanceUnitText(3), "0.983290 AU");
  EXPECT_EQ(kal::DistanceText(0.0024634, 3, 5), "0.00246");
}

}  // namespace
