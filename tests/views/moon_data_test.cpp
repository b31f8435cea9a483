// The moon data dialog's texts through the loaded libraries of both builds,
// and the figures its picture is drawn from.
#include <gtest/gtest.h>

#include "views/moon_data.h"
#include "views_test_support.h"

namespace {

using kal::MoonDataMoment;
using kal::MoonDataTexts;
using kal::MoonPictureGeometry;
using kal::MoonPictureOf;
using kal::MoonPictureTurn;
using kal::MoonShade;
using kal::OrbitBuild;
using kal::ViewSettings;

class MoonDataTextsTest : public testing::TestWithParam<OrbitBuild> {
 protected:
  MoonDataTexts Compose(const MoonDataMoment &moment, const ViewSettings &settings,
                        const kal::test::Place &place) const {
    return ComposeMoonData(moment, settings, place.location, place.name, kal::test::OrbitFor(GetParam())).texts;
  }
};

// The moment of the astronomical data test at London: the same figures as
// that dialog's moon lines, on the 24-hour clock with month-first dates.
TEST_P(MoonDataTextsTest, AgreeWithTheAstronomicalData) {
  ViewSettings s;
  s.Clock24 = true;
  s.DayMonthOrder = false;
  const MoonDataTexts expected = {
      "Monday, March 15, 2027 at 21:30",
      "London, England",
      "Latitude: [51°30'N], Longitude: [000°10'W]",
      "Moonset: 02:11, Moonrise: 09:04",
      "Azimuth: 255.0° (WSW), Altitude: 47.0°",
      "Illuminated Fraction: 52.53%",
      "Angle of Limb: 269.22°",
      "Next Phase - Full Moon:  Mon,  Mar  22  at  10:44",
  };
  EXPECT_EQ(Compose({1, 15, 3, 2027, 21, 30}, s, kal::test::London()), expected);
}

// The moonrise-and-moonset line in its four forms, and the rising mark,
// on the 12-hour clock with day-first dates.
TEST_P(MoonDataTextsTest, RiseAndSetLineAndRisingMark) {
  struct Case {
    kal::test::Place place;
    MoonDataMoment moment;
    const char *riseAndSet;
    const char *azimuthAltitude;
  };
  const Case cases[] = {
      // Rises at 10:28 and does not set that day; climbing in the morning.
      {kal::test::London(), {5, 15, 1, 2027, 11, 0}, "Moonrise: 10:28 am, Moonset: N/A", nullptr},
      // Sets first and does not rise again that day; sinking.
      {kal::test::London(), {4, 28, 1, 2027, 7, 5}, "Moonset: 9:44 am, Moonrise: N/A",
       "Azimuth: 213.5° (SSW), Altitude: 18.8°"},
      // Never up in the polar night; climbing below the horizon.
      {kal::test::Murmansk(), {1, 4, 1, 2027, 0, 5}, "The Moon is constantly below the horizon!",
       "Azimuth: 45.0° (NE), Altitude: -41.3° (+)"},
      // Sets in the morning, rises in the evening and is climbing.
      {kal::test::Sydney(), {0, 20, 6, 2027, 19, 45}, "Moonset: 7:59 am, Moonrise: 5:46 pm",
       "Azimuth: 106.4° (ESE), Altitude: 21.8° (+)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.place.name + " " + std::to_string(c.moment.day) + "/" + std::to_string(c.moment.month));
    const MoonDataTexts texts = Compose(c.moment, ViewSettings(), c.place);
    EXPECT_EQ(texts[3], c.riseAndSet);
    if (c.azimuthAltitude != nullptr) {
      EXPECT_EQ(texts[4], c.azimuthAltitude);
    } else {
      EXPECT_TRUE(texts[4].ends_with(" (+)")) << texts[4];
    }
  }
  const MoonDataTexts sydney = Compose({0, 20, 6, 2027, 19, 45}, ViewSettings(), kal::test::Sydney());
  EXPECT_EQ(sydney[0], "Sunday, 20 June, 2027 at 7:45 pm");
  EXPECT_EQ(sydney[2], "Latitude: [33°52'S], Longitude: [151°12'E]");
}

TEST_P(MoonDataTextsTest, PictureFiguresComeFromTheSameMoment) {
  const kal::MoonData data = ComposeMoonData({1, 15, 3, 2027, 21, 30}, ViewSettings(), kal::test::London().location,
                                             "London, England", kal::test::OrbitFor(GetParam()));
  EXPECT_NEAR(data.picture.litPercent, 52.528, 0.001);
  EXPECT_GT(data.picture.litPercentLater, data.picture.litPercent);  // waxing
  // Limb angle 269.22: round(179.22) and half a turn for a gibbous moon.
  EXPECT_EQ(data.picture.turn, 359);
}

INSTANTIATE_TEST_SUITE_P(Builds, MoonDataTextsTest, testing::Values(OrbitBuild::Hardware, OrbitBuild::Software),
                         [](const auto &info) { return kal::test::BuildName(info.param); });

TEST(MoonPicture, TurnFollowsTheLimbAngleAndTheClass) {
  struct Case {
    double limb, p, later;
    int turn;
  };
  const Case cases[] = {
      {270, 10, 11, 180},     // waxing crescent: the lit sliver at the right
      {90, 25, 24, 0},        // waning crescent: at the left
      {90.5, 25, 24, 1},      // halves round away from zero
      {89.5, 25, 24, -1},     // round(-0.5)
      {250, 75, 76, 340},     // waxing gibbous: half a turn more
      {110, 75, 74, -160},    // waning gibbous: half a turn less
      {270, 50, 51, 360},     // exactly half lit is drawn gibbous, so turned as one
      {270, 49.9, 50.1, 180},
      {270, 60, 60, 360},     // the same percentage later counts as waxing
  };
  for (const Case &c : cases) {
    EXPECT_EQ(MoonPictureTurn(c.limb, c.p, c.later), c.turn) << c.limb << " " << c.p << " " << c.later;
  }
}

TEST(MoonPicture, ClassDiscAndTerminator) {
  struct Case {
    double p, later;
    kal::MoonPhaseClass phaseClass;
    MoonShade disc;
    bool terminator;
    int halfWidth;
  };
  using kal::MoonPhaseClass;
  const Case cases[] = {
      {1.4, 2, MoonPhaseClass::WaxingCrescent, MoonShade::Grey, false, 49},   // new moon: a grey disc
      {98.6, 98, MoonPhaseClass::WaningGibbous, MoonShade::White, false, 49}, // full moon: a white disc
      {1.6, 1, MoonPhaseClass::WaningCrescent, MoonShade::White, true, 48},
      {10, 11, MoonPhaseClass::WaxingCrescent, MoonShade::White, true, 40},
      {50, 51, MoonPhaseClass::WaxingGibbous, MoonShade::Grey, true, 1},      // c = 0 becomes 1
      {49.6, 49, MoonPhaseClass::WaningCrescent, MoonShade::White, true, 1},
      {80, 79, MoonPhaseClass::WaningGibbous, MoonShade::Grey, true, 30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.p);
    const MoonPictureGeometry g = MoonPictureOf({c.p, c.later, 0});
    EXPECT_EQ(g.phaseClass, c.phaseClass);
    EXPECT_EQ(g.disc, c.disc);
    EXPECT_EQ(g.terminator, c.terminator);
    EXPECT_EQ(g.halfWidth, c.halfWidth);
    // The fill shades the crescent's dark side and the gibbous moon's lit
    // one.
    EXPECT_EQ(g.fill, c.p < 50 ? MoonShade::Grey : MoonShade::White);
  }
}

// The terminator runs from the bottom of the disc round the left to its
// top, and the whole line turns with the picture.
TEST(MoonPicture, TerminatorEndsOnTheLimbAndTurns) {
  const MoonPictureGeometry upright = MoonPictureOf({25, 26, 0});
  EXPECT_EQ(upright.line.front(), (kal::PicturePoint{52, 102}));
  EXPECT_EQ(upright.line.back(), (kal::PicturePoint{52, 2}));
  // The walk's fifth point, at 78.5 degrees, lies 25 sin(78.5) = 24.5
  // pixels (rounded away from the centre) left of the centre line.
  EXPECT_EQ(upright.line[4], (kal::PicturePoint{52 - 25, 62}));
  for (const kal::PicturePoint &p : upright.line) EXPECT_LE(p.x, 52);

  const MoonPictureGeometry halfTurn = MoonPictureOf({25, 26, 180});
  for (int i = 0; i < kal::kTerminatorPoints; ++i) {
    EXPECT_EQ(halfTurn.line[i].x, 104 - upright.line[i].x);
    EXPECT_EQ(halfTurn.line[i].y, 104 - upright.line[i].y);
  }
  // The seed lies two pixels across the terminator on the centre's side.
  EXPECT_EQ(upright.seed, (kal::PicturePoint{upright.line[4].x + 2, upright.line[4].y}));
  EXPECT_EQ(halfTurn.seed, (kal::PicturePoint{halfTurn.line[4].x - 2, halfTurn.line[4].y}));
}

}  // namespace
