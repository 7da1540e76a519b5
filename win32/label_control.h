#pragma once

#include "win32/window_font.h"
#include "window/window_description.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace zelk::win32 {

// A label of the converter window: a child window that paints its whole
// rectangle in the window colour and its caption on one line at the top,
// flush left or flush right. Its window text is its caption, which is what
// WM_GETTEXT (a screen reader) reads. A left click released over it clicks.
//
// An auto-sized label takes its caption's width (an empty caption measures as
// one blank) and its font's line height, keeping its left edge, or its right
// edge when right-justified. A right-justified label kept right of another
// control keeps the result's gap from it: its place, and the fitting of a
// result too wide for its room, are window/result_fit.h's (PlaceLabel); its
// window text stays whole.
class LabelControl {
public:
    LabelControl(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId);
    ~LabelControl();
    LabelControl(const LabelControl&) = delete;
    LabelControl& operator=(const LabelControl&) = delete;

    HWND Handle() const noexcept { return window_; }

    std::wstring Caption() const;
    void SetCaption(const std::wstring& caption);

    // The rectangle (client coordinates of the window) and the font's pixel
    // height after the adaptation to the screen; the label then fits.
    void Place(const RECT& rect, int fontPixels);

    // The right edge of the control that a right-justified label is kept
    // right of, and the layout's line height; it fits again.
    void KeepRightOf(int neighbourRight, int lineHeight);

    int Right() const noexcept { return rect_.right; }

    std::function<void()> onClick;

    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Fit();
    int TextWidth(HFONT font, const std::wstring& text) const;
    void Paint();

    const ControlDescription& description_;
    HWND window_ = nullptr;
    RECT rect_{};  // the designed rectangle, adapted; the label's own follows from it
    std::optional<int> neighbourRight_;
    int lineHeight_ = 0;
    FontHandle font_;
    FontHandle reducedFont_;  // set while the caption is shown smaller
    std::wstring shownText_;
    bool pressed_ = false;
};

}  // namespace zelk::win32
