// The amount field's editing rules, without a screen.
//
// States are written as text with markers: '|' is the caret with nothing
// selected; '[' is the anchor and ']' the caret of a selection, so "3[12],50"
// selects 12 with the caret after it and "3]12[,50" the same characters with
// the caret before them. In scripts of keys, "\b" is Backspace and "\x7f" the
// Delete key; every other character is typed.

#include "window/amount_edit_model.h"

#include "conversion/errors.h"
#include "conversion/parse_amount.h"
#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {
namespace {

// Also the separator that Make and the case structs fall back on, so a row that leaves out its
// last field runs with a comma.
constexpr char32_t kComma = U',';
// RunKeys sends this character to DeleteForward instead of TypeCharacter. Backspace needs no such
// detour, because the model takes it as a typed character.
constexpr char32_t kDeleteKey = U'\x7F';

// Decodes UTF-8 so that case rows can be plain string literals. Continuation bytes are read
// without a check, so the input must be complete, well-formed UTF-8.
std::u32string U32(std::string_view utf8)
{
    std::u32string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the number of bytes that follow, and the mask on the next line keeps
        // its payload bits. For D9 AB, extra is 1, 0xD9 & 0x1F is 0x19, and (0x19 << 6) | 0x2B
        // gives U+066B. For E2 82 AC, extra is 2 and the result is U+20AC.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        text.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return text;
}

// The way back from U32. Expectations are compared as UTF-8 strings, which keeps the rows short
// and lets a failed check print readable text.
std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text)
        out += zelk::EncodeUtf8(c);
    return out;
}

// A model holding the marked state, with no change handler yet.
AmountEditModel Make(std::string_view marked, char32_t separator = kComma)
{
    std::u32string text;
    // -1 stands for a marker not seen yet. '|' sets both positions, while '[' and ']' set one
    // each, so a state with just one bracket is still incomplete after the loop.
    int anchor = -1;
    int caret = -1;
    for (const char32_t c : U32(marked)) {
        if (c == U'|') {
            // Markers are not added to the text, so its size at that moment is the position among
            // the real characters. "3[12],50" gives the text "312,50" with anchor 1 and caret 3.
            anchor = caret = static_cast<int>(text.size());
        } else if (c == U'[') {
            anchor = static_cast<int>(text.size());
        } else if (c == U']') {
            caret = static_cast<int>(text.size());
        } else {
            text.push_back(c);
        }
    }
    // A mistake in a case row stops here with its text in the message, rather than showing up
    // later as a puzzling difference in the result.
    if (anchor < 0 || caret < 0)
        throw std::logic_error("state without caret: " + std::string(marked));
    AmountEditModel model(separator);
    // The length is signed: "3]12[,50" has anchor 3 and caret 1, so it passes -2 and the caret
    // ends before the anchor. The direct replacement also takes texts outside the amount form,
    // which rows such as "|" and "00|,00" need.
    model.ReplaceTextDirectly(text, anchor, caret - anchor);
    return model;
}

// Writes the state in the notation that Make reads, so one string comparison covers text, caret,
// anchor and direction of the selection. With anchor 1 and caret 3 in "312,50", ']' goes in at 3
// first and '[' at 1 next, giving "3[12],50"; the other order would shift the second position by
// one.
std::string Render(const AmountEditModel& model)
{
    std::u32string text = model.Text();
    if (!model.HasSelection()) {
        text.insert(static_cast<std::size_t>(model.Caret()), 1, U'|');
    } else {
        // The later position first, so that the earlier one stays valid.
        const bool forward = model.Anchor() < model.Caret();
        text.insert(static_cast<std::size_t>(forward ? model.Caret() : model.Anchor()), 1, forward ? U']' : U'[');
        text.insert(static_cast<std::size_t>(forward ? model.Anchor() : model.Caret()), 1, forward ? U'[' : U']');
    }
    return Utf8(text);
}

// Records the text that the change handler reads at each report.
struct Reports {
    // The handler keeps this object's address and a reference to the model, so neither may be
    // moved or destroyed while edits can still report. Constructing it replaces the handler that
    // the model had.
    explicit Reports(AmountEditModel& model)
    {
        model.SetChangeHandler([this, &model] { texts.push_back(Utf8(model.Text())); });
    }
    std::vector<std::string> texts;
};

// Each character is one separate key press, so a script can cause several reports, unlike a paste
// that is refused as a whole.
void RunKeys(AmountEditModel& model, std::string_view script)
{
    for (const char32_t c : U32(script)) {
        if (c == kDeleteKey)
            model.DeleteForward();
        else
            model.TypeCharacter(c);
    }
}

// InvariantViolation answers with a text that is empty when the state is consistent; comparing it
// with "" puts the description of the broken rule into the failure message.
void ExpectConsistent(const AmountEditModel& model)
{
    EXPECT_EQ(model.InvariantViolation(), "");
}

// ---------------------------------------------------------------------------
// Keys: typed characters, Backspace and the Delete key.

struct KeyCase {
    const char* name;
    const char* start;
    const char* keys;
    const char* end;
    std::vector<std::string> reports;
    char32_t separator = kComma;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both the typing and the deletion table feed this fixture, so a change to its test affects both.
class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, EditAndReport)
{
    const KeyCase& c = GetParam();
    AmountEditModel model = Make(c.start, c.separator);
    // Attached only after Make has set the start state, so the list holds nothing but the reports
    // of the keys.
    Reports reports(model);
    RunKeys(model, c.keys);
    EXPECT_EQ(Render(model), c.end);
    EXPECT_EQ(reports.texts, c.reports);
    ExpectConsistent(model);
}

// Used for the names of the generated tests. GoogleTest wants them unique within an instantiation
// and made of letters and digits, so a row's name must not contain spaces or punctuation.
std::string CaseName(const char* name)
{
    return name;
}

