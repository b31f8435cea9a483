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
