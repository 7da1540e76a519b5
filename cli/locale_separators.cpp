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
        result += EncodeUtf8(static_cast<char32_t>(wide));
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
