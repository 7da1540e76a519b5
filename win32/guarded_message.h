#pragma once

#include "win32/error_box.h"

#include <stdexcept>

namespace zelk::win32 {

// Runs our part of handling one message. An exception ends it where it was
// raised and goes to the error box; none unwinds through a Win32 frame (a
// window procedure, a timer or hook callback). Returns false when it failed:
// the caller then skips the rest of that message's processing, its default
// processing included.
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

}  // namespace zelk::win32
