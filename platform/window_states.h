// Asking the window manager to show another program's window maximised or
// minimised, once that window appears.
#pragma once

#include <cstdint>

namespace kal::platform {

enum class ShowState;

// Watches for a few seconds for a top-level window of process `pid` and
// asks the window manager to maximise or minimise it.  Works on X11 with a
// window manager that keeps the client list; elsewhere nothing happens and
// the program shows as it likes.
void AskForWindowState(std::int64_t pid, ShowState show);

}  // namespace kal::platform
