#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace zelk::win32 {

// The clipboard's plain text (CF_UNICODETEXT), as the amount fields copy,
// cut and paste it and the window copies its result. `owner` is the window
// that opens the clipboard.
void WriteClipboard(HWND owner, const std::wstring& text);
// The clipboard's text, or nothing when it holds none.
std::optional<std::wstring> ReadClipboard(HWND owner);

}  // namespace zelk::win32
