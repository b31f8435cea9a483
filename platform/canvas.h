// Drawing in the manner of the old platform's device contexts.
//
// A Canvas draws on a QImage (a window's client image or an off-screen
// bitmap) with a selected pen, brush and font, a text colour and a
// background mode.  Coordinates are whole pixels, and figures follow the old
// rules: Rectangle(l, t, r, b) covers the columns l .. r-1 and the rows
// t .. b-1, frame included; LineTo draws up to but not including its end
// point; shapes and text are drawn without anti-aliasing.
//
// On a screen with a device pixel ratio above 1 the image holds device
// pixels (MakeBitmap with that ratio) and the canvas keeps its callers'
// coordinates: a pixel (x, y) is the block of device pixels from
// DevicePixel(x) to DevicePixel(x + 1), so frames, lines and fills land on
// whole device pixels and meet as they do at ratio 1; text is drawn at the
// font's scaled size, slanted lines and ellipses at the device's
// resolution, and pictures drawn for that ratio are copied pixel for pixel.
// At ratio 1 every pixel is as described above.
#pragma once

#include <QImage>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/fonts.h"

class QPainter;

namespace kal::platform {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom lie outside
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

enum class PenStyle { Solid, Dash, Dot, Null };

struct Pen {
  Color color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  Color color = kWhite;
  bool hollow = false;  // draws nothing inside figures
  static Brush Hollow() { return {kWhite, true}; }
};

enum class BackgroundMode { Transparent, Opaque };

// How a copied pixel (source S) meets the one already there (destination D)
// and the selected brush (pattern P).
enum class RasterOp {
  SrcCopy,     // S
  SrcAnd,      // S and D
  SrcPaint,    // S or D
  SrcInvert,   // S xor D
  NotSrcCopy,  // not S
  MergeCopy,   // P and S
  PatCopy,     // P
  DstInvert,   // not D
};

// Horizontal placement of DrawText in its rectangle; the text's top is the
// rectangle's top.
enum class TextAlign { Left, Centre, Right };

// The device pixel where coordinate `v` begins at ratio `scale`: v x scale
// rounded, halves up.  A length of n pixels from 0 covers ToDevice(n)
// device pixels.
int ToDevice(int v, double scale);

class Canvas {
 public:
  // Draws on `target`, which must outlive the canvas.  `changed`, when
  // given, runs once when the canvas goes (a window shows the new pixels).
  explicit Canvas(QImage &target, std::function<void()> changed = {});
  ~Canvas();
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  QImage &Image() { return *target_; }
  // The image's size in the canvas's coordinates.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The image's device pixel ratio; pictures for it come from
  // ProgramBitmap(name, Scale()).
  double Scale() const { return scale_; }
  // The device column (or row) where coordinate `v` begins.
  int DevicePixel(int v) const { return ToDevice(v, scale_); }

  // Selections return what they replace, so that a caller can put it back.
  Pen SelectPen(const Pen &pen);
  Brush SelectBrush(const Brush &brush);
  FontRequest SelectFont(const FontRequest &font);
  Color SetTextColor(Color color);
  Color SetBkColor(Color color);
  BackgroundMode SetBkMode(BackgroundMode mode);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const Rect &r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void FillRect(const Rect &r, Color color);
  void Ellipse(int left, int top, int right, int bottom);
  // The part of the ellipse in the box from the ray through (x1, y1)
  // counter-clockwise to the ray through (x2, y2), both from the centre.
  void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);

  // Text with its top-left corner at (x, y), in the selected font and text
  // colour; with an opaque background the cell behind it is filled first.
  void TextOut(int x, int y, std::string_view utf8);
  void DrawText(const Rect &r, std::string_view utf8, TextAlign align);
  int TextWidth(std::string_view utf8) const;
  int TextHeight() const;  // cell height of the selected font

  // Draws `image` with its top-left corner at (x, y).  An image with the
  // canvas's device pixel ratio is copied pixel for pixel; another is first
  // resized to it, each pixel repeated.
  void DrawImage(int x, int y, const QImage &image);
  // Copies the w x h block at (sx, sy) of `source` to (x, y).
  void BitBlt(int x, int y, int w, int h, const QImage &source, int sx, int sy, RasterOp op);

  // Fills with the selected brush the area around (x, y) that is bounded by
  // pixels of colour `boundary` (four-way connected).  Nothing happens when
  // (x, y) lies outside or already has that colour.
  void FloodFill(int x, int y, Color boundary);

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

 private:
  void Plot(int x, int y, Color color);
  // Fills device pixels [x0, x1) x [y0, y1), clipped to the image.
  void FillDevice(int x0, int y0, int x1, int y1, Color color);
  // A slanted one-pixel line at the device's resolution, as thick as a
  // pixel is wide, from the middle of (x0, y0) towards that of (x1, y1),
  // leaving out the end point.
  void DeviceLine(int x0, int y0, int x1, int y1);
  void DeviceBlt(int x, int y, int w, int h, const QImage &source, int sx, int sy, RasterOp op);
  // The pen and brush of an ellipse or pie, and the box its outline runs in.
  void PrepareFigure(QPainter &p) const;
  QRectF FigureBox(int left, int top, int right, int bottom) const;
  // The font that glyphs are drawn with, and the one that places them
  // (ascent, cell height): the same at ratio 1; above it a bitmap face is
  // drawn with its scalable stand-in but keeps its own baseline.
  const QFont &CurrentFont() const;
  const QFont &LayoutFont() const;

  QImage *target_;
  double scale_ = 1;
  int width_ = 0, height_ = 0;
  std::function<void()> changed_;
  Pen pen_;
  Brush brush_;
  FontRequest font_{"System", 16};
  mutable std::optional<QFont> qfont_;
  mutable std::optional<QFont> layoutFont_;
  Color textColor_ = kBlack;
  Color bkColor_ = kWhite;
  BackgroundMode bkMode_ = BackgroundMode::Opaque;
  int penX_ = 0, penY_ = 0;
};

// An off-screen image of the given size, white, in the format a Canvas and
// BitBlt expect; with a device pixel ratio `scale` it holds
// ToDevice(width, scale) x ToDevice(height, scale) device pixels.
QImage MakeBitmap(int width, int height, Color fill = kWhite, double scale = 1);

}  // namespace kal::platform
