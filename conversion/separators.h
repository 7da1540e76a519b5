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

// The rule that turns what a locale gives into the separators in use, the
// same for every face and for zelk-convert, so that one desktop never shows
// two conventions. A separator is usable when it is exactly one character
// (an empty, longer or invalid text is not).
// - decimal: the locale's decimal separator if usable, otherwise ".";
// - thousands: the locale's numeric thousands separator if usable and not
//   the decimal separator; otherwise its monetary one under the same
//   condition; otherwise the convention, "." where the decimal separator is
//   "," and "," elsewhere.
// The monetary separator is the locale's own choice for amounts of money,
// which is what Zelk shows: glibc's pt_PT and bg_BG give no numeric grouping
// at all but group money with "." and U+202F.
Separators SeparatorsFromLocaleTexts(std::string_view decimal, std::string_view thousands,
                                     std::string_view monetaryThousands);

// The convention's thousands separator beside `decimal`: "." where it is ","
// and "," elsewhere.
std::string ConventionalThousandsSeparator(std::string_view decimal);

// The process-wide separators that the window and the batch converter use.
// They can be replaced at any time; every conversion reads them afresh.
const Separators& CurrentSeparators();
void SetCurrentSeparators(const Separators& separators);

}  // namespace zelk
