#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFile>
#include <set>

namespace kal::platform {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 128};

// The pixels of `image` that differ from white, as a bounding box.
Rect InkBox(const QImage &image) {
  Rect box{image.width(), image.height(), -1, -1};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box;
}

TEST(Canvas, RectangleFrameLiesInsideRightAndBottomEdges) {
  QImage image = MakeBitmap(12, 12);
  Canvas c(image);
  c.SelectPen({kBlack});
  c.SelectBrush({kYellow});
  c.Rectangle(2, 3, 7, 9);  // columns 2..6, rows 3..8
  EXPECT_EQ(c.GetPixel(2, 3), kBlack);
  EXPECT_EQ(c.GetPixel(6, 8), kBlack);
  EXPECT_EQ(c.GetPixel(6, 5), kBlack);
  EXPECT_EQ(c.GetPixel(4, 8), kBlack);
  EXPECT_EQ(c.GetPixel(3, 4), kYellow);
  EXPECT_EQ(c.GetPixel(5, 7), kYellow);
  EXPECT_EQ(c.GetPixel(7, 5), kWhite);
  EXPECT_EQ(c.GetPixel(4, 9), kWhite);
  EXPECT_EQ(c.GetPixel(1, 3), kWhite);
  Rect box = InkBox(image);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 3);
  EXPECT_EQ(box.right, 7);
  EXPECT_EQ(box.bottom, 9);
}

TEST(Canvas, RectangleWithoutPenFillsOnePixelLess) {
  QImage image = MakeBitmap(12, 12);
  Canvas c(image);
  c.SelectPen({kBlack, 1, PenStyle::Null});
  c.SelectBrush({kBlue});
  c.Rectangle(2, 3, 7, 9);
  Rect box = InkBox(image);
  EXPECT_EQ(box.left, 2);
  EXPECT_EQ(box.top, 3);
  EXPECT_EQ(box.right, 6);
  EXPECT_EQ(box.bottom, 8);
}

TEST(Canvas, HollowBrushLeavesTheInside) {
  QImage image = MakeBitmap(12, 12, kBlue);
  Canvas c(image);
  c.SelectBrush(Brush::Hollow());
  c.Rectangle(0, 0, 10, 10);
  EXPECT_EQ(c.GetPixel(0, 0), kBlack);
  EXPECT_EQ(c.GetPixel(5, 5), kBlue);
}

TEST(Canvas, LineToStopsBeforeItsEndPoint) {
  QImage image = MakeBitmap(12, 12);
  Canvas c(image);
  c.MoveTo(1, 1);
  c.LineTo(6, 1);
  EXPECT_EQ(c.GetPixel(1, 1), kBlack);
  EXPECT_EQ(c.GetPixel(5, 1), kBlack);
  EXPECT_EQ(c.GetPixel(6, 1), kWhite);
  c.LineTo(6, 6);  // continues from (6, 1)
  EXPECT_EQ(c.GetPixel(6, 1), kBlack);
  EXPECT_EQ(c.GetPixel(6, 5), kBlack);
  EXPECT_EQ(c.GetPixel(6, 6), kWhite);
  c.MoveTo(0, 11);
  c.LineTo(4, 7);
  EXPECT_EQ(c.GetPixel(0, 11), kBlack);
  EXPECT_EQ(c.GetPixel(3, 8), kBlack);
  EXPECT_EQ(c.GetPixel(4, 7), kWhite);
}

TEST(Canvas, EllipseStaysInsideItsBox) {
  QImage image = MakeBitmap(20, 20);
  Canvas c(image);
  c.SelectBrush({kRed});
  c.Ellipse(3, 4, 13, 16);
  Rect box = InkBox(image);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, 4);
  EXPECT_EQ(box.right, 13);
  EXPECT_EQ(box.bottom, 16);
  EXPECT_EQ(c.GetPixel(8, 10), kRed);
  EXPECT_EQ(c.GetPixel(3, 4), kWhite);  // a corner of the box
}

