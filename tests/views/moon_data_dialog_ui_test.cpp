// The drawn moon checked by what a person sees in it, and the moon data
// dialog on the offscreen platform.
//
// With KALENDRION_GRAB_DIR set, the pictures and the dialog are also written
// there as PNG files for looking at.
#include "views/moon_data_dialog_ui.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/canvas.h"
#include "platform/help.h"
#include "platform/scoped_service.h"

namespace kal {
namespace {

constexpr int kCentre = 52;

void Keep(const QImage &image, const std::string &name) {
  if (const char *dir = std::getenv("KALENDRION_GRAB_DIR")) image.save(QString::fromStdString(std::string(dir) + "/" + name));
}

struct Looks {
  double litShare = 0;      // percent of the disc's inside that is white
  double litDirection = 0;  // where the lit part's centre lies, degrees from up towards the left
  int marksOutside = 0;     // pixels off the light grey outside the disc
};

// A picture of a HiDPI screen is looked at in the same coordinates, each
// device pixel at its centre.
Looks LookAt(const QImage &image) {
  Looks looks;
  long inside = 0, lit = 0;
  double sx = 0, sy = 0;
  const double scale = image.devicePixelRatio();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dx = (x + 0.5) / scale - 0.5 - kCentre, dy = (y + 0.5) / scale - 0.5 - kCentre;
      const double r = std::hypot(dx, dy);
      const QRgb p = image.pixel(x, y);
      if (r > 51.5) {
        looks.marksOutside += p != qRgb(192, 192, 192);
      } else if (r < 48.5) {
        ++inside;
        if (p == qRgb(255, 255, 255)) {
          ++lit;
          sx += dx;
          sy += dy;
        }
      }
    }
  }
  looks.litShare = 100.0 * lit / inside;
  looks.litDirection = std::atan2(-sx, -sy) * 180 / std::numbers::pi;
  if (looks.litDirection < 0) looks.litDirection += 360;
  return looks;
}

double AngleBetween(double a, double b) { return std::fabs(std::remainder(a - b, 360)); }

// Telling phases at the limb angles a sky gives them, and at limb angles
// near 0 and 180 where the terminator lies across the picture.  The limb
// angle is that of the bright limb, counted from north (up) through east
// (left).
TEST(MoonPictureLooks, LitPartFollowsTheFractionAndFacesTheBrightLimb) {
  struct Case {
    const char *name;
    double p, later, limb;
  };
  const Case cases[] = {
      {"waxing_crescent", 10, 11, 270},  {"waning_crescent", 25, 24, 90},
      {"first_quarter", 50, 51, 270},    {"last_quarter", 49.7, 48.7, 88},
      {"waxing_gibbous", 75, 76, 250},   {"waning_gibbous", 88, 87, 110},
      {"thin_crescent", 3, 4, 285},      {"crescent_limb_2", 30, 31, 2},
      {"crescent_limb_178", 30, 29, 178}, {"gibbous_limb_1", 70, 71, 1},
      {"gibbous_limb_181", 70, 69, 181}, {"half_limb_359", 50.2, 51, 359},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const MoonPictureParams params{c.p, c.later, MoonPictureTurn(c.limb, c.p, c.later)};
    const QImage picture = DrawMoonPicture(params);
    Keep(picture.scaled(315, 315), std::string("moon_") + c.name + ".png");
    ASSERT_EQ(picture.size(), QSize(kMoonPictureSize, kMoonPictureSize));
    const Looks looks = LookAt(picture);
    EXPECT_NEAR(looks.litShare, c.p, 2.5);
    EXPECT_LT(AngleBetween(looks.litDirection, c.limb), 10) << looks.litDirection;
    EXPECT_EQ(looks.marksOutside, 0);
  }
}

TEST(MoonPictureLooks, NewAndFullMoonAreWholeDiscs) {
  const Looks newMoon = LookAt(DrawMoonPicture({1.4, 2, 180}));
  EXPECT_EQ(newMoon.litShare, 0);
  EXPECT_EQ(newMoon.marksOutside, 0);
  const Looks fullMoon = LookAt(DrawMoonPicture({98.6, 99, 0}));
  EXPECT_EQ(fullMoon.litShare, 100);
  EXPECT_EQ(fullMoon.marksOutside, 0);
}

// Every whole turn, for a thin crescent, a quarter and a gibbous moon: the
// fill never leaks round the terminator into the other side.
TEST(MoonPictureLooks, FillStaysOnItsSideAtEveryTurn) {
  for (double p : {2.0, 20.0, 50.0, 65.0, 97.0}) {
    for (int turn = -180; turn < 360; turn += 1) {
      const Looks looks = LookAt(DrawMoonPicture({p, p + 1, turn}));
      ASSERT_NEAR(looks.litShare, p, 2.5) << p << " " << turn;
    }
  }
}

