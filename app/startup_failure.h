#pragma once

#include <exception>
#include <string>

namespace zelk {

// An error that escaped start-up before the event loop ran: the report
// "Exception <class> in module <file> at <address>." and the message on
// standard error, and in a box captioned "Application Error" when a display
// can show one. The caller then exits with 1.
void ReportStartupFailure(const std::exception& error, const void* address, bool displayAvailable);

// The class name that the report shows for `error`.
std::string ErrorClassName(const std::exception& error);

// The report's text, for the box and for standard error.
std::string StartupFailureText(const std::string& className, const std::string& module, const void* address,
                               const std::string& message);

}  // namespace zelk
