#include "app/daylight_saving_now.h"

#include "calendar/calendar_unit.h"
#include "orbit.h"

namespace kal {

bool DaylightSavingInForce(const ShellState &shell, const platform::LocalDateTime &now) {
  if (shell.Library == nullptr) return false;
  const Settings &s = shell.settings;
  const LocalClock local =
      Orbit(*shell.Library)
          .LocalTime(now.year, s.DstCountry, Jan1Weekday(now.year, CalendarMode::Gregorian), s.DstSuppressed,
                     s.DstMode, {now.day, now.month, now.hour});
  return local.hour != now.hour;
}

}  // namespace kal
