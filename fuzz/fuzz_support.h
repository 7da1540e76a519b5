#pragma once

// What the fuzz targets share: the separator pairs they pick from, the check
// of the display form, and a failure report that libFuzzer turns into a
// crash with the input saved.

#include "conversion/amount_text.h"
#include "conversion/separators.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zelk::fuzz {

// Separator pairs as locales and the batch converter's options give them:
// one Unicode character each, some of them several bytes of UTF-8.
inline const std::array<Separators, 8> kSeparatorPairs = {{
    {".", ","},
    {",", "."},
    {",", " "},
    {",", "\u202F"},       // French: narrow no-break space
    {",", "\u00A0"},       // no-break space
    {".", "\u2019"},       // Swiss: right single quotation mark
    {".", "'"},
    {"\u066B", "\u066C"},  // Arabic decimal and thousands separators
}};

inline const Separators& SeparatorsFromByte(unsigned char byte)
{
    return kSeparatorPairs[byte % kSeparatorPairs.size()];
}

// The bytes of a text for a report: printable ASCII as it is, the rest as \xNN.
inline std::string Printable(std::string_view text, std::size_t limit = 400)
{
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    if (text.size() > limit)
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

[[noreturn]] inline void Fail(const char* file, int line, const char* condition, const std::string& detail)
{
    std::fprintf(stderr, "\n%s:%d: check failed: %s\n%s\n", file, line, condition, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

// FUZZ_CHECK(condition, detail): `detail` (a std::string expression) is only
// built when the check fails.
#define FUZZ_CHECK(condition, detail)                                   \
    do {                                                                \
        if (!(condition))                                               \
            ::zelk::fuzz::Fail(__FILE__, __LINE__, #condition, detail); \
    } while (false)

namespace detail {

inline bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Digits [first, first + count) exist and are all digits.
inline bool TakeDigits(std::string_view& text, std::size_t count, std::string* digits)
{
    if (text.size() < count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!IsDigit(text[i]))
            return false;
    }
    digits->append(text.substr(0, count));
    text.remove_prefix(count);
    return true;
}

}  // namespace detail

// The fixed display form: an optional "-"; "0", or digits without a leading 0
// grouped in threes from the right by the thousands separator; the decimal
// separator; two digits. At most 18 significant digits are shown, so with 17
// or 18 integer digits the decimals past the 18th digit are 0.
inline bool IsFixedForm(std::string_view text, const Separators& separators)
{
    using namespace detail;
    TakePrefix(text, "-");
    std::string integer;
    if (TakePrefix(text, "0")) {
        integer = "0";
    } else {
        std::size_t first = 0;
        while (first < 3 && first < text.size() && IsDigit(text[first]))
            ++first;
        if (first == 0 || text[0] == '0' || !TakeDigits(text, first, &integer))
            return false;
        while (TakePrefix(text, separators.thousands)) {
            if (!TakeDigits(text, 3, &integer))
                return false;
        }
    }
    std::string decimals;
    if (!TakePrefix(text, separators.decimal) || !TakeDigits(text, 2, &decimals) || !text.empty())
        return false;
    if (integer.size() > 18)
        return false;
    const std::string digits = (integer == "0" ? std::string() : integer) + decimals;
    return digits.size() <= 18 || digits.find_first_not_of('0', 18) == std::string::npos;
}

// The scientific display form of values of 10^18 and more: an optional "-", a
// digit 1-9, optionally the decimal separator and up to 14 more digits of
// which the last is not 0, "E", and the decimal exponent (18 to 4932, no sign,
// no leading zero).
inline bool IsScientificForm(std::string_view text, const Separators& separators)
{
    using namespace detail;
    TakePrefix(text, "-");
    if (text.empty() || text[0] < '1' || text[0] > '9')
        return false;
    text.remove_prefix(1);
    if (TakePrefix(text, separators.decimal)) {
        std::size_t count = 0;
        while (count < text.size() && IsDigit(text[count]))
            ++count;
        if (count == 0 || count > 14 || text[count - 1] == '0')
            return false;
        text.remove_prefix(count);
    }
    if (!TakePrefix(text, "E") || text.empty() || text[0] == '0' || text.size() > 4)
        return false;
    int exponent = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
        exponent = exponent * 10 + (c - '0');
    }
    return exponent >= 18 && exponent <= 4932;
}

inline bool IsDisplayForm(std::string_view text, const Separators& separators)
{
    return IsFixedForm(text, separators) || IsScientificForm(text, separators);
}

}  // namespace zelk::fuzz
