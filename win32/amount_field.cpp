/*
 * Turns the messages of a subclassed edit control into calls on a controller and shows the
 * controller's state in the control. A message passes from SubclassProcedure to HandleMessage,
 * which handles it through the controller or hands it to the control's own procedure with Default;
 * the controller reaches back through the view methods such as Show. The mouse goes the other way
 * round: the control selects first, then TakeMouseSelection reads the result into the controller.
 * Flags raised around nested calls tell the inner message what caused it. The controller counts
 * characters and the control UTF-16 units, so positions are converted between them.
 */
#include "win32/amount_field.h"

#include "window/error_report.h"
#include "win32/clipboard.h"
#include "win32/user_language.h"
#include "win32/wide_text.h"
#include "window/window_texts.h"
#include "window/screen_adaptation.h"
#include "window/field_key.h"
#include "window/unicode_text.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>
#include <utility>

namespace zelk::win32 {

namespace {

// Virtual-key codes of letters equal their ASCII capitals, so KeyDown can cast the code to the
// letter. Digits and punctuation come out as Other; their text arrives separately as WM_CHAR.
FieldKey::Code CodeOf(WPARAM key)
{
    using Code = FieldKey::Code;
    if (key >= 'A' && key <= 'Z')
        return Code::Letter;
    switch (key) {
    case VK_BACK:
        return Code::Backspace;
    case VK_DELETE:
        return Code::Delete;
    case VK_INSERT:
        return Code::Insert;
    case VK_RETURN:
        return Code::Return;
    case VK_ESCAPE:
        return Code::Escape;
    case VK_TAB:
        return Code::Tab;
    case VK_LEFT:
        return Code::Left;
    case VK_RIGHT:
        return Code::Right;
    case VK_UP:
        return Code::Up;
    case VK_DOWN:
        return Code::Down;
    case VK_HOME:
        return Code::Home;
    case VK_END:
        return Code::End;
    case VK_DECIMAL:
        return Code::KeypadDecimal;
    default:
        return Code::Other;
    }
}

}  // namespace

// The control starts with no size, and Place gives it one. The description is kept by reference,
// so it must outlive the field.
AmountField::AmountField(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId)
    : description_(description), controller_(*this)
{
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                              WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL |
                                  (description.visible ? WS_VISIBLE : 0),
                              0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance,
                              nullptr);
    if (window_ == nullptr)
        throw std::runtime_error("An amount field cannot be created");
    // The pointer must be stored before the procedure is replaced, because SubclassProcedure
    // dereferences it for every message.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProcedure)));
    // onChange is looked up at each change, so the owner can set it after construction.
    controller_.SetChangeHandler([this] {
        if (onChange) {
            // A copy, so that a handler that replaces itself keeps running.
            const std::function<void()> handler = onChange;
            handler();
        }
    });
    controller_.ShowState();
}

AmountField::~AmountField()
{
    // WM_NCDESTROY clears the handle, so a field whose parent has already destroyed the control
    // does not destroy it again. Otherwise DestroyWindow sends its messages here while the members
    // still exist.
    if (window_ != nullptr)
        DestroyWindow(window_);
}

std::string AmountField::Text() const
{
    return controller_.TextUtf8();
}

void AmountField::ResetToZero()
{
    controller_.ResetToZero();
}

void AmountField::Focus()
{
    if (GetFocus() != window_)
        SetFocus(window_);
}

void AmountField::Refocus()
{
    if (GetFocus() == window_)
        return;
    // SetFocus delivers WM_SETFOCUS before it returns, so the flag covers exactly that message.
    returningFocus_ = true;
    SetFocus(window_);
    returningFocus_ = false;
}

