#include "win32/regional_separators.h"

#include "win32/wide_text.h"

#include <windows.h>

#include <string>

namespace zelk::win32 {

namespace {

// One item of the user's settings; empty when it cannot be read, which the
// one-character rule turns into the default.
std::string UserLocaleText(LCTYPE item)
{
    // LOCALE_SDECIMAL, LOCALE_STHOUSAND and LOCALE_SMONTHOUSANDSEP hold at
    // most four characters.
    wchar_t text[16] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 16);
    if (length <= 1)
        return {};
    return Utf8FromWide(std::wstring_view(text, static_cast<std::size_t>(length - 1)));
}

}  // namespace

Separators RegionalSeparators()
{
    // zelk-convert reads the same three (cli/locale_separators.cpp).
    return SeparatorsFromLocaleTexts(UserLocaleText(LOCALE_SDECIMAL), UserLocaleText(LOCALE_STHOUSAND),
                                     UserLocaleText(LOCALE_SMONTHOUSANDSEP));
}

void ReadRegionalSeparators()
{
    SetCurrentSeparators(RegionalSeparators());
}

}  // namespace zelk::win32
