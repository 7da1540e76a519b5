/*
 * Shows the backdrop's picture in a child window and leaves mouse clicks to the default
 * processing. The control holds a reference to the Backdrop, so each WM_PAINT draws whatever
 * picture it points to at that moment. The Backdrop must outlive the control, and whoever changes
 * its picture has to invalidate this window.
 */
#include "win32/picture_control.h"

#include "win32/child_window.h"
#include "win32/wide_text.h"

#include <stdexcept>

namespace zelk::win32 {

namespace {

constexpr wchar_t kClass[] = L"ZelkPicture";

}  // namespace

PictureControl::PictureControl(HWND parent, HINSTANCE instance, const ControlDescription& description,
                               int controlId, const Backdrop& backdrop)
    : backdrop_(backdrop)
{
    RegisterControlClass(instance, kClass, WindowProcedure<PictureControl>);
    window_ = CreateWindowExW(0, kClass, WideFromUtf8(description.accessibleName).c_str(),
                              WS_CHILD | WS_CLIPSIBLINGS | (description.visible ? WS_VISIBLE : 0), 0, 0, 0, 0,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance, this);
    if (window_ == nullptr)
        throw std::runtime_error("The flag picture cannot be created");
}

PictureControl::~PictureControl()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
}

LRESULT PictureControl::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        // BeginPaint and EndPaint run even without a picture: they validate the update region, and
        // Windows would otherwise keep sending WM_PAINT.
        if (backdrop_.picture != nullptr)
            DrawPicture(dc, *backdrop_.picture, 0, 0);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETCURSOR:
        if (SetClientCursor(lParam, IDC_ARROW))
            return TRUE;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelk::win32
