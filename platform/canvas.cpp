#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kal::platform {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }
QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
Color FromRgb(QRgb p) {
  return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
          static_cast<std::uint8_t>(qBlue(p))};
}

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Whether the n-th pixel of a styled one-pixel line is drawn.
bool StyleDraws(PenStyle style, int n) {
  switch (style) {
    case PenStyle::Solid: return true;
    case PenStyle::Dot: return n % 2 == 0;
    case PenStyle::Dash: return n % 8 < 6;
    case PenStyle::Null: return false;
  }
  return true;
}

// Bresenham's walk from (x0, y0) to (x1, y1), stopping before the end:
// step(x, y, n) for the n-th point.
template <typename Step>
void WalkLine(int x0, int y0, int x1, int y1, Step step) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (int n = 0; x0 != x1 || y0 != y1; ++n) {
    step(x0, y0, n);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Normalise(int &a, int &b) {
  if (a > b) std::swap(a, b);
}

// `image` at device pixel ratio `scale`: itself when it has that ratio,
// otherwise resized to it with each pixel repeated, so that no colour is
// made up.
QImage AtScale(const QImage &image, double scale) {
  if (image.devicePixelRatio() == scale) return image;
  const QSizeF size = image.deviceIndependentSize();
  QImage resized = image.scaled(std::max(1, static_cast<int>(std::lround(size.width() * scale))),
                                std::max(1, static_cast<int>(std::lround(size.height() * scale))),
                                Qt::IgnoreAspectRatio, Qt::FastTransformation);
  resized.setDevicePixelRatio(scale);
  return resized;
}

}  // namespace

int ToDevice(int v, double scale) {
  if (scale == 1) return v;
  return static_cast<int>(std::floor(v * scale + 0.5));
}

QImage MakeBitmap(int width, int height, Color fill, double scale) {
  QImage image(std::max(ToDevice(width, scale), 1), std::max(ToDevice(height, scale), 1), QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(ToRgb(fill));
  return image;
}

Canvas::Canvas(QImage &target, std::function<void()> changed)
    : target_(&target), scale_(target.devicePixelRatio()), changed_(std::move(changed)) {
  if (target_->format() != QImage::Format_RGB32) *target_ = target_->convertToFormat(QImage::Format_RGB32);
  width_ = static_cast<int>(std::lround(target_->width() / scale_));
  height_ = static_cast<int>(std::lround(target_->height() / scale_));
}

Canvas::~Canvas() {
  if (changed_) changed_();
}

Pen Canvas::SelectPen(const Pen &pen) { return std::exchange(pen_, pen); }
Brush Canvas::SelectBrush(const Brush &brush) { return std::exchange(brush_, brush); }
FontRequest Canvas::SelectFont(const FontRequest &font) {
  qfont_.reset();
  layoutFont_.reset();
  return std::exchange(font_, font);
}

const QFont &Canvas::CurrentFont() const {
  if (!qfont_) qfont_ = MakeFontForScale(font_, scale_);
  return *qfont_;
}

const QFont &Canvas::LayoutFont() const {
  if (scale_ == 1) return CurrentFont();
  if (!layoutFont_) layoutFont_ = MakeFont(font_);
  return *layoutFont_;
}
Color Canvas::SetTextColor(Color color) { return std::exchange(textColor_, color); }
Color Canvas::SetBkColor(Color color) { return std::exchange(bkColor_, color); }
BackgroundMode Canvas::SetBkMode(BackgroundMode mode) { return std::exchange(bkMode_, mode); }

Color Canvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return FromRgb(target_->pixel(DevicePixel(x), DevicePixel(y)));
}

void Canvas::SetPixel(int x, int y, Color color) { Plot(x, y, color); }

void Canvas::Plot(int x, int y, Color color) {
  FillDevice(DevicePixel(x), DevicePixel(y), DevicePixel(x + 1), DevicePixel(y + 1), color);
}

void Canvas::FillDevice(int x0, int y0, int x1, int y1, Color color) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, target_->width());
  y1 = std::min(y1, target_->height());
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(target_->scanLine(y));
    std::fill(line + x0, line + x1, ToRgb(color));
  }
}

void Canvas::FillRect(const Rect &r, Color color) {
  int left = r.left, right = r.right, top = r.top, bottom = r.bottom;
  Normalise(left, right);
  Normalise(top, bottom);
  FillDevice(DevicePixel(left), DevicePixel(top), DevicePixel(right), DevicePixel(bottom), color);
}

void Canvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void Canvas::LineTo(int x, int y) {
  int x0 = penX_, y0 = penY_;
  penX_ = x;
  penY_ = y;
  if (pen_.style == PenStyle::Null) return;
  if (pen_.width > 1) {
    QPainter p(target_);
    p.setPen(QPen(ToQColor(pen_.color), pen_.width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(x0, y0, x, y);
    return;
  }
  if (scale_ != 1 && x0 != x && y0 != y && pen_.style == PenStyle::Solid) {
    DeviceLine(x0, y0, x, y);
    return;
  }
  WalkLine(x0, y0, x, y, [this](int px, int py, int n) {
    if (StyleDraws(pen_.style, n)) Plot(px, py, pen_.color);
  });
}

void Canvas::DeviceLine(int x0, int y0, int x1, int y1) {
  // The start pixel is drawn whole, as at ratio 1, so that the line meets
  // the one before it; then the walk runs between the device pixels at the
  // middles of the two blocks and stamps a block of a pixel's size at
  // every step.
  Plot(x0, y0, pen_.color);
  const int size = std::max(1, static_cast<int>(std::lround(scale_)));
  auto middle = [this](int v) { return (DevicePixel(v) + DevicePixel(v + 1)) / 2; };
  const int lead = size / 2;
  WalkLine(middle(x0), middle(y0), middle(x1), middle(y1), [&](int px, int py, int) {
    FillDevice(px - lead, py - lead, px - lead + size, py - lead + size, pen_.color);
  });
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  Normalise(left, right);
  Normalise(top, bottom);
  if (pen_.style == PenStyle::Null) {
    // Without a frame the old platform fills one pixel less each way.
    if (!brush_.hollow) FillRect({left, top, right - 1, bottom - 1}, brush_.color);
    return;
  }
  int w = std::min({pen_.width, (right - left + 1) / 2, (bottom - top + 1) / 2});
  if (w < 1) return;
  if (!brush_.hollow) FillRect({left + w, top + w, right - w, bottom - w}, brush_.color);
  if (pen_.style == PenStyle::Solid || w > 1) {
    FillRect({left, top, right, top + w}, pen_.color);
    FillRect({left, bottom - w, right, bottom}, pen_.color);
    FillRect({left, top, left + w, bottom}, pen_.color);
    FillRect({right - w, top, right, bottom}, pen_.color);
    return;
  }
  int keepX = penX_, keepY = penY_;
  MoveTo(left, top);
  LineTo(right - 1, top);
  LineTo(right - 1, bottom - 1);
  LineTo(left, bottom - 1);
  LineTo(left, top);
  MoveTo(keepX, keepY);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  Normalise(left, right);
  Normalise(top, bottom);
  if (right - left < 2 || bottom - top < 2) return;
  QPainter p(target_);
  PrepareFigure(p);
  p.drawEllipse(FigureBox(left, top, right, bottom));
}

void Canvas::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
  Normalise(left, right);
  Normalise(top, bottom);
  if (right - left < 2 || bottom - top < 2) return;
  // The centre of the ellipse as drawn: the box's last column and row are
  // outside it.
  double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
  // Angles counter-clockwise from the positive x axis, y pointing up.
  double a1 = std::atan2(cy - y1, x1 - cx) * 180.0 / M_PI;
  double a2 = std::atan2(cy - y2, x2 - cx) * 180.0 / M_PI;
  double span = a2 - a1;
  while (span <= 0) span += 360.0;
  QPainter p(target_);
  PrepareFigure(p);
  p.drawPie(FigureBox(left, top, right, bottom), static_cast<int>(std::lround(a1 * 16)),
            static_cast<int>(std::lround(span * 16)));
}

void Canvas::PrepareFigure(QPainter &p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  if (pen_.style == PenStyle::Null) {
    p.setPen(Qt::NoPen);
  } else if (scale_ == 1) {
    p.setPen(QPen(ToQColor(pen_.color), pen_.width > 1 ? pen_.width : 0));
  } else {
    // A pen as wide as the pixels it would cover at ratio 1.
    p.setPen(QPen(ToQColor(pen_.color), pen_.width));
  }
  p.setBrush(brush_.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_.color)));
}

QRectF Canvas::FigureBox(int left, int top, int right, int bottom) const {
  // At ratio 1 the outline runs through the pixels of the box's first and
  // last columns and rows; above it, a pen of a pixel's width centred on
  // their middles covers the same band at the device's resolution.
  if (scale_ == 1) return QRect(left, top, right - left - 1, bottom - top - 1);
  return {left + 0.5, top + 0.5, right - left - 1.0, bottom - top - 1.0};
}

int Canvas::TextWidth(std::string_view utf8) const {
  return QFontMetrics(CurrentFont()).horizontalAdvance(Text(utf8));
}

int Canvas::TextHeight() const { return QFontMetrics(LayoutFont()).height(); }

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  const QString text = Text(utf8);
  if (bkMode_ == BackgroundMode::Opaque) FillRect({x, y, x + TextWidth(utf8), y + TextHeight()}, bkColor_);
  QPainter p(target_);
  p.setFont(CurrentFont());
  p.setPen(ToQColor(textColor_));
  p.drawText(x, y + QFontMetrics(LayoutFont()).ascent(), text);
}

