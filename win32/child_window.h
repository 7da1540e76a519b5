#pragma once

#include "win32/window_procedure.h"

#include <windows.h>

namespace zelk::win32 {

// The window class of one of the converter window's own controls: double
// clicks arrive as such, no class cursor (each control sets its own).
inline void RegisterControlClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure)
{
    RegisterWindowClass(instance, name, procedure, CS_DBLCLKS, nullptr);
}

// The point of a mouse message, in client coordinates (negative left of or
// above the client area, while the mouse is captured).
inline POINT MousePoint(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Sets `cursor` (an IDC_ value) for WM_SETCURSOR over the client area.
bool SetClientCursor(LPARAM lParam, const wchar_t* cursor);

}  // namespace zelk::win32
