#pragma once

#include <exception>

namespace zelk::win32 {

// An error that escaped start-up before the event loop ran: a task-modal box
// captioned "Application Error" with the stop icon, saying
// "Exception <class> in module <file> at <address>." and, on the next line,
// the message with a full stop unless it ends in one. The caller then exits
// with 1. `address` is code of the module that failed.
void ReportStartupFailure(const std::exception& error, const void* address) noexcept;

}  // namespace zelk::win32
