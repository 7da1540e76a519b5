#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The decimal and thousands separators, each one Unicode character in UTF-8
// (glibc's French locales group with U+202F, three bytes).
struct Separators {
    std::string decimal = ".";
    std::string thousands = ",";

    bool operator==(const Separators&) const = default;
};

// Number of Unicode characters in `text`, or -1 when it is not valid UTF-8.
int Utf8Length(std::string_view text);

// One Unicode character (at most U+10FFFF) in UTF-8.
std::string EncodeUtf8(char32_t character);

// The one-character rule for separators taken from a locale: a text of exactly
// one character is used, anything else (empty, longer, invalid) gives the
// default, "." for the decimal and "," for the thousands separator.
Separators SeparatorsFromLocaleTexts(std::string_view decimal, std::string_view thousands);

// The process-wide separators that the window and the batch converter use.
// They can be replaced at any time; every conversion reads them afresh.
const Separators& CurrentSeparators();
void SetCurrentSeparators(const Separators& separators);

}  // namespace zelk