TEST(Canvas, PieFillsFromTheFirstRayCounterClockwiseToTheSecond) {
  QImage image = MakeBitmap(41, 41);
  Canvas c(image);
  c.SelectPen({kBlack, 1, PenStyle::Null});
  c.SelectBrush({kRed});
  // From the ray to the right (3 o'clock) to the ray up (12 o'clock): the
  // upper right quarter.
  c.Pie(0, 0, 41, 41, 40, 20, 20, 0);
  EXPECT_EQ(c.GetPixel(28, 12), kRed);
  EXPECT_EQ(c.GetPixel(12, 12), kWhite);
  EXPECT_EQ(c.GetPixel(12, 28), kWhite);
  EXPECT_EQ(c.GetPixel(28, 28), kWhite);
}

// A half disc from the top point to the bottom point keeps its straight
// edge on the middle column all the way up and down.
TEST(Canvas, PieEdgeRunsThroughTheCentreOfTheBox) {
  QImage image = MakeBitmap(36, 36);
  Canvas c(image);
  c.SelectPen({kBlack});
  c.SelectBrush({kRed});
  c.Pie(3, 3, 34, 34, 18, 3, 18, 34);
  for (int y = 5; y <= 31; ++y) {
    EXPECT_EQ(c.GetPixel(18, y), kBlack) << y;
    EXPECT_EQ(c.GetPixel(17, y), kRed) << y;
    EXPECT_EQ(c.GetPixel(19, y), kWhite) << y;
  }
}

TEST(Canvas, FloodFillStopsAtTheBoundaryColour) {
  QImage image = MakeBitmap(20, 20);
  Canvas c(image);
  c.SelectPen({kRed});
  c.SelectBrush(Brush::Hollow());
  c.Rectangle(2, 2, 12, 12);
  // A gap-free wall inside, and a white pocket that is only diagonally open.
  c.MoveTo(6, 2);
  c.LineTo(6, 12);
  c.SelectBrush({kBlue});
  c.FloodFill(4, 4, kRed);
  EXPECT_EQ(c.GetPixel(4, 4), kBlue);
  EXPECT_EQ(c.GetPixel(3, 10), kBlue);
  EXPECT_EQ(c.GetPixel(6, 5), kRed);
  EXPECT_EQ(c.GetPixel(8, 5), kWhite);   // behind the wall
  EXPECT_EQ(c.GetPixel(15, 15), kWhite); // outside
  EXPECT_EQ(c.GetPixel(2, 2), kRed);

  // Other colours inside the area are filled over; the fill ends even when
  // the brush colour is already there.
  c.SetPixel(9, 9, kYellow);
  c.SetPixel(9, 8, kBlue);
  c.FloodFill(8, 8, kRed);
  EXPECT_EQ(c.GetPixel(9, 9), kBlue);
  EXPECT_EQ(c.GetPixel(7, 3), kBlue);

  // Starting on the boundary colour or outside the image does nothing.
  c.SelectBrush({kYellow});
  c.FloodFill(2, 5, kRed);
  c.FloodFill(-1, 5, kRed);
  EXPECT_EQ(c.GetPixel(15, 15), kWhite);
  EXPECT_EQ(c.GetPixel(2, 5), kRed);
}

TEST(Canvas, FloodFillOfTheWholeImage) {
  QImage image = MakeBitmap(300, 250);
  Canvas c(image);
  c.SelectBrush({kBlue});
  c.FloodFill(150, 100, kRed);
  EXPECT_EQ(InkBox(image).right, 300);
  EXPECT_EQ(c.GetPixel(0, 0), kBlue);
  EXPECT_EQ(c.GetPixel(299, 249), kBlue);
}

