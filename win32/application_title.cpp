/*
 * Derives the application's title from the executable's path, lending the portable function
 * Windows' path syntax and lower-casing.
 */
#include "win32/application_title.h"

#include "win32/wide_text.h"
#include "window/application_title.h"

#include <windows.h>

namespace zelk::win32 {

namespace {

// Windows' own lower case of one character, as the system's file names use it.
char32_t SystemLowerCase(char32_t character)
{
    std::wstring units = WideFromUtf32(std::u32string(1, character));
    CharLowerBuffW(units.data(), static_cast<DWORD>(units.size()));
    const std::u32string lowered = Utf32FromWide(units);
    // Anything but exactly one character cannot be returned, so the original is kept.
    return lowered.size() == 1 ? lowered.front() : character;
}

}  // namespace

std::wstring ApplicationTitleFromPath(std::wstring_view executablePath)
{
    return WideFromUtf8(
        zelk::ApplicationTitleFromPath(Utf8FromWide(executablePath), PathSyntax::Windows, SystemLowerCase));
}

std::wstring ExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer's size means a truncated path, so 260 units grow to 520 and
        // the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace zelk::win32
