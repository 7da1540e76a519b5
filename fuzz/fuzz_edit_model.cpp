// fuzz_edit_model: the amount field's editing rules under arbitrary sequences
// of keys, clipboard commands, caret moves, resets and direct edits.
//
// Input: byte 0 picks the decimal separator; then each operation is one byte
// followed by the bytes its arguments take (missing bytes read as 0).
//
// Checked after every operation, and inside every change notification:
// - the model's invariant holds;
// - typed, pasted, cut and deleted input keeps an amount text an amount text;
// - caret and selection moves change nothing else and report nothing;
// - a notification comes exactly for a change of the text, as the model's
//   rules say: one per changing step, one at the end of an action whose only
//   change was deleting the selection, and the Delete key's one report after
//   deleting a selection even when the text stayed the same;
// - a paste is its characters typed one after the other, or is refused and
//   changes nothing; into an amount text it is refused exactly when it holds
//   a minus sign or one of its digits that carry value would be lost;
// - a handler that throws ends the action in the state it saw; a handler that
//   edits the model leaves it consistent.

#include "window/amount_edit_model.h"
#include "conversion/plain_amount.h"
#include "conversion/separators.h"

#include "fuzz_support.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zelk::AmountEditModel;
using zelk::IsAmountForm;

constexpr std::array<char32_t, 4> kSeparators = {U'.', U',', U'\u066B', U'\u00B7'};

// Characters that are neither digits nor the separator (one of '.' and ','
// is the separator, and is then recognised as such).
constexpr std::array<char32_t, 16> kOtherCharacters = {
    U'-', U'+', U'a', U'E', U' ', U'\t', AmountEditModel::kEnter, U'\n', AmountEditModel::kEscape, U'\0',
    U'\u202F', U'\u0661', U'\uFF11', U'\U0010FFFF', U'.', U','};

// The longest text that is pasted into itself.
constexpr int kLongestSelfPaste = 256;

// What amounts on a clipboard are made of, the separator aside.
constexpr std::array<char32_t, 16> kNumberCharacters = {
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'.', U',', U'-', U'\u2212', U' ',
    AmountEditModel::kBackspace};

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return position_ >= size_; }
    std::uint8_t Next() { return position_ < size_ ? data_[position_++] : 0; }

    // A position argument: small offsets both ways, and the extremes of int.
    int NextPosition()
    {
        const auto byte = static_cast<std::int8_t>(Next());
        if (byte == std::numeric_limits<std::int8_t>::max())
            return std::numeric_limits<int>::max();
        if (byte == std::numeric_limits<std::int8_t>::min())
            return std::numeric_limits<int>::min();
        return byte;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text)
        out += zelk::EncodeUtf8(c);
    return out;
}

struct Snapshot {
    std::u32string text;
    int caret = 0;
    int anchor = 0;

    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const AmountEditModel& model)
{
    return {model.Text(), model.Caret(), model.Anchor()};
}

std::string Show(const Snapshot& state)
{
    return "'" + zelk::fuzz::Printable(Utf8(state.text)) + "' caret " + std::to_string(state.caret) + " anchor " +
           std::to_string(state.anchor);
}

std::string Show(const std::vector<Snapshot>& reports)
{
    std::string out = std::to_string(reports.size()) + " report(s)";
    for (const Snapshot& state : reports)
        out += "\n  " + Show(state);
    return out;
}

void CheckInvariant(const AmountEditModel& model, const char* where)
{
    const std::string violation = model.InvariantViolation();
    FUZZ_CHECK(violation.empty(), std::string(where) + ": " + violation + " in " + Show(Take(model)));
}

