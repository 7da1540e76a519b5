// The catalogue of the window's words as the front-ends without Qt read it:
// the table generated from translations/zelk_*.ts, and the choice of its
// language from a locale name.

#include "window/accessible_text.h"
#include "window/catalogue.h"
#include "window/window_description.h"
#include "window/window_texts.h"

#include "conversion/currency_table.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zelk {
namespace {

// Checks the generated translation table from three sides: that each language holds the window's
// texts, that a locale name or a list of user languages leads to the right language, and that the
// spoken names and descriptions of the controls come out right. WindowTexts gathers the expected
// context and source pairs from the window's own constants, currencies and control descriptions,
// and the coverage test asks for each pair in each language through a CatalogueTranslator. Since
// Translate hands back the source when it finds nothing, HasEntry searches the raw entries as
// well. The tests share no mutable state and can run in any order.
struct Text {
    std::string_view context;
    std::string_view source;
};

// The pairs hold views, not copies, so the constants, currencies and control descriptions they
// point to must outlive the returned vector.
std::vector<Text> WindowTexts()
{
    // This part is kept by hand: a new fixed text of the window is checked for translations only
    // once it is added here. The context is half of the key, and kPressText is the one text filed
    // under kActionContext.
    std::vector<Text> texts = {{kTextContext, kCopyText},
                               {kTextContext, kFlagWithAmountText},
                               {kTextContext, kFlagText},
                               {kTextContext, kNextCurrencyKeyText},
                               {kTextContext, kPreviousCurrencyKeyText},
                               {kTextContext, kBanknotesAndCoinsText},
                               {kTextContext, kBanknotesText},
                               {kTextContext, kCoinsText},
                               {kTextContext, kExchangedWithoutTimeLimitText},
                               {kTextContext, kExchangedUntilText},
                               {kTextContext, kExchangeEndedText},
                               {kTextContext, kNotObtainedInTradeText},
                               {kTextContext, kByRegulationText},
                               {kTextContext, kByRegulationDiffersText},
                               {kTextContext, kRoundedToCentText},
                               {kTextContext, kRoundedToHundredthText},
                               {kTextContext, kRoundedToLiraText},
                               {kTextContext, kRoundedToPesetaText},
                               {kTextContext, kRoundedToEscudoText},
                               {kTextContext, kRoundedToFrancText},
                               {kTextContext, kPinText},
                               {kTextContext, kPinTooltipText},
                               {kTextContext, kUnpinText},
                               {kTextContext, kUnpinTooltipText},
                               {kActionContext, kPressText}};
    for (const std::string_view date : kDateTexts)
        texts.push_back({kTextContext, date});
    for (const Currency& currency : WindowCurrencies())
        texts.push_back({kTextContext, currency.country});
    // What a screen reader says of the controls.
    for (const ControlDescription& control : Controls()) {
        // A flag's spoken name is put together from a pattern and the country, as in "Germania
        // (DEM)", and both parts are in the list already. The finished name is therefore no source
        // text of its own. Empty names are left out because there is nothing to translate.
        if (!FlagRowOf(control.id) && !control.accessibleName.empty())
            texts.push_back({kTextContext, control.accessibleName});
        if (!control.accessibleDescription.empty())
            texts.push_back({kTextContext, control.accessibleDescription});
    }
    return texts;
}

// Whether the language's own table has the text: Translate alone cannot
// tell a missing entry from a translation that equals its source.
bool HasEntry(const CatalogueLanguage& language, const Text& text)
{
    // Both halves of the key must match: the same words under another context do not count.
    for (const CatalogueEntry& entry : language.entries)
        if (entry.context == text.context && entry.source == text.source)
            return true;
    return false;
}

// Kept apart from WindowTexts because these are looked up under kFieldMenuContext and carry an '&'
// before their mnemonic.
const std::vector<std::string_view> kFieldMenu = {kUndoText,  kCutText,    kCopySelectionText,
                                                  kPasteText, kDeleteText, kSelectAllText};

TEST(Catalogue, HasTheTenLanguagesBesideEnglish)
{
    std::set<std::string_view> languages;
    for (const CatalogueLanguage& language : CatalogueLanguages())
        languages.insert(language.language);
    // English is absent because the source texts are the English ones; a translator for it reports
    // an empty language.
    EXPECT_EQ(languages, (std::set<std::string_view>{"de", "es", "fi", "fr", "ga", "it", "lb", "nl", "pt", "sv"}));
}

TEST(Catalogue, TranslatesEveryWordOfTheWindowInEveryLanguage)
{
    for (const CatalogueLanguage& language : CatalogueLanguages()) {
        SCOPED_TRACE(language.language);
        const CatalogueTranslator translator(language.language);
        // Had the translator fallen back to English, the checks below would only compare source
        // texts with themselves, so the test ends here.
        ASSERT_EQ(translator.Language(), language.language);
        for (const Text& text : WindowTexts()) {
            SCOPED_TRACE(text.source);
            const std::string translated = translator.Translate(text.context, text.source);
            EXPECT_FALSE(translated.empty());
            // A pattern keeps each of its placeholders.
            for (const std::string_view placeholder : {"%1", "%2", "%3"})
                EXPECT_EQ(text.source.find(placeholder) == std::string_view::npos,
                          translated.find(placeholder) == std::string::npos);
        }
        for (const Text& text : WindowTexts())
            EXPECT_TRUE(HasEntry(language, text)) << text.source;
        // The country names are the language's own; Portugal is Portugal in several.
        EXPECT_NE(translator.Translate(kTextContext, "Germany"), "Germany");
        EXPECT_NE(translator.Translate(kTextContext, kCopyText), kCopyText);
    }
}

// A deadline's date names its own month in every language: twelve patterns,
// twelve different dates.
TEST(Catalogue, NamesEachMonthOfADateDifferently)
{
    for (const CatalogueLanguage& language : CatalogueLanguages()) {
        SCOPED_TRACE(language.language);
        const CatalogueTranslator translator(language.language);
        std::set<std::string> dates;
        // Day and year are the same for each pattern, so only the month can tell two results
        // apart. Two patterns naming the same month would collapse into one set element, leaving
        // eleven dates instead of twelve.
        for (const std::string_view date : kDateTexts)
            dates.insert(FillPattern(translator.Translate(kTextContext, date), "6", "2011"));
        EXPECT_EQ(dates.size(), kDateTexts.size());
    }
}

// Each menu item has one mnemonic, and no two items of the menu share one.
TEST(Catalogue, GivesTheFieldMenuOneMnemonicPerItem)
{
    // The empty name stands for English, so the mnemonics in the source texts are held to the same
    // rule.
    for (const std::string_view language : {"", "it", "fr", "nl", "de", "es", "pt", "fi", "sv", "ga", "lb"}) {
        SCOPED_TRACE(language);
        const CatalogueTranslator translator(language);
        std::set<std::string> mnemonics;
        for (const std::string_view source : kFieldMenu) {
            const std::string item = translator.Translate(kFieldMenuContext, source);
            SCOPED_TRACE(item);
            const std::size_t mark = item.find('&');
            // This has to end the test, because mark + 1 would wrap to 0 for npos and the code
            // below would read the item's first character as its mnemonic.
            ASSERT_NE(mark, std::string::npos);
            ASSERT_EQ(item.find('&', mark + 1), std::string::npos);
            // The marked character, a whole UTF-8 sequence, upper-cased if ASCII.
            std::size_t length = 1;
            // UTF-8 continuation bytes have the form 10xxxxxx. For an É, stored as C3 89, the byte
            // 89 masked with C0 gives 80, so length grows to 2 and the letter is compared whole.
            while (mark + 1 + length < item.size() && (static_cast<unsigned char>(item[mark + 1 + length]) & 0xC0) == 0x80)
                ++length;
            std::string marked = item.substr(mark + 1, length);
            // Makes "&c" and "&C" count as the same key. Letters beyond ASCII are compared as they
            // are written.
            if (marked.size() == 1 && marked[0] >= 'a' && marked[0] <= 'z')
                marked[0] = static_cast<char>(marked[0] - 'a' + 'A');
            EXPECT_TRUE(mnemonics.insert(marked).second) << "mnemonic " << marked << " twice";
        }
    }
}

// The English names are the description's own, the flags' made from the
// pattern and the country as the description writes them out.
TEST(Catalogue, ChoosesTheFirstOfTheUsersLanguagesThatItHasOrEnglishWhenThatComesFirst)
{
    struct Case {
        std::vector<std::string> languages;
        std::string_view chosen;
    };
    // A region is dropped, so "de-CH" gives "de", and languages without a table are passed over,
    // as "ja" is before "pt-BR". English ends the search although it has no table: "en-GB" before
    // "fr" gives English, not French. "english" is not taken for "en", so "sv" follows.
    const Case cases[] = {
        {{"de-CH", "fr"}, "de"},
        {{"ja", "pt-BR", "it"}, "pt"},
        {{"en-GB", "fr"}, ""},
        {{"ja", "en", "fr"}, ""},
        {{"english", "sv"}, "sv"},
        {{"ja", "ko"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseCatalogueLanguage(c.languages).Language(), c.chosen) << c.languages.size();
}

TEST(AccessibleText, InEnglishIsTheDescriptionsText)
{
    const SourceLanguage english;
    for (const ControlDescription& control : Controls()) {
        SCOPED_TRACE(control.name);
        // For the flags this compares a name assembled from pattern and country with the one
        // written out in the description, so a change to either must be made in both.
        EXPECT_EQ(AccessibleName(control.id, english), control.accessibleName);
        EXPECT_EQ(AccessibleDescription(control.id, english), control.accessibleDescription);
        // A control without a caption of its own needs a name to be found.
        if (control.kind != ControlKind::Label) {
            EXPECT_FALSE(control.accessibleName.empty());
        }
    }
}

TEST(AccessibleText, SpeaksTheUsersLanguage)
{
    const CatalogueTranslator italian("it_IT.UTF-8");
    EXPECT_EQ(AccessibleName(ControlId::nEdit1, italian), "Importo in euro");
    EXPECT_EQ(AccessibleName(ControlId::NEdit2, italian), "Importo in valuta nazionale");
    EXPECT_EQ(AccessibleName(ControlId::EB2, italian), "Germania (DEM)");
    EXPECT_EQ(AccessibleName(ControlId::EB11, italian), "Inserimento in euro");
    EXPECT_EQ(AccessibleName(ControlId::Image1, italian), "Bandiere");
    // An empty name stays empty in translation; this label is described through its description
    // alone.
    EXPECT_EQ(AccessibleName(ControlId::Label3, italian), "");
    EXPECT_EQ(AccessibleDescription(ControlId::Label3, italian), "Codice valuta");
    EXPECT_EQ(AccessibleDescription(ControlId::Label1, italian), "Risultato in valuta nazionale");
    const CatalogueTranslator irish("ga-IE");
    EXPECT_EQ(AccessibleName(ControlId::EB5, irish), "\xC3\x89ire (IEP)");
}

struct LocaleCase {
    const char* locale;
    const char* language;  // empty: English
    const char* copy;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LocaleCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << c.locale;
}

class CatalogueLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(CatalogueLocaleTest, TakesTheLanguageOfTheLocale)
{
    const CatalogueTranslator translator(GetParam().locale);
    EXPECT_EQ(translator.Language(), GetParam().language);
    EXPECT_EQ(translator.Translate(kTextContext, kCopyText), GetParam().copy);
    // A source without an entry comes back unchanged, in English and in the other languages alike.
    EXPECT_EQ(translator.Translate(kTextContext, "not in the catalogue"), "not in the catalogue");
}

// Covers hyphen and underscore, an encoding or modifier suffix, odd letter case and a bare
// language; "C" and the empty name give English. In the expected texts a hex escape runs on
// through any hex digit after it, so a following letter from a to f would need the literal split.
INSTANTIATE_TEST_SUITE_P(Names, CatalogueLocaleTest,
                         ::testing::Values(LocaleCase{"it-IT", "it", "Copia"},
                                           LocaleCase{"it_IT.UTF-8", "it", "Copia"},
                                           LocaleCase{"fr_BE@euro", "fr", "Copier"},
                                           LocaleCase{"pt-BR", "pt", "Copiar"},
                                           LocaleCase{"GA-ie", "ga", "C\xC3\xB3ipe\xC3\xA1il"},
                                           LocaleCase{"lb", "lb", "Kop\xC3\xA9ieren"},
                                           LocaleCase{"sv-FI", "sv", "Kopiera"},
                                           LocaleCase{"en-US", "", "Copy"},
                                           LocaleCase{"C", "", "Copy"},
                                           LocaleCase{"", "", "Copy"}));

}  // namespace
}  // namespace zelk
