#pragma once

#include "window/translator.h"

#include <span>
#include <string>
#include <string_view>

namespace zelk {

// The catalogue of the window's words as a table compiled into the program,
// for every front-end. Generated at build time from translations/zelk_*.ts
// (translations/generate_catalogue.py), Qt Linguist files: one source of the
// texts, one compiled form.
struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;  // UTF-8
};

struct CatalogueLanguage {
    std::string_view language;  // as the file names it: "it", "pt", "lb"
    std::span<const CatalogueEntry> entries;  // ordered by context, then source
};

// Every language of the catalogue, English (the source) not among them.
std::span<const CatalogueLanguage> CatalogueLanguages();

// The catalogue in the language of a locale name, as Windows ("it-IT"),
// POSIX ("it_IT.UTF-8") or BCP 47 with a script ("sr-Latn-RS") write it:
// the language of the whole name if the catalogue has it ("pt_BR" would
// find "pt_BR"), otherwise that of its first part ("pt"); otherwise English.
class CatalogueTranslator : public Translator {
public:
    explicit CatalogueTranslator(std::string_view localeName);

    std::string Translate(std::string_view context, std::string_view source) const override;
    // The catalogue's language, or empty for English.
    std::string_view Language() const;

private:
    const CatalogueLanguage* language_ = nullptr;
};

// The catalogue of the first of the user's languages (most wanted first,
// as a browser lists them: "de-CH", "fr") that it has, or English: English
// itself when it comes before any language the catalogue has, since English
// is the catalogue's source.
CatalogueTranslator ChooseCatalogueLanguage(std::span<const std::string> languages);

}  // namespace zelk