void AmountField::Place(const RECT& rect, int fontPixels)
{
    // The font comes first because an auto-sized field takes its height from the font's line
    // height and ignores the bottom of the given rectangle.
    font_ = CreateControlFont(fontPixels, description_.font.bold, description_.font.italic);
    RECT placed = rect;
    if (description_.sizing == Sizing::Auto)
        placed.bottom = placed.top + AutoSizedFieldHeight(MeasureFont(font_.get()).lineHeight);
    Default(WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

void AmountField::Show(const std::u32string& text, int caret, int anchor)
{
    showing_ = true;
    const std::wstring shown = WideFromUtf32(text);
    // Setting the text again would reset the control's selection and scrolling, so a mere caret
    // move leaves it alone.
    if (shown != shownText_) {
        Default(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
        shownText_ = shown;
    }
    // The anchor first: the control puts its caret at the second position.
    Default(EM_SETSEL, static_cast<WPARAM>(Utf16Offset(text, anchor)),
            static_cast<LPARAM>(Utf16Offset(text, caret)));
    Default(EM_SCROLLCARET, 0, 0);
    showing_ = false;
}

std::optional<std::u32string> AmountField::ClipboardText() const
{
    const std::optional<std::wstring> text = ReadClipboard(window_);
    if (!text)
        return std::nullopt;
    return Utf32FromWide(*text);
}

void AmountField::SetClipboardText(const std::u32string& text)
{
    WriteClipboard(window_, WideFromUtf32(text));
}

bool AmountField::ClipboardHasText() const
{
    // This asks only for the format and does not open the clipboard. Windows also reports it when
    // a program has supplied plain ANSI text.
    return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE;
}

void AmountField::Beep()
{
    MessageBeep(MB_OK);
}

// EM_GETSEL returns the selection in ascending order and does not say where the caret is, so the
// end that is not the anchor is taken. With the anchor at 3, a drag left to 1 gives 1 and 3, hence
// caret 1; a drag right to 5 gives 3 and 5, hence caret 5.
void AmountField::TakeMouseSelection()
{
    DWORD start = 0;
    DWORD end = 0;
    Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int caret = static_cast<int>(start) == mouseAnchor_ ? static_cast<int>(end) : static_cast<int>(start);
    const std::u32string& text = controller_.Text();
    controller_.Select(CharacterOffset(text, mouseAnchor_), CharacterOffset(text, caret));
    controller_.ShowState();
}

void AmountField::KeyDown(WPARAM virtualKey)
{
    FieldKey key;
    key.code = CodeOf(virtualKey);
    if (key.code == FieldKey::Code::Letter)
        key.letter = static_cast<char>(virtualKey);
    // A negative state means that the key is down. The letter is a capital whether or not Shift is
    // held, so Shift is passed on separately.
    key.shift = GetKeyState(VK_SHIFT) < 0;
    key.control = GetKeyState(VK_CONTROL) < 0;
    key.alt = GetKeyState(VK_MENU) < 0;
    // Set first: a key whose change handler fails has still been taken.
    swallowCharacters_ = true;
    // The characters of this key press arrive as later WM_CHAR messages, and Character drops them
    // unless the outcome was TypesItsText.
    swallowCharacters_ = controller_.Key(key) != KeyOutcome::TypesItsText;
}

void AmountField::Character(wchar_t unit)
{
    if (swallowCharacters_)
        return;
    // A character beyond the Basic Multilingual Plane comes in two messages.
    if (unit >= 0xD800 && unit < 0xDC00) {
        pendingHighSurrogate_ = unit;
        return;
    }
    std::wstring units;
    // U+1D7CE, for example, arrives as D835 and then DFCE, and both are typed as one character. A
    // first half followed by anything else is dropped.
    if (pendingHighSurrogate_ != 0 && unit >= 0xDC00 && unit < 0xE000)
        units.push_back(pendingHighSurrogate_);
    pendingHighSurrogate_ = 0;
    units.push_back(unit);
    controller_.Type(Utf32FromWide(units));
}

void AmountField::ShowContextMenu(LPARAM lParam)
{
    if (GetFocus() != window_)
        SetFocus(window_);
    // The coordinates are signed: on a screen to the left of the primary one, a low word of FF38
    // means -200, not 65336.
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    if (lParam == -1) {
        // From the keyboard: at the field's middle.
        RECT rect;
        GetWindowRect(window_, &rect);
        at = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    const std::vector<FieldMenuItem> items = controller_.ContextMenu();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].separatorBefore)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        const std::wstring text = WideFromUtf8(UserLanguage().Translate(kFieldMenuContext, items[i].text));
        // Identifiers start at 1 because TrackPopupMenu returns 0 when the menu is dismissed; the
        // first item is thus 1 and maps back to index 0.
        AppendMenuW(menu, MF_STRING | (items[i].enabled ? MF_ENABLED : MF_GRAYED), i + 1, text.c_str());
    }
    const auto chosen =
        static_cast<std::size_t>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    // The menu goes before the command runs, so an error from the change handler cannot leave it
    // behind.
    DestroyMenu(menu);
    if (chosen >= 1 && chosen <= items.size())
        controller_.Run(items[chosen - 1].command);
}

// Calls the control's own procedure directly, so these messages do not pass through HandleMessage
// again.
LRESULT AmountField::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT CALLBACK AmountField::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<AmountField*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The last message the window gets: the subclassing is undone and the handle cleared, and the
    // control's own procedure finishes from a local copy without touching the field.
    if (message == WM_NCDESTROY) {
        const WNDPROC original = self->original_;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    // Stays 0 if HandleMessage ends with an error before it gives a result.
    LRESULT result = 0;
    RunGuarded([&] { result = self->HandleMessage(message, wParam, lParam); });
    return result;
}

// A case that returns has dealt with the message itself; one that breaks lets the control handle
// it as well.
LRESULT AmountField::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        // The control never acts on a key of its own: what the controller
        // leaves to the window, the accelerators have already had.
        KeyDown(wParam);
        return 0;
    case WM_KEYUP:
        swallowCharacters_ = false;
        break;
    case WM_CHAR:
        Character(static_cast<wchar_t>(wParam));
        return 0;
    case WM_COPY:
        controller_.Run(FieldCommand::Copy);
        return 0;
    case WM_CUT:
        controller_.Run(FieldCommand::Cut);
        return 0;
    case WM_PASTE:
        controller_.Run(FieldCommand::Paste);
        return 0;
    case WM_CLEAR:
        controller_.Run(FieldCommand::Delete);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        // The menu's Undo, for whoever sends it; never a key.
        controller_.Run(FieldCommand::Undo);
        return TRUE;
    case EM_CANUNDO:
        // The controller keeps the undo state, so the control's own undo buffer is not asked.
        return controller_.CanUndo();
    case WM_SETTEXT:
    case EM_REPLACESEL:
        // Only the controller writes the text.
        if (showing_)
            break;
        return FALSE;
    case WM_CONTEXTMENU:
        ShowContextMenu(lParam);
        return 0;
    case WM_LBUTTONDOWN: {
        // With Shift the selection extends from the controller's anchor. Otherwise -1 marks the
        // anchor as unknown until the control has placed its caret.
        mouseAnchor_ = (wParam & MK_SHIFT) != 0 ? Utf16Offset(controller_.Text(), controller_.Model().Anchor()) : -1;
        // The control takes the focus while it handles the click, so WM_SETFOCUS arrives inside
        // Default and sees this flag.
        enteringByClick_ = true;
        const LRESULT result = Default(message, wParam, lParam);
        enteringByClick_ = false;
        if (mouseAnchor_ < 0) {
            DWORD start = 0;
            Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
            mouseAnchor_ = static_cast<int>(start);
        }
        mouseSelecting_ = true;
        TakeMouseSelection();
        return result;
    }
    case WM_LBUTTONDBLCLK: {
        const LRESULT result = Default(message, wParam, lParam);
        DWORD start = 0;
        DWORD end = 0;
        Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The control has selected a word by now; its start becomes the anchor, so the caret falls
        // at its end.
        mouseAnchor_ = static_cast<int>(start);
        mouseSelecting_ = true;
        TakeMouseSelection();
        return result;
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = Default(message, wParam, lParam);
        // Only a drag that began with a press in this field counts, and it is read after the
        // control has extended the selection.
        if (mouseSelecting_ && (wParam & MK_LBUTTON) != 0)
            TakeMouseSelection();
        return result;
    }
    case WM_LBUTTONUP: {
        const LRESULT result = Default(message, wParam, lParam);
        if (mouseSelecting_)
            TakeMouseSelection();
        mouseSelecting_ = false;
        return result;
    }
    case WM_SETFOCUS: {
        // The control prepares its caret first; the controller then sets the selection for this
        // kind of entry, and onFocus runs last.
        const LRESULT result = Default(message, wParam, lParam);
        controller_.FocusEntered(enteringByClick_ ? FieldEntry::Click
                                 : returningFocus_ ? FieldEntry::WindowActivation
                                                   : FieldEntry::Other);
        if (onFocus)
            onFocus();
        return result;
    }
    case WM_KILLFOCUS: {
        // To another top-level window (the error box, another program): the
        // window gives the focus back when it is active again.
        const auto next = reinterpret_cast<HWND>(wParam);
        // GA_ROOT stops at the top-level window and does not follow owners, so a box owned by the
        // converter window still counts as another window.
        controller_.FocusLeft(next == nullptr || GetAncestor(next, GA_ROOT) != GetAncestor(window_, GA_ROOT));
        break;
    }
    }
    return Default(message, wParam, lParam);
}

}  // namespace zelk::win32
