/*
 * Gives a control its answers to screen readers from outside. The constructor gathers them and
 * subclasses the window; the first WM_GETOBJECT for the client area creates the object, which
 * later ones share. A press comes back as a posted message and runs the callback. The subclass
 * holds a plain pointer to its ControlAccessibility, so neither may outlast the other: the
 * destructor and WM_NCDESTROY both undo the link.
 */
#include "win32/control_accessibility.h"

#include "win32/wide_text.h"
#include "window/accessible_text.h"
#include "window/error_report.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace zelk::win32 {

namespace {

// The subclass's identifier among the control's subclasses.
constexpr UINT_PTR kSubclassId = 0x5A454C4B;  // "ZELK"
// A screen reader's Press, posted by the accessible object.
constexpr UINT kPressMessage = WM_APP + 0x1A;

LONG RoleOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case ControlKind::AmountField:
        return ROLE_SYSTEM_TEXT;
    case ControlKind::Picture:
        return ROLE_SYSTEM_GRAPHIC;
    case ControlKind::FlatButton:
        break;
    }
    return ROLE_SYSTEM_PUSHBUTTON;
}

}  // namespace

ControlAccessibility::ControlAccessibility(HWND control, const ControlDescription& description,
                                           const Translator& language, std::function<void()> press,
                                           std::function<std::wstring()> moreDescription)
    : control_(control), press_(std::move(press))
{
    answers_.role = RoleOf(description.kind);
    answers_.name = WideFromUtf8(AccessibleName(description.id, language));
    std::string text = AccessibleDescription(description.id, language);
    // `more` is asked anew at each request, while the fixed text is looked up once, here. With
    // neither, the source stays empty and the object reports no description.
    if (moreDescription)
        answers_.description = [text = std::move(text), more = std::move(moreDescription)] {
            return WideFromUtf8(DescriptionWithTooltip(text, Utf8FromWide(more())));
        };
    else if (!text.empty())
        answers_.description = [text = WideFromUtf8(text)] { return text; };
    if (press_)
        answers_.pressMessage = kPressMessage;
    // Done last, with the answers complete, since messages reach this object from here on.
    if (!SetWindowSubclass(control_, SubclassProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        throw std::runtime_error("A control cannot be made known to screen readers");
}

ControlAccessibility::~ControlAccessibility()
{
    if (control_ != nullptr)
        RemoveWindowSubclass(control_, SubclassProcedure, kSubclassId);
    Release();
}

void ControlAccessibility::Release() noexcept
{
    if (accessible_ == nullptr)
        return;
    // Detached first, because a screen reader may hold references that keep the object alive after
    // this release.
    accessible_->Detach();
    accessible_->Release();
    accessible_ = nullptr;
}

LRESULT ControlAccessibility::AnswerObjectRequest(WPARAM wParam, LPARAM lParam)
{
    // Compared as 32-bit values: OBJID_CLIENT is negative, and a 64-bit lParam may carry it
    // without its sign extended.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT))
        return DefSubclassProc(control_, WM_GETOBJECT, wParam, lParam);
    if (accessible_ == nullptr)
        accessible_ = ButtonAccessible::Create(control_, answers_);
    if (accessible_ == nullptr)
        return DefSubclassProc(control_, WM_GETOBJECT, wParam, lParam);
    return win32::AnswerObjectRequest(*accessible_, wParam);
}

LRESULT CALLBACK ControlAccessibility::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                         UINT_PTR, DWORD_PTR data)
{
    auto* self = reinterpret_cast<ControlAccessibility*>(data);
    switch (message) {
    case WM_GETOBJECT: {
        // Stays 0, no object, if the answer throws.
        LRESULT result = 0;
        RunGuarded([&] { result = self->AnswerObjectRequest(wParam, lParam); });
        return result;
    }
    case kPressMessage:
        // The control may have been hidden or disabled since the message was posted; the press is
        // then dropped.
        if (self->press_ && IsWindowVisible(window) && IsWindowEnabled(window))
            RunGuarded([&] { self->press_(); });
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, SubclassProcedure, kSubclassId);
        // Keeps the destructor from using a handle that is no longer valid. The message still goes
        // on to the control's own procedure below.
        self->control_ = nullptr;
        self->Release();
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

void NameByWindowText(HWND control, ControlId id, const Translator& language)
{
    SetWindowTextW(control, WideFromUtf8(AccessibleName(id, language)).c_str());
}

}  // namespace zelk::win32
