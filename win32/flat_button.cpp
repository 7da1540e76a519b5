/*
 * Runs one button as its own child window: the constructor creates it, Place gives it a rectangle
 * and a glyph, and messages then drive it through HandleMessage. Mouse messages change state_
 * through SetState, which only invalidates the window; the next WM_PAINT draws whatever state_
 * then holds. A completed mouse click and a posted kPressMessage end in the same onClick. The
 * description and the backdrop are held by reference, so both must outlive the button.
 */
#include "win32/flat_button.h"

#include "win32/child_window.h"
#include "win32/wide_text.h"
#include "window/bevel.h"
#include "window/glyph_placement.h"

#include <stdexcept>

namespace zelk::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZelkFlatButton";
// A screen reader's Press, posted by the accessible object: a click.
constexpr UINT kPressMessage = WM_USER + 1;

// The bevel's lines (window/bevel.h) in the system's highlight and shadow
// colours.
void DrawBevel(HDC dc, const RECT& rect, bool sunken)
{
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    for (const BevelLine& line : BevelLines({rect.right - rect.left, rect.bottom - rect.top}, !sunken)) {
        // The line positions are used as they come, without adding rect's left and top, which
        // suits a client rectangle, whose corner is 0,0.
        const RECT area{line.rect.left, line.rect.top, line.rect.Right(), line.rect.Bottom()};
        SetBkColor(dc, line.light ? light : dark);
        // With ETO_OPAQUE and no text this fills the area with the background colour, so there is
        // no brush to create and delete.
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    }
}

}  // namespace

FlatButton::FlatButton(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId,
                       const Backdrop& backdrop)
    : description_(description), backdrop_(backdrop)
{
    RegisterControlClass(instance, kClass, WindowProcedure<FlatButton>);
    // The window starts with zero size and covers nothing until Place is called. For a child
    // window the menu argument carries the control's id.
    window_ = CreateWindowExW(0, kClass, WideFromUtf8(description.accessibleName).c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | (description.visible ? WS_VISIBLE : 0), 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, this);
    if (window_ == nullptr)
        throw std::runtime_error("A button cannot be created");
}

void FlatButton::Place(const RECT& rect, int lineHeight)
{
    if (description_.picture == PictureId::EuroSign) {
        const double scale = EuroSignScale(lineHeight);
        // glyphScale_ starts at 0.0, so the first nonzero scale makes the glyph; later calls at
        // the same scale keep it. Other buttons leave glyph_ empty, and Paint then skips it.
        if (scale != glyphScale_) {
            glyph_ = WithKeyColour(EuroSignAtScale(scale), kWindowColour);
            glyphScale_ = scale;
        }
    }
    SetWindowPos(window_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    // Not the old image moved along: the backdrop and the sign have changed
    // with the layout, so the whole button is drawn again.
    InvalidateRect(window_, nullptr, FALSE);
}

FlatButton::~FlatButton()
{
    DetachAccessible();
    if (window_ != nullptr)
        DestroyWindow(window_);
}

LRESULT FlatButton::AnswerObjectRequest(WPARAM wParam, LPARAM lParam)
{
    // OBJID_CLIENT is negative (0xFFFFFFFC as a DWORD), so both sides are cut to 32 bits: in a
    // 64-bit lParam the upper half may or may not carry the sign.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT))
        return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
    // The function captures this and reads accessibleDescription at each call, so the description
    // may be set or replaced after the object exists.
    if (accessible_ == nullptr)
        accessible_ = ButtonAccessible::Create(window_, kPressMessage, [this] {
            return accessibleDescription ? accessibleDescription() : std::wstring();
        });
    if (accessible_ == nullptr)
        return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
    return win32::AnswerObjectRequest(*accessible_, wParam);
}

void FlatButton::DetachAccessible() noexcept
{
    if (accessible_ == nullptr)
        return;
    // Release gives up only the button's own reference, and a screen reader may hold others, hence
    // Detach first. Clearing the pointer makes a second call do nothing, as when the destructor's
    // DestroyWindow brings WM_DESTROY.
    accessible_->Detach();
    accessible_->Release();
    accessible_ = nullptr;
}

bool FlatButton::PointerOver(LPARAM lParam) const
{
    RECT client;
    GetClientRect(window_, &client);
    // The right and bottom edges lie outside: in a button 20 pixels wide, x = 19 is over it and x
    // = 20 is not.
    return PtInRect(&client, MousePoint(lParam)) != FALSE;
}

void FlatButton::SetState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    InvalidateRect(window_, nullptr, FALSE);
}