// On a HiDPI screen the disc, the terminator and the fill are drawn at the
// device's resolution; the terminator must still close the fill off, and
// the picture must show what it shows at ratio 1.
TEST(MoonPictureLooks, AtEveryDevicePixelRatioTheFillStaysOnItsSide) {
  for (double p : {2.0, 20.0, 50.0, 65.0, 97.0}) {
    for (int turn = -180; turn < 360; turn += 10) {
      const Looks plain = LookAt(DrawMoonPicture({p, p + 1, turn}));
      for (double scale : {1.25, 1.5, 2.0, 3.0}) {
        const QImage picture = DrawMoonPicture({p, p + 1, turn}, scale);
        ASSERT_EQ(picture.width(), platform::ToDevice(kMoonPictureSize, scale));
        const Looks looks = LookAt(picture);
        ASSERT_NEAR(looks.litShare, plain.litShare, 1.5) << scale << " " << p << " " << turn;
        // A sliver of a crescent has too few lit pixels inside to have a
        // direction.
        if (plain.litShare > 5) {
          ASSERT_LT(AngleBetween(looks.litDirection, plain.litDirection), 10) << scale << " " << p << " " << turn;
        }
        ASSERT_EQ(looks.marksOutside, 0) << scale << " " << p << " " << turn;
      }
    }
  }
}

MoonData SampleData() {
  MoonData data;
  data.texts = {"Monday, March 15, 2027 at 21:30", "London, England", "Latitude: [51°30'N], Longitude: [000°10'W]",
                "Moonset: 02:11, Moonrise: 09:04", "Azimuth: 255.4° (WSW), Altitude: 46.7°",
                "Illuminated Fraction: 52.53%", "Angle of Limb: 269.22°",
                "Next Phase - Full Moon:  Mon,  Mar  22  at  10:44"};
  data.picture = {52.53, 53.67, 359};
  return data;
}

TEST(MoonDataDialog, ShowsTheTextsAndThePicture) {
  const MoonData data = SampleData();
  TMoonDataDialog dialog(nullptr, data);
  EXPECT_EQ(dialog.ResourceName(), "BORDLGDIALOG");
  EXPECT_EQ(dialog.Caption(), "Moon Data");
  for (int i = 0; i < kMoonDataLineCount; ++i) EXPECT_EQ(dialog.Text(kMoonDataControls[i]), data.texts[i]);
  EXPECT_EQ(dialog.DefaultButton(), platform::kIdOk);
  EXPECT_FALSE(dialog.Visible(platform::kIdCancel));

  dialog.adjustSize();
  dialog.show();
  QTest::qWait(20);
  const QImage grab = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
  Keep(grab, "moon_data_dialog.png");
  QWidget *picture = dialog.Control(kMoonPictureControl);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size(), QSize(kMoonPictureShown, kMoonPictureShown));
  const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, DrawMoonPicture(data.picture).copy(0, 0, kMoonPictureShown, kMoonPictureShown));
  // The dialog stands on light grey.
  EXPECT_EQ(grab.pixel(2, 2), qRgb(192, 192, 192));
}

TEST(MoonDataDialog, OkAndEscCloseIt) {
  platform::FakeDialogRunner runner;
  platform::ScopedService<platform::DialogRunner> scoped(runner);
  runner.Expect(kMoonDataResource, [](platform::DialogFrame &d) { d.Press(platform::kIdOk); });
  runner.Expect(kMoonDataResource, [](platform::DialogFrame &d) { QTest::keyClick(&d, Qt::Key_Escape); });
  RunMoonDataDialog(nullptr, SampleData());
  RunMoonDataDialog(nullptr, SampleData());
  ASSERT_EQ(runner.runs.size(), 2u);
  EXPECT_EQ(runner.runs[0].result, platform::kIdOk);
  EXPECT_EQ(runner.runs[1].result, platform::kIdCancel);
}

TEST(MoonDataDialog, F1ShowsItsHelpPage) {
  platform::FakeHelpSystem help;
  platform::ScopedService<platform::HelpSystem> helpScope(help);
  TMoonDataDialog dialog(nullptr, SampleData());
  QTest::keyClick(&dialog, Qt::Key_F1);
  ASSERT_EQ(help.topics.size(), 1u);
  EXPECT_EQ(help.topics[0].second, kMoonDataHelpTopic);
}

}  // namespace
}  // namespace kal
