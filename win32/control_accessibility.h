#pragma once

#include "win32/button_accessible.h"
#include "window/translator.h"
#include "window/window_description.h"

#include <windows.h>

#include <functional>
#include <string>

namespace zelk::win32 {

// What a screen reader learns of a label, an amount field or the picture of
// the converter window, answered from outside the control: the window
// subclasses the control's window (SetWindowSubclass) and answers its
// WM_GETOBJECT with an object (win32/button_accessible.h) of the control's
// role (static text, editable text, graphic), its accessible name and
// description in the user's language (window/accessible_text.h), and, when
// `press` is given (a label whose click runs a handler), the default action
// "Press", which runs `press` as the label's own click does, posted to the
// control so that it never runs inside the screen reader's call. A label
// without a name of its own is named by its caption, its window text.
// `moreDescription`, when given, is asked each time the description is, and
// a text it gives goes on the description's next line.
//
// Everything else about the control stays the control's own. The object is
// let go, and the subclass removed, when the control's window is destroyed
// or this object is, whichever comes first.
class ControlAccessibility {
public:
    ControlAccessibility(HWND control, const ControlDescription& description, const Translator& language,
                         std::function<void()> press, std::function<std::wstring()> moreDescription = {});
    ~ControlAccessibility();
    ControlAccessibility(const ControlAccessibility&) = delete;
    ControlAccessibility& operator=(const ControlAccessibility&) = delete;

private:
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR self);
    LRESULT AnswerObjectRequest(WPARAM wParam, LPARAM lParam);
    void Release() noexcept;

    HWND control_;
    ButtonAccessible::AccessibleAnswers answers_;
    std::function<void()> press_;
    ButtonAccessible* accessible_ = nullptr;
};

// The name a screen reader hears for a flat button or the picture, whose
// window text is their accessible name: set in the user's language.
void NameByWindowText(HWND control, ControlId id, const Translator& language);

}  // namespace zelk::win32
