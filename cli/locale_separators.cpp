#include "locale_separators.h"

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace zelk::cli {

namespace {

// The locale's text in UTF-8, whatever the locale's own encoding; empty when
// it cannot be converted.
std::string ToUtf8(const char* text)
{
    std::string result;
    std::mbstate_t state{};
    const char* cursor = text;
    const char* end = text + std::char_traits<char>::length(text);
    while (cursor < end) {
        wchar_t wide = 0;
        const std::size_t used = std::mbrtowc(&wide, cursor, static_cast<std::size_t>(end - cursor), &state);
        if (used == 0 || used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2))
            return {};
        cursor += used;
        const auto code = static_cast<char32_t>(wide);
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xC0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xE0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            result += static_cast<char>(0xF0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return result;
}

}  // namespace

Separators SeparatorsFromEnvironmentLocale()
{
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conventions = std::localeconv();
    const std::string decimal = ToUtf8(conventions->decimal_point);
    const std::string thousands = ToUtf8(conventions->thousands_sep);
    // Nothing else in this program formats through the C library; going back
    // to "C" keeps it that way.
    std::setlocale(LC_NUMERIC, "C");
    return SeparatorsFromLocaleTexts(decimal, thousands);
}

}  // namespace zelk::cli
