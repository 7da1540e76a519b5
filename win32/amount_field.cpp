/*
 * Makes a Windows edit control a view of AmountEditModel. HandleMessage turns keys, characters and
 * clipboard commands into model operations, and Edit wraps those that can change the text with a
 * fresh separator and the undo memory. ShowModelState then writes text and selection back through
 * Default, which calls the control's own procedure directly. The mouse runs the other way: the
 * control handles the click first and TakeMouseSelection copies its selection into the model. Both
 * directions depend on the model and the control counting positions alike.
 */
#include "win32/amount_field.h"

#include "conversion/separators.h"
#include "window/error_report.h"
#include "win32/clipboard.h"
#include "win32/user_language.h"
#include "win32/wide_text.h"
#include "window/window_texts.h"
#include "window/screen_adaptation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zelk::win32 {

namespace {

// The context menu's commands.
enum MenuCommand : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };

// The model holds code points; the control, UTF-16. Amount texts are digits
// and a separator, all in the Basic Multilingual Plane, so the positions of
// both are the same.
std::wstring Utf16(const std::u32string& text)
{
    std::wstring result;
    result.reserve(text.size());
    for (const char32_t c : text) {
        if (c >= 0x10000) {
            // The offset above 0x10000 is split into two ten-bit halves: U+1F600 leaves 0xF600,
            // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            result.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            result.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            result.push_back(static_cast<wchar_t>(c));
        }
    }
    return result;
}

std::u32string Utf32(std::wstring_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // Two units are joined only when a high surrogate is followed by a low one. A lone
        // surrogate, for instance at the end of the text, passes through as it is.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            result.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            result.push_back(unit);
        }
    }
    return result;
}

// The separator of the moment: the regional settings can change while the
// program runs, so every action reads it afresh.
char32_t CurrentDecimalSeparator()
{
    const std::u32string separator = Utf32(WideFromUtf8(CurrentSeparators().decimal));
    return separator.empty() ? U'.' : separator.front();
}

}  // namespace

// The description is kept by reference and read again in Place, so it must outlive the field. The
// control has zero size until Place gives it a rectangle and a font.
AmountField::AmountField(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId)
    : description_(description), model_(CurrentDecimalSeparator())
{
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                              WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL |
                                  (description.visible ? WS_VISIBLE : 0),
                              0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance,
                              nullptr);
    if (window_ == nullptr)
        throw std::runtime_error("An amount field cannot be created");
    // The pointer goes in before the procedure is swapped: SubclassProcedure uses it without a
    // null check from the first message it receives.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProcedure)));
    model_.SetChangeHandler([this] {
        ShowModelState();
        if (onChange) {
            // A copy, so that a handler that replaces itself keeps running.
            const std::function<void()> handler = onChange;
            handler();
        }
    });
    ShowModelState();
}

AmountField::~AmountField()
{
    // window_ is already null when the control was destroyed earlier, for example with its parent,
    // because WM_NCDESTROY clears it.
    if (window_ != nullptr)
        DestroyWindow(window_);
}

std::string AmountField::Text() const
{
    return Utf8FromWide(Utf16(model_.Text()));
}

void AmountField::ResetToZero()
{
    Edit([this] { model_.ResetToZero(); });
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
    // SetFocus delivers WM_SETFOCUS before it returns, so the flag is up while that handler
    // decides whether to select the whole text.
    keepSelectionOnFocus_ = true;
    SetFocus(window_);
    keepSelectionOnFocus_ = false;
}

