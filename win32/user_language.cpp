#include "win32/user_language.h"

#include "win32/wide_text.h"
#include "window/catalogue.h"

#include <windows.h>

#include <string>

namespace zelk::win32 {

namespace {

// "it-IT" for Italian (Italy); empty when Windows cannot name the language.
std::string DisplayLanguageName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    return Utf8FromWide(name);
}

}  // namespace

const Translator& UserLanguage()
{
    static const CatalogueTranslator translator(DisplayLanguageName());
    return translator;
}

}  // namespace zelk::win32
