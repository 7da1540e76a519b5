#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The user's language for the few words the window shows: every front-end
// answers from the one catalogue (translations/*.ts), compiled into the
// program as a table (window/catalogue.h).
class Translator {
public:
    virtual ~Translator() = default;
    // The translation of an English source text in its context; the source
    // itself when the catalogue has none. UTF-8.
    virtual std::string Translate(std::string_view context, std::string_view source) const = 0;
};

// English, the catalogue's source language: every text as it is written.
class SourceLanguage : public Translator {
public:
    std::string Translate(std::string_view, std::string_view source) const override { return std::string(source); }
};

// A pattern with %1, %2 and %3 replaced by the arguments, in one pass, so
// that an argument holding "%2" stays as it is. Any other "%" is kept.
std::string FillPattern(std::string_view pattern, std::string_view first, std::string_view second = {},
                        std::string_view third = {});

}  // namespace zelk
