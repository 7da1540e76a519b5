#pragma once

#include <chrono>

namespace zelk {

// Ends the process with `exitCode` if it is still running `deadline` from
// now. Called once the window has closed, before the application object is
// destroyed: Qt 6.4's Wayland platform can deadlock in that destruction (its
// display joins an event thread that waits in wl_display_read_events for a
// reader that will never read), and a program whose window has closed must
// not stay behind. A shutdown that finishes in time is not affected.
void EndProcessAfter(std::chrono::milliseconds deadline, int exitCode);

}  // namespace zelk
