/*
 * Loads the main icon in two sizes for a given density, hands both to a window and owns them until
 * they are replaced or the object is destroyed.
 */
#include "win32/window_icons.h"

namespace zelk::win32 {

namespace {

HICON LoadMainIcon(int sizeMetric, UINT density)
{
    const int size = GetSystemMetricsForDpi(sizeMetric, density);
    // Loaded without LR_SHARED, so each call gives an icon that has to be destroyed by its owner.
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

}  // namespace

WindowIcons::~WindowIcons()
{
    Free();
}

void WindowIcons::Apply(HWND window, UINT density)
{
    HICON big = LoadMainIcon(SM_CXICON, density);
    HICON small = LoadMainIcon(SM_CXSMICON, density);
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    // The old icons go only after the window has received the new ones, so it is not left holding
    // a destroyed handle.
    Free();
    big_ = big;
    small_ = small;
}

void WindowIcons::Free() noexcept
{
    if (big_ != nullptr)
        DestroyIcon(big_);
    if (small_ != nullptr)
        DestroyIcon(small_);
    big_ = small_ = nullptr;
}

}  // namespace zelk::win32
