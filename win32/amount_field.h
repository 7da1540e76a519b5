#pragma once

#include "win32/window_font.h"
#include "window/amount_edit_model.h"
#include "window/window_description.h"

#include <windows.h>

#include <functional>
#include <string>

namespace zelk::win32 {

// An amount field of the converter window: a system edit control (sunken
// border, text flush right, the system's colours, its caret and mouse
// selection) whose every change goes through the editing rules of
// window/amount_edit_model.h. The control is subclassed: typed characters,
// the editing keys, the clipboard messages, Undo and the context menu are
// turned into the model's operations, and the control only ever shows the
// model's text, caret and selection. Its window text is the amount, which is
// what WM_GETTEXT (a screen reader) reads.
//
// A change of the text runs `onChange` after the control shows it; an error
// from it propagates out of the action, which ends there (the model's rules).
// A field entered other than by a click selects its whole text.
class AmountField {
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

    // One user action on the model: the separator of the moment, Undo's
    // memory of the text before it, and the control showing the result even
    // when the change handler failed.
    template <class Action>
    void Edit(Action&& action);
    void ShowModelState();
    // The caret and selection that the control's own mouse handling made.
    void TakeMouseSelection();

    bool KeyDown(WPARAM key);
    void TypeCharacter(wchar_t character);
    void Copy();
    void Cut();
    void Paste();
    void Undo();
    void ShowContextMenu(LPARAM lParam);

    const ControlDescription& description_;
    HWND window_ = nullptr;
    WNDPROC original_ = nullptr;
    AmountEditModel model_;
    FontHandle font_;
    std::u32string undoText_;
    bool canUndo_ = false;
    bool showing_ = false;  // our own WM_SETTEXT and EM_SETSEL
    bool enteringByClick_ = false;
    bool keepSelectionOnFocus_ = false;
    bool mouseSelecting_ = false;
    int mouseAnchor_ = 0;
    std::wstring shownText_;
};

}  // namespace zelk::win32