void FlatButton::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    const int width = client.right;
    const int height = client.bottom;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP image = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ previous = SelectObject(memory, image);

    SetBkColor(memory, ToColorRef(kWindowColour));
    ExtTextOutW(memory, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    if (description_.transparent && backdrop_.picture != nullptr) {
        POINT position{0, 0};
        // The backdrop's origin is in the parent's coordinates, so the button's own position is
        // subtracted: with the origin at 10,50 and the button at 40,50 the picture is drawn at
        // -30,0, and the part beneath the button shows.
        MapWindowPoints(window_, GetParent(window_), &position, 1);
        DrawPicture(memory, *backdrop_.picture, backdrop_.origin.x - position.x, backdrop_.origin.y - position.y);
    }
    const bool pressed = state_ == State::Pressed;
    if (state_ == State::Hover || pressed)
        DrawBevel(memory, client, pressed);
    if (!glyph_.pixels.empty()) {
        const Point origin = GlyphOrigin({width, height}, {glyph_.width, glyph_.height}, pressed);
        DrawPicture(memory, glyph_, origin.x, origin.y);
    }

    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(memory, previous);
    DeleteObject(image);
    DeleteDC(memory);
    EndPaint(window_, &paint);
}

LRESULT FlatButton::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the background as erased, since Paint covers the whole client area itself.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETCURSOR:
        if (SetClientCursor(lParam, description_.cursor == CursorKind::PointingHand ? IDC_HAND : IDC_ARROW))
            return TRUE;
        break;
    case WM_MOUSEMOVE: {
        // Leave tracking ends with each WM_MOUSELEAVE and must be requested again. If the request
        // fails, the flag stays false and the next move retries.
        if (!trackingLeave_) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
        }
        const bool over = PointerOver(lParam);
        if (state_ == State::Pressed || state_ == State::HeldOutside)
            SetState(over ? State::Pressed : State::HeldOutside);
        else
            SetState(over ? State::Hover : State::Rest);
        return 0;
    }
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        if (state_ == State::Hover)
            SetState(State::Rest);
        return 0;
    case WM_LBUTTONDOWN:
        SetState(State::Pressed);
        // With the capture, moves and the release still arrive here when the pointer is outside,
        // which HeldOutside depends on.
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        // Read before SetState overwrites state_. A button pressed elsewhere and released here
        // finds Hover or Rest, so it is no click.
        const bool click = state_ == State::Pressed && PointerOver(lParam);
        const bool over = PointerOver(lParam);
        // The state first: the capture's end (WM_CAPTURECHANGED) then finds
        // no press under way.
        SetState(over ? State::Hover : State::Rest);
        if (GetCapture() == window)
            ReleaseCapture();
        if (click && onClick)
            onClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // The press ended elsewhere (an error box, another program's grab).
        if (state_ == State::Pressed || state_ == State::HeldOutside)
            SetState(State::Rest);
        return 0;
    case WM_LBUTTONDBLCLK:
        return 0;
    case kPressMessage:
        // Only what a pointer could click: a hidden button ignores a Press.
        if (onClick && IsWindowVisible(window) && IsWindowEnabled(window))
            onClick();
        return 0;
    case WM_GETOBJECT:
        return AnswerObjectRequest(wParam, lParam);
    case WM_DESTROY:
        DetachAccessible();
        break;
    case WM_MOUSEACTIVATE:
        // A click activates the window but leaves the focus where it is.
        return MA_ACTIVATE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelk::win32
