#pragma once

#include <string>
#include <string_view>

namespace zelk {

// UTF-8 and code points, for the window's texts. An ill-formed sequence
// reads as U+FFFD, one for each byte that cannot start or continue a
// character, so a text from outside never makes these fail.
std::u32string Utf32FromUtf8(std::string_view text);
std::string Utf8FromUtf32(std::u32string_view text);

// Positions in a text as the platforms' edit controls count them, in UTF-16
// units, and back in characters: a character above U+FFFF takes two units.
// A position past the end stops at the end; one inside a pair, after it.
int Utf16Offset(std::u32string_view text, int characters);
int CharacterOffset(std::u32string_view text, int utf16Units);

}  // namespace zelk