void AmountField::Place(const RECT& rect, int fontPixels)
{
    font_ = CreateControlFont(fontPixels, description_.font.bold, description_.font.italic);
    RECT placed = rect;
    if (description_.sizing == Sizing::Auto)
        placed.bottom = placed.top + AutoSizedFieldHeight(MeasureFont(font_.get()).lineHeight);
    // The control does not take ownership of the font, so font_ keeps it alive. The redraw is left
    // to InvalidateRect, once font and size are both set.
    Default(WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

template <class Action>
void AmountField::Edit(Action&& action)
{
    // The separator is set before the snapshot, so whatever that does to the text does not count
    // as the action's change.
    model_.SetDecimalSeparator(CurrentDecimalSeparator());
    std::u32string before = model_.Text();
    auto finish = [&] {
        // Caret moves leave the undo memory alone. If typing turns 12 into 123, undoText_ becomes
        // 12 and stays so through later arrow keys.
        if (model_.Text() != before) {
            undoText_ = std::move(before);
            canUndo_ = true;
        }
        ShowModelState();
    };
    try {
        action();
    } catch (...) {
        // A change handler can throw after the model has changed, so undo and display are brought
        // up to date before the error travels on.
        finish();
        throw;
    }
    finish();
}

void AmountField::ShowModelState()
{
    showing_ = true;
    const std::wstring text = Utf16(model_.Text());
    // WM_SETTEXT resets the control's selection and repaints it, so it is sent only for a text
    // that differs from the last one shown.
    if (text != shownText_) {
        Default(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        shownText_ = text;
    }
    // The anchor first: the control puts its caret at the second position.
    Default(EM_SETSEL, static_cast<WPARAM>(model_.Anchor()), static_cast<LPARAM>(model_.Caret()));
    Default(EM_SCROLLCARET, 0, 0);
    showing_ = false;
}

void AmountField::TakeMouseSelection()
{
    DWORD start = 0;
    DWORD end = 0;
    Default(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // EM_GETSEL reports the ends in ascending order, not which one holds the caret; that is the
    // end that is not the anchor. Anchor 5 with a selection of 2 to 5 gives caret 2 and length -3.
    const int caret = static_cast<int>(start) == mouseAnchor_ ? static_cast<int>(end) : static_cast<int>(start);
    model_.SetSelection(mouseAnchor_, caret - mouseAnchor_);
    ShowModelState();
}

bool AmountField::KeyDown(WPARAM key)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // Shift keeps the anchor and makes a signed length: anchor 4, position 2 gives -2. Positions
    // are passed on unbounded, so Left at 0 asks the model for -1.
    auto moveTo = [&](int position) {
        Edit([&] {
            if (shift)
                model_.SetSelection(model_.Anchor(), position - model_.Anchor());
            else
                model_.SetCaret(position);
        });
    };
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        moveTo(control ? 0 : model_.Caret() - 1);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        moveTo(control ? model_.Length() : model_.Caret() + 1);
        return true;
    case VK_HOME:
        moveTo(0);
        return true;
    case VK_END:
        moveTo(model_.Length());
        return true;
    case VK_DELETE:
        // With or without Shift or Ctrl: Shift+Delete is no cut here.
        Edit([this] { model_.DeleteForward(); });
        return true;
    case VK_INSERT:
        if (control && !shift)
            Copy();
        else if (shift && !control)
            Paste();
        return true;
    case VK_TAB:
    case VK_BACK:
        // Backspace arrives as a character; Tab keeps the focus here, the
        // only visible field.
        return true;
    // Using up the key-down does not lose them: the message loop's TranslateMessage posts the
    // character before the key-down is dispatched.
    default:
        // Ctrl+letters arrive as control characters (Ctrl+A is U+0001).
        return control && key >= 'A' && key <= 'Z';
    }
}

void AmountField::TypeCharacter(wchar_t character)
{
    switch (character) {
    case 0x01:  // Ctrl+A
        Edit([this] { model_.SelectAll(); });
        return;
    case 0x03:  // Ctrl+C
        Copy();
        return;
    case 0x16:  // Ctrl+V
        Paste();
        return;
    case 0x18:  // Ctrl+X
        Cut();
        return;
    case 0x1A:  // Ctrl+Z
        Undo();
        return;
    case L'\t':
        return;
    default:
        Edit([&] { model_.TypeCharacter(static_cast<char32_t>(character)); });
    }
}

void AmountField::Copy()
{
    if (model_.HasSelection())
        WriteClipboard(window_, Utf16(model_.SelectedText()));
}

void AmountField::Cut()
{
    Edit([this] { model_.Cut([this](const std::u32string& text) { WriteClipboard(window_, Utf16(text)); }); });
}

void AmountField::Paste()
{
    const std::optional<std::wstring> text = ReadClipboard(window_);
    if (!text)
        return;
    bool accepted = true;
    Edit([&] { accepted = model_.Paste(Utf32(*text)); });
    if (!accepted)
        MessageBeep(MB_OK);
}

void AmountField::Undo()
{
    if (!canUndo_)
        return;
    // A copy, because Edit overwrites undoText_ with the text being replaced. A second Undo
    // therefore acts as a redo: 123 goes back to 12, then to 123 again.
    std::u32string previous = undoText_;
    Edit([&] { model_.ReplaceTextDirectly(std::move(previous)); });
}

void AmountField::ShowContextMenu(LPARAM lParam)
{
    // This does not count as entering by click, so WM_SETFOCUS selects the whole text before the
    // menu items are enabled from the selection.
    if (GetFocus() != window_)
        SetFocus(window_);
    // Screen coordinates are signed: left of the primary monitor a word of 0xFFF6 means -10, which
    // the cast to short preserves.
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
    const bool selection = model_.HasSelection();
    auto add = [menu](UINT command, std::string_view source, bool enabled) {
        const std::wstring text = WideFromUtf8(UserLanguage().Translate(kFieldMenuContext, source));
        AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), command, text.c_str());
    };
    add(kUndo, kUndoText, canUndo_);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kCut, kCutText, selection);
    add(kCopy, kCopySelectionText, selection);
    add(kPaste, kPasteText, IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE);
    add(kDelete, kDeleteText, selection);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    add(kSelectAll, kSelectAllText, model_.SelectionLength() < model_.Length());
    // TPM_RETURNCMD returns the chosen command instead of sending WM_COMMAND. Dismissing the menu
    // gives 0, which matches no case, as the commands start at 1.
    const UINT command =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    switch (command) {
    case kUndo:
        Undo();
        break;
    case kCut:
        Cut();
        break;
    case kCopy:
        Copy();
        break;
    case kPaste:
        Paste();
        break;
    case kDelete:
        // The Delete key's rule: the selection goes, the amount form stays.
        Edit([this] { model_.DeleteForward(); });
        break;
    case kSelectAll:
        Edit([this] { model_.SelectAll(); });
        break;
    }
}

