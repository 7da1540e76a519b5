/*
 * Converts text between UTF-8, UTF-16 and UTF-32. The UTF-8 pair calls Windows twice, once for the
 * length and once to fill a string of that size; the UTF-32 pair does the surrogate arithmetic
 * itself.
 */
#include "win32/wide_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace zelk::win32 {

namespace {

int CheckedLength(std::size_t size)
{
    // The Win32 calls take an int length, in which a wrapped size could turn negative, and -1
    // means null-terminated text.
    if (size > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("Text too long");
    return static_cast<int>(size);
}

}  // namespace

std::wstring WideFromUtf8(std::string_view text)
{
    // The system call treats a length of 0 as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int length = CheckedLength(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, result.data(), wide);
    return result;
}

std::string Utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = CheckedLength(text.size());
    const int narrow = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(narrow), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), narrow, nullptr, nullptr);
    return result;
}

std::wstring WideFromUtf32(std::u32string_view text)
{
    std::wstring result;
    result.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF)
            c = 0xFFFD;
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits give 0xD83D and its low ten bits
            // 0xDE00.
            result.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            result.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            result.push_back(static_cast<wchar_t>(c));
        }
    }
    return result;
}

std::u32string Utf32FromWide(std::wstring_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(text[i]);
        // At the end of the text the 0 is no low surrogate, so a trailing high surrogate is copied
        // as it is.
        const char32_t next = i + 1 < text.size() ? static_cast<char16_t>(text[i + 1]) : 0;
        if (unit >= 0xD800 && unit < 0xDC00 && next >= 0xDC00 && next < 0xE000) {
            result.push_back(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++i;
        } else {
            result.push_back(unit);
        }
    }
    return result;
}

}  // namespace zelk::win32
