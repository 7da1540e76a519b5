#include "win32/converter_window.h"

#include "win32/application.h"
#include "win32/guarded_message.h"
#include "win32/window_font.h"

#include <stdexcept>

namespace zelk::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelkConverterWindow";
constexpr wchar_t kTitle[] = L"\u20AC-Zelk             by the Zelk developers";
constexpr COLORREF kWindowColour = RGB(192, 220, 192);
constexpr int kDesignClientWidth = 292;
constexpr int kDesignClientHeight = 117;
// The outer top-left corner, in screen pixels on every screen: never scaled.
constexpr POINT kDesignPosition{419, 577};
// A fixed frame (no sizing border) with minimise and maximise boxes.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_TOPMOST;

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("The converter window class cannot be registered");
}

}  // namespace

ConverterWindow::ConverterWindow(Application& application)
    : application_(application), background_(CreateSolidBrush(kWindowColour))
{
    if (background_ == nullptr)
        throw std::runtime_error("The window colour cannot be had");
    RegisterWindowClass(application.Instance(), WindowProcedure);
    // Created at its design size; measured and sized for its monitor below.
    CreateWindowExW(kExtendedStyle, kWindowClass, kTitle, kStyle, kDesignPosition.x, kDesignPosition.y,
                    kDesignClientWidth, kDesignClientHeight, application.Window(), nullptr, application.Instance(),
                    this);
    if (window_ == nullptr) {
        DeleteObject(background_);
        throw std::runtime_error("The converter window cannot be created");
    }
    try {
        AdaptToDensity(GetDpiForWindow(window_), kDesignPosition);
        CreateControls();
    } catch (...) {
        DestroyWindow(window_);
        DeleteObject(background_);
        throw;
    }
}

ConverterWindow::~ConverterWindow()
{
    if (window_ != nullptr)
        DestroyWindow(window_);
    DeleteObject(background_);
}

// ---------------------------------------------------------------------------
// The controls. This is the one place where the window's controls are made,
// each from its row of the window's toolkit-free description (class,
// rectangle in design units, font, colour, text, visibility, handler), as
// child windows whose text is what a screen reader reads; AdaptToDensity
// lays them out again after a change of density. Until that description is
// shared with the Linux window, the window is its frame, colour, title and
// icon alone.
void ConverterWindow::CreateControls()
{
}
// ---------------------------------------------------------------------------

void ConverterWindow::AdaptToDensity(UINT density, POINT outerTopLeft)
{
    lineHeight_ = MeasureWindowLineHeight(density);
    RECT frame{0, 0, ScaleDesignLength(kDesignClientWidth, lineHeight_),
               ScaleDesignLength(kDesignClientHeight, lineHeight_)};
    if (!AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExtendedStyle, density))
        throw std::runtime_error("The window's frame cannot be measured");
    SetWindowPos(window_, nullptr, outerTopLeft.x, outerTopLeft.y, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    icons_.Apply(window_, density);
}

LRESULT CALLBACK ConverterWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ConverterWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<ConverterWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    RunGuarded([&] { result = self->HandleMessage(message, wParam, lParam); });
    return result;
}

LRESULT ConverterWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: {
        // The whole client area, the part a maximised window adds included.
        RECT client;
        GetClientRect(window_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
        return 1;
    }
    case WM_DPICHANGED: {
        // Dragged onto a monitor of another density: the same layout at the
        // new density, where Windows suggests the window go.
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        AdaptToDensity(HIWORD(wParam), POINT{suggested->left, suggested->top});
        return 0;
    }
    case WM_SYSCOMMAND:
        // Minimising the window minimises the application: only its taskbar
        // entry stays.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            application_.Minimize();
            return 0;
        }
        break;
    case WM_DESTROY:
        application_.Terminate();
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace zelk::win32