LRESULT AmountField::Default(UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(original_, window_, message, wParam, lParam);
}

LRESULT CALLBACK AmountField::SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<AmountField*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        // Last message of the window's life: the original procedure goes back in, and clearing
        // window_ keeps the destructor from destroying the window again.
        const WNDPROC original = self->original_;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    LRESULT result = 0;
    RunGuarded([&] { result = self->HandleMessage(message, wParam, lParam); });
    return result;
}

LRESULT AmountField::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CHAR:
        TypeCharacter(static_cast<wchar_t>(wParam));
        return 0;
    case WM_KEYDOWN:
        if (KeyDown(wParam))
            return 0;
        break;
    case WM_COPY:
        Copy();
        return 0;
    case WM_CUT:
        Cut();
        return 0;
    case WM_PASTE:
        Paste();
        return 0;
    case WM_CLEAR:
        // DeleteForward also serves the Delete key, so without this check WM_CLEAR with no
        // selection would act like pressing Delete.
        if (model_.HasSelection())
            Edit([this] { model_.DeleteForward(); });
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        Undo();
        return TRUE;
    case EM_CANUNDO:
        return canUndo_;
    case WM_SETTEXT:
    case EM_REPLACESEL:
        // Only the model writes the text.
        if (showing_)
            break;
        // Refusing text from elsewhere keeps shownText_ equal to what the control holds, on which
        // the comparison in ShowModelState relies.
        return FALSE;
    case WM_CONTEXTMENU:
        ShowContextMenu(lParam);
        return 0;
    case WM_LBUTTONDOWN: {
        // With Shift the selection grows from the model's anchor. Otherwise -1 marks the anchor as
        // unknown until the control has placed its caret.
        mouseAnchor_ = (wParam & MK_SHIFT) != 0 ? model_.Anchor() : -1;
        // The control takes the focus inside Default, so WM_SETFOCUS arrives nested in this call
        // and must leave the clicked position alone.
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
        // The control has selected the double-clicked stretch; its start becomes the anchor, so
        // the caret lands at its end.
        mouseAnchor_ = static_cast<int>(start);
        mouseSelecting_ = true;
        TakeMouseSelection();
        return result;
    }
    case WM_MOUSEMOVE: {
        const LRESULT result = Default(message, wParam, lParam);
        // The button is checked too, so that moves after a release that did not arrive here leave
        // the selection alone.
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
        const LRESULT result = Default(message, wParam, lParam);
        if (!enteringByClick_ && !keepSelectionOnFocus_) {
            model_.SelectAll();
            ShowModelState();
        }
        if (onFocus)
            onFocus();
        return result;
    }
    }
    return Default(message, wParam, lParam);
}

}  // namespace zelk::win32
