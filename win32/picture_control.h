#pragma once

#include "win32/flat_button.h"
#include "window/window_description.h"

#include <windows.h>

namespace zelk::win32 {

// The flag picture: a child window showing the stretched flags that the
// window keeps (the same pixels the transparent flag buttons show at rest),
// with its accessible name as its window text. Clicks on it do nothing.
class PictureControl {
public:
    PictureControl(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId,
                   const Backdrop& backdrop);
    ~PictureControl();
    PictureControl(const PictureControl&) = delete;
    PictureControl& operator=(const PictureControl&) = delete;

    HWND Handle() const noexcept { return window_; }

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    const Backdrop& backdrop_;
    HWND window_ = nullptr;
};

}  // namespace zelk::win32
