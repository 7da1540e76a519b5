#pragma once

#include <windows.h>

#include <string_view>

namespace zelk::win32 {

// The window that owns every error box and whose caption is its caption: the
// application window. Until one is set, boxes have no owner and no caption.
void SetErrorBoxOwner(HWND applicationWindow);

// The error box: sends the cancel-mode notice to the window that holds the
// mouse capture; disables every visible, enabled top-level window of this
// thread and takes the always-on-top placement from those that have it, so
// that none covers the box; shows a modal system message box with `message`
// (UTF-8, after the full-stop rule), one OK button and the stop icon; then
// enables exactly those windows again, puts always-on-top back where it was
// taken and activates the window that was active before.
void ShowErrorBox(std::string_view message);

// Makes the error box the report of every error raised while a message is
// handled (RunGuarded): our own errors with their whole message, any other
// with what() it says.
void InstallErrorBox();

}  // namespace zelk::win32
