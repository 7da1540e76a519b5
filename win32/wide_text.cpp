/*
 * Converts text between UTF-8 and UTF-16. Both directions call the system twice: first to learn
 * the length of the result, then to fill a string of that length.
 */
#include "win32/wide_text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace zelk::win32 {

namespace {

int CheckedLength(std::size_t size)
{
    // The system calls take an int length; a larger size would change its value in the cast.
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
    // With an explicit length the text needs no terminator and none is counted: the three UTF-8
    // bytes of a euro sign give 1.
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

}  // namespace zelk::win32
