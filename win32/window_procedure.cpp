/*
 * Registers a window class and takes an already registered name as success, so the call can be
 * repeated; the first registration's style, cursor and procedure then stay in force.
 */
#include "win32/window_procedure.h"

#include <stdexcept>

namespace zelk::win32 {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT style, HCURSOR cursor)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("A window class cannot be registered");
}

}  // namespace zelk::win32
