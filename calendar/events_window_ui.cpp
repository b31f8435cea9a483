#include "calendar/events_window_ui.h"

#include "calendar/events_window.h"

namespace kal {
namespace {

constexpr platform::Color kRed{255, 0, 0};
constexpr platform::Color kBlue{0, 0, 255};

platform::Color ColourOf(EventInk ink) {
  switch (ink) {
    case EventInk::Red: return kRed;
    case EventInk::Blue: return kBlue;
    case EventInk::Black: break;
  }
  return platform::kBlack;
}

}  // namespace

// The old request of 8 pixels got the smallest size of the bitmap face,
// whose lines are 13 pixels apart as the entries are.
platform::FontRequest EventsWindowFont() { return {"MS Sans Serif", -8}; }

TEventsWindow::TEventsWindow(EventsWindowRecord record)
    : TopWindow(kEventsWindowClass, record.list.title, kEventsWindowWidth - platform::kFrameWidth,
                EventsWindowHeight(record.tallScreenExtra) - platform::kFrameHeight),
      record_(std::move(record)) {
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
}

void TEventsWindow::Refresh(const EventsList &list) {
  record_.list = list;
  DrawNow([this](platform::Canvas &canvas) { Draw(canvas); });
}

void TEventsWindow::Paint(platform::Canvas &canvas) { Draw(canvas); }

void TEventsWindow::Draw(platform::Canvas &canvas) {
  SetTitle(record_.list.title);
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()}, platform::kWhite);
  const platform::FontRequest previous = canvas.SelectFont(EventsWindowFont());
  canvas.SetBkMode(platform::BackgroundMode::Transparent);
  for (const EventsWindowText &text : EventsWindowTexts(record_.list, record_.tallScreenExtra)) {
    canvas.SetTextColor(ColourOf(text.ink));
    canvas.TextOut(text.x, text.y, text.text);
  }
  canvas.SetTextColor(platform::kBlack);
  canvas.SelectFont(previous);
}

void TEventsWindow::KeyDown(const platform::KeyInput &input) {
  if (record_.otherKeys) record_.otherKeys(input);
}

void TEventsWindow::Destroyed() {
  if (record_.closed) record_.closed();
}

}  // namespace kal
