/*
 * Writes and reads the clipboard's text, each call opening and closing the clipboard itself. A
 * failed write is silent; a failed read gives nothing.
 */
#include "win32/clipboard.h"

#include <algorithm>

namespace zelk::win32 {

void WriteClipboard(HWND owner, const std::wstring& text)
{
    if (!OpenClipboard(owner))
        return;
    // Drops the old content in every format and makes `owner` the clipboard's owner.
    EmptyClipboard();
    // One more for the closing zero: "abc" takes 4 characters, 8 bytes.
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
        if (void* bytes = GlobalLock(memory)) {
            std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(bytes));
            GlobalUnlock(memory);
            // The clipboard owns the memory only once SetClipboardData has
            // succeeded; cppcheck's model of it hands it over regardless.
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr)
                GlobalFree(memory);  // cppcheck-suppress doubleFree
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

std::optional<std::wstring> ReadClipboard(HWND owner)
{
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner))
        return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(memory))) {
            // Copied while locked, because the memory stays the clipboard's and may go once it is
            // closed.
            text = std::wstring(characters);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace zelk::win32
