#include "win32/error_box.h"

#include "conversion/errors.h"
#include "window/error_report.h"
#include "win32/wide_text.h"

#include <string>
#include <vector>

namespace zelk::win32 {

namespace {

HWND g_owner = nullptr;

struct LiftedWindow {
    HWND window;
    bool wasTopmost;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM collected)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        reinterpret_cast<std::vector<LiftedWindow>*>(collected)->push_back({window, topmost});
    }
    return TRUE;
}

std::wstring OwnerCaption()
{
    if (g_owner == nullptr)
        return {};
    // The caption as the box shows it: at most 255 characters.
    wchar_t caption[256] = {};
    const int length = GetWindowTextW(g_owner, caption, 256);
    return std::wstring(caption, static_cast<std::size_t>(length > 0 ? length : 0));
}

}  // namespace

void SetErrorBoxOwner(HWND applicationWindow)
{
    g_owner = applicationWindow;
}

void ShowErrorBox(std::string_view message)
{
    if (HWND captured = GetCapture())
        SendMessageW(captured, WM_CANCELMODE, 0, 0);

    const std::wstring text = WideFromUtf8(WithFullStop(std::string(message)));
    const std::wstring caption = OwnerCaption();

    HWND active = GetActiveWindow();
    std::vector<LiftedWindow> disabled;
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabled));
    if (g_owner != nullptr) {
        // Wine keeps an owned window above its owner by placing it after the
        // window just above the owner: when that is the window itself, its
        // leaving the topmost band is lost. The owner, zero-sized and never
        // seen, goes to the bottom first, its owned windows staying where
        // they are.
        SetWindowPos(g_owner, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    for (const LiftedWindow& lifted : disabled) {
        if (lifted.wasTopmost)
            SetWindowPos(lifted.window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        EnableWindow(lifted.window, FALSE);
    }

    MessageBoxW(g_owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONSTOP);

    for (const LiftedWindow& lifted : disabled) {
        if (!IsWindow(lifted.window))
            continue;
        EnableWindow(lifted.window, TRUE);
        if (lifted.wasTopmost)
            SetWindowPos(lifted.window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (active != nullptr && IsWindow(active))
        SetActiveWindow(active);
}

void InstallErrorBox()
{
    SetErrorReporter([](const std::exception& error) {
        try {
            ShowErrorBox(ErrorMessage(error));
        } catch (...) {
            // Not even a box could be shown (no memory for its text): the
            // program goes on, as after any reported error.
            MessageBeep(MB_ICONSTOP);
        }
    });
}

}  // namespace zelk::win32