// The first row types seven keys but expects five reports: the separator only moves the caret, and
// the 6 finds no place after the last decimal. In the second row, six Backspaces give five
// reports, as one of them steps over the separator. The first digit typed over a selection gives a
// single report for deletion and insertion together. Literals such as "\xd9\xab" "00]" are split
// because a hex escape swallows all hex digits that follow it.
const KeyCase kTypingCases[] = {
    // From the selected zero text (as after the field gets the focus).
    {"TypingAnAmountFromSelectedZero", "[0,00]", "123,456", "123,45|", {"1,00", "12,00", "123,00", "123,40", "123,45"}},
    {"RepeatedBackspaceToZero", "123,45|", "\b\b\b\b\b\b", "0|,00", {"123,40", "123,00", "12,00", "1,00", "0,00"}},
    {"BackspaceOnSelectedIntegerDigits", "3[12],50", "\b", "3|,50", {"3,50"}},
    {"DigitOnSelectedIntegerDigits", "3[12],50", "7", "37|,50", {"37,50"}},
    {"ReversedSelectionDeletedFromItsEnd", "3]12[,50", "\b", "3|,50", {"3,50"}},
    // No 0 in front, no third decimal.
    {"ZeroAtStartDiscarded", "|5,00", "0", "|5,00", {}},
    {"DigitAtEndDiscarded", "0,00|", "5", "0,00|", {}},
    {"DigitAtEndOfLongAmountDiscarded", "987,65|", "1", "987,65|", {}},
    // A leading 0 is replaced.
    {"DigitBeforeLeadingZero", "|0,00", "5", "5|,00", {"5,00"}},
    {"DigitAfterLeadingZero", "0|,00", "5", "5|,00", {"5,00"}},
    {"ZeroAfterLeadingZeroChangesNothing", "0|,00", "0", "0|,00", {}},
    {"DigitBeforeLeadingZeroOfLongerPart", "|05,00", "7", "7|5,00", {"75,00"}},
    {"DigitAfterLeadingZeroOfLongerPart", "0|5,00", "7", "7|5,00", {"75,00"}},
    // Integer zone: insert.
    {"DigitInsertedAtStart", "|25,00", "1", "1|25,00", {"125,00"}},
    {"ZeroInsertedInsideIntegerPart", "1|5,00", "0", "10|5,00", {"105,00"}},
    {"DigitInsertedBeforeSeparator", "12|,00", "3", "123|,00", {"123,00"}},
    // Decimal zone: overwrite.
    {"DigitReplacesFirstDecimal", "12,|34", "9", "12,9|4", {"12,94"}},
    {"DigitReplacesSecondDecimal", "12,3|4", "9", "12,39|", {"12,39"}},
    {"SameDecimalsChangeNothing", "12,|34", "34", "12,34|", {}},
    // The separator key.
    {"SeparatorFromIntegerZone", "1|2,34", ",", "12,|34", {}},
    {"SeparatorFromEnd", "12,34|", ",", "12,|34", {}},
    {"SeparatorClearsSelectionWithoutDeleting", "[12],34", ",", "12,|34", {}},
    {"OtherSeparatorDiscarded", "12|,34", ".", "12|,34", {}},
    // Everything else is discarded, after deleting a selection.
    {"OtherCharactersDiscarded", "12|,34", "a-+ \r\n\x1b\xc2\xa0", "12|,34", {}},
    {"MinusDeletesSelection", "[12],34", "-", "0|,34", {"0,34"}},
    {"EnterDeletesSelection", "1[2,3]4", "\r", "1|,40", {"1,40"}},
    {"EscapeOnSelectedZeroChangesNothing", "[0,00]", "\x1b", "0|,00", {}},
    {"LetterOnSelectedSeparatorChangesNothing", "12[,]34", "x", "12|,34", {}},
    // Other separators.
    {"PointSeparator", "[0.00]", "5.25,", "5.25|", {"5.00", "5.20", "5.25"}, U'.'},
    {"NonAsciiSeparator", "[0\xd9\xab" "00]", "7\xd9\xab" "5", "7\xd9\xab" "5|0", {"7\xd9\xab" "00", "7\xd9\xab" "50"}, U'\x066B'},
};

