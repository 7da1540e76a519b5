// fuzz_edit_model: the amount field's editing rules under arbitrary sequences
// of keys, clipboard commands, caret moves, Value writes and direct edits.
//
// Input: byte 0 picks the decimal separator; then each operation is one byte
// followed by the bytes its arguments take (missing bytes read as 0).
//
// Checked after every operation, and inside every change notification:
// - the text, caret and selection are consistent and within bounds;
// - typed, pasted, cut and deleted input keeps an amount text an amount text;
// - caret and selection moves change nothing else and report nothing;
// - a notification comes exactly for a change of the text, as the model's
//   rules say: one per changing step, one at the end of an action whose only
//   change was deleting the selection, and the Delete key's one report after
//   deleting a selection even when the text stayed the same;
// - a paste is its characters typed one after the other;
// - a handler that throws ends the action in the state it saw; a handler that
//   edits the model leaves it consistent.

#include "window/amount_edit_model.h"
#include "conversion/separators.h"

#include "fuzz_support.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::array<double, 16> kValues = {
    0.0, -0.0, 1.0, 0.005, 0.015, 0.125, 12.345, -12.345, 1e15, 1e300, -1e-300, 5e-324, DBL_MAX,
    kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()};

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

void CheckConsistent(const AmountEditModel& model, const char* where)
{
    const std::u32string& text = model.Text();
    const int length = model.Length();
    const int caret = model.Caret();
    const int anchor = model.Anchor();
    const auto state = [&] { return std::string(where) + ": " + Show(Take(model)); };
    FUZZ_CHECK(text.size() == static_cast<std::size_t>(length), state());
    FUZZ_CHECK(caret >= 0 && caret <= length && anchor >= 0 && anchor <= length, state());
    FUZZ_CHECK(model.SelectionStart() == std::min(caret, anchor), state());
    FUZZ_CHECK(model.SelectionLength() == std::abs(caret - anchor), state());
    FUZZ_CHECK(model.HasSelection() == (caret != anchor), state());
    FUZZ_CHECK(text.compare(static_cast<std::size_t>(std::min(caret, anchor)),
                            static_cast<std::size_t>(std::abs(caret - anchor)), model.SelectedText()) == 0,
               state());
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
        CheckConsistent(model_, "start");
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

    void OnChange()
    {
        CheckConsistent(model_, "in a change notification");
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
            case 3: model_.SetValue(nestedEdit_ * 1.25); break;
            case 4: model_.TypeCharacter(separator_); break;
            default: model_.SetSelection(nestedEdit_ % 7, -(nestedEdit_ % 5)); break;
            }
            CheckConsistent(model_, "after an edit in a change notification");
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
        case 11: {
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
            } else if (operation % 20 == 11) {
                what = "Paste of the selected text";
                text = model_.SelectedText();
            } else {
                text = TextFrom(input, 12);
                what = "Paste '" + zelk::fuzz::Printable(Utf8(text)) + "'";
            }
            const std::u32string_view pasted =
                operation % 20 == 11 && source % 2 == 0 ? std::u32string_view(model_.Text()) : text;
            keepsAmountForm = true;
            // A paste is its characters typed one after the other, after the
            // selection is deleted.
            Reference reference(model_);
            const bool deletionChanged = reference.HasSelection() && reference.DeleteSelection();
            for (const char32_t character : std::u32string(pasted))
                reference.Type(character);
            expectedState = reference.State();
            expectedReports = reference.Reports();
            if (expectedReports->empty() && deletionChanged)
                expectedReports->push_back(*expectedState);
            run([&] { model_.Paste(pasted); });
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
            double value = 0;
            if (operation % 20 == 13) {
                value = kValues[input.Next() % kValues.size()];
            } else {
                std::uint64_t bits = 0;
                for (int i = 0; i < 8; ++i)
                    bits = (bits << 8) | input.Next();
                std::memcpy(&value, &bits, sizeof value);
            }
            char shown[64];
            std::snprintf(shown, sizeof shown, "%.17g", value);
            what = std::string("SetValue ") + shown;
            if (!std::isfinite(value)) {
                bool rejected = false;
                try {
                    model_.SetValue(value);
                } catch (const std::invalid_argument&) {
                    rejected = true;
                }
                FUZZ_CHECK(rejected, what + " was not rejected");
                expectedState = before;
                expectedReports.emplace();
                break;
            }
            // Digits, the separator and two decimals; a minus sign only for
            // a negative value that does not round to zero.
            const std::u32string text = zelk::FormatValueText(value, separator_);
            const bool negative = !text.empty() && text[0] == U'-';
            FUZZ_CHECK(IsAmountForm(negative ? text.substr(1) : text, separator_) &&
                           (!negative || (value < 0 && text != U"-" + zelk::ZeroAmountText(separator_))),
                       what + ": FormatValueText gave '" + Utf8(text) + "'");
            expectedState = text == before.text ? before : Snapshot{text, 0, 0};
            run([&] { model_.SetValue(value); });
            expectedReports = reportIfChanged();
            break;
        }
        case 15: {
            what = "DeleteSelectionDirectly";
            if (model_.HasSelection()) {
                std::u32string text = before.text;
                const int start = model_.SelectionStart();
                text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(model_.SelectionLength()));
                expectedState = Snapshot{text, start, start};
                expectedReports = std::vector<Snapshot>{*expectedState};
            } else {
                expectedState = before;
                expectedReports.emplace();
            }
            run([&] { model_.DeleteSelectionDirectly(); });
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
        CheckConsistent(model_, what.c_str());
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
