/*
 * Answers screen readers on behalf of one window of the program. AnswerObjectRequest starts COM
 * and packs the object for the asker; the asker then calls the object, which gives its own role
 * and, where set, its name, description and press action, and passes other questions to the
 * system's standard object. The system functions and the COM flag are shared by all objects and
 * filled on first use. The pointer to the standard object doubles as the connected flag: Detach
 * clears it, while the object itself lives until its last reference goes.
 */
#include "win32/button_accessible.h"

#include "win32/user_language.h"
#include "win32/wide_text.h"
#include "window/window_texts.h"

#include <new>

namespace zelk::win32 {

namespace {

bool IsSelf(const VARIANT& child)
{
    // The type is tested first because lVal means something only for VT_I4. An empty VARIANT or
    // child 1 is not the control itself.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessibility and COM libraries, loaded from the system
// folder by the first screen reader that asks: a program that nobody reads
// aloud starts without them.
struct AccessibilityLibrary {
    decltype(&CreateStdAccessibleObject) createStandardObject = nullptr;
    decltype(&LresultFromObject) resultFromObject = nullptr;
    decltype(&CoInitializeEx) initializeCom = nullptr;
    decltype(&CoDisconnectObject) disconnectObject = nullptr;
    decltype(&SysAllocStringLen) allocateString = nullptr;
};

template <class Function>
void Find(HMODULE module, const char* name, Function& function)
{
    // With no module, or no such export in it, the pointer ends up null, which
    // LoadAccessibilityLibrary counts as missing.
    if (module == nullptr)
        return;
    // FARPROC is any function: through void (*)() to the one it is.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

AccessibilityLibrary LoadAccessibilityLibrary()
{
    // The handles are not freed, so the function pointers taken from them stay valid until the
    // program ends.
    const auto load = [](const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); };
    const HMODULE oleacc = load(L"oleacc.dll");
    const HMODULE ole32 = load(L"ole32.dll");
    const HMODULE oleaut32 = load(L"oleaut32.dll");
    AccessibilityLibrary library;
    Find(oleacc, "CreateStdAccessibleObject", library.createStandardObject);
    Find(oleacc, "LresultFromObject", library.resultFromObject);
    Find(ole32, "CoInitializeEx", library.initializeCom);
    Find(ole32, "CoDisconnectObject", library.disconnectObject);
    Find(oleaut32, "SysAllocStringLen", library.allocateString);
    const bool complete = library.createStandardObject && library.resultFromObject && library.initializeCom &&
                          library.disconnectObject && library.allocateString;
    // All five or none: one missing function empties the whole structure, so a caller that finds
    // one pointer set may rely on the others.
    return complete ? library : AccessibilityLibrary{};
}

// Loaded once, on the window's thread (the program's only one); empty when
// a part of it is missing.
const AccessibilityLibrary& Library()
{
    static const AccessibilityLibrary library = LoadAccessibilityLibrary();
    return library;
}

// A BSTR copy of `text`, or E_OUTOFMEMORY.
HRESULT NewString(const std::wstring& text, BSTR* result)
{
    // The length is passed along, so an empty text gives an empty BSTR, not a null one. Whoever
    // receives the string frees it.
    if (Library().allocateString == nullptr)
        return E_OUTOFMEMORY;
    *result = Library().allocateString(text.data(), static_cast<UINT>(text.size()));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

// COM on the window's thread, started by the first request.
bool comStarted = false;

bool StartCom()
{
    if (!comStarted && Library().initializeCom != nullptr) {
        const HRESULT result = Library().initializeCom(nullptr, COINIT_APARTMENTTHREADED);
        // S_FALSE, COM already started on this thread, counts as success, and RPC_E_CHANGED_MODE
        // means that it runs under another threading model. After any other failure the flag stays
        // false and the next request tries again.
        comStarted = SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }
    return comStarted;
}

}  // namespace

ButtonAccessible* ButtonAccessible::Create(HWND window, UINT pressMessage, DescriptionSource description)
{
    // The other answers keep their defaults: the role of a push button, and an empty name that
    // leaves the window text to speak.
    AccessibleAnswers answers;
    answers.pressMessage = pressMessage;
    answers.description = std::move(description);
    return Create(window, answers);
}

ButtonAccessible* ButtonAccessible::Create(HWND window, const AccessibleAnswers& answers)
{
    const AccessibilityLibrary& library = Library();
    if (library.createStandardObject == nullptr)
        return nullptr;
    IAccessible* standard = nullptr;
    if (FAILED(library.createStandardObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&standard))) ||
        standard == nullptr)
        return nullptr;
    // The new object takes over the one reference to `standard`. If the allocation fails there is
    // no owner yet, so it is released here.
    auto* accessible = new (std::nothrow) ButtonAccessible(window, answers, standard);
    if (accessible == nullptr)
        standard->Release();
    return accessible;
}

ButtonAccessible::ButtonAccessible(HWND window, const AccessibleAnswers& answers, IAccessible* standard)
    : window_(window),
      role_(answers.role),
      name_(answers.name),
      pressMessage_(answers.pressMessage),
      description_(answers.description),
      standard_(standard)
{
}

ButtonAccessible::~ButtonAccessible()
{
    if (standard_ != nullptr)
        standard_->Release();
}

// The caller must still hold its own reference, since disconnecting makes COM drop those it holds
// for other processes. A second call finds standard_ null and does nothing.
void ButtonAccessible::Detach() noexcept
{
    if (standard_ == nullptr)
        return;
    // Cleared before the release, so that a call arriving meanwhile already finds the object
    // detached. The description goes too, as its function may refer to things that end with the
    // window.
    IAccessible* standard = standard_;
    standard_ = nullptr;
    description_ = nullptr;
    standard->Release();
    // Screen readers in other processes let go now, not when they next ask.
    if (comStarted)
        Library().disconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT ButtonAccessible::QueryInterface(REFIID id, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // The class inherits IUnknown twice, once through each interface. COM tells objects apart by
    // their IUnknown pointer, so the answer must be the IAccessible one even when the question
    // comes through IOleWindow.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible))
        *object = static_cast<IAccessible*>(this);
    else if (id == __uuidof(IOleWindow))
        *object = static_cast<IOleWindow*>(this);
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG ButtonAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG ButtonAccessible::Release()
{
    // Kept in a local because the member is gone after `delete this`. The count starts at 1 for
    // the creator, so the object ends only once the creator too has released it.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// Everything the button does not answer itself goes to the standard object,
// while the button is there.
#define ZELK_FORWARD(call)                 \
    if (standard_ == nullptr)              \
        return CO_E_OBJNOTCONNECTED;       \
    return standard_->call

HRESULT ButtonAccessible::GetTypeInfoCount(UINT* count) { ZELK_FORWARD(GetTypeInfoCount(count)); }

HRESULT ButtonAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    ZELK_FORWARD(GetTypeInfo(index, locale, info));
}

HRESULT ButtonAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    ZELK_FORWARD(GetIDsOfNames(id, names, count, locale, ids));
}

HRESULT ButtonAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                 VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    ZELK_FORWARD(Invoke(member, id, locale, flags, parameters, result, exception, argumentError));
}

HRESULT ButtonAccessible::get_accParent(IDispatch** parent) { ZELK_FORWARD(get_accParent(parent)); }
HRESULT ButtonAccessible::get_accChildCount(long* count) { ZELK_FORWARD(get_accChildCount(count)); }
HRESULT ButtonAccessible::get_accChild(VARIANT child, IDispatch** object) { ZELK_FORWARD(get_accChild(child, object)); }
HRESULT ButtonAccessible::get_accValue(VARIANT child, BSTR* value) { ZELK_FORWARD(get_accValue(child, value)); }
HRESULT ButtonAccessible::get_accState(VARIANT child, VARIANT* state) { ZELK_FORWARD(get_accState(child, state)); }
HRESULT ButtonAccessible::get_accHelp(VARIANT child, BSTR* help) { ZELK_FORWARD(get_accHelp(child, help)); }

HRESULT ButtonAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    ZELK_FORWARD(get_accHelpTopic(file, child, topic));
}

