#include "conversion/environment_locale.h"

#include <clocale>
#include <cwchar>
#include <string>

namespace zelk {

namespace {

// Gives a category of the C library's locale back its setting when it goes.
class LocaleCategorySetting {
public:
    explicit LocaleCategorySetting(int category) : category_(category)
    {
        // setlocale's text lives only until its next call.
        if (const char* name = std::setlocale(category, nullptr))
            previous_ = name;
    }
    ~LocaleCategorySetting()
    {
        if (!previous_.empty())
            std::setlocale(category_, previous_.c_str());
    }
    LocaleCategorySetting(const LocaleCategorySetting&) = delete;
    LocaleCategorySetting& operator=(const LocaleCategorySetting&) = delete;

    // The setting that the environment names; false when it cannot be loaded
    // (the category then keeps its setting).
    bool FromEnvironment() const { return std::setlocale(category_, "") != nullptr; }

private:
    int category_;
    std::string previous_;
};

// A text of the locale in UTF-8, whatever the encoding of LC_CTYPE; empty
// when it cannot be converted, which makes it unusable as a separator.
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
        const auto character = static_cast<char32_t>(wide);
        // A half of a UTF-16 pair (a 16-bit wchar_t) is no character.
        if (character >= 0xD800 && character <= 0xDFFF)
            return {};
        cursor += used;
        result += EncodeUtf8(character);
    }
    return result;
}

}  // namespace

EnvironmentLocaleSeparators ReadEnvironmentLocaleSeparators()
{
    EnvironmentLocaleSeparators result;
    const LocaleCategorySetting encoding(LC_CTYPE);
    const LocaleCategorySetting numeric(LC_NUMERIC);
    const LocaleCategorySetting monetary(LC_MONETARY);
    encoding.FromEnvironment();
    result.numericLocaleLoaded = numeric.FromEnvironment();
    // A monetary locale that cannot be loaded gives nothing: the one the
    // process had is not the user's.
    const bool monetaryLoaded = monetary.FromEnvironment();
    const std::lconv* conventions = std::localeconv();
    result.separators = SeparatorsFromLocaleTexts(ToUtf8(conventions->decimal_point),
                                                  ToUtf8(conventions->thousands_sep),
                                                  monetaryLoaded ? ToUtf8(conventions->mon_thousands_sep) : "");
    return result;
}

}  // namespace zelk
