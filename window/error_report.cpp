/*
 * Turns an error into its message and passes it to the one installed reporter, or writes it to
 * standard error when none is set.
 */
#include "window/error_report.h"

#include "conversion/errors.h"

#include <cstdio>

namespace zelk {

namespace {

ErrorReporter g_reporter;

}  // namespace

std::string ErrorMessage(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&error))
        return ours->Message();
    return error.what();
}

void ReportError(const std::exception& error) noexcept
{
    // The function is noexcept, so an exception from the reporter or from building the line would
    // otherwise end the program.
    try {
        if (g_reporter) {
            g_reporter(error);
        } else {
            const std::string line = WithFullStop(ErrorMessage(error)) + '\n';
            // Writing by length keeps a message with a NUL byte whole.
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fflush(stderr);
        }
    } catch (...) {
        // Reporting must not fail the event loop; nothing is left to tell.
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = std::move(g_reporter);
    g_reporter = std::move(reporter);
    return previous;
}

}  // namespace zelk
