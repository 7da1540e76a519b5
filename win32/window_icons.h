#pragma once

#include <windows.h>

namespace zelk::win32 {

// A window's big and small icon, the main icon resource drawn at the sizes
// that the window's monitor asks for. Replacing them (after a change of
// density) frees the old ones.
class WindowIcons {
public:
    WindowIcons() = default;
    ~WindowIcons();
    WindowIcons(const WindowIcons&) = delete;
    WindowIcons& operator=(const WindowIcons&) = delete;

    void Apply(HWND window, UINT density);

private:
    void Free() noexcept;

    HICON big_ = nullptr;
    HICON small_ = nullptr;
};

}  // namespace zelk::win32
