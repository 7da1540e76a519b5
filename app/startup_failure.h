#pragma once

#include <exception>

namespace zelk {

// An error that escaped start-up before the event loop ran: the report
// "Exception <class> in module <file> at <address>." and the message on
// standard error, and in a box captioned "Application Error" when a display
// can show one. The caller then exits with 1.
void ReportStartupFailure(const std::exception& error, const void* address, bool displayAvailable);

}  // namespace zelk
