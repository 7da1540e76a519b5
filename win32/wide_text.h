#pragma once

#include <string>
#include <string_view>

namespace zelk::win32 {

// Conversions between the core's UTF-8 and the UTF-16 of the wide Win32 calls.
// An invalid sequence becomes U+FFFD, as the system converts it.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

// Between the code points of window/'s amount field model and UTF-16. A
// code point above U+FFFF becomes a surrogate pair and a pair becomes one
// code point; anything else, a lone surrogate included, maps one for one, so
// that the positions in a text of the Basic Multilingual Plane are the same
// in both. A value above U+10FFFF becomes U+FFFD.
std::wstring WideFromUtf32(std::u32string_view text);
std::u32string Utf32FromWide(std::wstring_view text);

}  // namespace zelk::win32
