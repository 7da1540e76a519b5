#pragma once

#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>

namespace zelk::win32 {

// What a screen reader learns of a flat button, through WM_GETOBJECT: the
// system's standard object for the button's client area (its name is the
// window text, its place and state the window's), but a push button, whose
// default action "Press" clicks it, with a description made only when it is
// asked for (a flag's conversion).
//
// The same object serves the window's other controls with other answers
// (AccessibleAnswers): a label as static text, an amount field with a name
// of its own, the picture as a graphic (win32/control_accessibility.h).
//
// A screen reader may hold the object after the button has gone: Detach()
// lets go of the button, and every later question is answered with
// CO_E_OBJNOTCONNECTED.
class ButtonAccessible final : public IAccessible, public IOleWindow {
public:
    // The text of the description, or an empty text for none. Called on the
    // window's thread; it may throw, and the caller answers E_FAIL.
    using DescriptionSource = std::function<std::wstring()>;

    // What the object answers itself; the standard object answers the rest.
    struct AccessibleAnswers {
        LONG role = ROLE_SYSTEM_PUSHBUTTON;
        std::wstring name;               // empty: the standard object's (the window text)
        DescriptionSource description;   // empty: none
        UINT pressMessage = 0;           // 0: no default action of its own
    };

    // With one reference, the caller's; nullptr when the system has no
    // standard object for the window. `press` is posted to `window` as
    // `pressMessage`, so that a click never runs inside a screen reader's call.
    static ButtonAccessible* Create(HWND window, UINT pressMessage, DescriptionSource description);
    static ButtonAccessible* Create(HWND window, const AccessibleAnswers& answers);

    void Detach() noexcept;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enterMode) override;

private:
    ButtonAccessible(HWND window, const AccessibleAnswers& answers, IAccessible* standard);
    ~ButtonAccessible();

    HWND window_;
    LONG role_;
    std::wstring name_;
    UINT pressMessage_;
    DescriptionSource description_;
    IAccessible* standard_;  // nullptr once detached
    LONG references_ = 1;
};

// The answer to WM_GETOBJECT for the client area: `accessible` marshalled for
// the asker, with COM started on this thread first if it is not yet.
LRESULT AnswerObjectRequest(ButtonAccessible& accessible, WPARAM wParam);

}  // namespace zelk::win32
