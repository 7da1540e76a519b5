#include "cli/locale_separators.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <clocale>
#include <cwchar>
#endif

#include <cstdlib>
#include <string>

namespace zelk::cli {

namespace {

#ifdef _WIN32

// A text of the user's locale settings in UTF-8; empty when it cannot be had.
std::string LocaleText(LCTYPE item)
{
    wchar_t wide[16] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, wide, 16) <= 0)
        return {};
    char text[64] = {};
    if (WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, sizeof text, nullptr, nullptr) <= 0)
        return {};
    return text;
}

}  // namespace

LocaleSeparators SeparatorsFromEnvironmentLocale()
{
    return {SeparatorsFromLocaleTexts(LocaleText(LOCALE_SDECIMAL), LocaleText(LOCALE_STHOUSAND)), {}, {}};
}

#else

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

// The variable that names the locale of numbers, in the C library's order
// of precedence; an empty one counts as unset.
const char* NumericLocaleVariable()
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return name;
    }
    return nullptr;
}

}  // namespace

LocaleSeparators SeparatorsFromEnvironmentLocale()
{
    LocaleSeparators result;
    std::setlocale(LC_CTYPE, "");
    if (std::setlocale(LC_NUMERIC, "") == nullptr) {
        // The C library leaves the numeric locale as it was: the C locale.
        if (const char* variable = NumericLocaleVariable()) {
            result.namingVariable = variable;
            result.unloadableLocale = std::getenv(variable);
        }
    }
    const std::lconv* conventions = std::localeconv();
    const std::string decimal = ToUtf8(conventions->decimal_point);
    const std::string thousands = ToUtf8(conventions->thousands_sep);
    // Nothing else in this program formats through the C library; going back
    // to "C" keeps it that way.
    std::setlocale(LC_NUMERIC, "C");
    result.separators = SeparatorsFromLocaleTexts(decimal, thousands);
    return result;
}

#endif

std::string UnloadableLocaleWarning(const LocaleSeparators& locale, const Separators& inUse)
{
    return "the locale '" + locale.unloadableLocale + "' that " + locale.namingVariable +
           " names cannot be loaded (is it generated on this system?), so amounts are read and written with "
           "the decimal separator '" + inUse.decimal + "' and the thousands separator '" + inUse.thousands +
           "'; choose them with --decimal-separator and --thousands-separator";
}

}  // namespace zelk::cli
