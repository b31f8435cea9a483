// Whether daylight saving is in force at the current place now.
#pragma once

#include "app/shell_state.h"
#include "platform/clock.h"

namespace kal {

// True when the library's local time for `now`'s date and hour, with the
// settings' country, suppression and mode, reads another hour than `now`;
// false while no library is loaded.
bool DaylightSavingInForce(const ShellState &shell, const platform::LocalDateTime &now);

}  // namespace kal
