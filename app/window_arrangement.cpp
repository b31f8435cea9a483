#include "app/window_arrangement.h"

#include "app/window_geometry.h"
#include "calendar/events_window.h"
#include "views/moon_phase_window.h"

namespace kal {
namespace {

// The heights the centring counts with: the calendar with the moon phase
// window under it, and a minimised calendar's icon row with each side
// window.
constexpr int kWithMoonPhasesHeight = 391;
constexpr int kIconWithMoonPhasesHeight = 144;
constexpr int kIconAboveMoonPhases = 251;
// The calendar and the events window side by side.
constexpr int kWithEventsWidth = 547;
// The events window's left edge right of the calendar's, and how much
// higher it stands than a calendar alone.
constexpr int kEventsOffsetX = 291;
constexpr int kEventsRaise = 72;
// The moon phase window's top below the calendar's, less the extra height.
constexpr int kMoonPhasesOffsetY = 265;

}  // namespace

Arrangement PlanArrangement(const ArrangementRequest &r) {
  const int W = r.screenWidth, H = r.screenHeight, E = r.tallScreenExtra;
  int x = (W - kCalendarWidth) / 2;
  int y = (H - kCentringHeight) / 2;
  if (!r.mainMinimised) {
    if (r.moonPhasesOpen) y = (H - kWithMoonPhasesHeight) / 2;
    if (r.eventsOpen) x = (W - kWithEventsWidth) / 2;
  } else if (r.eventsOpen && !r.moonPhasesOpen) {
    x = (W - kEventsWindowWidth) / 2 - kCalendarWidth;
    y = (H - kWithMoonPhasesHeight) / 2;
  } else if (r.moonPhasesOpen && !r.eventsOpen) {
    x = (W - kCalendarWidth) / 2;
    y = (H - kIconWithMoonPhasesHeight) / 2 - kIconAboveMoonPhases;
  } else if (r.moonPhasesOpen && r.eventsOpen) {
    x = (W - kWithEventsWidth) / 2;
    y = (H - kWithMoonPhasesHeight) / 2;
  }

  Arrangement a;
  a.originX = x;
  a.originY = y;
  if (!r.mainMinimised) a.main = WindowBox{x, y, kCalendarWidth, kCalendarHeight + E};
  if (r.moonPhasesOpen) a.moonPhases = WindowBox{x, y + E + kMoonPhasesOffsetY, kMoonPhaseWindowWidth, MoonPhaseWindowHeight(E)};
  if (r.eventsOpen) {
    const int top = r.moonPhasesOpen || r.mainMinimised ? y : y - kEventsRaise;
    a.events = WindowBox{x + kEventsOffsetX, top, kEventsWindowWidth, EventsWindowHeight(E)};
  }
  return a;
}

}  // namespace kal
