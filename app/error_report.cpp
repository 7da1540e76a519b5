/*
 * Hands errors to one process-wide reporter, or to the error box while none is set.
 */
#include "error_report.h"

#include "error_box.h"
#include "errors.h"

#include <QString>

namespace zelk {

namespace {

ErrorReporter g_reporter;

// Takes Message() from the program's own exceptions and what(), read as UTF-8, from others.
QString MessageOf(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&error))
        return QString::fromStdString(ours->Message());
    return QString::fromUtf8(error.what());
}

}  // namespace

void ReportError(const std::exception& error) noexcept
{
    try {
        if (g_reporter)
            g_reporter(error);
        else
            ShowErrorBox(MessageOf(error));
    } catch (...) {
        // Reporting must not fail the event loop; nothing is left to tell.
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    // Moved out before the new one goes in, so the caller can later restore it.
    ErrorReporter previous = std::move(g_reporter);
    g_reporter = std::move(reporter);
    return previous;
}

}  // namespace zelk