// Whether pasting `text` into an amount text, with the caret as the selection
// deletion left it, would lose part of the amount: a minus sign, or a digit
// that the decimals cannot take. Digits typed in the whole number are
// inserted, or are zeros in front of it, so only the decimals lose digits:
// past the last one, or when a later digit is written over one this paste
// wrote. Backspace characters move digits around and are left out.
bool PasteLoses(const Snapshot& afterDeletion, std::u32string_view text, char32_t separator)
{
    const int length = static_cast<int>(afterDeletion.text.size());
    bool inDecimals = afterDeletion.caret >= length - 2;
    // The decimal written next, counted from the end: 2 the first, 1 the
    // last, 0 none left.
    int next = length - afterDeletion.caret;
    std::array<bool, 3> written{};
    for (const char32_t character : text) {
        if (character == U'-' || character == U'\u2212')
            return true;
        if (character == separator) {
            inDecimals = true;
            next = 2;
        } else if (character >= U'0' && character <= U'9' && inDecimals) {
            if (next == 0 || written[static_cast<std::size_t>(next)])
                return true;
            written[static_cast<std::size_t>(next)] = true;
            --next;
        }
    }
    return false;
}

// What a paste types: a text with a digit only its number, from the first
// digit (with a "." or "," or the separator just before it) to the last; a
// text without one all of it.
std::u32string PastedNumber(const std::u32string& text, char32_t separator)
{
    const std::size_t first = text.find_first_of(U"0123456789");
    if (first == std::u32string::npos)
        return text;
    const std::size_t last = text.find_last_of(U"0123456789");
    const std::size_t start =
        first > 0 && (text[first - 1] == U',' || text[first - 1] == U'.' || text[first - 1] == separator) ? first - 1
                                                                                                          : first;
    return text.substr(start, last + 1 - start);
}

// The separators a paste is read in: the model's decimal one and the
// process-wide thousands one, which the fuzzer leaves at ",", or "." where
// that is the decimal one.
zelk::Separators PasteSeparators(char32_t separator)
{
    return {zelk::EncodeUtf8(separator), separator == U',' ? "." : ","};
}

int Clamp(long long position, int length)
{
    return static_cast<int>(std::clamp<long long>(position, 0, length));
}

// A model that computes what an action should do, without reports of its own
// unless asked for.
class Reference {
public:
    explicit Reference(const AmountEditModel& model) : model_(model)
    {
        model_.SetChangeHandler([this] { reports_.push_back(Take(model_)); });
    }

    // The selection deletion that typing, pasting, cutting and the Delete key
    // start with; true if it changed the text (compared in full).
    bool DeleteSelection()
    {
        const std::u32string before = model_.Text();
        model_.Cut();
        reports_.clear();
        return model_.Text() != before;
    }

    // One character typed with nothing selected: a report exactly when the
    // text changed.
    void Type(char32_t character)
    {
        const Snapshot before = Take(model_);
        const std::size_t count = reports_.size();
        model_.TypeCharacter(character);
        const bool changed = model_.Text() != before.text;
        FUZZ_CHECK(reports_.size() == count + (changed ? 1 : 0),
                   "typing U+" + std::to_string(static_cast<std::uint32_t>(character)) + " at " + Show(before) +
                       " gave " + Show(Take(model_)) + " and " + Show(reports_));
    }

    bool HasSelection() const { return model_.HasSelection(); }
    Snapshot State() const { return Take(model_); }
    const std::vector<Snapshot>& Reports() const { return reports_; }

private:
    AmountEditModel model_;
    std::vector<Snapshot> reports_;
};

struct HandlerStop {};

enum class Armed { kNothing, kThrow, kEdit };

class Harness {
public:
    explicit Harness(char32_t separator) : model_(separator), separator_(separator)
    {
        model_.SetChangeHandler([this] { OnChange(); });
    }

    void Run(Bytes& input)
    {
        CheckInvariant(model_, "start");
        while (!input.Empty())
            Step(input);
    }

private:
    char32_t CharacterFrom(std::uint8_t byte) const
    {
        const unsigned kind = byte % 32;
        if (kind < 12)
            return U'0' + byte % 10;
        if (kind < 15)
            return separator_;
        if (kind < 18)
            return AmountEditModel::kBackspace;
        return kOtherCharacters[byte % kOtherCharacters.size()];
    }

