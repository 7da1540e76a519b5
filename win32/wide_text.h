#pragma once

#include <string>
#include <string_view>

namespace zelk::win32 {

// Conversions between the core's UTF-8 and the UTF-16 of the wide Win32 calls.
// An invalid sequence becomes U+FFFD, as the system converts it.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace zelk::win32
