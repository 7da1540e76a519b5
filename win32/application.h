#pragma once

#include "win32/show_state.h"
#include "win32/window_icons.h"

#include <windows.h>

#include <string>

namespace zelk::win32 {

// The one application object. It owns the application window: an invisible,
// zero-sized top-level window that owns the converter window and carries the
// program's only taskbar entry, with the application's title (from the
// executable's name) and the main icon. Minimising the application hides the
// converter window and leaves the taskbar entry; restoring shows it again.
// The application window also takes the system's notices: changed settings
// (the separators are read again), log-off and shutdown (the program ends at
// once with exit code 0).
class Application {
public:
    explicit Application(HINSTANCE instance);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    HINSTANCE Instance() const noexcept { return instance_; }
    HWND Window() const noexcept { return window_; }

    // Shows the main window as `show` asks, then handles messages until the
    // main window is gone. Returns the exit code. Keys of `accelerators`
    // reach the main window as WM_COMMAND wherever the focus is in it.
    int Run(HWND mainWindow, StartupShow show, HACCEL accelerators = nullptr);

    // The main window is closing: the loop ends once it reaches the request.
    void Terminate() noexcept;

    void Minimize();
    void Restore();

    // Every message of the application window (win32/window_procedure.h).
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    [[noreturn]] void EndSession() noexcept;

    HINSTANCE instance_;
    HWND window_ = nullptr;
    HWND mainWindow_ = nullptr;
    WindowIcons icons_;
};

}  // namespace zelk::win32
