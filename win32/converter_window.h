#pragma once

#include "win32/window_icons.h"

#include <windows.h>

namespace zelk::win32 {

class Application;

// The converter window: always on top, owned by the application window (so
// that it has no taskbar entry of its own), with a fixed frame, the window
// colour, its title and the main icon, and a client area of 292 x 117 design
// units scaled by the measured line height of the window font at its
// monitor's density. Built hidden; the application shows it. Closing it ends
// the program.
class ConverterWindow {
public:
    explicit ConverterWindow(Application& application);
    ~ConverterWindow();
    ConverterWindow(const ConverterWindow&) = delete;
    ConverterWindow& operator=(const ConverterWindow&) = delete;

    HWND Handle() const noexcept { return window_; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateControls();
    void AdaptToDensity(UINT density, POINT outerTopLeft);

    Application& application_;
    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    WindowIcons icons_;
    int lineHeight_ = 0;
};

}  // namespace zelk::win32
