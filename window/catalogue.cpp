/*
 * Looks texts up in the compiled catalogue and falls back to the source text when the language or
 * the entry is absent. A CatalogueTranslator settles its language once, in the constructor, and
 * keeps a pointer into the table; null stands for English. Locale names are normalised on both
 * sides of the comparison, so case and '-' or '_' make no difference.
 */
#include "window/catalogue.h"

#include <algorithm>
#include <string>

namespace zelk {

namespace {

// Lower case, '-' as '_', the encoding and modifier ("UTF-8", "@euro") cut.
std::string NormalisedLocaleName(std::string_view localeName)
{
    const std::size_t end = localeName.find_first_of(".@");
    std::string name(localeName.substr(0, end));
    for (char& c : name) {
        if (c == '-')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

const CatalogueLanguage* FindLanguage(std::string_view language)
{
    for (const CatalogueLanguage& candidate : CatalogueLanguages()) {
        if (NormalisedLocaleName(candidate.language) == language)
            return &candidate;
    }
    return nullptr;
}

}  // namespace

CatalogueTranslator::CatalogueTranslator(std::string_view localeName)
{
    const std::string name = NormalisedLocaleName(localeName);
    if (name.empty())
        return;
    language_ = FindLanguage(name);
    // "de-CH" is tried as "de_ch", then as "de"; "sr-Latn-RS" goes straight to "sr", without
    // trying "sr_latn".
    if (language_ == nullptr)
        language_ = FindLanguage(name.substr(0, name.find('_')));
}

std::string CatalogueTranslator::Translate(std::string_view context, std::string_view source) const
{
    if (language_ == nullptr)
        return std::string(source);
    const auto& entries = language_->entries;
    // The binary search relies on the entries' order by context, then source. It yields the first
    // entry not less than the key, which may be a different text, hence the equality check below.
    const auto found = std::lower_bound(entries.begin(), entries.end(), std::pair{context, source},
                                        [](const CatalogueEntry& entry, const auto& key) {
                                            return std::pair{entry.context, entry.source} < key;
                                        });
    if (found == entries.end() || found->context != context || found->source != source)
        return std::string(source);
    return std::string(found->translation);
}

CatalogueTranslator ChooseCatalogueLanguage(std::span<const std::string> languages)
{
    for (const std::string& name : languages) {
        const std::string_view language(name);
        // The separator is part of the test so that a longer code merely starting with "en" is not
        // taken for English.
        if (language == "en" || language.starts_with("en-") || language.starts_with("en_"))
            break;
        CatalogueTranslator translator(name);
        if (!translator.Language().empty())
            return translator;
    }
    // An empty name leaves language_ null, so Translate returns its source unchanged.
    return CatalogueTranslator(std::string_view());
}

std::string_view CatalogueTranslator::Language() const
{
    return language_ != nullptr ? language_->language : std::string_view();
}

}  // namespace zelk
