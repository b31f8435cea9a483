#include "app/toolbar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "resources/program_pictures.h"

namespace kal {
namespace {

constexpr platform::Color kFace{192, 192, 192};
constexpr platform::Color kShadow{128, 128, 128};
constexpr int kStart = 2;        // first tool at (2, 2)
constexpr int kStartSize = 5;    // width and height before the tools
constexpr int kEdgeGrowth = 8;   // added to both at the end
constexpr int kButtonMargin = 4; // a button is its bitmap plus 4 each way
constexpr int kBorder = 1;

int Word(std::span<const unsigned char> bytes, std::size_t index) {
  return bytes[2 * index] | (bytes[2 * index + 1] << 8);
}

// The graying pattern, made once for the whole run.
const QImage &GrayingPattern() {
  static const QImage pattern = ProgramBitmap("GrayingBitmap");
  return pattern;
}

// A disabled glyph: the graying pattern is laid over it, and where the
// pattern is white the glyph shows through, where it is grey the button
// face shows; so every other pixel of the glyph is left, in a checker (of
// device pixels on a HiDPI screen).
QImage Greyed(const QImage &bitmap) {
  const QImage &pattern = GrayingPattern();
  QImage out = bitmap.convertToFormat(QImage::Format_RGB32);
  if (pattern.isNull()) return out;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = pattern.pixel(x % pattern.width(), y % pattern.height());
      if ((p & 0xFFFFFF) != 0xFFFFFF) out.setPixel(x, y, p);
    }
  }
  return out;
}