HRESULT ButtonAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    ZELK_FORWARD(get_accKeyboardShortcut(child, shortcut));
}

HRESULT ButtonAccessible::get_accFocus(VARIANT* child) { ZELK_FORWARD(get_accFocus(child)); }
HRESULT ButtonAccessible::get_accSelection(VARIANT* children) { ZELK_FORWARD(get_accSelection(children)); }
HRESULT ButtonAccessible::accSelect(long flags, VARIANT child) { ZELK_FORWARD(accSelect(flags, child)); }

HRESULT ButtonAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    ZELK_FORWARD(accLocation(left, top, width, height, child));
}

HRESULT ButtonAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    ZELK_FORWARD(accNavigate(direction, start, end));
}

HRESULT ButtonAccessible::accHitTest(long left, long top, VARIANT* child) { ZELK_FORWARD(accHitTest(left, top, child)); }
// A new name goes to the standard object and leaves name_ alone, so a control with a name of its
// own keeps answering with that one.
HRESULT ButtonAccessible::put_accName(VARIANT child, BSTR name) { ZELK_FORWARD(put_accName(child, name)); }
HRESULT ButtonAccessible::put_accValue(VARIANT child, BSTR value) { ZELK_FORWARD(put_accValue(child, value)); }

#undef ZELK_FORWARD

