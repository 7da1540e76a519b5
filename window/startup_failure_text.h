#pragma once

#include <exception>
#include <string>

namespace zelk {

// The class name that a start-up failure report shows for `error`: ours by
// their class, any other as "Exception".
std::string ErrorClassName(const std::exception& error);

// The report of an error that escaped start-up before the event loop ran:
// "Exception <class> in module <file> at <address>." and, on the next line,
// the message with a full stop unless it ends in one.
std::string StartupFailureText(const std::string& className, const std::string& module, const void* address,
                               const std::string& message);

}  // namespace zelk