void Canvas::DrawText(const Rect &r, std::string_view utf8, TextAlign align) {
  const QString text = Text(utf8);
  const int width = TextWidth(utf8);
  int x = r.left;
  if (align == TextAlign::Centre) x = r.left + (r.Width() - width) / 2;
  if (align == TextAlign::Right) x = r.right - width;
  if (bkMode_ == BackgroundMode::Opaque) {
    FillRect({std::max(x, r.left), r.top, std::min(x + width, r.right), std::min(r.top + TextHeight(), r.bottom)},
             bkColor_);
  }
  QPainter p(target_);
  // The clip in device pixels, so that it ends where a fill of `r` would.
  p.setClipRect(QRectF(DevicePixel(r.left) / scale_, DevicePixel(r.top) / scale_,
                       (DevicePixel(r.right) - DevicePixel(r.left)) / scale_,
                       (DevicePixel(r.bottom) - DevicePixel(r.top)) / scale_));
  p.setFont(CurrentFont());
  p.setPen(ToQColor(textColor_));
  p.drawText(x, r.top + QFontMetrics(LayoutFont()).ascent(), text);
}

void Canvas::DrawImage(int x, int y, const QImage &image) {
  if (scale_ == 1 && image.devicePixelRatio() == 1) {
    BitBlt(x, y, image.width(), image.height(), image, 0, 0, RasterOp::SrcCopy);
    return;
  }
  const QImage source = AtScale(image, scale_);
  DeviceBlt(DevicePixel(x), DevicePixel(y), source.width(), source.height(), source, 0, 0, RasterOp::SrcCopy);
}

void Canvas::BitBlt(int x, int y, int w, int h, const QImage &source, int sx, int sy, RasterOp op) {
  if (scale_ == 1 && source.devicePixelRatio() == 1) {
    DeviceBlt(x, y, w, h, source, sx, sy, op);
    return;
  }
  const int left = DevicePixel(x), top = DevicePixel(y);
  DeviceBlt(left, top, DevicePixel(x + w) - left, DevicePixel(y + h) - top, AtScale(source, scale_), DevicePixel(sx),
            DevicePixel(sy), op);
}

void Canvas::DeviceBlt(int x, int y, int w, int h, const QImage &source, int sx, int sy, RasterOp op) {
  QImage src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  // Clip the block to both images.
  if (sx < 0) { x -= sx; w += sx; sx = 0; }
  if (sy < 0) { y -= sy; h += sy; sy = 0; }
  if (x < 0) { sx -= x; w += x; x = 0; }
  if (y < 0) { sy -= y; h += y; y = 0; }
  w = std::min({w, target_->width() - x, src.width() - sx});
  h = std::min({h, target_->height() - y, src.height() - sy});
  if (w <= 0 || h <= 0) return;
  const QRgb pattern = ToRgb(brush_.color) & kRgbMask;
  for (int row = 0; row < h; ++row) {
    const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(sy + row)) + sx;
    QRgb *d = reinterpret_cast<QRgb *>(target_->scanLine(y + row)) + x;
    for (int col = 0; col < w; ++col) {
      QRgb sp = s[col] & kRgbMask, dp = d[col] & kRgbMask, out = 0;
      switch (op) {
        case RasterOp::SrcCopy: out = sp; break;
        case RasterOp::SrcAnd: out = sp & dp; break;
        case RasterOp::SrcPaint: out = sp | dp; break;
        case RasterOp::SrcInvert: out = sp ^ dp; break;
        case RasterOp::NotSrcCopy: out = ~sp; break;
        case RasterOp::MergeCopy: out = pattern & sp; break;
        case RasterOp::PatCopy: out = pattern; break;
        case RasterOp::DstInvert: out = ~dp; break;
      }
      d[col] = 0xFF000000u | (out & kRgbMask);
    }
  }
}

void Canvas::FloodFill(int x, int y, Color boundary) {
  const int width = target_->width(), height = target_->height();
  if (brush_.hollow || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  x = DevicePixel(x);
  y = DevicePixel(y);
  const QRgb edge = ToRgb(boundary) & kRgbMask;
  auto isEdge = [&](int px, int py) { return (target_->pixel(px, py) & kRgbMask) == edge; };
  if (isEdge(x, y)) return;
  // Scanline fill over device pixels; `seen` keeps it finite when the brush
  // colour is already inside the area.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(width) * height, 0);
  auto at = [&](int px, int py) -> std::uint8_t & { return seen[static_cast<std::size_t>(py) * width + px]; };
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (at(sx, sy) || isEdge(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && !at(left - 1, sy) && !isEdge(left - 1, sy)) --left;
    while (right + 1 < width && !at(right + 1, sy) && !isEdge(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) at(px, sy) = 1;
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= height) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        bool open = !at(px, ny) && !isEdge(px, ny);
        if (open && !inRun) seeds.emplace_back(px, ny);
        inRun = open;
      }
    }
  }
  const QRgb fill = ToRgb(brush_.color);
  for (int py = 0; py < height; ++py) {
    QRgb *line = reinterpret_cast<QRgb *>(target_->scanLine(py));
    for (int px = 0; px < width; ++px) {
      if (at(px, py)) line[px] = fill;
    }
  }
}

}  // namespace kal::platform
