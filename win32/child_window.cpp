/*
 * Sets a system cursor only where the hit test reports the client area.
 */
#include "win32/child_window.h"

namespace zelk::win32 {

bool SetClientCursor(LPARAM lParam, const wchar_t* cursor)
{
    if (LOWORD(lParam) != HTCLIENT)
        return false;
    SetCursor(LoadCursorW(nullptr, cursor));
    return true;
}

}  // namespace zelk::win32
