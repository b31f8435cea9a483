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

void Normalise(int &a, int &b) {
  if (a > b) std::swap(a, b);
}

}  // namespace

QImage MakeBitmap(int width, int height, Color fill) {
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.fill(ToRgb(fill));
  return image;
}

Canvas::Canvas(QImage &target, std::function<void()> changed)
    : target_(&target), changed_(std::move(changed)) {
  if (target_->format() != QImage::Format_RGB32) *target_ = target_->convertToFormat(QImage::Format_RGB32);
}

Canvas::~Canvas() {
  if (changed_) changed_();
}

Pen Canvas::SelectPen(const Pen &pen) { return std::exchange(pen_, pen); }
Brush Canvas::SelectBrush(const Brush &brush) { return std::exchange(brush_, brush); }
FontRequest Canvas::SelectFont(const FontRequest &font) {
  qfont_.reset();
  return std::exchange(font_, font);
}

const QFont &Canvas::CurrentFont() const {
  if (!qfont_) qfont_ = MakeFont(font_);
  return *qfont_;
}
Color Canvas::SetTextColor(Color color) { return std::exchange(textColor_, color); }
Color Canvas::SetBkColor(Color color) { return std::exchange(bkColor_, color); }
BackgroundMode Canvas::SetBkMode(BackgroundMode mode) { return std::exchange(bkMode_, mode); }

Color Canvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return kBlack;
  return FromRgb(target_->pixel(x, y));
}

void Canvas::SetPixel(int x, int y, Color color) { Plot(x, y, color); }

void Canvas::Plot(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= target_->width() || y >= target_->height()) return;
  reinterpret_cast<QRgb *>(target_->scanLine(y))[x] = ToRgb(color);
}

void Canvas::FillSpan(int x0, int x1, int y, Color color) {
  if (y < 0 || y >= target_->height()) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, target_->width());
  if (x0 >= x1) return;
  QRgb *line = reinterpret_cast<QRgb *>(target_->scanLine(y));
  std::fill(line + x0, line + x1, ToRgb(color));
}

void Canvas::FillRect(const Rect &r, Color color) {
  int left = r.left, right = r.right, top = r.top, bottom = r.bottom;
  Normalise(left, right);
  Normalise(top, bottom);
  for (int y = top; y < bottom; ++y) FillSpan(left, right, y, color);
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
  // Bresenham's walk from (x0, y0), stopping before (x, y).
  int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  for (int n = 0; x0 != x || y0 != y; ++n) {
    if (StyleDraws(pen_.style, n)) Plot(x0, y0, pen_.color);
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
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen_.style == PenStyle::Null ? QPen(Qt::NoPen) : QPen(ToQColor(pen_.color), pen_.width > 1 ? pen_.width : 0));
  p.setBrush(brush_.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_.color)));
  p.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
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
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(pen_.style == PenStyle::Null ? QPen(Qt::NoPen) : QPen(ToQColor(pen_.color), pen_.width > 1 ? pen_.width : 0));
  p.setBrush(brush_.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_.color)));
  p.drawPie(QRect(left, top, right - left - 1, bottom - top - 1), static_cast<int>(std::lround(a1 * 16)),
            static_cast<int>(std::lround(span * 16)));
}

int Canvas::TextWidth(std::string_view utf8) const {
  return QFontMetrics(CurrentFont()).horizontalAdvance(Text(utf8));
}

int Canvas::TextHeight() const { return QFontMetrics(CurrentFont()).height(); }

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  QString text = Text(utf8);
  const QFont &font = CurrentFont();
  QFontMetrics metrics(font);
  QPainter p(target_);
  if (bkMode_ == BackgroundMode::Opaque) {
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), ToQColor(bkColor_));
  }
  p.setFont(font);
  p.setPen(ToQColor(textColor_));
  p.drawText(x, y + metrics.ascent(), text);
}

void Canvas::DrawText(const Rect &r, std::string_view utf8, TextAlign align) {
  QString text = Text(utf8);
  const QFont &font = CurrentFont();
  QFontMetrics metrics(font);
  int width = metrics.horizontalAdvance(text);
  int x = r.left;
  if (align == TextAlign::Centre) x = r.left + (r.Width() - width) / 2;
  if (align == TextAlign::Right) x = r.right - width;
  QPainter p(target_);
  p.setClipRect(QRect(r.left, r.top, r.Width(), r.Height()));
  if (bkMode_ == BackgroundMode::Opaque) {
    p.fillRect(QRect(x, r.top, width, metrics.height()), ToQColor(bkColor_));
  }
  p.setFont(font);
  p.setPen(ToQColor(textColor_));
  p.drawText(x, r.top + metrics.ascent(), text);
}

void Canvas::DrawImage(int x, int y, const QImage &image) {
  BitBlt(x, y, image.width(), image.height(), image, 0, 0, RasterOp::SrcCopy);
}

void Canvas::BitBlt(int x, int y, int w, int h, const QImage &source, int sx, int sy, RasterOp op) {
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
  if (brush_.hollow || x < 0 || y < 0 || x >= width || y >= height) return;
  const QRgb edge = ToRgb(boundary) & kRgbMask;
  auto isEdge = [&](int px, int py) { return (target_->pixel(px, py) & kRgbMask) == edge; };
  if (isEdge(x, y)) return;
  // Scanline fill; `seen` keeps it finite when the brush colour is already
  // inside the area.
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
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      if (at(px, py)) Plot(px, py, brush_.color);
    }
  }
}

}  // namespace kal::platform
