#pragma once

#include "win32/window_font.h"
#include "window/amount_field_controller.h"
#include "window/window_description.h"

#include <windows.h>

#include <functional>
#include <string>

namespace zelk::win32 {

// An amount field of the converter window: a system edit control (sunken
// border, text flush right, the system's colours, its caret and mouse
// selection) whose behaviour is window/'s AmountFieldController. The control
// is subclassed: keys, characters, the clipboard messages, Undo, the context
// menu and the focus become calls on the controller, and the control only
// ever shows the text, caret and selection the controller gives it. Its
// window text is the amount, which is what WM_GETTEXT (a screen reader)
// reads.
//
// A change of the text runs `onChange` (the controller's change handler); an
// error from it propagates out of the action, which ends there.
class AmountField : private AmountFieldView {
public:
    AmountField(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId);
    ~AmountField();
    AmountField(const AmountField&) = delete;
    AmountField& operator=(const AmountField&) = delete;

    HWND Handle() const noexcept { return window_; }

    // UTF-8, for the conversion.
    std::string Text() const;

    // The zero text, unless the field holds it (a change then).
    void ResetToZero();

    // Gives the field the focus as an entering that is not a click (its text
    // then all selected); a field that has it keeps its caret and selection.
    void Focus();
    // Gives the focus back after the window was inactive: the caret and the
    // selection stay as they were.
    void Refocus();

    void Place(const RECT& rect, int fontPixels);

    std::function<void()> onChange;
    // Told each time the field takes the focus.
    std::function<void()> onFocus;

private:
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // AmountFieldView
    void Show(const std::u32string& text, int caret, int anchor) override;
    std::optional<std::u32string> ClipboardText() const override;
    void SetClipboardText(const std::u32string& text) override;
    bool ClipboardHasText() const override;
    void Beep() override;

    // The caret and selection that the control's own mouse handling made.
    void TakeMouseSelection();
    void KeyDown(WPARAM key);
    void Character(wchar_t unit);
    void ShowContextMenu(LPARAM lParam);

    const ControlDescription& description_;
    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    AmountFieldController controller_;
    FontHandle font_;
    bool showing_ = false;  // our own WM_SETTEXT and EM_SETSEL
    bool enteringByClick_ = false;
    bool returningFocus_ = false;
    // The key pressed last was the controller's: the characters that the
    // system makes of it are not typed again.
    bool swallowCharacters_ = false;
    wchar_t pendingHighSurrogate_ = 0;
    bool mouseSelecting_ = false;
    int mouseAnchor_ = 0;
    std::wstring shownText_;
};

}  // namespace zelk::win32
