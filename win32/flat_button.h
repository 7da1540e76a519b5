#pragma once

#include "win32/button_accessible.h"
#include "win32/pictures.h"
#include "window/window_description.h"

#include <windows.h>

#include <functional>

namespace zelk::win32 {

// What a flat button shows at rest beneath its bevel: a picture laid out in
// the window's client coordinates (the stretched flags), the window colour
// wherever the picture does not reach.
struct Backdrop {
    const Picture* picture = nullptr;
    POINT origin{};
};

// A flat button of the converter window: no caption, a one-pixel bevel when
// hovered (raised) or pressed (sunken), never the keyboard focus. A flag
// button is transparent: at rest it shows the flags beneath it unchanged. The
// euro-sign button is opaque, its glyph (key colour in the window colour)
// drawn at the layout's scale where window/glyph_placement.h puts it:
// centred, one pixel right and down while pressed.
// Each image is composed off screen and copied in one step: no flicker.
//
// The states, as the mouse moves:
//   Rest ──pointer over──> Hover ──left button down──> Pressed (capture)
//   Pressed ──pointer leaves──> HeldOutside ──pointer returns──> Pressed
//   Pressed ──release──> click, then Hover or Rest
//   HeldOutside ──release──> Rest, no click
// A double click's second press (WM_LBUTTONDBLCLK) is no press: one click.
// Its window text is its accessible name, which WM_GETTEXT reads; to a
// screen reader it is a push button (win32/button_accessible.h) with the
// description that accessibleDescription makes when asked.
class FlatButton {
public:
    FlatButton(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId,
               const Backdrop& backdrop);
    ~FlatButton();
    FlatButton(const FlatButton&) = delete;
    FlatButton& operator=(const FlatButton&) = delete;

    HWND Handle() const noexcept { return window_; }

    // Gives the button its rectangle in the window's layout of line height
    // `lineHeight`, the euro sign its size there, and draws it anew, whole:
    // nothing of the old image stays.
    void Place(const RECT& rect, int lineHeight);

    std::function<void()> onClick;
    // Called only when a screen reader asks for the description.
    ButtonAccessible::DescriptionSource accessibleDescription;

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    enum class State { Rest, Hover, Pressed, HeldOutside };

    void SetState(State state);
    bool PointerOver(LPARAM lParam) const;
    void Paint();
    // The screen reader's object, made at its first request; it outlives
    // the button only detached.
    LRESULT AnswerObjectRequest(WPARAM wParam, LPARAM lParam);
    void DetachAccessible() noexcept;

    const ControlDescription& description_;
    const Backdrop& backdrop_;
    Picture glyph_;
    double glyphScale_ = 0.0;
    HWND window_ = nullptr;
    State state_ = State::Rest;
    bool trackingLeave_ = false;
    ButtonAccessible* accessible_ = nullptr;
};

}  // namespace zelk::win32
