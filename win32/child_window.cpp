/*
 * Registers window classes for child controls and answers their cursor messages.
 */
#include "win32/child_window.h"

#include <stdexcept>

namespace zelk::win32 {

void RegisterChildClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = name;
    // A name already registered counts as success, so this may be called again for a further
    // control.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("A control's window class cannot be registered");
}

bool SetClientCursor(LPARAM lParam, const wchar_t* cursor)
{
    // The low word is the hit-test code; false leaves the cursor unset.
    if (LOWORD(lParam) != HTCLIENT)
        return false;
    SetCursor(LoadCursorW(nullptr, cursor));
    return true;
}

}  // namespace zelk::win32