TEST(Canvas, RasterOperations) {
  QImage source = MakeBitmap(4, 4, {0x0F, 0xFF, 0x00});
  struct Case {
    RasterOp op;
    Color expected;
  } cases[] = {
      {RasterOp::SrcCopy, {0x0F, 0xFF, 0x00}},   {RasterOp::SrcAnd, {0x00, 0xF0, 0x00}},
      {RasterOp::SrcPaint, {0xFF, 0xFF, 0xF0}},  {RasterOp::SrcInvert, {0xFF, 0x0F, 0xF0}},
      {RasterOp::NotSrcCopy, {0xF0, 0x00, 0xFF}}, {RasterOp::MergeCopy, {0x0F, 0x0F, 0x00}},
      {RasterOp::PatCopy, {0x3F, 0x0F, 0x80}},   {RasterOp::DstInvert, {0x0F, 0x0F, 0x0F}},
  };
  for (const Case &k : cases) {
    QImage target = MakeBitmap(6, 6, {0xF0, 0xF0, 0xF0});
    Canvas c(target);
    c.SelectBrush({{0x3F, 0x0F, 0x80}});
    c.BitBlt(1, 1, 4, 4, source, 0, 0, k.op);
    EXPECT_EQ(c.GetPixel(2, 2), k.expected) << static_cast<int>(k.op);
    EXPECT_EQ(c.GetPixel(0, 0), (Color{0xF0, 0xF0, 0xF0}));
    EXPECT_EQ(c.GetPixel(5, 5), (Color{0xF0, 0xF0, 0xF0}));
  }
}

TEST(Canvas, BitBltIsClippedToBothImages) {
  QImage source = MakeBitmap(4, 4, kRed);
  QImage target = MakeBitmap(5, 5);
  Canvas c(target);
  c.BitBlt(3, -2, 4, 4, source, 0, 0, RasterOp::SrcCopy);
  Rect box = InkBox(target);
  EXPECT_EQ(box.left, 3);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 5);
  EXPECT_EQ(box.bottom, 2);
  c.BitBlt(0, 3, 4, 4, source, 2, 2, RasterOp::SrcCopy);  // only 2 x 2 of the source remain
  EXPECT_EQ(c.GetPixel(1, 4), kRed);
  EXPECT_EQ(c.GetPixel(2, 4), kWhite);
}

TEST(Canvas, TextWithOpaqueAndTransparentBackground) {
  QImage image = MakeBitmap(80, 30, kYellow);
  Canvas c(image);
  c.SelectFont({"Times", -18});
  c.SetTextColor(kBlue);
  c.SetBkMode(BackgroundMode::Transparent);
  c.TextOut(2, 2, "Mo");
  std::set<QRgb> colours;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
  // No anti-aliasing: only the background and the text colour.
  EXPECT_EQ(colours, (std::set<QRgb>{0xFFFF80, 0x0000FF}));
  EXPECT_EQ(c.GetPixel(1, 1), kYellow);

  c.SetBkMode(BackgroundMode::Opaque);
  c.SetBkColor(kWhite);
  c.TextOut(40, 2, "Mo");
  EXPECT_EQ(c.GetPixel(40, 2), kWhite);
  EXPECT_EQ(c.GetPixel(40 + c.TextWidth("Mo") - 1, 2 + c.TextHeight() - 1), kWhite);
  EXPECT_EQ(c.GetPixel(40 + c.TextWidth("Mo"), 2), kYellow);
}

TEST(Canvas, DrawTextCentresInItsRectangle) {
  QImage image = MakeBitmap(200, 30);
  Canvas c(image);
  c.SelectFont({"MS Sans Serif", -8});
  c.SetBkMode(BackgroundMode::Transparent);
  c.DrawText({-1, 5, 201, 25}, "Sunrise 7:51 am", TextAlign::Centre);
  Rect box = InkBox(image);
  int left = box.left, right = 200 - box.right;
  EXPECT_LE(std::abs(left - right), 3);
  EXPECT_GE(box.top, 5);
}

