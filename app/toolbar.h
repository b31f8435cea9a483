// TToolbar: a row (or column) of bitmap buttons built from a "ToolBarData"
// resource, drawn raised or pressed, greyed when disabled, sending its
// command to the owner when a button is pressed and released inside it.
//
// The resource is a sequence of little-endian 16-bit words: a count N, then
// N pairs (bitmap, value).  Bitmap 0 makes a gap of `value` pixels;
// any other bitmap makes a button that shows it and sends `value`.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kal {

struct ToolSpec {
  int bitmap = 0;  // 0 for a gap
  int value = 0;   // the command of a button, the size of a gap
  friend bool operator==(const ToolSpec &, const ToolSpec &) = default;
};

// The tools of a resource; nothing when it is empty or shorter than its
// count says.
std::optional<std::vector<ToolSpec>> ParseToolBarData(std::span<const unsigned char> bytes);

enum class ToolbarOrientation { Horizontal = 1, Left = 2, Right = 4 };

// The framework's status after a toolbar without its resource was made.
inline constexpr int kToolbarCreationError = -4;
// The owner's layout request, sent with the client rectangle.
inline constexpr int kToolbarLayoutMessage = 1024 + 120;

class TToolbar : public QWidget {
  Q_OBJECT

 public:
  // Builds the tools of resource `resourceName` at once.  `send` receives
  // each chosen command, posted through the event loop as the old
  // framework posted it.
  TToolbar(QWidget *parent, const std::string &resourceName, ToolbarOrientation orientation,
           std::function<void(int)> send);

  // Calls `open` with the screen point of a right click that hits no
  // button (the owner opens its menu there).
  void OnRightClickOutsideButtons(std::function<void(QPoint)> open) { rightClick_ = std::move(open); }

  // 0, or kToolbarCreationError when the resource is missing.
  int Status() const { return status_; }

  // Enables or disables the button of `command`; only a change repaints it.
  void SetButtonEnabled(int command, bool enabled);
  std::optional<bool> ButtonEnabled(int command) const;
  // The button's rectangle in the toolbar's client coordinates.
  std::optional<platform::Rect> ButtonRect(int command) const;
  // Left edges of all buttons in client coordinates, in resource order.
  std::vector<int> ButtonLefts() const;

  // The layout request: takes the full width (or height) of the owner's
  // client rectangle and moves the rectangle's edge past itself.
  void Layout(platform::Rect &client);

  // Times a button area was invalidated (tests check "no repaint").
  int Invalidations() const { return invalidations_; }

  // The toolbar as it looks, border included, at the screen's device pixel
  // ratio or at `scale`.
  QImage Picture();
  QImage Picture(double scale);

  // Gives every button the tooltip `textOf` its command ("" for none);
  // the desktop shows it while the pointer rests on the button.
  void SetToolTips(const std::function<std::string(int command)> &textOf);
  std::string ToolTip(int command) const;

 protected:
  bool event(QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

 private:
  struct Tool {
    int command = 0;
    int picture = 0;  // its number, for the drawing of each device pixel ratio
    QImage bitmap;    // at ratio 1, for the button's size
    std::string toolTip;
    platform::Rect rect;  // buttons only; a gap has width or height only
    bool separator = false;
    bool enabled = true;
    bool pressed = false;
  };

  void Build(const std::vector<ToolSpec> &tools);
  void Draw(platform::Canvas &canvas);
  void DrawButton(platform::Canvas &canvas, const Tool &tool);
  Tool *ToolAt(int x, int y);
  Tool *Find(int command);
  const Tool *Find(int command) const;
  void InvalidateTool(const Tool &tool);
  void SetPressed(Tool &tool, bool pressed);

  ToolbarOrientation orientation_;
  std::function<void(int)> send_;
  std::function<void(QPoint)> rightClick_;
  std::vector<Tool> tools_;
  Tool *captured_ = nullptr;
  int status_ = 0;
  int width_ = 0, height_ = 0;  // of the client area
  int invalidations_ = 0;
};

}  // namespace kal
