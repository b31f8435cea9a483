// The calendar window's keys and wheel that move the shown month: each
// takes the step of a scroll bar, so that it stops, wraps from December
// into January and keeps to the Julian calendar's reform exactly as the
// bars do (main_window_navigation.h).
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

#include "app/calendar_window.h"
#include "app/main_window_layout.h"
#include "app/shell_state.h"

namespace kal {

bool TCalendarWindow::NavigationKey(const platform::KeyInput &input) {
  if (input.shift || input.control || input.alt) return false;
  switch (input.key) {
    case Qt::Key_Left: MonthScroll(ScrollCode::LineUp); return true;
    case Qt::Key_Right: MonthScroll(ScrollCode::LineDown); return true;
    case Qt::Key_Up: YearScroll(ScrollCode::LineUp); return true;
    case Qt::Key_Down: YearScroll(ScrollCode::LineDown); return true;
    case Qt::Key_Home:
      if (Shell().HelpMode) LeaveHelpMode();
      // As the right click that comes back to today: the Julian calendar
      // ends before today.
      if (!Shell().settings.JulianCalendar) JumpToToday();
      return true;
    default: return false;
  }
}

void TCalendarWindow::MouseWheel(const platform::WheelInput &input) {
  const WheelTarget target = WheelTargetAt(input.x, input.y, Shell().Win95Shell);
  if (target == WheelTarget::None) return;
  // Up goes back, as the bars' up and left arrows do.
  const ScrollCode step = input.notches > 0 ? ScrollCode::LineUp : ScrollCode::LineDown;
  for (int n = std::abs(input.notches); n > 0; --n) {
    if (target == WheelTarget::Year) YearScroll(step);
    else MonthScroll(step);
  }
}

bool TCalendarWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::Wheel || (watched != yearBar_ && watched != monthBar_)) {
    return TopWindow::eventFilter(watched, event);
  }
  const auto *wheel = static_cast<QWheelEvent *>(event);
  auto *bar = static_cast<QWidget *>(watched);
  QWheelEvent mapped(bar->mapTo(this, wheel->position()), wheel->globalPosition(), wheel->pixelDelta(),
                     wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
  wheelEvent(&mapped);
  return true;
}

}  // namespace kal
