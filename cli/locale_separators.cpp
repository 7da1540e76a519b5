#include "cli/locale_separators.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "conversion/environment_locale.h"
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
    // As the window reads them (win32/regional_separators.cpp).
    return {SeparatorsFromLocaleTexts(LocaleText(LOCALE_SDECIMAL), LocaleText(LOCALE_STHOUSAND),
                                      LocaleText(LOCALE_SMONTHOUSANDSEP)),
            {}, {}};
}

#else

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
    // The Linux window reads the same (app/regional_separators.cpp); the C
    // library's locale stays "C" for the rest of the run.
    const EnvironmentLocaleSeparators locale = ReadEnvironmentLocaleSeparators();
    LocaleSeparators result{locale.separators, {}, {}};
    if (!locale.numericLocaleLoaded) {
        if (const char* variable = NumericLocaleVariable()) {
            result.namingVariable = variable;
            result.unloadableLocale = std::getenv(variable);
        }
    }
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