// ---------------------------------------------------------------------------
// At the device pixel ratios of HiDPI screens

constexpr double kRatios[] = {1.25, 1.5, 2, 3};

// The colours of an image, alpha left out.
std::set<QRgb> ColoursOf(const QImage &image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFF);
  return colours;
}

TEST(CanvasAtRatio, TheImageHoldsDevicePixelsAndTheCanvasKeepsItsCoordinates) {
  struct Case {
    double ratio;
    int deviceWidth, deviceHeight;  // of 19 x 7
  } cases[] = {{1, 19, 7}, {1.25, 24, 9}, {1.5, 29, 11}, {2, 38, 14}, {3, 57, 21}};
  for (const Case &k : cases) {
    QImage image = MakeBitmap(19, 7, kWhite, k.ratio);
    EXPECT_EQ(image.size(), QSize(k.deviceWidth, k.deviceHeight)) << k.ratio;
    Canvas c(image);
    EXPECT_EQ(c.Width(), 19) << k.ratio;
    EXPECT_EQ(c.Height(), 7) << k.ratio;
    EXPECT_EQ(c.Scale(), k.ratio);
  }
}

// A frame and its fill cover whole device pixels, the frame as wide as the
// pixel it is at ratio 1, and nothing is blended.
TEST(CanvasAtRatio, RectangleLandsOnWholeDevicePixels) {
  for (double ratio : kRatios) {
    SCOPED_TRACE(ratio);
    QImage image = MakeBitmap(12, 12, kWhite, ratio);
    Canvas c(image);
    c.SelectPen({kBlack});
    c.SelectBrush({kYellow});
    c.Rectangle(2, 3, 7, 9);
    const Rect box = InkBox(image);
    EXPECT_EQ(box.left, ToDevice(2, ratio));
    EXPECT_EQ(box.top, ToDevice(3, ratio));
    EXPECT_EQ(box.right, ToDevice(7, ratio));
    EXPECT_EQ(box.bottom, ToDevice(9, ratio));
    const int y = ToDevice(5, ratio);
    for (int x = ToDevice(2, ratio); x < ToDevice(3, ratio); ++x) EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(ToDevice(3, ratio), y) & 0xFFFFFF, 0xFFFF80u);
    EXPECT_EQ(image.pixel(ToDevice(7, ratio) - 1, y) & 0xFFFFFF, 0u);
    EXPECT_EQ(ColoursOf(image), (std::set<QRgb>{0xFFFFFF, 0x000000, 0xFFFF80}));
    EXPECT_EQ(c.GetPixel(6, 8), kBlack);
    EXPECT_EQ(c.GetPixel(4, 5), kYellow);
  }
}

// A shape of straight and slanted lines stays closed at every ratio: the
// slanted lines are drawn at the device's resolution, and each starts on
// the whole pixel where the one before it stopped.
TEST(CanvasAtRatio, PolygonOfLinesKeepsAFloodFillInside) {
  for (double ratio : kRatios) {
    SCOPED_TRACE(ratio);
    QImage image = MakeBitmap(30, 24, kWhite, ratio);
    Canvas c(image);
    c.MoveTo(2, 2);
    c.LineTo(21, 2);
    c.LineTo(27, 20);
    c.LineTo(9, 20);
    c.LineTo(2, 2);
    c.SelectBrush({kBlue});
    c.FloodFill(12, 8, kBlack);
    EXPECT_EQ(c.GetPixel(12, 8), kBlue);
    EXPECT_EQ(c.GetPixel(0, 0), kWhite);
    EXPECT_EQ(c.GetPixel(29, 10), kWhite);
    EXPECT_EQ(c.GetPixel(3, 19), kWhite);
    EXPECT_EQ(ColoursOf(image), (std::set<QRgb>{0xFFFFFF, 0x000000, 0x0000FF}));
  }
}

