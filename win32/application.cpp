#include "win32/application.h"

#include "win32/application_title.h"
#include "win32/error_box.h"
#include "window/error_report.h"
#include "win32/regional_separators.h"
#include "win32/window_procedure.h"

#include <stdexcept>

namespace zelk::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"ZelkApplication";

// The taskbar entry's window menu: restore, minimise and close only.
void TrimWindowMenu(HWND window)
{
    HMENU menu = GetSystemMenu(window, FALSE);
    for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

}  // namespace

Application::Application(HINSTANCE instance) : instance_(instance)
{
    RegisterWindowClass(instance, kWindowClass, WindowProcedure<Application>, 0, LoadCursorW(nullptr, IDC_ARROW));
    // Zero-sized at the centre of the screen: it has a caption (the title that
    // the taskbar shows) but nothing of it is ever seen.
    const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
    const std::wstring title = ApplicationTitleFromPath(ExecutablePath());
    window_ = CreateWindowExW(0, kWindowClass, title.c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                              nullptr, nullptr, instance, this);
    if (window_ == nullptr)
        throw std::runtime_error("The application window cannot be created");
    TrimWindowMenu(window_);
    icons_.Apply(window_, GetDpiForWindow(window_));
    SetErrorBoxOwner(window_);
    InstallErrorBox();
}

Application::~Application()
{
    SetErrorBoxOwner(nullptr);
    if (window_ != nullptr)
        DestroyWindow(window_);
}

int Application::Run(HWND mainWindow, StartupShow show, HACCEL accelerators)
{
    mainWindow_ = mainWindow;
    if (show == StartupShow::Minimized) {
        // Only the taskbar entry; restoring it shows the window, normal.
        ShowWindow(window_, SW_SHOWMINNOACTIVE);
    } else {
        ShowWindow(window_, SW_SHOWNOACTIVATE);
        ShowWindow(mainWindow_, show == StartupShow::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        SetForegroundWindow(mainWindow_);
    }

    // Blocks while the queue is empty: no processor time while nobody works.
    // No dialog-key handling: the visible amount field is the only tab stop
    // and keeps Tab to itself, and the window has no default button.
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (accelerators != nullptr && mainWindow_ != nullptr
            && (message.hwnd == mainWindow_ || IsChild(mainWindow_, message.hwnd))
            && TranslateAcceleratorW(mainWindow_, accelerators, &message) != 0)
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    mainWindow_ = nullptr;
    ShowWindow(window_, SW_HIDE);
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

void Application::Terminate() noexcept
{
    PostQuitMessage(0);
}

void Application::Minimize()
{
    if (mainWindow_ != nullptr)
        ShowWindow(mainWindow_, SW_HIDE);
    ShowWindow(window_, SW_MINIMIZE);
}

void Application::Restore()
{
    ShowWindow(window_, SW_RESTORE);
    if (mainWindow_ != nullptr) {
        ShowWindow(mainWindow_, SW_SHOW);
        SetForegroundWindow(mainWindow_);
    }
}

void Application::EndSession() noexcept
{
    // The session ends and Windows may stop the process as soon as this
    // message returns: the windows go now, as after a close, and the process
    // ends here with exit code 0.
    if (mainWindow_ != nullptr && IsWindow(mainWindow_))
        DestroyWindow(mainWindow_);
    DestroyWindow(window_);
    ExitProcess(0);
}

LRESULT Application::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        window_ = window;
        break;
    case WM_NCDESTROY:
        window_ = nullptr;
        break;
    case WM_SYSCOMMAND:
        // The taskbar entry's window menu acts on the application as a whole.
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
            Minimize();
            return 0;
        case SC_RESTORE:
            Restore();
            return 0;
        case SC_CLOSE:
            if (mainWindow_ != nullptr)
                PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // Activated through its taskbar entry: the converter window works.
        if (mainWindow_ != nullptr && IsWindowVisible(mainWindow_) && IsWindowEnabled(mainWindow_))
            SetActiveWindow(mainWindow_);
        return 0;
    case WM_SETTINGCHANGE:
        // Every settings notice: the regional ones ("intl") are among them,
        // and a read costs two look-ups.
        ReadRegionalSeparators();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam != FALSE)
            EndSession();
        return 0;
    case WM_CLOSE:
        if (mainWindow_ != nullptr)
            PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace zelk::win32
