// A top-level window of the old kind: fixed client size, caption, system
// menu and minimise box, no sizing frame and no maximise box.
//
// The client area is kept in an image, as the screen kept it: Paint draws
// into it through a Canvas when the window has been invalidated, and
// DrawNow lets a handler draw into it at any time (only the changed pixels
// then reach the screen, without a Paint).  The image has the screen's
// device pixel ratio, so a HiDPI screen gets it drawn at its resolution.  Window timers, mouse and key
// input and the size notifications arrive as virtual calls that the
// program's windows override; tests call them directly.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kal::platform {

enum class MouseButton { Left, Right, Middle };

struct MouseInput {
  MouseButton button = MouseButton::Left;
  int x = 0, y = 0;  // client coordinates
  bool shift = false, control = false;
};

struct KeyInput {
  int key = 0;  // Qt::Key
  bool shift = false, control = false, alt = false;
  std::string text;  // UTF-8 of the typed character, if any
};

// A turn of the mouse wheel, in whole notches: above zero away from the
// user (up), below zero towards the user.  A wheel that turns finer than a
// notch (a touchpad) adds up to whole notches first.
struct WheelInput {
  int x = 0, y = 0;  // client coordinates
  int notches = 0;
};

enum class SizeKind { Restored, Minimised };

// The frame of the old platform's windows: a one-pixel border on each side
// and an 18-pixel caption.  A window's client area is its outer size less
// these.
inline constexpr int kFrameWidth = 2;
inline constexpr int kFrameHeight = 20;

class TopWindow : public QWidget {
  Q_OBJECT

 public:
  // `className` names the kind of window (the instance guard and tests find
  // it by that name); the client area is `width` x `height`, cleared to
  // `background`.
  TopWindow(const std::string &className, const std::string &title, int width, int height,
            Color background = kWhite);
  ~TopWindow() override;

  const std::string &ClassName() const { return className_; }
  void SetTitle(const std::string &title);
  std::string Title() const;

  // Client size, changeable by the program only.
  void SetClientSize(int width, int height);
  // Places the window's outer top-left corner.
  void MoveTo(int left, int top);

  void SetAlwaysOnTop(bool onTop);
  bool AlwaysOnTop() const;
  // The picture shown for the minimised window, with the same drawn larger
  // for the desktop to choose from (a HiDPI task bar takes a larger one);
  // none shows none of the program's own.
  void SetClassIcon(const std::vector<QImage> &drawings);

  bool IsMinimised() const;
  // A minimised window is restored; an open one is raised and activated.
  void Activate();

  // Asks for a Paint before the window is next shown; with `erase` the
  // client image is cleared to the background first.
  void Invalidate(bool erase = true);
  // Draws into the client image now; the screen follows without a Paint.
  void DrawNow(const std::function<void(Canvas &)> &draw);
  // The client image as it stands, in device pixels (tests compare them).
  const QImage &ClientImage() const { return client_; }
  // Runs a pending Paint at once, without waiting for the event loop.
  void PaintPending();

  // Window timers: `id` ticks every `intervalMs` until KillTimer.
  void SetTimer(int id, int intervalMs);
  void KillTimer(int id);
  bool TimerRunning(int id) const;
  int TimerInterval(int id) const;

  // Handlers.
  virtual void Paint(Canvas &canvas);
  virtual void TimerTick(int id);
  virtual void MouseDown(const MouseInput &input);
  virtual void MouseUp(const MouseInput &input);
  virtual void MouseDoubleClick(const MouseInput &input);
  virtual void MouseMove(const MouseInput &input);
  virtual void KeyDown(const KeyInput &input);
  // Also for the wheel over a child window that leaves the wheel alone.
  virtual void MouseWheel(const WheelInput &input);
  virtual void SizeChanged(SizeKind kind);
  // Asked before the window closes; false keeps it open.
  virtual bool CanClose();
  // After the window has closed for good.
  virtual void Destroyed();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void timerEvent(QTimerEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void NotifySize();
  // The client image at the screen's device pixel ratio, keeping what it
  // held when the ratio is the same.
  void MakeClientImage(int width, int height);

  struct Timer {
    int qtId = 0;
    int interval = 0;
  };

  std::string className_;
  Color background_;
  QImage client_;
  bool paintPending_ = true;
  bool erasePending_ = true;
  bool destroyed_ = false;
  std::map<int, Timer> timers_;
  int wheelRest_ = 0;  // eighths of a degree towards the next notch
};

}  // namespace kal::platform