// Text is drawn at the font's scaled size (not the ratio-1 glyphs
// enlarged): its ink is about `ratio` times as large, and without
// anti-aliasing it has only its own colour.  The bitmap face of the strips
// has glyphs at one size only and gives way to a scalable one.
TEST(CanvasAtRatio, TextAtTheScaledSizeOfItsFont) {
  for (const char *face : {"Times", "MS Sans Serif"}) {
    const FontRequest font{face, face == std::string("Times") ? -18 : -8};
    QImage plain = MakeBitmap(120, 30);
    int plainWidth = 0;
    {
      Canvas c(plain);
      c.SelectFont(font);
      c.TextOut(2, 2, "December 29");
      plainWidth = c.TextWidth("December 29");
    }
    const Rect ink = InkBox(plain);
    for (double ratio : kRatios) {
      SCOPED_TRACE(std::string(face) + " " + std::to_string(ratio));
      QImage image = MakeBitmap(120, 30, kWhite, ratio);
      Canvas c(image);
      c.SelectFont(font);
      c.TextOut(2, 2, "December 29");
      const Rect scaled = InkBox(image);
      EXPECT_NEAR(scaled.Height(), ink.Height() * ratio, 1 + ratio);
      EXPECT_NEAR(scaled.Width(), ink.Width() * ratio, 0.12 * ink.Width() * ratio);
      EXPECT_NEAR(scaled.top, ink.top * ratio, 1 + ratio);
      EXPECT_EQ(ColoursOf(image), (std::set<QRgb>{0xFFFFFF, 0x000000}));
      EXPECT_NEAR(c.TextWidth("December 29"), plainWidth, 0.1 * plainWidth);
    }
  }
}

TEST(CanvasAtRatio, PicturesOfTheRatioAreCopiedPixelForPixelOthersRepeated) {
  QImage picture(8, 6, QImage::Format_RGB32);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) picture.setPixel(x, y, qRgb(x * 30, y * 40, 7));
  picture.setDevicePixelRatio(2);  // 4 x 3 at ratio 2
  QImage image = MakeBitmap(10, 10, kWhite, 2);
  Canvas c(image);
  c.DrawImage(3, 2, picture);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(image.pixel(6 + x, 4 + y), picture.pixel(x, y)) << x << " " << y;
  EXPECT_EQ(image.pixel(5, 4) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(14, 4) & 0xFFFFFF, 0xFFFFFFu);

  QImage plain = MakeBitmap(2, 1, kRed);
  plain.setPixel(1, 0, qRgb(0, 0, 255));
  c.DrawImage(0, 8, plain);
  EXPECT_EQ(c.GetPixel(0, 8), kRed);
  EXPECT_EQ(image.pixel(1, 17) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(2, 16) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.pixel(3, 17) & 0xFFFFFF, 0x0000FFu);
}

TEST(Fonts, FacesMapToInstalledFonts) {
  if (QFontDatabase::hasFamily("Liberation Serif")) {
    EXPECT_EQ(FamilyFor("Times"), "Liberation Serif");
  }
  if (QFile::exists("/usr/share/wine/fonts/ms_sans_serif.ttf")) {
    InstallFonts();
    EXPECT_EQ(FamilyFor("MS Sans Serif"), "MS Sans Serif");
  }
  EXPECT_FALSE(FamilyFor("No Such Face").isEmpty());
}

TEST(Fonts, NegativeHeightIsTheEmAndPositiveTheCell) {
  EXPECT_EQ(MakeFont({"Times", -18}).pixelSize(), 18);
  QFont cell = MakeFont({"Times", 12});
  EXPECT_LE(QFontMetrics(cell).height(), 12);
  EXPECT_GE(QFontMetrics(cell).height(), 9);
  EXPECT_EQ(MakeFont({"Times", -18, 700}).weight(), QFont::Bold);
}

}  // namespace
}  // namespace kal::platform
