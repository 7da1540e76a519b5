#pragma once

#include "window/error_report.h"

#include <windows.h>

namespace zelk::win32 {

// Registers a window class of the program's own, once; a class registered
// before is taken as it is. `style` CS_DBLCLKS lets double clicks arrive as
// such (so that a second press can count as none). No background brush:
// each window paints its whole area itself. `cursor` null: each window sets
// its own on WM_SETCURSOR.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT style, HCURSOR cursor);

// The window procedure of the program's windows: CreateWindowExW gets the
// window's object as its creation parameter, and from WM_NCCREATE to
// WM_NCDESTROY, both included, every message goes to the object's
// HandleMessage(window, message, wParam, lParam), inside the guarded
// boundary, so that no exception unwinds through the system's frames.
template <class Owner>
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    LRESULT result = 0;
    RunGuarded([&] { result = self->HandleMessage(window, message, wParam, lParam); });
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return result;
}

}  // namespace zelk::win32