    std::u32string TextFrom(Bytes& input, std::size_t maxLength)
    {
        const std::size_t length = input.Next() % (maxLength + 1);
        std::u32string text;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(CharacterFrom(input.Next()));
        return text;
    }

    // A text like an amount on a clipboard: digits, separators of both
    // kinds, minus signs, spaces and the occasional Backspace.
    std::u32string NumberTextFrom(Bytes& input, std::size_t maxLength)
    {
        const std::size_t length = input.Next() % (maxLength + 1);
        std::u32string text;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint8_t byte = input.Next();
            text.push_back(byte % 8 == 7 ? separator_ : kNumberCharacters[byte / 8 % kNumberCharacters.size()]);
        }
        return text;
    }

    void OnChange()
    {
        CheckInvariant(model_, "in a change notification");
        reports_.push_back(Take(model_));
        const Armed armed = armed_;
        armed_ = Armed::kNothing;
        if (armed == Armed::kThrow)
            throw HandlerStop{};
        if (armed == Armed::kEdit) {
            // Edits that keep an amount text an amount text.
            switch (nestedEdit_ % 6) {
            case 0: model_.TypeCharacter(U'0' + nestedEdit_ / 6 % 10); break;
            case 1: model_.TypeCharacter(AmountEditModel::kBackspace); break;
            case 2: model_.DeleteForward(); break;
            case 3: model_.ResetToZero(); break;
            case 4: model_.TypeCharacter(separator_); break;
            default: model_.SetSelection(nestedEdit_ % 7, -(nestedEdit_ % 5)); break;
            }
            CheckInvariant(model_, "after an edit in a change notification");
        }
    }

    void Step(Bytes& input)
    {
        const std::uint8_t operation = input.Next();
        const Snapshot before = Take(model_);
        const bool wasAmount = IsAmountForm(before.text, separator_);
        const Armed armed = armed_;
        reports_.clear();

        // What the action must leave and report; unset where the rules leave
        // it to the action itself (then only the general checks apply).
        std::optional<Snapshot> expectedState;
        std::optional<std::vector<Snapshot>> expectedReports;
        bool keepsAmountForm = false;
        bool stopped = false;
        std::string what;

        // Runs `action`, noting a stop by the handler.
        const auto run = [&](auto&& action) {
            try {
                action();
            } catch (const HandlerStop&) {
                stopped = true;
            }
        };
        // The reports of an action that changes the text in one step.
        const auto reportIfChanged = [&]() {
            return Take(model_).text != before.text ? std::vector<Snapshot>{Take(model_)} : std::vector<Snapshot>{};
        };

        switch (operation % 20) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const char32_t character = CharacterFrom(input.Next());
            what = "TypeCharacter U+" + std::to_string(static_cast<std::uint32_t>(character));
            keepsAmountForm = true;
            if (character == separator_) {
                // The caret goes to the first decimal; the selection is dropped.
                const int caret = std::max(static_cast<int>(before.text.size()) - 2, 0);
                expectedState = Snapshot{before.text, caret, caret};
                expectedReports.emplace();
            } else if (model_.HasSelection()) {
                Reference reference(model_);
                const bool deletionChanged = reference.DeleteSelection();
                const Snapshot afterDeletion = reference.State();
                if (character != AmountEditModel::kBackspace)
                    reference.Type(character);
                expectedState = reference.State();
                const bool stepChanged = expectedState->text != afterDeletion.text;
                expectedReports = deletionChanged || stepChanged ? std::vector<Snapshot>{*expectedState}
                                                                 : std::vector<Snapshot>{};
            }
            run([&] { model_.TypeCharacter(character); });
            if (!expectedReports)
                expectedReports = reportIfChanged();
            break;
        }
        case 4: {
            what = "DeleteForward";
            keepsAmountForm = true;
            if (model_.HasSelection()) {
                // The Delete key reports once after deleting a selection, even
                // when the text stays the same.
                Reference reference(model_);
                reference.DeleteSelection();
                expectedState = reference.State();
                expectedReports = std::vector<Snapshot>{*expectedState};
            }
            run([&] { model_.DeleteForward(); });
            if (!expectedReports)
                expectedReports = reportIfChanged();
            break;
        }
        case 5: {
            const int position = input.NextPosition();
            what = "SetCaret " + std::to_string(position);
            const int clamped = Clamp(position, model_.Length());
            expectedState = Snapshot{before.text, clamped, clamped};
            expectedReports.emplace();
            model_.SetCaret(position);
            break;
        }
        case 6: {
            const int start = input.NextPosition();
            const int length = input.NextPosition();
            what = "SetSelection " + std::to_string(start) + " " + std::to_string(length);
            expectedState = Snapshot{before.text, Clamp(static_cast<long long>(start) + length, model_.Length()),
                                     Clamp(start, model_.Length())};
            expectedReports.emplace();
            model_.SetSelection(start, length);
            break;
        }
        case 7: {
            what = "SetCaret near the decimals";
            const int position = model_.Length() - input.Next() % 6;
            const int clamped = Clamp(position, model_.Length());
            expectedState = Snapshot{before.text, clamped, clamped};
            expectedReports.emplace();
            model_.SetCaret(position);
            break;
        }
        case 8: {
            what = "SelectAll";
            expectedState = Snapshot{before.text, model_.Length(), 0};
            expectedReports.emplace();
            model_.SelectAll();
            break;
        }
        case 9:
        case 10:
        case 11:
        case 15: {
            std::u32string text;
            const std::uint8_t source = input.Next();
            if (operation % 20 == 11 && model_.Length() > kLongestSelfPaste) {
                // Pasting a text into itself doubles it: a few times, and
                // the reports of a paste (one text per character) fill the
                // memory.
                expectedState = before;
                expectedReports.emplace();
                break;
            }
            if (operation % 20 == 11 && source % 2 == 0) {
                what = "Paste of the model's own text";
                text = model_.Text();
            } else if (operation % 20 == 11) {
                what = "Paste of the selected text";
                text = model_.SelectedText();
            } else {
                text = operation % 20 == 15 ? NumberTextFrom(input, 12) : TextFrom(input, 12);
                what = "Paste '" + zelk::fuzz::Printable(Utf8(text)) + "'";
            }
            const std::u32string_view pasted =
                operation % 20 == 11 && source % 2 == 0 ? std::u32string_view(model_.Text()) : text;
            keepsAmountForm = true;
            // A paste is the characters of its number typed one after the
            // other, after the selection is deleted, unless it is refused.
            Reference reference(model_);
            const bool deletionChanged = reference.HasSelection() && reference.DeleteSelection();
            const Snapshot afterDeletion = reference.State();
            const std::u32string number = PastedNumber(text, separator_);
            for (const char32_t character : number)
                reference.Type(character);
            std::optional<bool> loses;
            if (IsAmountForm(afterDeletion.text, separator_) &&
                number.find(AmountEditModel::kBackspace) == std::u32string::npos) {
                const bool hasDigit = number.find_first_of(U"0123456789") != std::u32string::npos;
                loses = text.find_first_of(U"-\u2212") != std::u32string::npos
                        || (hasDigit && !zelk::IsPlainAmount(Utf8(number), PasteSeparators(separator_)))
                        || PasteLoses(afterDeletion, number, separator_);
            }

            bool accepted = true;
            run([&] { accepted = model_.Paste(pasted); });
            if (loses)
                FUZZ_CHECK(accepted == !*loses, what + (accepted ? " was taken" : " was refused") + " from " +
                                                    Show(before) + ", giving " + Show(Take(model_)));
            if (accepted) {
                expectedState = reference.State();
                expectedReports = reference.Reports();
                if (expectedReports->empty() && deletionChanged)
                    expectedReports->push_back(*expectedState);
            } else {
                expectedState = before;
                expectedReports.emplace();
            }
            break;
        }
        case 12: {
            what = "Cut";
            keepsAmountForm = true;
            const std::u32string selected = model_.SelectedText();
            std::vector<std::u32string> copied;
            std::u32string returned;
            run([&] { returned = model_.Cut([&](const std::u32string& text) { copied.push_back(text); }); });
            FUZZ_CHECK(returned == selected || stopped, "Cut returned another text than the selection");
            FUZZ_CHECK(copied.size() == (selected.empty() ? 0u : 1u) && (selected.empty() || copied[0] == selected),
                       "Cut wrote " + std::to_string(copied.size()) + " text(s) to the clipboard");
            expectedReports = reportIfChanged();
            break;
        }
        case 13:
        case 14: {
            what = "ResetToZero";
            const std::u32string zero = zelk::ZeroAmountText(separator_);
            expectedState = zero == before.text ? before : Snapshot{zero, 0, 0};
            run([&] { model_.ResetToZero(); });
            expectedReports = reportIfChanged();
            break;
        }
        case 16: {
            std::u32string text = TextFrom(input, 10);
            if (input.Next() % 4 == 0)
                text = zelk::ZeroAmountText(separator_);
            what = "ReplaceTextDirectly '" + zelk::fuzz::Printable(Utf8(text)) + "'";
            const int end = static_cast<int>(text.size());
            expectedState = Snapshot{text, end, end};
            run([&] { model_.ReplaceTextDirectly(text); });
            expectedReports = reportIfChanged();
            break;
        }
        case 17: {
            std::u32string text = TextFrom(input, 10);
            const int start = input.NextPosition();
            const int length = input.NextPosition();
            what = "ReplaceTextDirectly '" + zelk::fuzz::Printable(Utf8(text)) + "' " + std::to_string(start) + " " +
                   std::to_string(length);
            const int size = static_cast<int>(text.size());
            expectedState = Snapshot{text, Clamp(static_cast<long long>(start) + length, size), Clamp(start, size)};
            run([&] { model_.ReplaceTextDirectly(text, start, length); });
            expectedReports = reportIfChanged();
            break;
        }
        case 18:
            what = "arm the handler to throw";
            armed_ = Armed::kThrow;
            expectedState = before;
            expectedReports.emplace();
            break;
        default:
            what = "arm the handler to edit";
            armed_ = Armed::kEdit;
            nestedEdit_ = input.Next();
            expectedState = before;
            expectedReports.emplace();
            break;
        }

        const Snapshot after = Take(model_);
        const auto context = [&] {
            return what + " from " + Show(before) + " gave " + Show(after) + " and " + Show(reports_);
        };
        CheckInvariant(model_, what.c_str());
        if (keepsAmountForm && wasAmount)
            FUZZ_CHECK(IsAmountForm(after.text, separator_), "the amount form was lost: " + context());

        if (armed == Armed::kEdit && !reports_.empty())
            return;  // the handler's edit follows rules of its own
        if (stopped) {
            // The action ended at its first report, in the state reported.
            FUZZ_CHECK(reports_.size() == 1 && after == reports_[0], "after a handler's exception: " + context());
            if (expectedReports)
                FUZZ_CHECK(!expectedReports->empty() && (*expectedReports)[0] == reports_[0],
                           "after a handler's exception, expected the first of " + Show(*expectedReports) + ": " +
                               context());
            return;
        }
        if (expectedState)
            FUZZ_CHECK(after == *expectedState, "expected " + Show(*expectedState) + ": " + context());
        if (expectedReports)
            FUZZ_CHECK(reports_ == *expectedReports, "expected " + Show(*expectedReports) + ": " + context());
    }

    AmountEditModel model_;
    char32_t separator_;
    std::vector<Snapshot> reports_;
    Armed armed_ = Armed::kNothing;
    std::uint8_t nestedEdit_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    Harness harness(kSeparators[data[0] % kSeparators.size()]);
    Bytes input(data + 1, size - 1);
    harness.Run(input);
    return 0;
}
