#include "platform/top_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace kal::platform {
namespace {

constexpr Qt::WindowFlags kFrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

MouseInput ToMouse(const QMouseEvent *event) {
  MouseInput input;
  switch (event->button()) {
    case Qt::RightButton: input.button = MouseButton::Right; break;
    case Qt::MiddleButton: input.button = MouseButton::Middle; break;
    default: input.button = MouseButton::Left; break;
  }
  QPoint p = event->position().toPoint();
  input.x = p.x();
  input.y = p.y();
  input.shift = event->modifiers() & Qt::ShiftModifier;
  input.control = event->modifiers() & Qt::ControlModifier;
  return input;
}

}  // namespace

TopWindow::TopWindow(const std::string &className, const std::string &title, int width, int height,
                     Color background)
    : QWidget(nullptr, kFrameFlags), className_(className), background_(background) {
  setObjectName(QString::fromStdString(className));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setWindowTitle(QString::fromStdString(title));
  SetClientSize(width, height);
}

TopWindow::~TopWindow() = default;

void TopWindow::SetTitle(const std::string &title) { setWindowTitle(QString::fromStdString(title)); }

std::string TopWindow::Title() const { return windowTitle().toStdString(); }

void TopWindow::SetClientSize(int width, int height) {
  setFixedSize(width, height);
  MakeClientImage(width, height);
  Invalidate();
}

void TopWindow::MakeClientImage(int width, int height) {
  QImage grown = MakeBitmap(width, height, background_, devicePixelRatioF());
  if (!client_.isNull() && client_.devicePixelRatio() == grown.devicePixelRatio()) {
    QPainter(&grown).drawImage(0, 0, client_);
  }
  client_ = grown;
}

void TopWindow::MoveTo(int left, int top) { move(left, top); }

void TopWindow::SetAlwaysOnTop(bool onTop) {
  if (AlwaysOnTop() == onTop) return;
  const Qt::WindowFlags flags =
      onTop ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint;
  if (QWindow *handle = windowHandle()) {
    // Told to the window system as the window stands: setting the widget's
    // flags would make a new window, shown anew where the desktop likes.
    overrideWindowFlags(flags);
    handle->setFlags(flags);
  } else {
    setWindowFlags(flags);
  }
}

bool TopWindow::AlwaysOnTop() const { return windowFlags() & Qt::WindowStaysOnTopHint; }

void TopWindow::SetClassIcon(const std::vector<QImage> &drawings) {
  QIcon icon;
  for (const QImage &drawing : drawings) {
    if (!drawing.isNull()) icon.addPixmap(QPixmap::fromImage(drawing));
  }
  setWindowIcon(icon);
}

bool TopWindow::IsMinimised() const { return isMinimized(); }

void TopWindow::Activate() {
  if (isMinimized()) {
    showNormal();
  } else {
    show();
    raise();
  }
  activateWindow();
}

void TopWindow::Invalidate(bool erase) {
  paintPending_ = true;
  erasePending_ = erasePending_ || erase;
  update();
}

void TopWindow::DrawNow(const std::function<void(Canvas &)> &draw) {
  {
    Canvas canvas(client_);
    draw(canvas);
  }
  update();
}

void TopWindow::PaintPending() {
  if (!paintPending_) return;
  paintPending_ = false;
  if (erasePending_) client_.fill(qRgb(background_.r, background_.g, background_.b));
  erasePending_ = false;
  Canvas canvas(client_);
  Paint(canvas);
}

void TopWindow::paintEvent(QPaintEvent *) {
  // On another screen the ratio may differ: the client image is made anew
  // at the new resolution and painted whole.
  if (client_.devicePixelRatio() != devicePixelRatioF()) {
    MakeClientImage(width(), height());
    paintPending_ = erasePending_ = true;
  }
  PaintPending();
  QPainter(this).drawImage(0, 0, client_);
}

void TopWindow::SetTimer(int id, int intervalMs) {
  KillTimer(id);
  timers_[id] = {startTimer(intervalMs, Qt::PreciseTimer), intervalMs};
}

void TopWindow::KillTimer(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  killTimer(it->second.qtId);
  timers_.erase(it);
}

bool TopWindow::TimerRunning(int id) const { return timers_.count(id) != 0; }

int TopWindow::TimerInterval(int id) const {
  auto it = timers_.find(id);
  return it == timers_.end() ? 0 : it->second.interval;
}

void TopWindow::timerEvent(QTimerEvent *event) {
  for (const auto &[id, timer] : timers_) {
    if (timer.qtId == event->timerId()) {
      TimerTick(id);
      return;
    }
  }
  QWidget::timerEvent(event);
}

void TopWindow::mousePressEvent(QMouseEvent *event) { MouseDown(ToMouse(event)); }
void TopWindow::mouseReleaseEvent(QMouseEvent *event) { MouseUp(ToMouse(event)); }
void TopWindow::mouseDoubleClickEvent(QMouseEvent *event) { MouseDoubleClick(ToMouse(event)); }
void TopWindow::mouseMoveEvent(QMouseEvent *event) { MouseMove(ToMouse(event)); }

void TopWindow::keyPressEvent(QKeyEvent *event) {
  KeyInput input;
  input.key = event->key();
  input.shift = event->modifiers() & Qt::ShiftModifier;
  input.control = event->modifiers() & Qt::ControlModifier;
  input.alt = event->modifiers() & Qt::AltModifier;
  input.text = event->text().toStdString();
  KeyDown(input);
}

void TopWindow::wheelEvent(QWheelEvent *event) {
  constexpr int kNotch = 120;  // eighths of a degree
  const QPoint angle = event->angleDelta();
  // A sideways wheel counts as the upright one, left as up.
  const int delta = angle.y() != 0 ? angle.y() : angle.x();
  event->accept();
  if (delta == 0) return;
  if ((delta > 0) != (wheelRest_ > 0)) wheelRest_ = 0;
  wheelRest_ += delta;
  const int notches = wheelRest_ / kNotch;
  wheelRest_ -= notches * kNotch;
  if (notches == 0) return;
  const QPoint p = event->position().toPoint();
  MouseWheel({p.x(), p.y(), notches});
}

void TopWindow::closeEvent(QCloseEvent *event) {
  if (destroyed_) return;
  if (!CanClose()) {
    event->ignore();
    return;
  }
  event->accept();
  destroyed_ = true;
  for (const auto &[id, timer] : timers_) killTimer(timer.qtId);
  timers_.clear();
  Destroyed();
}

void TopWindow::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The notification comes from the event loop, so that a modal dialog it
  // opens does not run inside the show.
  QTimer::singleShot(0, this, &TopWindow::NotifySize);
}

void TopWindow::changeEvent(QEvent *event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) QTimer::singleShot(0, this, &TopWindow::NotifySize);
}

void TopWindow::NotifySize() {
  if (!destroyed_) SizeChanged(isMinimized() ? SizeKind::Minimised : SizeKind::Restored);
}

void TopWindow::Paint(Canvas &) {}
void TopWindow::TimerTick(int) {}
void TopWindow::MouseDown(const MouseInput &) {}
void TopWindow::MouseUp(const MouseInput &) {}
void TopWindow::MouseDoubleClick(const MouseInput &) {}
void TopWindow::MouseMove(const MouseInput &) {}
void TopWindow::KeyDown(const KeyInput &) {}
void TopWindow::MouseWheel(const WheelInput &) {}
void TopWindow::SizeChanged(SizeKind) {}
bool TopWindow::CanClose() { return true; }
void TopWindow::Destroyed() {}

}  // namespace kal::platform
