#pragma once

#include "window/error_report.h"

#include <windows.h>

namespace zelk::win32 {

// The window classes of the converter window's own controls: double clicks
// arrive as such (so that a second press can count as none), no class cursor
// (each control sets its own) and no background brush (each paints its whole
// area itself).
void RegisterChildClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);

// The window procedure of a control object: CreateWindowExW gets the object
// as its creation parameter, and every message until WM_NCDESTROY goes to
// its HandleMessage, inside the guarded boundary.
template <class Control>
LRESULT CALLBACK ChildProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    RunGuarded([&] { result = self->HandleMessage(window, message, wParam, lParam); });
    return result;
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
