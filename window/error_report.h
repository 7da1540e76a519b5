#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace zelk {

// The message an error carries: the whole message of one of ours (what()
// would stop at a NUL byte quoted from the input), what() of any other.
std::string ErrorMessage(const std::exception& error);

// The single place where every error raised while an event is handled ends.
// The program installs the error box as its reporter; until something is
// installed, reports go to standard error.
void ReportError(const std::exception& error) noexcept;

using ErrorReporter = std::function<void(const std::exception&)>;
// Replaces the reporter (an empty function restores standard error) and
// gives back the one it replaces.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Runs one of our event handlers or overrides. An exception ends the handler
// where it was raised, is reported, and goes no further: no exception may
// unwind through a frame of the toolkit (Qt's or Windows' own). Returns
// false when the handler failed, so that the caller skips the rest of that
// event's processing.
template <class Handler>
bool RunGuarded(Handler&& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        ReportError(error);
    } catch (...) {
        ReportError(std::runtime_error("Unknown error"));
    }
    return false;
}

}  // namespace zelk