HRESULT ButtonAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (name == nullptr)
        return E_POINTER;
    *name = nullptr;
    if (standard_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    // With name_ "Amount" the control itself answers "Amount". With name_ empty, or for another
    // child, the standard object is asked.
    if (!IsSelf(child) || name_.empty())
        return standard_->get_accName(child, name);
    return NewString(name_, name);
}

HRESULT ButtonAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (description == nullptr)
        return E_POINTER;
    *description = nullptr;
    if (standard_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    // Unlike the name, a question about another child is refused here, not passed on.
    if (!IsSelf(child))
        return E_INVALIDARG;
    // S_FALSE with a null string says that there is no description, which is not an error.
    if (!description_)
        return S_FALSE;
    // The source runs at each request, so its text is current. An exception must not leave through
    // a COM call, hence the catch of everything.
    try {
        const std::wstring text = description_();
        return text.empty() ? S_FALSE : NewString(text, description);
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT ButtonAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (role == nullptr)
        return E_POINTER;
    // Emptied first, so that a failing answer leaves no stale value behind.
    role->vt = VT_EMPTY;
    if (standard_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (!IsSelf(child))
        return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = role_;
    return S_OK;
}

HRESULT ButtonAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (action == nullptr)
        return E_POINTER;
    *action = nullptr;
    if (standard_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (!IsSelf(child))
        return E_INVALIDARG;
    // Zero means no press of its own, and the standard object names its action. accDoDefaultAction
    // makes the same choice, so the action named is the action taken.
    if (pressMessage_ == 0)
        return standard_->get_accDefaultAction(child, action);
    return NewString(WideFromUtf8(UserLanguage().Translate(kActionContext, kPressText)), action);
}

HRESULT ButtonAccessible::accDoDefaultAction(VARIANT child)
{
    if (standard_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    if (!IsSelf(child))
        return E_INVALIDARG;
    if (pressMessage_ == 0)
        return standard_->accDoDefaultAction(child);
    // S_OK means only that the message is queued; the press runs when the window's thread next
    // takes its messages. The window must handle pressMessage_ itself.
    return PostMessageW(window_, pressMessage_, 0, 0) ? S_OK : E_FAIL;
}

// Once detached, the handle is withheld, since Windows may give the same value to another window
// later.
HRESULT ButtonAccessible::GetWindow(HWND* window)
{
    if (window == nullptr)
        return E_POINTER;
    *window = standard_ != nullptr ? window_ : nullptr;
    return standard_ != nullptr ? S_OK : CO_E_OBJNOTCONNECTED;
}

HRESULT ButtonAccessible::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

LRESULT AnswerObjectRequest(ButtonAccessible& accessible, WPARAM wParam)
{
    // COM must run on this thread before an object can be marshalled. Zero tells the asker that
    // there is no object here.
    if (!StartCom() || Library().resultFromObject == nullptr)
        return 0;
    // wParam goes on unchanged, as LresultFromObject needs it to pack the object for the asking
    // process. The caller keeps its own reference and still has to release it.
    return Library().resultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(&accessible));
}

}  // namespace zelk::win32