bool Inside(const platform::Rect &r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

std::optional<std::vector<ToolSpec>> ParseToolBarData(std::span<const unsigned char> bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const std::size_t count = static_cast<std::size_t>(Word(bytes, 0));
  if (bytes.size() < 2 + 4 * count) return std::nullopt;
  std::vector<ToolSpec> tools;
  for (std::size_t i = 0; i < count; ++i) tools.push_back({Word(bytes, 1 + 2 * i), Word(bytes, 2 + 2 * i)});
  return tools;
}

TToolbar::TToolbar(QWidget *parent, const std::string &resourceName, ToolbarOrientation orientation,
                   std::function<void(int)> send)
    : QWidget(parent), orientation_(orientation), send_(std::move(send)) {
  setObjectName(QStringLiteral("OWLToolbar"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto tools = ParseToolBarData(ToolBarResource(resourceName));
  if (!tools) {
    status_ = kToolbarCreationError;
    tools.emplace();
  }
  Build(*tools);
  move(-1, -1);
  resize(width_ + 2 * kBorder, height_ + 2 * kBorder);
  show();
}

void TToolbar::Build(const std::vector<ToolSpec> &tools) {
  const bool horizontal = orientation_ == ToolbarOrientation::Horizontal;
  int x = kStart, y = kStart;
  int width = kStartSize, height = kStartSize;
  for (const ToolSpec &entry : tools) {
    Tool tool;
    if (entry.bitmap == 0) {
      tool.separator = true;
      tool.rect = horizontal ? platform::Rect{x, y, x + entry.value, y} : platform::Rect{x, y, x, y + entry.value};
    } else {
      tool.command = entry.value;
      tool.picture = entry.bitmap;
      tool.bitmap = ProgramBitmap(entry.bitmap);
      const int w = (tool.bitmap.isNull() ? 0 : tool.bitmap.width()) + kButtonMargin;
      const int h = (tool.bitmap.isNull() ? 0 : tool.bitmap.height()) + kButtonMargin;
      tool.rect = {x, y, x + w, y + h};
    }
    if (horizontal) {
      x += tool.rect.Width();
      height = std::max(height, tool.rect.Height());
    } else {
      y += tool.rect.Height();
      width = std::max(width, tool.rect.Width());
    }
    tools_.push_back(std::move(tool));
  }
  width_ = (horizontal ? x : width) + kEdgeGrowth;
  height_ = (horizontal ? height : y) + kEdgeGrowth;
  // The window's height (or width) is the built size, its border included.
  if (horizontal) height_ -= 2 * kBorder;
  else width_ -= 2 * kBorder;
}

void TToolbar::Layout(platform::Rect &client) {
  const QRect before = geometry();
  switch (orientation_) {
    case ToolbarOrientation::Horizontal:
      width_ = client.Width();
      setGeometry(client.left - kBorder, client.top - kBorder, width_ + 2 * kBorder, height_ + 2 * kBorder);
      client.top += height_ + kBorder;
      break;
    case ToolbarOrientation::Left:
      height_ = client.Height();
      setGeometry(client.left - kBorder, client.top - kBorder, width_ + 2 * kBorder, height_ + 2 * kBorder);
      client.left += width_ + kBorder;
      break;
    case ToolbarOrientation::Right:
      height_ = client.Height();
      setGeometry(client.right - width_ - kBorder, client.top - kBorder, width_ + 2 * kBorder, height_ + 2 * kBorder);
      client.right -= width_ + kBorder;
      break;
  }
  if (geometry() != before) update();
}

void TToolbar::SetButtonEnabled(int command, bool enabled) {
  Tool *tool = Find(command);
  if (!tool || tool->enabled == enabled) return;
  tool->enabled = enabled;
  if (!enabled) tool->pressed = false;
  InvalidateTool(*tool);
}

std::optional<bool> TToolbar::ButtonEnabled(int command) const {
  const Tool *tool = Find(command);
  if (!tool) return std::nullopt;
  return tool->enabled;
}

std::optional<platform::Rect> TToolbar::ButtonRect(int command) const {
  const Tool *tool = Find(command);
  if (!tool) return std::nullopt;
  return tool->rect;
}

std::vector<int> TToolbar::ButtonLefts() const {
  std::vector<int> lefts;
  for (const Tool &tool : tools_) {
    if (!tool.separator) lefts.push_back(tool.rect.left);
  }
  return lefts;
}

TToolbar::Tool *TToolbar::Find(int command) {
  for (Tool &tool : tools_) {
    if (!tool.separator && tool.command == command) return &tool;
  }
  return nullptr;
}

const TToolbar::Tool *TToolbar::Find(int command) const { return const_cast<TToolbar *>(this)->Find(command); }

TToolbar::Tool *TToolbar::ToolAt(int x, int y) {
  for (Tool &tool : tools_) {
    if (!tool.separator && Inside(tool.rect, x, y)) return &tool;
  }
  return nullptr;
}

void TToolbar::InvalidateTool(const Tool &tool) {
  ++invalidations_;
  update(tool.rect.left + kBorder, tool.rect.top + kBorder, tool.rect.Width(), tool.rect.Height());
}

void TToolbar::SetPressed(Tool &tool, bool pressed) {
  pressed = pressed && tool.enabled;
  if (tool.pressed == pressed) return;
  tool.pressed = pressed;
  InvalidateTool(tool);
}

QImage TToolbar::Picture() { return Picture(devicePixelRatioF()); }

QImage TToolbar::Picture(double scale) {
  QImage inner = platform::MakeBitmap(width_, height_, kFace, scale);
  {
    platform::Canvas canvas(inner);
    Draw(canvas);
  }
  QImage image = platform::MakeBitmap(width(), height(), kFace, scale);
  {
    platform::Canvas canvas(image);
    canvas.SelectPen({platform::kBlack});
    canvas.SelectBrush(platform::Brush::Hollow());
    canvas.Rectangle(0, 0, width(), height());
    canvas.DrawImage(kBorder, kBorder, inner);
  }
  return image;
}

void TToolbar::paintEvent(QPaintEvent *) { QPainter(this).drawImage(0, 0, Picture()); }

void TToolbar::SetToolTips(const std::function<std::string(int command)> &textOf) {
  for (Tool &tool : tools_) {
    if (!tool.separator) tool.toolTip = textOf(tool.command);
  }
}

std::string TToolbar::ToolTip(int command) const {
  const Tool *tool = Find(command);
  return tool ? tool->toolTip : std::string();
}

bool TToolbar::event(QEvent *event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto *help = static_cast<QHelpEvent *>(event);
  const QPoint p = help->pos() - QPoint(kBorder, kBorder);
  const Tool *tool = ToolAt(p.x(), p.y());
  if (!tool || tool->toolTip.empty()) {
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  const platform::Rect &r = tool->rect;
  QToolTip::showText(help->globalPos(), QString::fromStdString(tool->toolTip), this,
                     QRect(r.left + kBorder, r.top + kBorder, r.Width(), r.Height()));
  return true;
}

void TToolbar::Draw(platform::Canvas &canvas) {
  canvas.SelectPen({platform::kWhite});
  canvas.MoveTo(0, 0);
  canvas.LineTo(width_, 0);
  for (const Tool &tool : tools_) {
    if (!tool.separator) DrawButton(canvas, tool);
  }
}

void TToolbar::DrawButton(platform::Canvas &canvas, const Tool &tool) {
  const platform::Rect &r = tool.rect;
  canvas.SelectPen({platform::kBlack});
  canvas.SelectBrush({kFace});
  canvas.Rectangle(r);
  const int left = r.left + 1, top = r.top + 1, right = r.right - 2, bottom = r.bottom - 2;
  if (tool.pressed) {
    canvas.SelectPen({kShadow});
    canvas.MoveTo(left, bottom);
    canvas.LineTo(left, top);
    canvas.LineTo(right + 1, top);
  } else {
    canvas.SelectPen({platform::kWhite});
    canvas.MoveTo(left, bottom);
    canvas.LineTo(left, top);
    canvas.LineTo(right + 1, top);
    canvas.SelectPen({kShadow});
    canvas.MoveTo(right, top + 1);
    canvas.LineTo(right, bottom);
    canvas.LineTo(left, bottom);
  }
  if (tool.bitmap.isNull()) return;
  const int offset = tool.pressed ? 3 : 2;
  const QImage glyph = ProgramBitmap(tool.picture, canvas.Scale());
  canvas.DrawImage(r.left + offset, r.top + offset, tool.enabled ? glyph : Greyed(glyph));
}

void TToolbar::mousePressEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint() - QPoint(kBorder, kBorder);
  if (event->button() == Qt::RightButton && !ToolAt(p.x(), p.y()) && rightClick_) {
    rightClick_(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  captured_ = ToolAt(p.x(), p.y());
  if (captured_) SetPressed(*captured_, true);
}

void TToolbar::mouseMoveEvent(QMouseEvent *event) {
  if (!captured_) return;
  const QPoint p = event->position().toPoint() - QPoint(kBorder, kBorder);
  SetPressed(*captured_, Inside(captured_->rect, p.x(), p.y()));
}

void TToolbar::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton || !captured_) return;
  Tool *tool = std::exchange(captured_, nullptr);
  const QPoint p = event->position().toPoint() - QPoint(kBorder, kBorder);
  const bool inside = Inside(tool->rect, p.x(), p.y());
  SetPressed(*tool, false);
  if (inside && tool->enabled && send_) {
    const int command = tool->command;
    QTimer::singleShot(0, this, [this, command] { send_(command); });
  }
}

}  // namespace kal
