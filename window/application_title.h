#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zelk {

// Which characters end a directory in a path.
enum class PathSyntax {
    Posix,    // '/' alone: on Linux '\' is a character of a file name like any other
    Windows,  // '\' and '/', which Windows takes alike
};

// A character's lower case (simple case mapping, one character for one),
// from the platform's character data.
using LowerCase = std::function<char32_t(char32_t)>;

// The application's title, from the executable's path (UTF-8): the file
// name after the last separator of `syntax`, cut at its first full stop,
// every character from the second on in lower case; the first keeps its
// case, whatever the number of UTF-8 bytes or UTF-16 units it takes.
// CONVERT.EXE gives "Convert", conv.beta.exe gives "conv"; a name without a
// full stop is used whole. An invalid UTF-8 sequence becomes U+FFFD.
std::string ApplicationTitleFromPath(std::string_view path, PathSyntax syntax, const LowerCase& lowerCase);

}  // namespace zelk
