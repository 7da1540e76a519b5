#pragma once

#include <string>
#include <string_view>

namespace zelk {

// UTF-8 and code points, for the window's texts. An ill-formed sequence
// reads as U+FFFD, one for each byte that cannot start or continue a
// character, so a text from outside never makes these fail.
std::u32string Utf32FromUtf8(std::string_view text);
std::string Utf8FromUtf32(std::u32string_view text);

}  // namespace zelk
