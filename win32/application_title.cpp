/*
 * Derives the application's title from a path and finds the running executable's path, growing the
 * buffer until it fits.
 */
#include "win32/application_title.h"

#include <windows.h>

namespace zelk::win32 {

std::wstring ApplicationTitleFromPath(std::wstring_view executablePath)
{
    std::wstring_view name = executablePath;
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos)
        name.remove_prefix(slash + 1);
    // A name that begins with a full stop, such as .exe, gives an empty title.
    if (const auto stop = name.find(L'.'); stop != std::wstring_view::npos)
        name = name.substr(0, stop);
    std::wstring title(name);
    // The first character keeps its case, even when it takes two UTF-16 units.
    const std::size_t first = !title.empty() && IS_HIGH_SURROGATE(title[0]) && title.size() > 1 ? 2 : 1;
    if (title.size() > first)
        CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
    return title;
}

std::wstring ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A cut-off path reports the full buffer size, so equality means another try: 260, 520,
        // 1040 characters. A failed call reports 0 and gives an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace zelk::win32
