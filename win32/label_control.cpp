/*
 * Keeps a label's window text, fonts and rectangle in step. Place, KeepRightOf and a changed
 * caption in SetCaption store their input and call Fit, which measures the caption, asks
 * PlaceLabel for a rectangle and perhaps a smaller text, and moves the window. Paint draws what
 * Fit left in shownText_, font_ and reducedFont_. Before the first Place there is no font, so Fit
 * returns at once and the window keeps the zero size it was created with.
 */
#include "win32/label_control.h"

#include "win32/child_window.h"
#include "win32/pictures.h"
#include "win32/wide_text.h"
#include "window/result_fit.h"

#include <stdexcept>
#include <string_view>

namespace zelk::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZelkLabel";

}  // namespace

// The description is kept by reference, and Fit, Paint and HandleMessage read it later, so it must
// outlive the label.
LabelControl::LabelControl(HWND parent, HINSTANCE instance, const ControlDescription& description, int controlId)
    : description_(description)
{
    RegisterControlClass(instance, kClass, WindowProcedure<LabelControl>);
    const std::wstring caption(description.text.begin(), description.text.end());
    // WindowProcedure stores this pointer at WM_NCCREATE, so messages reach HandleMessage before
    // CreateWindowExW returns, while window_ is still null.
    window_ = CreateWindowExW(0, kClass, caption.c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | (description.visible ? WS_VISIBLE : 0), 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, this);
    if (window_ == nullptr)
        throw std::runtime_error("A label cannot be created");
}

LabelControl::~LabelControl()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
}

std::wstring LabelControl::Caption() const
{
    // The extra character is room for the terminating null that GetWindowTextW writes; the resize
    // then cuts the string to the count really copied.
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(window_, caption.data(), static_cast<int>(caption.size()))));
    return caption;
}

void LabelControl::SetCaption(const std::wstring& caption)
{
    if (caption == Caption())
        return;
    if (!SetWindowTextW(window_, caption.c_str()))
        throw std::runtime_error("A label's caption cannot be set");
    Fit();
    InvalidateRect(window_, nullptr, FALSE);
}

void LabelControl::Place(const RECT& rect, int fontPixels)
{
    rect_ = rect;
    font_ = CreateControlFont(fontPixels, description_.font.bold, description_.font.italic);
    Fit();
}

void LabelControl::KeepRightOf(int neighbourRight, int lineHeight)
{
    neighbourRight_ = neighbourRight;
    lineHeight_ = lineHeight;
    Fit();
}

int LabelControl::TextWidth(HFONT font, const std::wstring& text) const
{
    // The old font goes back before the device context is released, because the caller may delete
    // the measured font straight afterwards.
    HDC screen = GetDC(window_);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(screen, previous);
    ReleaseDC(window_, screen);
    return extent.cx;
}

void LabelControl::Fit()
{
    if (!font_)
        return;
    const std::wstring caption = Caption();
    // Each fit starts again from the whole caption in the label's own font, so a text that was
    // reduced earlier grows back when there is room.
    shownText_ = caption;
    reducedFont_.reset();
    LOGFONTW face{};
    GetObjectW(font_.get(), sizeof face, &face);
    // A negative lfHeight means character height, so -13 gives 13 here, the same unit that
    // CreateControlFont takes.
    const int own = -face.lfHeight;
    const auto fontAt = [this](int pixels) {
        return CreateControlFont(pixels, description_.font.bold, description_.font.italic);
    };
    const auto measure = [&](int pixels, std::string_view text) {
        // The temporary handle from fontAt lives until the whole return expression is done, so its
        // font is still valid inside TextWidth and is deleted after it.
        return TextWidth(pixels == own ? font_.get() : fontAt(pixels).get(), WideFromUtf8(text));
    };
    const LabelPlacement placement =
        PlaceLabel(description_.sizing, {rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top},
                   Utf8FromWide(caption), own, MeasureFont(font_.get()).lineHeight, neighbourRight_, lineHeight_,
                   measure);
    if (placement.reduced) {
        reducedFont_ = fontAt(placement.reduced->pixels);
        shownText_ = WideFromUtf8(placement.reduced->text);
    }
    const Rect& placed = placement.rect;
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The text or font can change while the rectangle stays the same, and SetWindowPos alone would
    // not repaint then.
    InvalidateRect(window_, nullptr, FALSE);
}

void LabelControl::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    HBRUSH background = CreateSolidBrush(ToColorRef(kWindowColour));
    FillRect(dc, &client, background);
    DeleteObject(background);
    const Colour desktopText{GetRValue(GetSysColor(COLOR_WINDOWTEXT)), GetGValue(GetSysColor(COLOR_WINDOWTEXT)),
                             GetBValue(GetSysColor(COLOR_WINDOWTEXT))};
    SetTextColor(dc, ToColorRef(description_.textColour.value_or(ReadableTextColour(desktopText, kWindowColour))));
    SetBkMode(dc, TRANSPARENT);
    HFONT font = reducedFont_ ? reducedFont_.get() : font_.get();
    HGDIOBJ previous = SelectObject(dc, font);
    // With ascents of 13 and 10 pixels, the top of the text moves down by 3.
    if (reducedFont_) {
        // The smaller text stands on the baseline of the label's own font,
        // in line with the rest of its row.
        client.top += MeasureFont(font_.get()).ascent - MeasureFont(font).ascent;
    }
    const UINT alignment = description_.sizing == Sizing::AutoRightJustified ? DT_RIGHT : DT_LEFT;
    DrawTextW(dc, shownText_.c_str(), static_cast<int>(shownText_.size()), &client,
              alignment | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    EndPaint(window_, &paint);
}

LRESULT LabelControl::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the erase as done, which avoids flicker; Paint must therefore fill the whole
        // client area itself.
        return 1;
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SETCURSOR:
        if (SetClientCursor(lParam, description_.cursor == CursorKind::PointingHand ? IDC_HAND : IDC_ARROW))
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        // With the capture, a release outside the label still arrives here and ends the press.
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        // The second press of a double click (WM_LBUTTONDBLCLK) is no press:
        // its release clicks nothing, so a double click is one click.
        const bool wasPressed = pressed_;
        // pressed_ is copied and cleared first, since ReleaseCapture sends WM_CAPTURECHANGED
        // before it returns, and that handler clears the flag too.
        pressed_ = false;
        if (GetCapture() == window)
            ReleaseCapture();
        RECT client;
        GetClientRect(window, &client);
        if (wasPressed && PtInRect(&client, MousePoint(lParam)) && onClick)
            onClick();
        return 0;
    }
    // Losing the capture to another window cancels the press, so a later release does not click.
    case WM_CAPTURECHANGED:
        pressed_ = false;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelk::win32