// The prefix tells this table's tests from those of the deletion table on the same fixture; a full
// name reads Typing/Keys.EditAndReport/DigitBeforeLeadingZero.
INSTANTIATE_TEST_SUITE_P(Typing, Keys, ::testing::ValuesIn(kTypingCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// For "[12,3]4", Backspace runs four times from the end of the selection: "12,|40", "12|,40",
// "1|,40", "0|,40". The handler sees just the last of these. On "[0,00]" the Delete key reports
// although the text stays the same, whereas deletion by other keys reports nothing there. The rows
// for both keys keep that difference in place.
const KeyCase kDeletionCases[] = {
    // A decimal: the digits after it move left and a 0 comes in at the end.
    {"BackspaceSecondDecimal", "12,34|", "\b", "12,3|0", {"12,30"}},
    {"BackspaceFirstDecimal", "12,3|4", "\b", "12,|40", {"12,40"}},
    {"DeleteFirstDecimal", "12,|34", "\x7f", "12,|40", {"12,40"}},
    {"DeleteSecondDecimal", "12,3|4", "\x7f", "12,3|0", {"12,30"}},
    {"BackspaceTrailingZeroDecimal", "12,30|", "\b", "12,3|0", {}},
    {"DeleteZeroDecimals", "12,|00", "\x7f", "12,|00", {}},
    // The separator stays; the caret steps over it.
    {"BackspaceSeparator", "12,|34", "\b", "12|,34", {}},
    {"DeleteSeparator", "12|,34", "\x7f", "12,|34", {}},
    // The only integer digit becomes 0.
    {"BackspaceOnlyIntegerDigit", "5|,00", "\b", "0|,00", {"0,00"}},
    {"DeleteOnlyIntegerDigit", "|5,00", "\x7f", "0|,00", {"0,00"}},
    {"BackspaceOnlyIntegerZero", "0|,25", "\b", "0|,25", {}},
    // Another integer digit is removed.
    {"BackspaceLastIntegerDigit", "12|,00", "\b", "1|,00", {"1,00"}},
    {"BackspaceFirstIntegerDigit", "1|2,00", "\b", "|2,00", {"2,00"}},
    {"BackspaceLeavesLeadingZero", "1|05,00", "\b", "|05,00", {"05,00"}},
    {"DeleteFirstIntegerDigit", "|12,00", "\x7f", "|2,00", {"2,00"}},
    {"DeleteLastIntegerDigit", "1|2,00", "\x7f", "1|,00", {"1,00"}},
    // Nothing to delete.
    {"BackspaceAtStart", "|12,00", "\b", "|12,00", {}},
    {"DeleteAtEnd", "12,00|", "\x7f", "12,00|", {}},
    // Selection deletion: Backspace from the end of the selection, once per
    // selected character; the Delete key reports once even without a change.
    {"BackspaceWholeText", "[312,50]", "\b", "0|,00", {"0,00"}},
    {"BackspaceSelectedDecimals", "12,[34]", "\b", "12,|00", {"12,00"}},
    {"BackspaceFromSeparatorToEnd", "12[,34]", "\b", "12|,00", {"12,00"}},
    {"BackspaceAcrossSeparatorToStart", "[12,3]4", "\b", "0|,40", {"0,40"}},
    {"BackspaceSelectedSeparator", "12[,]34", "\b", "12|,34", {}},
    {"DeleteKeySelectedIntegerDigits", "[12],34", "\x7f", "0|,34", {"0,34"}},
    {"DeleteKeySelectedDecimals", "12,[34]", "\x7f", "12,|00", {"12,00"}},
    {"DeleteKeySelectedZeroTextReportsOnce", "[0,00]", "\x7f", "0|,00", {"0,00"}},
    {"DeleteKeySelectedSeparatorReportsOnce", "12[,]34", "\x7f", "12|,34", {"12,34"}},
    {"DeleteKeyThenBackspace", "[5,00]", "\x7f\b", "0|,00", {"0,00"}},
    // The context menu's Delete is the Delete key on the selection.
    {"MenuDeleteOfIntegerDigitsAndSeparator", "12[34,]56", "\x7f", "12|,56", {"12,56"}},
    {"MenuDeleteOfSeparatorAndDecimals", "1234[,56]", "\x7f", "1234|,00", {"1234,00"}},
    {"MenuDeleteOfTheWholeText", "[1234,56]", "\x7f", "0|,00", {"0,00"}},
    {"MenuDeleteOfTheSelectedSeparator", "1234[,]56", "\x7f", "1234|,56", {"1234,56"}},
};

INSTANTIATE_TEST_SUITE_P(Deletion, Keys, ::testing::ValuesIn(kDeletionCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---------------------------------------------------------------------------
// Paste.

struct PasteCase {
    const char* name;
    const char* start;
    // UTF-8 here, converted by U32 before the paste. It may contain control characters: "\b" in it
    // acts as Backspace, as the rows below show.
    const char* clipboard;
    const char* end;
    std::vector<std::string> reports;
    char32_t separator = kComma;
};

void PrintTo(const PasteCase& c, std::ostream* os)
{
    *os << c.name;
}

class Pasting : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Pasting, EditAndReport)
{
    const PasteCase& c = GetParam();
    AmountEditModel model = Make(c.start, c.separator);
    Reports reports(model);
    // True means that the paste was not refused, not that something was inserted: "abc" with
    // nothing selected also returns true and leaves the text alone.
    EXPECT_TRUE(model.Paste(U32(c.clipboard)));
    EXPECT_EQ(Render(model), c.end);
    EXPECT_EQ(reports.texts, c.reports);
    ExpectConsistent(model);
}

const PasteCase kPasteCases[] = {
    {"GroupedAmountIntoWholeSelection", "[0,00]", "1.234,56", "1234,56|",
     {"1,00", "12,00", "123,00", "1234,00", "1234,50", "1234,56"}},
    {"NothingTakenWithoutSelection", "12|,34", "abc +\r\n\t.", "12|,34", {}},
    {"NothingTakenIntoSelectionReportsDeletion", "[12,34]", "abc", "0|,00", {"0,00"}},
    {"NothingTakenIntoSelectedZero", "[0,00]", "x", "0|,00", {}},
    {"EmptyTextIntoSelection", "[12],34", "", "0|,34", {"0,34"}},
    {"DigitIntoSelectionReportsOnce", "[12],34", "5", "5|,34", {"5,34"}},
    {"DigitRestoringTheDeletedTextReports", "3[1]2,50", "1", "31|2,50", {"312,50"}},
    {"SeparatorMovesToDecimals", "1|2,00", "9,9", "192,9|0", {"192,00", "192,90"}},
    {"UnchangedDecimalsNotReported", "0,|00", "00", "0,00|", {}},
    {"LeadingZerosDropped", "[5,00]", "007", "7|,00", {"7,00"}},
    {"BackspaceCharactersDelete", "12,34|", "\b\b", "12,|00", {"12,30", "12,00"}},
    {"CurrencyCodeAndSpaceDropped", "[0,00]", "EUR 12,50", "12,50|", {"1,00", "12,00", "12,50"}},
    {"CurrencySignAfterTheAmount", "[0,00]", "3,5\xe2\x82\xac", "3,5|0", {"3,00", "3,50"}},
    {"ZeroAtTheStartDropped", "|312,50", "0", "|312,50", {}},
    {"ZeroOverTheLeadingZero", "0|,00", "00,0", "0,0|0", {}},
    {"DecimalsOverTheFieldsOwn", "12,|34", "56", "12,56|", {"12,54", "12,56"}},
    {"EnglishGroupedAmount", "[0.00]", "1,234.56", "1234.56|",
     {"1.00", "12.00", "123.00", "1234.00", "1234.50", "1234.56"}, U'.'},
    {"EnglishDollarAmount", "[0.00]", "$12.50", "12.50|", {"1.00", "12.00", "12.50"}, U'.'},
};

// The prefix matches the suite name of the single paste tests, so the filter Paste* runs the two
// tables and those tests together.
INSTANTIATE_TEST_SUITE_P(Paste, Pasting, ::testing::ValuesIn(kPasteCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// A paste that would lose a digit that carries value, or a minus sign, is
// refused whole: nothing changes and nothing is reported.
struct RefusedPasteCase {
    const char* name;
    const char* start;
    const char* clipboard;
    char32_t separator = kComma;
};

void PrintTo(const RefusedPasteCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedPaste : public ::testing::TestWithParam<RefusedPasteCase> {};

TEST_P(RefusedPaste, ChangesAndReportsNothing)
{
    const RefusedPasteCase& c = GetParam();
    AmountEditModel model = Make(c.start, c.separator);
    Reports reports(model);
    EXPECT_FALSE(model.Paste(U32(c.clipboard)));
    // The start string doubles as the expected end. This works because Render gives back exactly
    // the notation used in the rows, so caret and selection are checked as well as the text.
    EXPECT_EQ(Render(model), c.start);
    EXPECT_TRUE(reports.texts.empty());
    ExpectConsistent(model);
}

const RefusedPasteCase kRefusedPasteCases[] = {
    {"EnglishGroupingUnderItalianSeparators", "[0,00]", "1,234.56"},
    {"ItalianGroupingUnderEnglishSeparators", "[0.00]", "1.234,56", U'.'},
    {"LeadingMinus", "[0,00]", "-5"},
    {"TrailingMinus", "[0,00]", "5-"},
    {"MinusSignCharacter", "[12],50", "\xe2\x88\x92" "3"},
    {"MinusWithoutDigits", "[12],50", "-"},
    {"ThirdDecimal", "[0,00]", "0,125"},
    {"ThirdDecimalZero", "[0,00]", "12,500"},
    {"DigitAfterTheLastDecimal", "12,3|4", "56"},
    {"DigitAtTheEnd", "12,34|", "9"},
    {"SecondSeparatorOverwritesAPastedDecimal", "[0,00]", "1,23,45"},
    {"DecimalsThenSeparatorOverwrite", "12,|34", "5,6"},
    {"EnglishAmountIntoTheDecimals", "0,|00", "1,234.56"},
    {"IntoAnEmptyText", "|", "123,45"},
    // No amount that zelk-convert reads: a second separator, a Backspace or
    // a letter inside the number.
    {"SeparatorAgainBeforeAnyDecimal", "[0,00]", "7,,5"},
    {"BackspaceInsideTheNumber", "12,|00", "5\b,7"},
    {"LettersInsideTheNumber", "[0,00]", "12abc34"},
    {"TwoNumbers", "[0,00]", "12 et 34"},
};

INSTANTIATE_TEST_SUITE_P(Paste, RefusedPaste, ::testing::ValuesIn(kRefusedPasteCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// A paste is read as zelk-convert reads an amount, in the field's decimal
// separator and the process-wide thousands separator: only a number that
// reads as an amount is typed, without what lies around it, and a text in
// another convention is refused rather than read as ten or a hundred times
// the amount.
struct ConventionPasteCase {
    const char* name;
    Separators separators;
    const char* start;
    const char* clipboard;
    // The state afterwards; nullptr for a refused paste, which leaves the
    // start state and reports nothing.
    const char* end;
};

void PrintTo(const ConventionPasteCase& c, std::ostream* os)
{
    *os << c.name;
}

class PastingInAConvention : public ::testing::TestWithParam<ConventionPasteCase> {
protected:
    void SetUp() override { SetCurrentSeparators(GetParam().separators); }
    void TearDown() override { SetCurrentSeparators(Separators{}); }
};

TEST_P(PastingInAConvention, ReadsTheNumberAsTheConverterDoes)
{
    const ConventionPasteCase& c = GetParam();
    const char32_t decimal = U32(c.separators.decimal).front();
    AmountEditModel model = Make(c.start, decimal);
    const std::u32string before = model.Text();
    Reports reports(model);
    const bool pasted = model.Paste(U32(c.clipboard));
    EXPECT_EQ(pasted, c.end != nullptr);
    EXPECT_EQ(Render(model), c.end != nullptr ? c.end : c.start);
    if (c.end == nullptr) {
        EXPECT_TRUE(reports.texts.empty());
    } else if (model.Text() != before) {
        ASSERT_FALSE(reports.texts.empty());
        EXPECT_EQ(reports.texts.back(), Utf8(model.Text()));
    }
    ExpectConsistent(model);
}

const Separators kItalian{",", "."};
const Separators kFrench{",", "\u202F"};
const Separators kEnglish{".", ","};
const Separators kSwiss{".", "\u2019"};

const ConventionPasteCase kConventionPasteCases[] = {
    // Another convention's amount, which character by character became ten
    // or a hundred times itself.
    {"FrenchRefusesAPointDecimal", kFrench, "[0,00]", "12.5", nullptr},
    {"FrenchRefusesAPointDecimalOfFourDigits", kFrench, "[0,00]", "1234.5", nullptr},
    {"FrenchRefusesSwissGrouping", kFrench, "[0,00]", "1'234.56", nullptr},
    {"EnglishRefusesACommaDecimal", kEnglish, "[0.00]", "12,5", nullptr},
    {"SwissRefusesACommaDecimal", kSwiss, "[0.00]", "12,5", nullptr},
    {"EnglishRefusesSpaceGrouping", kEnglish, "[0.00]", "1 234,56", nullptr},
    {"EnglishRefusesNoBreakSpaceGrouping", kEnglish, "[0.00]", "1\u00A0234,56", nullptr},
    {"EnglishRefusesNarrowSpaceGrouping", kEnglish, "[0.00]", "1\u202F234,56", nullptr},
    {"FrenchRefusesAnExponent", kFrench, "[0,00]", "1e3", nullptr},
    {"ItalianRefusesAnExponent", kItalian, "[0,00]", "1E3", nullptr},
    {"EnglishRefusesAnExponent", kEnglish, "[0.00]", "1e3", nullptr},
    // The field's own convention, grouped or not, with what is around it dropped.
    {"ItalianGrouping", kItalian, "[0,00]", "1.234,56", "1234,56|"},
    {"ItalianCurrencyCode", kItalian, "[0,00]", "EUR 12,50", "12,50|"},
    {"FrenchSpaceGrouping", kFrench, "[0,00]", "1 234,56", "1234,56|"},
    {"FrenchNoBreakSpaceGrouping", kFrench, "[0,00]", "1\u00A0234,56", "1234,56|"},
    {"FrenchNarrowSpaceGrouping", kFrench, "[0,00]", "1\u202F234\u202F567,5 \u20AC", "1234567,5|0"},
    {"FrenchMisplacedSpace", kFrench, "[0,00]", "1 23,45", nullptr},
    {"SwissApostropheGrouping", kSwiss, "[0.00]", "1'234.56", "1234.56|"},
    {"SwissQuotationMarkGrouping", kSwiss, "[0.00]", "CHF 1\u2019234.56", "1234.56|"},
    {"SwissRefusesSpaceGrouping", kSwiss, "[0.00]", "1 234.56", nullptr},
    {"EnglishGrouping", kEnglish, "[0.00]", "1,234.56", "1234.56|"},
    {"ItalianMisplacedGrouping", kItalian, "[0,00]", "1.23,4", nullptr},
    // What a spreadsheet writes: a quoted decimal-comma amount, a line end.
    {"QuotedDecimalCommaAmount", kItalian, "[0,00]", "\"1.250,00\"", "1250,00|"},
    {"AmountWithLineEnd", kFrench, "[0,00]", "87,45\r\n", "87,45|"},
    // A separator before the first digit belongs to the number.
    {"FractionWithItsSeparatorFirst", kItalian, "[0,00]", ",5", "0,5|0"},
    {"PointFractionUnderADecimalComma", kItalian, "[0,00]", ".5", nullptr},
    {"CommaFractionUnderADecimalPoint", kEnglish, "[0.00]", ",5", nullptr},
    {"SeparatorAfterTheLastDigitDropped", kItalian, "[0,00]", "12,", "12|,00"},
    // Nothing around the number is typed, not even a separator or a Backspace.
    {"SeparatorAwayFromTheNumberDropped", kItalian, "[0,00]", ", 12", "12|,00"},
    {"BackspaceAfterTheNumberDropped", kItalian, "12|,34", "5\b", "125|,34"},
    // Into the middle of a text, and over part of it.
    {"IntoTheMiddle", kFrench, "12|3,45", "1 000", "121000|3,45"},
    {"IntoTheMiddleInAnotherConvention", kFrench, "12|3,45", "1.000", nullptr},
    {"OverAPartlySelectedText", kFrench, "1[23],45", "9 876", "19876|,45"},
    {"OverAPartlySelectedTextInAnotherConvention", kEnglish, "1[23].45", "9 876", nullptr},
    // No digit at all: typed as it is.
    {"OnlyTheDecimalSeparator", kFrench, "12|,34", ",", "12,|34"},
    {"OnlyTheDecimalSeparatorOverASelection", kFrench, "[12,34]", ",", "0,|00"},
    {"OnlyTheThousandsSeparator", kItalian, "12|,34", ".", "12|,34"},
    {"OnlyASpaceOverASelection", kFrench, "[12,34]", " ", "0|,00"},
};

INSTANTIATE_TEST_SUITE_P(Paste, PastingInAConvention, ::testing::ValuesIn(kConventionPasteCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// A field whose decimal separator is the process-wide thousands separator
// reads a paste with the convention's one beside it.
TEST(Paste, ThousandsSeparatorEqualToTheDecimalOneGivesTheConvention)
{
    SetCurrentSeparators(Separators{".", ","});
    AmountEditModel model = Make("[0,00]");
    EXPECT_TRUE(model.Paste(U"1.234,5"));
    EXPECT_EQ(Render(model), "1234,5|0");
    SetCurrentSeparators(Separators{});
}

TEST(Paste, OwnTextAsClipboard)
{
    AmountEditModel model = Make("12|,34");
    Reports reports(model);
    // The pasted characters come from the text being edited, so the edits must not disturb those
    // still to be read. 1 and 2 go in before the separator, the separator moves the caret, and 3
    // and 4 overwrite equal decimals without a report, leaving two reports.
    EXPECT_TRUE(model.Paste(model.Text()));
    EXPECT_EQ(Render(model), "1212,34|");
    EXPECT_EQ(reports.texts, (std::vector<std::string>{"121,34", "1212,34"}));
}

// A mebibyte of digits, twice, the second time at the front of the first: the
// model itself stays linear for any caret position.
TEST(Paste, MebibyteOfDigitsAtAnyCaret)
{
    // 2^20, or 1,048,576 digits.
    constexpr std::size_t kCount = std::size_t{1} << 20;
    AmountEditModel model = Make("[0,00]");
    // Only a count is kept. Recording each reported text, as Reports does, would copy about half a
    // million characters on average a million times and hide whether the model is linear.
    std::size_t reported = 0;
    model.SetChangeHandler([&reported] { ++reported; });

    EXPECT_TRUE(model.Paste(std::u32string(kCount, U'1')));
    // One report for each digit. The deletion of the selected zero text adds none of its own,
    // because it is reported together with the first digit.
    EXPECT_EQ(reported, kCount);
    EXPECT_EQ(model.Caret(), static_cast<int>(kCount));

    // Right after the first 1, so each of the new digits goes in ahead of more than a million
    // characters. A model that moved the tail for every digit would take quadratic time here.
    model.SetCaret(1);
    EXPECT_TRUE(model.Paste(std::u32string(kCount, U'2')));
    EXPECT_EQ(reported, 2 * kCount);
    EXPECT_EQ(model.Caret(), static_cast<int>(kCount) + 1);
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // operator+ with a literal on the left.
    std::u32string expected = U"1";
    // One 1 stands before the caret, then come the pasted 2s, then the kCount - 1 remaining 1s and
    // the untouched decimals.
    expected.append(kCount, U'2');
    expected.append(kCount - 1, U'1');
    expected += U",00";
    EXPECT_EQ(model.Text(), expected);

    model.SelectAll();
    model.TypeCharacter(AmountEditModel::kBackspace);
    EXPECT_EQ(Render(model), "0|,00");
    // Backspace over the whole text counts as one step, however many characters it deletes, and so
    // adds a single report.
    EXPECT_EQ(reported, 2 * kCount + 1);
}

// With the window's handler, which converts the text, a paste of digits ends
// at the first integer part too long to read. Each conversion reads the whole
// text, so the field starts a little short of the limit rather than at zero:
// the paste converts a few dozen texts, not thousands.
TEST(Paste, EndsAtFirstFailedConversion)
{
    constexpr std::size_t kStart = 4890;
    const Separators separators{",", "."};
    AmountEditModel model = Make(std::string(kStart, '9') + "|,00");
    int reported = 0;
    // The count goes up before the conversion, so the report whose conversion throws is included.
    // The parsed value is not needed; what matters is whether ParseAmount throws.
    model.SetChangeHandler([&] {
        ++reported;
        ParseAmount(Utf8(model.Text()), separators);
    });

    // The exception has to pass through Paste unchanged. Of the 2^20 digits offered, only those up
    // to the first failure are inserted.
    EXPECT_THROW(static_cast<void>(model.Paste(std::u32string(std::size_t{1} << 20, U'9'))), EConvertError);

    // The separator and two decimals take three places, so this is the length of the integer part,
    // including the digit whose conversion failed.
    const int digits = model.Length() - 3;
    // One report for each digit added to the start text: if the field ended with 4,931 digits, the
    // handler would have run 41 times.
    EXPECT_EQ(reported, digits - static_cast<int>(kStart));
    EXPECT_EQ(model.Text(), std::u32string(static_cast<std::size_t>(digits), U'9') + U",00");
    EXPECT_EQ(model.Caret(), digits);
    // It stopped at the first failing text: one digit less converts.
    EXPECT_NO_THROW(ParseAmount(std::string(static_cast<std::size_t>(digits) - 1, '9') + ",00", separators));
    // The largest extended value is about 1.19e4932, and the decimals count
    // among the digits read.
    EXPECT_GT(digits, 4900);
    EXPECT_LT(digits, 4940);
}

// ---------------------------------------------------------------------------
// Cut.

struct CutCase {
    const char* name;
    const char* start;
    // The text that Cut must return and hand to the clipboard writer; empty when nothing is
    // selected.
    const char* cut;
    const char* end;
    std::vector<std::string> reports;
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class Cutting : public ::testing::TestWithParam<CutCase> {};

TEST_P(Cutting, CopiesThenDeletes)
{
    const CutCase& c = GetParam();
    AmountEditModel model = Make(c.start);
    // Taken before the cut, to compare with what the writer sees in the model.
    const std::string startText = Utf8(model.Text());
    Reports reports(model);
    std::vector<std::string> copied;
    std::vector<std::string> textWhenCopied;
    // The writer notes both the text that it is given and the model's text at that moment. The
    // second shows the order: the field must still be whole when the copy is made, so that a
    // failing clipboard loses nothing.
    const std::u32string cut = model.Cut([&](const std::u32string& text) {
        copied.push_back(Utf8(text));
        textWhenCopied.push_back(Utf8(model.Text()));
    });
    EXPECT_EQ(Utf8(cut), c.cut);
    EXPECT_EQ(Render(model), c.end);
    EXPECT_EQ(reports.texts, c.reports);
    // Without a selection the writer must not run at all, since a call with an empty text could
    // wipe what the clipboard holds. With one, the single-element lists below also prove that it
    // runs exactly once.
    if (cut.empty()) {
        EXPECT_TRUE(copied.empty());
    } else {
        EXPECT_EQ(copied, std::vector<std::string>{c.cut});
        EXPECT_EQ(textWhenCopied, std::vector<std::string>{startText});
    }
}

// Cutting "[0,00]" returns the text but reports nothing, because the deletion ends at the same
// "0,00". The Delete key does report on that same selection.
const CutCase kCutCases[] = {
    {"IntegerDigits", "3[12],50", "12", "3|,50", {"3,50"}},
    {"ReversedSelection", "3]12[,50", "12", "3|,50", {"3,50"}},
    {"Decimals", "12,[34]", "34", "12,|00", {"12,00"}},
    {"WholeZeroText", "[0,00]", "0,00", "0|,00", {}},
    {"WholeText", "[98,76]", "98,76", "0|,00", {"0,00"}},
    {"NothingSelected", "12|,34", "", "12|,34", {}},
};

INSTANTIATE_TEST_SUITE_P(Cut, Cutting, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(Cut, WithoutClipboardWriterReturnsTheText)
{
    AmountEditModel model = Make("1[23],45");
    EXPECT_EQ(model.Cut(), U"23");
    EXPECT_EQ(Render(model), "1|,45");
}

// ---------------------------------------------------------------------------
// Reset to zero, as a flag click does.

struct ResetCase {
    const char* name;
    const char* start;
    const char* end;
    std::vector<std::string> reports;
    char32_t separator = kComma;
};

void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << c.name;
}

class Resets : public ::testing::TestWithParam<ResetCase> {};

// A text already equal to the zero text keeps its caret and selection and gives no report; any
// other text is replaced and the caret goes to the start.
TEST_P(Resets, ReplaceOnlyADifferentText)
{
    const ResetCase& c = GetParam();
    AmountEditModel model = Make(c.start, c.separator);
    Reports reports(model);
    model.ResetToZero();
    EXPECT_EQ(Render(model), c.end);
    EXPECT_EQ(reports.texts, c.reports);
    ExpectConsistent(model);
}

// The comparison is with the zero text in the model's current separator. "0,00" in a model set to
// '.' is therefore a different text and becomes "0.00" with a report, and "00,00" is replaced
// although its value is zero as well.
const ResetCase kResetCases[] = {
    {"AmountWithSelection", "[12,34]", "|0,00", {"0,00"}},
    {"AmountWithCaret", "1234,5|6", "|0,00", {"0,00"}},
    {"ZeroKeepsCaret", "0,0|0", "0,0|0", {}},
    {"ZeroKeepsSelection", "[0,00]", "[0,00]", {}},
    {"LeadingZerosAreAnotherText", "00|,00", "|0,00", {"0,00"}},
    {"EmptyText", "|", "|0,00", {"0,00"}},
    {"PointSeparator", "[5.25]", "|0.00", {"0.00"}, U'.'},
    {"ZeroWithAnotherSeparator", "0,00|", "|0.00", {"0.00"}, U'.'},
};

INSTANTIATE_TEST_SUITE_P(Reset, Resets, ::testing::ValuesIn(kResetCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---------------------------------------------------------------------------
// Direct edits (the context menu's Undo).

TEST(DirectEdit, EmptyTextTakesNothingUntilAReset)
{
    AmountEditModel model = Make("[0,00]");
    Reports reports(model);
    // Called without a position, the replacement leaves the caret at the end of the new text, as
    // "7|" in the next test shows.
    model.ReplaceTextDirectly(U"");
    EXPECT_EQ(Render(model), "|");
    EXPECT_EQ(reports.texts, std::vector<std::string>{""});
    EXPECT_FALSE(IsAmountForm(model.Text(), kComma));

    // Digits, both deleting keys, the separator and discarded characters in one run: none of them
    // may bring back a text or cause a report. The report count checked further down is still the
    // one from the replacement.
    RunKeys(model, "1234567890\b\x7f,x-\r");
    EXPECT_FALSE(model.Paste(U"123,45"));
    EXPECT_EQ(model.Cut(), U"");
    EXPECT_EQ(Render(model), "|");
    EXPECT_EQ(reports.texts.size(), 1U);

    model.ResetToZero();
    EXPECT_EQ(Render(model), "|0,00");
    EXPECT_EQ(reports.texts, (std::vector<std::string>{"", "0,00"}));
}

TEST(DirectEdit, ReplaceReportsOnlyADifferentText)
{
    AmountEditModel model = Make("12|,50");
    Reports reports(model);
    // Same text, new selection: the selection is applied, but the handler stays silent because it
    // reports text and not caret changes.
    model.ReplaceTextDirectly(U"12,50", 0, 2);
    EXPECT_EQ(Render(model), "[12],50");
    EXPECT_TRUE(reports.texts.empty());

    model.ReplaceTextDirectly(U"7");
    EXPECT_EQ(Render(model), "7|");
    EXPECT_EQ(reports.texts, std::vector<std::string>{"7"});
}

// ---------------------------------------------------------------------------
// Change reports: when the handler runs, what it sees, and what an exception
// from it does.

// The whole new state of a step is in place when the handler runs.
TEST(ChangeHandler, SeesTheCommittedState)
{
    AmountEditModel model = Make("[0,00]");
    std::vector<std::string> seen;
    // Records the rendered state instead of the text alone, so a handler that ran before the caret
    // or the selection was updated would show up here.
    model.SetChangeHandler([&] { seen.push_back(Render(model)); });

    RunKeys(model, "12,5\b");
    model.SetSelection(0, 2);
    model.DeleteForward();
    EXPECT_TRUE(model.Paste(U"34"));
    model.SetSelection(0, 1);
    model.Cut();
    model.ResetToZero();
    model.ReplaceTextDirectly(U"5,00", 1, 2);

    // Ten reports. "12,5\b" gives the first four, its separator key none; the Delete key over 12
    // gives "0|,00"; the paste gives two; the cut of the 3, the reset and the direct replacement
    // give one each. SetSelection adds none.
    const std::vector<std::string> expected{"1|,00", "12|,00", "12,5|0", "12,|00", "0|,00", "3|,00",
                                            "34|,00", "|4,00",  "|0,00",  "5[,0]0"};
    EXPECT_EQ(seen, expected);
}

struct ThrowCase {
    const char* name;
    const char* start;
    std::function<void(AmountEditModel&)> action;
    // The handler throws at this report and at no other, so reports before it go through normally.
    int throwingReport;  // 1 for the first
    const char* end;
};

void PrintTo(const ThrowCase& c, std::ostream* os)
{
    *os << c.name;
}

class HandlerThrows : public ::testing::TestWithParam<ThrowCase> {};

// The exception ends the action; the state stays as the reporting step left it.
TEST_P(HandlerThrows, EndsTheAction)
{
    const ThrowCase& c = GetParam();
    AmountEditModel model = Make(c.start);
    int reported = 0;
    model.SetChangeHandler([&] {
        if (++reported == c.throwingReport)
            throw std::runtime_error("conversion failed");
    });
    EXPECT_THROW(c.action(model), std::runtime_error);
    // Equal counts mean that nothing was reported after the exception, so the rest of the action
    // did not run.
    EXPECT_EQ(reported, c.throwingReport);
    EXPECT_EQ(Render(model), c.end);
    ExpectConsistent(model);

    // The field goes on working.
    Reports reports(model);
    model.ResetToZero();
    // Needed for rows that end in "0,00", where the reset changes nothing and leaves the caret
    // where it was. From position 0 the 7 replaces the leading 0 in every row.
    model.SetCaret(0);
    model.TypeCharacter(U'7');
    EXPECT_EQ(Render(model), "7|,00");
    // An assertion that ends the test, because back() on an empty vector in the next line would be
    // undefined behaviour.
    ASSERT_FALSE(reports.texts.empty());
    EXPECT_EQ(reports.texts.back(), "7,00");
}

// "123,45" with a throw at the second report stops at "12|,00"; 3, 4 and 5 are not inserted.
// Typing 7 over "3[12],50" leaves "37|,50": deletion and insertion are both done before the one
// report, so no half-finished "3|,50" can remain. Pasting "x" over a selection inserts nothing,
// and the throw comes from the report of the deletion at the end.
const ThrowCase kThrowCases[] = {
    {"PasteSkipsTheRest", "[0,00]", [](AmountEditModel& m) { static_cast<void>(m.Paste(U"123,45")); }, 2, "12|,00"},
    {"PasteFirstCharacter", "12|,00", [](AmountEditModel& m) { static_cast<void>(m.Paste(U"3,9")); }, 1, "123|,00"},
    {"PasteClosingReport", "[12,34]", [](AmountEditModel& m) { static_cast<void>(m.Paste(U"x")); }, 1, "0|,00"},
    {"TypedDigitAfterDeletion", "3[12],50", [](AmountEditModel& m) { m.TypeCharacter(U'7'); }, 1, "37|,50"},
    {"Backspace", "12,3|4", [](AmountEditModel& m) { m.TypeCharacter(U'\b'); }, 1, "12,|40"},
    {"DeleteKeyUnchangedSelection", "[0,00]", [](AmountEditModel& m) { m.DeleteForward(); }, 1, "0|,00"},
    {"Cut", "3[12],50", [](AmountEditModel& m) { m.Cut(); }, 1, "3|,50"},
    {"MenuDeleteOfTheWholeText", "[1,00]", [](AmountEditModel& m) { m.DeleteForward(); }, 1, "0|,00"},
    {"Reset", "1[2,3]4", [](AmountEditModel& m) { m.ResetToZero(); }, 1, "|0,00"},
    {"DirectReplace", "[1,00]", [](AmountEditModel& m) { m.ReplaceTextDirectly(U"7,00"); }, 1, "7,00|"},
};

INSTANTIATE_TEST_SUITE_P(Exceptions, HandlerThrows, ::testing::ValuesIn(kThrowCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(ChangeHandler, ClipboardWriterThrowingDeletesNothing)
{
    AmountEditModel model = Make("3[12],50");
    Reports reports(model);
    // The writer runs before the deletion, so its exception leaves text and selection as they were
    // and there is nothing to report.
    EXPECT_THROW(model.Cut([](const std::u32string&) { throw std::runtime_error("clipboard busy"); }),
                 std::runtime_error);
    EXPECT_EQ(Render(model), "3[12],50");
    EXPECT_TRUE(reports.texts.empty());
}

TEST(ChangeHandler, MayReplaceItselfWhileRunning)
{
    AmountEditModel model = Make("[0,00]");
    int reported = 0;
    model.SetChangeHandler([&] {
        ++reported;
        // Takes the handler away while it is running, at the report of the 1. The paste must get
        // through this and still insert 2 and 3, now without reports, hence a count of 1 beside
        // the text "123,00".
        model.SetChangeHandler({});
    });
    EXPECT_TRUE(model.Paste(U"123"));
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(Render(model), "123|,00");
}

// ---------------------------------------------------------------------------
// Separators.

struct FormCase {
    const char* text;
    char32_t separator;
    bool amount;
};

// This table has no name column, so the quoted text identifies a case; the quotes keep the empty
// text visible.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class AmountForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(AmountForm, Recognised)
{
    EXPECT_EQ(IsAmountForm(U32(GetParam().text), GetParam().separator), GetParam().amount);
}

// The rows fix the form: one or more ASCII digits, the given separator, exactly two ASCII digits.
// Leading zeros are allowed; signs, grouping and a separator other than the given one are not. The
// last row holds Arabic-Indic digits, which are digits in Unicode but do not count here. Without a
// name function GoogleTest numbers these tests from 0.
INSTANTIATE_TEST_SUITE_P(Texts, AmountForm,
                         ::testing::Values(FormCase{"0,00", kComma, true}, FormCase{"05,00", kComma, true},
                                           FormCase{"1234567,89", kComma, true},
                                           FormCase{"12\xd9\xab" "34", U'\x066B', true}, FormCase{"", kComma, false},
                                           FormCase{",00", kComma, false}, FormCase{"1,0", kComma, false},
                                           FormCase{"1,000", kComma, false}, FormCase{"1.00", kComma, false},
                                           FormCase{"1,00", U'.', false}, FormCase{"-1,00", kComma, false},
                                           FormCase{"1.234,00", kComma, false}, FormCase{"1 2,00", kComma, false},
                                           FormCase{"1,0a", kComma, false},
                                           FormCase{"\xd9\xa1,\xd9\xa0\xd9\xa0", kComma, false}));

TEST(Separator, ChangedAtRunTime)
{
    AmountEditModel model = Make("1|2,34");
    Reports reports(model);
    // Changing the separator affects neither text nor caret and is not reported: the final list
    // starts with the 5 typed later.
    model.SetDecimalSeparator(U'.');
    EXPECT_EQ(model.DecimalSeparator(), U'.');

    // The text keeps its separator, and the rules keep working by position.
    model.TypeCharacter(U',');
    EXPECT_EQ(Render(model), "1|2,34");
    model.TypeCharacter(U'.');
    EXPECT_EQ(Render(model), "12,|34");
    model.TypeCharacter(U'\b');
    EXPECT_EQ(Render(model), "12|,34");
    model.TypeCharacter(U'5');
    EXPECT_EQ(Render(model), "125|,34");

    // A reset uses the new one.
    model.ResetToZero();
    EXPECT_EQ(Render(model), "|0.00");
    EXPECT_EQ(reports.texts, (std::vector<std::string>{"125,34", "0.00"}));
}

// ---------------------------------------------------------------------------
// Random sequences of actions.

class RandomActions : public ::testing::TestWithParam<unsigned> {};

// Typed and pasted input keeps the amount form; every report shows a text that
// differs from the one before it (the previous report, or the text before the
// action), the exceptions being the Delete key's report after a selection
// deletion and a step that restores what the deletion of a selection changed;
// after each action the last report shows the final text; a paste with
// nothing selected is refused without a trace or is the same as typing the
// characters of its number (all of them when it has no digit), and a cut the same as Backspace on the selection; an Undo that
// puts back the text before the last change keeps the amount form.
// What a paste types, said independently of the model: a text with a digit
// only its number, from the first digit (with a "." or "," just before it) to
// the last; a text without one all of it.
std::u32string PastedNumber(const std::u32string& text)
{
    const std::size_t first = text.find_first_of(U"0123456789");
    if (first == std::u32string::npos)
        return text;
    const std::size_t last = text.find_last_of(U"0123456789");
    const std::size_t start = first > 0 && (text[first - 1] == U',' || text[first - 1] == U'.') ? first - 1 : first;
    return text.substr(start, last + 1 - start);
}

TEST_P(RandomActions, KeepTheFormAndReportOnlyChanges)
{
    std::mt19937 random(GetParam());
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::u32string alphabet = U"01234567890123456789,,,\b\b\b.-a \r\x1B\u00A0";
    const auto randomCharacter = [&] { return alphabet[static_cast<std::size_t>(below(static_cast<int>(alphabet.size())))]; };
    const auto randomText = [&] {
        std::u32string text;
        for (int n = below(10); n > 0; --n)
            text.push_back(randomCharacter());
        return text;
    };
    AmountEditModel model(kComma);
    bool amountForm = true;  // false after replacing the text with any text, until a reset
    // As the widget's Undo keeps it: the text before the last change.
    std::u32string undoText = model.Text();
    bool undoAmountForm = true;
    std::vector<std::u32string> reports;
    model.SetChangeHandler([&] {
        reports.push_back(model.Text());
        EXPECT_GE(model.Caret(), 0);
        EXPECT_LE(model.Caret(), model.Length());
        if (amountForm) {
            EXPECT_TRUE(IsAmountForm(model.Text(), kComma)) << Utf8(model.Text());
        }
    });
    int totalReports = 0;
    int comparedPastes = 0;
    int refusedPastes = 0;
    int comparedCuts = 0;
    for (int step = 0; step < 20000; ++step) {
        const std::u32string before = model.Text();
        const bool amountFormBefore = amountForm;
        const bool selected = model.HasSelection();
        const std::string state = Render(model);
        reports.clear();

        bool deletesSelection = false;  // a later step may then restore the text
        bool deleteKeyOnSelection = false;
        bool changesAtMostOnce = true;
        bool reportsEveryChange = false;  // exactly one report iff the text changed
        AmountEditModel other(kComma);
        std::vector<std::u32string> otherReports;
        const auto prepareOther = [&] {
            other = model;
            other.SetChangeHandler([&] { otherReports.push_back(other.Text()); });
        };

        std::string action;
        const int kind = below(100);
        if (kind < 40) {
            const char32_t c = randomCharacter();
            action = "type " + Utf8(std::u32string(1, c));
            deletesSelection = selected && c != kComma && c != AmountEditModel::kBackspace;
            reportsEveryChange = !deletesSelection;
            model.TypeCharacter(c);
        } else if (kind < 48) {
            action = "delete key";
            deleteKeyOnSelection = selected;
            reportsEveryChange = !selected;
            model.DeleteForward();
        } else if (kind < 60) {
            const std::u32string text = randomText();
            action = "paste " + Utf8(text);
            deletesSelection = selected;
            changesAtMostOnce = false;
            if (!selected) {
                prepareOther();
                for (const char32_t c : PastedNumber(text))
                    other.TypeCharacter(c);
            }
            const bool pasted = model.Paste(text);
            EXPECT_LE(reports.size(), text.size() + 1);
            if (!pasted) {
                EXPECT_EQ(Render(model), state) << action;
                EXPECT_TRUE(reports.empty()) << action;
                ++refusedPastes;
            } else if (!selected) {
                EXPECT_EQ(Render(model), Render(other)) << action;
                EXPECT_EQ(reports, otherReports) << action;
                ++comparedPastes;
            }
        } else if (kind < 64) {
            action = "cut";
            reportsEveryChange = true;
            const std::u32string selectedText = model.SelectedText();
            if (selected) {
                prepareOther();
                other.TypeCharacter(AmountEditModel::kBackspace);
            }
            EXPECT_EQ(model.Cut(), selectedText);
            if (selected) {
                EXPECT_EQ(Render(model), Render(other));
                EXPECT_EQ(reports, otherReports);
                ++comparedCuts;
            }
        } else if (kind < 76) {
            const int position = below(model.Length() + 5) - 2;
            action = "caret " + std::to_string(position);
            model.SetCaret(position);
            EXPECT_FALSE(model.HasSelection());
        } else if (kind < 86) {
            const int start = below(model.Length() + 3) - 1;
            const int length = below(2 * model.Length() + 5) - model.Length() - 2;
            action = "select " + std::to_string(start) + " " + std::to_string(length);
            model.SetSelection(start, length);
        } else if (kind < 90) {
            action = "select all";
            model.SelectAll();
            EXPECT_EQ(model.SelectionLength(), model.Length());
        } else if (kind < 93) {
            action = "reset";
            reportsEveryChange = true;
            model.ResetToZero();
            amountForm = true;
            if (model.Text() != before) {
                EXPECT_EQ(model.Caret(), 0);
                EXPECT_FALSE(model.HasSelection());
            }
        } else if (kind < 98) {
            action = "undo to " + Utf8(undoText);
            reportsEveryChange = true;
            amountForm = undoAmountForm;
            model.ReplaceTextDirectly(undoText);
        } else {
            const std::u32string text = randomText();
            action = "replace " + Utf8(text);
            reportsEveryChange = true;
            amountForm = amountForm && text == before;
            model.ReplaceTextDirectly(text);
        }

        SCOPED_TRACE("step " + std::to_string(step) + " from " + state + ": " + action + " -> " + Render(model));
        ExpectConsistent(model);
        if (amountForm) {
            EXPECT_TRUE(IsAmountForm(model.Text(), kComma));
        }
        if (changesAtMostOnce) {
            EXPECT_LE(reports.size(), 1U);
        }
        if (reportsEveryChange) {
            EXPECT_EQ(reports.size(), model.Text() != before ? 1U : 0U);
        }
        if (deleteKeyOnSelection) {
            EXPECT_EQ(reports.size(), 1U);
        }
        if (model.Text() != before) {
            ASSERT_FALSE(reports.empty());
            EXPECT_EQ(reports.back(), model.Text());
        }
        for (std::size_t i = 1; i < reports.size(); ++i)
            EXPECT_NE(reports[i], reports[i - 1]);
        if (!reports.empty() && reports.front() == before) {
            // Only a report after deleting a selection can show the old text:
            // the Delete key's, or one for a step that changed the text back.
            EXPECT_TRUE(deleteKeyOnSelection || deletesSelection);
            if (deletesSelection) {
                AmountEditModel probe = Make(state);
                probe.TypeCharacter(AmountEditModel::kBackspace);
                EXPECT_NE(probe.Text(), before);
            }
        }
        if (model.Text() != before) {
            undoText = before;
            undoAmountForm = amountFormBefore;
        }
        totalReports += static_cast<int>(reports.size());
    }
    // The walk did exercise the rules.
    EXPECT_GT(totalReports, 2000);
    EXPECT_GT(comparedPastes, 500);
    EXPECT_GT(refusedPastes, 100);
    EXPECT_GT(comparedCuts, 50);
}

// Each seed is a test of its own, numbered from 0, so number 0 runs seed 1.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomActions, ::testing::Values(1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U));

}  // namespace
}  // namespace zelk
