// The amount field's controller without a screen: every face's keys,
// clipboard, context menu, undo and entering rules, driven as a face drives
// them (a portable key, then its text when the controller asks for it) and
// read back from what the view was told to show.

#include "window/amount_field_controller.h"

#include "conversion/separators.h"
#include "window/unicode_text.h"
#include "window/window_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {
namespace {

// The screen, the clipboard and the speaker of a face, as records.
class RecordingView : public AmountFieldView {
public:
    // Keeps just the newest state and counts the calls, so a test can compare the final picture
    // and, through shows, check how often the screen was drawn.
    void Show(const std::u32string& text, int caret, int anchor) override
    {
        shownText = text;
        shownCaret = caret;
        shownAnchor = anchor;
        ++shows;
    }
    // An empty optional stands for a clipboard that holds no text; ClipboardHasText answers false
    // both for that and for an empty string.
    std::optional<std::u32string> ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::u32string& text) override { clipboard = text; }
    bool ClipboardHasText() const override { return clipboard.has_value() && !clipboard->empty(); }
    void Beep() override { ++beeps; }

    std::u32string shownText;
    // -1 is no valid position, so ExpectShownState cannot pass by accident on a view that has not
    // been shown anything yet.
    int shownCaret = -1;
    int shownAnchor = -1;
    int shows = 0;
    int beeps = 0;
    std::optional<std::u32string> clipboard;
};

// Builds a key with every modifier up unless asked for. The order of the flags is shift, control,
// alt, so Key(Code::Delete, false, true) is Ctrl+Delete. The letter matters for Code::Letter and
// stays 0 in the other keys built here.
FieldKey Key(FieldKey::Code code, bool shift = false, bool control = false, bool alt = false, char letter = 0)
{
    FieldKey key;
    key.code = code;
    key.shift = shift;
    key.control = control;
    key.alt = alt;
    key.letter = letter;
    return key;
}

// Control is held by default because most letters in the scripts are shortcuts; a plainly typed
// letter has to pass false. Callers give the letter in upper case, whatever case its text has.
FieldKey Letter(char letter, bool control = true)
{
    return Key(FieldKey::Code::Letter, false, control, false, letter);
}

class ControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The separators are shared state outside the controller, and the controller member is
        // constructed before SetUp runs. A text made at construction would therefore use the
        // earlier separators, which is one reason why Prepare resets the text first. TearDown puts
        // the default separators back for the tests that follow.
        SetCurrentSeparators(Separators{",", "."});
        // The handler reads the text at the moment of the call, so reported becomes the ordered
        // list of texts after each reported change, not just the last one.
        controller.SetChangeHandler([this] { reported.push_back(controller.TextUtf8()); });
    }
    void TearDown() override { SetCurrentSeparators(Separators{}); }

    // The text `amount` typed over the whole field, then the selection from
    // `start` over `length` characters (negative: to the left); reports and
    // shows are counted from here.
    void Prepare(std::u32string_view amount, int start, int length)
    {
        // The order matters: the reset builds the zero text with the current separators and drops
        // the undo text, and selecting everything makes the typed amount replace the zeros instead
        // of mixing with them.
        controller.ResetToZero();
        controller.Run(FieldCommand::SelectAll);
        controller.Type(amount);
        // The first argument is the anchor and the second the caret. Start 1 with length 2 gives
        // anchor 1 and caret 3; start 3 with length -2 selects the same two characters with the
        // caret at 1.
        controller.Select(start, start + length);
        // The face's own mouse handling shows a selection it makes.
        controller.ShowState();
        // Typing the amount has itself filled the records, so they are emptied last. The clipboard
        // and the beep count are not touched here; a test that uses them sets or counts them
        // itself.
        reported.clear();
        view.shows = 0;
    }

    // A key as a face delivers it: the portable key, and the key's text if
    // the controller asks for it.
    void Press(const FieldKey& key, std::u32string_view text = {})
    {
        // Text given for a key that is handled or left to the window is dropped. Tests rely on
        // this: they pass "5" along with Ctrl+5 and expect the amount to stay as it was.
        if (controller.Key(key) == KeyOutcome::TypesItsText)
            controller.Type(text);
    }

    // One key of a script: a named key ("BS", "S-DEL", "C-V", ...) or a
    // single character typed as it is.
    void PressToken(const std::string& token)
    {
        using Code = FieldKey::Code;
        // Built once, on the first call, and shared by all tests. F5 is a Code::Other key without
        // text: the controller asks for its text, gets an empty one, and the selection must
        // survive that.
        static const std::map<std::string, FieldKey> named = {
            {"BS", Key(Code::Backspace)},
            {"DEL", Key(Code::Delete)},
            {"S-DEL", Key(Code::Delete, true)},
            {"C-DEL", Key(Code::Delete, false, true)},
            {"LEFT", Key(Code::Left)},
            {"RIGHT", Key(Code::Right)},
            {"HOME", Key(Code::Home)},
            {"END", Key(Code::End)},
            {"S-LEFT", Key(Code::Left, true)},
            {"S-RIGHT", Key(Code::Right, true)},
            {"S-HOME", Key(Code::Home, true)},
            {"S-END", Key(Code::End, true)},
            {"C-A", Letter('A')},
            {"C-Z", Letter('Z')},
            {"^Z", Letter('Z')},
            {"C-Y", Letter('Y')},
            {"C-C", Letter('C')},
            {"C-X", Letter('X')},
            {"C-V", Letter('V')},
            {"S-INS", Key(Code::Insert, true)},
            {"C-INS", Key(Code::Insert, false, true)},
            {"RET", Key(Code::Return)},
            {"ENTER", Key(Code::Return)},
            {"ESC", Key(Code::Escape)},
            {"TAB", Key(Code::Tab)},
            {"F5", Key(Code::Other)},
        };
        if (const auto found = named.find(token); found != named.end()) {
            Press(found->second);
            return;
        }
        // These two chords carry the text "5" although it must not arrive. If the controller asked
        // for it, the selected digits would be replaced and the row would fail.
        if (token == "C-5") {
            Press(Key(Code::Other, false, true), U"5");
            return;
        }
        if (token == "A-5") {
            Press(Key(Code::Other, false, false, true), U"5");
            return;
        }
        // A keypad digit is delivered like one of the main keys, as Code::Other with its text.
        if (token == "KP5") {
            Press(Key(Code::Other), U"5");
            return;
        }
        // A script is split at white space, so a blank cannot stand for itself and needs the name
        // SPACE.
        const std::u32string text = token == "SPACE" ? U" " : Utf32FromUtf8(token);
        // A misspelt key name ends up here, because it is longer than one character. The assertion
        // leaves this function alone; PressScript still goes on with the next token, but the test
        // is marked as failed.
        ASSERT_EQ(text.size(), 1u) << "unknown key " << token;
        // A letter from a to z arrives as Code::Letter with the upper-case letter and the
        // lower-case text: "a" becomes letter 'A' with text "a". Digits, separators and signs
        // arrive as Code::Other.
        const bool letter = text[0] >= U'a' && text[0] <= U'z';
        Press(letter ? Letter(static_cast<char>(text[0] - U'a' + 'A'), false) : Key(Code::Other), text);
    }

    void PressScript(const std::string& script)
    {
        std::istringstream tokens(script);
        for (std::string token; tokens >> token;)
            PressToken(token);
    }

    // What the view shows is the controller's state.
    void ExpectShownState()
    {
        // Compares the last Show with the model, so it fails when an action changes the text,
        // caret or anchor without showing it afterwards.
        EXPECT_EQ(view.shownText, controller.Text());
        EXPECT_EQ(view.shownCaret, controller.Model().Caret());
        EXPECT_EQ(view.shownAnchor, controller.Model().Anchor());
    }

    // Must be declared before the controller, which is constructed with a reference to it; members
    // are constructed in the order of declaration.
    RecordingView view;
    AmountFieldController controller{view};
    std::vector<std::string> reported;
};

// The editing table: a state, keys, and the text, caret, selection length
// and change reports that follow.
struct KeyRow {
    const char* name;
    // Written as a number and turned into text by StartTextOf, so 312.5 starts the row as
    // "312,50".
    double amount;  // typed over the whole field first
    int selectionStart;
    // May be negative, for a selection whose caret is at its left end. The expected length in
    // selected is a count and is not negative: Shift+Left twice from 3 gives caret 1 and selected
    // 2.
    int selectionLength;
    const char* keys;
    std::u32string_view text;
    int caret;
    int selected;
    // Every report in order. An empty list means that the change handler must not be called, even
    // when the caret moves.
    std::vector<std::string> reported;
};

// Formats with exactly two decimals and no exponent, then replaces the point with the comma that
// SetUp makes the decimal separator: 1005.0 becomes "1005.00" and then "1005,00".
std::u32string StartTextOf(const KeyRow& row)
{
    std::ostringstream amount;
    amount.setf(std::ios::fixed);
    amount.precision(2);
    amount << row.amount;
    std::u32string text = Utf32FromUtf8(amount.str());
    for (char32_t& character : text) {
        if (character == U'.')
            character = U',';
    }
    return text;
}

// The text keeps two decimals throughout. Digits are inserted before the separator but overwrite
// after it: 7 at position 4 of "123,45" gives "123,75". Deleting a decimal moves the rest left and
// fills up with zero, so Backspace at 4 in "12,34" gives "12,40". An emptied integer part becomes
// a single 0, which the next digit replaces. Deleting at the separator just moves the caret across
// it. Over the selected zero text, Delete reports a change and Backspace does not.
const KeyRow kKeyRows[] = {
    {"1 over the selected zero", 0.0, 0, 4, "1", U"1,00", 1, 0, {"1,00"}},
    {"1 2 3", 0.0, 0, 4, "1 2 3", U"123,00", 3, 0, {"1,00", "12,00", "123,00"}},
    {"separator goes to the decimals", 0.0, 0, 4, "1 2 3 ,", U"123,00", 4, 0, {"1,00", "12,00", "123,00"}},
    {"4 5 fill the decimals, 6 is discarded", 0.0, 0, 4, "1 2 3 , 4 5 6", U"123,45", 6, 0, {"1,00", "12,00", "123,00", "123,40", "123,45"}},
    {"BS x1", 123.45, 6, 0, "BS", U"123,40", 5, 0, {"123,40"}},
    {"BS x2", 123.45, 6, 0, "BS BS", U"123,00", 4, 0, {"123,40", "123,00"}},
    {"BS x3 steps over the separator", 123.45, 6, 0, "BS BS BS", U"123,00", 3, 0, {"123,40", "123,00"}},
    {"BS x6", 123.45, 6, 0, "BS BS BS BS BS BS", U"0,00", 1, 0, {"123,40", "123,00", "12,00", "1,00", "0,00"}},
    {"BS x7 finds nothing more", 123.45, 6, 0, "BS BS BS BS BS BS BS", U"0,00", 1, 0, {"123,40", "123,00", "12,00", "1,00", "0,00"}},
    {"BS on 12 of 312,50", 312.5, 1, 2, "BS", U"3,50", 1, 0, {"3,50"}},
    {"7 on 12 of 312,50", 312.5, 1, 2, "7", U"37,50", 2, 0, {"37,50"}},
    {"selection made backwards", 312.5, 3, -2, "7", U"37,50", 2, 0, {"37,50"}},
    {"BS last decimal", 12.34, 5, 0, "BS", U"12,30", 4, 0, {"12,30"}},
    {"BS first decimal", 12.34, 4, 0, "BS", U"12,40", 3, 0, {"12,40"}},
    {"DEL first decimal", 12.34, 3, 0, "DEL", U"12,40", 3, 0, {"12,40"}},
    {"DEL last decimal", 12.34, 4, 0, "DEL", U"12,30", 4, 0, {"12,30"}},
    {"BS zero decimal changes nothing", 12.0, 5, 0, "BS", U"12,00", 4, 0, {}},
    {"BS after the separator", 12.34, 3, 0, "BS", U"12,34", 2, 0, {}},
    {"DEL before the separator", 12.34, 2, 0, "DEL", U"12,34", 3, 0, {}},
    {"BS only integer digit", 5.0, 1, 0, "BS", U"0,00", 1, 0, {"0,00"}},
    {"DEL only integer digit", 5.0, 0, 0, "DEL", U"0,00", 1, 0, {"0,00"}},
    {"BS other integer digit", 123.0, 2, 0, "BS", U"13,00", 1, 0, {"13,00"}},
    {"DEL other integer digit", 123.0, 1, 0, "DEL", U"13,00", 1, 0, {"13,00"}},
    {"DEL first digit of 1005 keeps the zeros", 1005.0, 0, 0, "DEL", U"005,00", 0, 0, {"005,00"}},
    {"BS at the start", 12.34, 0, 0, "BS", U"12,34", 0, 0, {}},
    {"DEL at the end", 12.34, 5, 0, "RIGHT DEL", U"12,34", 5, 0, {}},
    {"BS on 12,5 of 312,50", 312.5, 1, 4, "BS", U"3,00", 1, 0, {"3,00"}},
    {"DEL on the whole text", 312.5, 0, 6, "DEL", U"0,00", 1, 0, {"0,00"}},
    {"DEL on the selected zero reports anyway", 0.0, 0, 4, "DEL", U"0,00", 1, 0, {"0,00"}},
    {"Shift+DEL deletes, does not cut", 312.5, 1, 2, "S-DEL", U"3,50", 1, 0, {"3,50"}},
    {"Ctrl+DEL deletes like DEL", 312.5, 1, 2, "C-DEL", U"3,50", 1, 0, {"3,50"}},
    {"BS on the selected zero reports nothing", 0.0, 0, 4, "BS", U"0,00", 1, 0, {}},
    {"separator over a selection", 312.5, 0, 3, ",", U"312,50", 4, 0, {}},
    {"letter deletes the selection", 312.5, 1, 2, "a", U"3,50", 1, 0, {"3,50"}},
    {"minus deletes the selection", 312.5, 1, 2, "-", U"3,50", 1, 0, {"3,50"}},
    {"space deletes the selection", 312.5, 1, 2, "SPACE", U"3,50", 1, 0, {"3,50"}},
    {"point is no separator here", 312.5, 0, 0, ".", U"312,50", 0, 0, {}},
    {"Enter deletes the selection, inserts nothing", 312.5, 1, 2, "RET", U"3,50", 1, 0, {"3,50"}},
    {"keypad Enter likewise", 312.5, 1, 2, "ENTER", U"3,50", 1, 0, {"3,50"}},
    {"Escape deletes the selection", 312.5, 1, 2, "ESC", U"3,50", 1, 0, {"3,50"}},
    {"Escape over the whole amount leaves the zero text", 312.5, 0, 6, "ESC", U"0,00", 1, 0, {"0,00"}},
    {"Enter without a selection", 312.5, 2, 0, "RET", U"312,50", 2, 0, {}},
    {"Ctrl+Z is no undo, deletes the selection", 312.5, 1, 2, "C-Z", U"3,50", 1, 0, {"3,50"}},
    {"Ctrl+Z as U+001A", 312.5, 1, 2, "^Z", U"3,50", 1, 0, {"3,50"}},
    {"Ctrl+Y deletes the selection", 312.5, 1, 2, "C-Y", U"3,50", 1, 0, {"3,50"}},
    {"Ctrl+Z then 7", 312.5, 1, 2, "C-Z 7", U"37,50", 2, 0, {"3,50", "37,50"}},
    {"Ctrl+5 types nothing", 312.5, 1, 2, "C-5", U"312,50", 3, 2, {}},
    {"Alt+5 types nothing", 312.5, 1, 2, "A-5", U"312,50", 3, 2, {}},
    {"F5 changes nothing", 312.5, 1, 2, "F5", U"312,50", 3, 2, {}},
    {"keypad digit", 0.0, 0, 4, "KP5", U"5,00", 1, 0, {"5,00"}},
    {"0 at the start is discarded", 5.0, 0, 0, "0", U"5,00", 0, 0, {}},
    {"5 before the leading 0", 0.0, 0, 0, "5", U"5,00", 1, 0, {"5,00"}},
    {"5 after the leading 0", 0.0, 1, 0, "5", U"5,00", 1, 0, {"5,00"}},
    {"digit at the end is discarded", 0.0, 4, 0, "5", U"0,00", 4, 0, {}},
    {"Home then 9", 123.45, 6, 0, "HOME 9", U"9123,45", 1, 0, {"9123,45"}},
    {"Left Left then 7", 123.45, 6, 0, "LEFT LEFT 7", U"123,75", 5, 0, {"123,75"}},
    {"End then 7 is discarded", 123.45, 0, 0, "END 7", U"123,45", 6, 0, {}},
    {"Shift+Left selects", 123.45, 3, 0, "S-LEFT S-LEFT", U"123,45", 1, 2, {}},
    {"Shift+Home then BS", 123.45, 3, 0, "S-HOME BS", U"0,45", 1, 0, {"0,45"}},
    {"Shift+End then DEL", 123.45, 4, 0, "S-END DEL", U"123,00", 4, 0, {"123,00"}},
    {"Ctrl+A selects the whole amount", 123.45, 2, 0, "C-A", U"123,45", 6, 6, {}},
    {"Ctrl+A then 7", 123.45, 2, 0, "C-A 7", U"7,00", 1, 0, {"7,00"}},
};

// All rows run on one fixture, so Prepare alone separates a row from the one before it. Any new
// controller state that could influence a key has to be reset there.
TEST_F(ControllerTest, KeysFollowTheAmountRules)
{
    for (const KeyRow& row : kKeyRows) {
        SCOPED_TRACE(row.name);
        Prepare(StartTextOf(row), row.selectionStart, row.selectionLength);
        PressScript(row.keys);
        // Compared as UTF-8 so that a failure prints readable amounts.
        EXPECT_EQ(Utf8FromUtf32(controller.Text()), Utf8FromUtf32(row.text));
        EXPECT_EQ(controller.Model().Caret(), row.caret);
        EXPECT_EQ(controller.Model().SelectionLength(), row.selected);
        EXPECT_EQ(reported, row.reported);
        ExpectShownState();
    }
}

// Asks the controller directly instead of going through Press, so no text follows the key and the
// answer itself is tested. A face needs it to decide whether to pass the key on, deliver its text
// or stop.
TEST_F(ControllerTest, WhatEachKeyLeavesToTheWindow)
{
    using Code = FieldKey::Code;
    struct Row {
        const char* name;
        FieldKey key;
        KeyOutcome outcome;
    };
    // Control alone on a digit goes to the window and on Z belongs to the field, but Control and
    // Alt together count as typing: Windows reports AltGr that way, and keyboards use it for
    // characters such as the euro sign.
    const Row rows[] = {
        {"Tab", Key(Code::Tab), KeyOutcome::LeftToWindow},
        {"Shift+Tab", Key(Code::Tab, true), KeyOutcome::LeftToWindow},
        {"Up", Key(Code::Up), KeyOutcome::LeftToWindow},
        {"Ctrl+Down", Key(Code::Down, false, true), KeyOutcome::LeftToWindow},
        {"Alt+5", Key(Code::Other, false, false, true), KeyOutcome::LeftToWindow},
        {"Alt+letter", Key(Code::Letter, false, false, true, 'F'), KeyOutcome::LeftToWindow},
        {"Ctrl+5", Key(Code::Other, false, true), KeyOutcome::LeftToWindow},
        {"Ctrl+keypad decimal", Key(Code::KeypadDecimal, false, true), KeyOutcome::LeftToWindow},
        {"AltGr (Ctrl+Alt) types", Key(Code::Letter, false, true, true, 'E'), KeyOutcome::TypesItsText},
        {"a digit types", Key(Code::Other), KeyOutcome::TypesItsText},
        {"a letter types", Letter('Q', false), KeyOutcome::TypesItsText},
        {"Ctrl+Z is the field's", Letter('Z'), KeyOutcome::Handled},
        {"Backspace", Key(Code::Backspace), KeyOutcome::Handled},
        {"the keypad's decimal key", Key(Code::KeypadDecimal), KeyOutcome::Handled},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Two digits are selected so that a key which wrongly acts on the selection changes the
        // text.
        Prepare(U"312,50", 1, 2);
        EXPECT_EQ(controller.Key(row.key), row.outcome);
        // Handled keys are left out because some of them, such as Backspace, are meant to change
        // the text. For the others nothing may happen yet, not even for a key whose text is still
        // to come.
        if (row.outcome != KeyOutcome::Handled) {
            EXPECT_EQ(Utf8FromUtf32(controller.Text()), "312,50");
        }
    }
}

TEST_F(ControllerTest, TheKeypadDecimalKeyTypesTheSeparatorInUse)
{
    // Whatever the key's character (a German keypad types ","; a US one ".").
    struct Row {
        const char* decimal;
        const char* thousands;
        std::u32string_view zero;
        std::string_view typed;
    };
    for (const Row& row : {Row{",", ".", U"0,00", "12,50"}, Row{".", ",", U"0.00", "12.50"}}) {
        SCOPED_TRACE(row.decimal);
        // Set before Prepare, because the reset and the typed zero text both have to use the row's
        // own separator.
        SetCurrentSeparators(Separators{row.decimal, row.thousands});
        Prepare(row.zero, 0, 4);
        PressToken("1");
        PressToken("2");
        // The key's text is "." in both rows and must be ignored. In the comma row a typed point
        // would do nothing, the caret would stay at 2 and the 5 would make "125,00"; the key moves
        // it to 3, so the 5 overwrites the first decimal and gives "12,50".
        Press(Key(FieldKey::Code::KeypadDecimal), U".");
        PressToken("5");
        EXPECT_EQ(controller.TextUtf8(), row.typed);
    }
}

TEST_F(ControllerTest, TypedControlCharactersAreLeftToTheKeys)
{
    // A platform that delivers Backspace, Enter or Ctrl+V also as characters
    // must not act twice.
    Prepare(U"312,50", 1, 2);
    // Backspace, carriage return, the characters of Ctrl+V and Ctrl+Z, and delete. An ordinary
    // unusable character such as "a" does delete the selection, so the two digits still being
    // selected shows that these were skipped altogether.
    controller.Type(U"\b\r\x16\x1A\x7F");
    EXPECT_EQ(controller.TextUtf8(), "312,50");
    EXPECT_EQ(controller.Model().SelectionLength(), 2);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ControllerTest, WordsAreRunsOfDigits)
{
    // The text has boundaries at 0, 4, 5 and 7, around "1234", the separator and "56".
    Prepare(U"1234,56", 7, 0);
    const FieldKey left = Key(FieldKey::Code::Left, false, true);
    const FieldKey right = Key(FieldKey::Code::Right, false, true);
    std::vector<int> carets;
    for (int i = 0; i < 3; ++i) {
        Press(left);
        carets.push_back(controller.Model().Caret());
    }
    for (int i = 0; i < 3; ++i) {
        Press(right);
        carets.push_back(controller.Model().Caret());
    }
    // Going left stops at the starts of the digit runs, 5 and then 0, and stays at 0. Going right
    // stops at each boundary: 4 at the end of "1234", 5 after the separator and 7 at the end.
    EXPECT_EQ(carets, (std::vector<int>{5, 0, 0, 4, 5, 7}));
    // Shift keeps the anchor; an arrow without it goes to the selection's edge.
    Prepare(U"1234,56", 2, 0);
    // The caret goes from 2 to the end of the run at 4 while the anchor stays at 2.
    Press(Key(FieldKey::Code::Right, true, true));
    EXPECT_EQ(controller.Model().SelectionStart(), 2);
    EXPECT_EQ(controller.Model().SelectionLength(), 2);
    // With a selection from 2 to 4, Left drops the selection and puts the caret at its left edge,
    // 2, rather than one step left of the caret, at 3.
    Press(Key(FieldKey::Code::Left));
    EXPECT_EQ(controller.Model().Caret(), 2);
    EXPECT_FALSE(controller.Model().HasSelection());
}

TEST_F(ControllerTest, ClipboardCommands)
{
    Prepare(U"312,50", 1, 2);
    PressToken("C-C");
    EXPECT_EQ(view.clipboard, std::u32string(U"12"));
    EXPECT_TRUE(reported.empty());

    // Works on the same "12", because copying has left the selection in place.
    PressToken("C-X");
    EXPECT_EQ(controller.TextUtf8(), "3,50");
    EXPECT_EQ(reported, (std::vector<std::string>{"3,50"}));

    controller.Run(FieldCommand::SelectAll);
    // The letters, the blank and the thousands point are dropped, and the digits and the decimal
    // comma are taken over. Shift+Insert pastes just as Ctrl+V does.
    view.clipboard = U"EUR 1.234,56";
    PressToken("S-INS");
    EXPECT_EQ(controller.TextUtf8(), "1234,56");

    // A refused paste changes nothing and beeps.
    reported.clear();
    // A minus sign makes the whole paste fail before anything is deleted, whereas a typed minus
    // deletes the selection.
    view.clipboard = U"-5";
    controller.Run(FieldCommand::SelectAll);
    PressToken("C-V");
    EXPECT_EQ(controller.TextUtf8(), "1234,56");
    EXPECT_EQ(controller.Model().SelectionLength(), 7);
    EXPECT_TRUE(reported.empty());
    // Counted from the start of the test, so this also shows that the accepted paste above did not
    // beep.
    EXPECT_EQ(view.beeps, 1);

    // No text on the clipboard: nothing happens, and no beep.
    view.clipboard.reset();
    PressToken("C-V");
    EXPECT_EQ(controller.TextUtf8(), "1234,56");
    EXPECT_EQ(view.beeps, 1);
}

TEST_F(ControllerTest, APasteIsShownOnceHoweverLong)
{
    // Each pasted digit is a change that converts; the screen is drawn once.
    controller.ResetToZero();
    controller.Run(FieldCommand::SelectAll);
    reported.clear();
    view.shows = 0;
    // 5000 nines over the selected zero text leave 5000 integer digits followed by ",00", hence
    // 5003 characters, with one report for each digit.
    view.clipboard = std::u32string(5000, U'9');
    controller.Run(FieldCommand::Paste);
    EXPECT_EQ(reported.size(), 5000u);
    EXPECT_EQ(view.shows, 1);
    EXPECT_EQ(controller.Text().size(), 5003u);
    ExpectShownState();
}

TEST_F(ControllerTest, AFailingChangeEndsTheActionAndIsShown)
{
    Prepare(U"0,00", 0, 4);
    int calls = 0;
    // Replaces the recording handler, so reported gets nothing from here on. The third call
    // throws, while the paste is at its third digit.
    controller.SetChangeHandler([&] {
        if (++calls == 3)
            throw std::runtime_error("conversion failed");
    });
    view.clipboard = U"12345";
    EXPECT_THROW(controller.Run(FieldCommand::Paste), std::runtime_error);
    // A digit is in the text before the handler is called, so 1, 2 and 3 stay and 4 and 5 are not
    // reached. The exception goes through to the caller, yet the view must already show "123,00".
    EXPECT_EQ(controller.TextUtf8(), "123,00");
    ExpectShownState();
}

TEST_F(ControllerTest, UndoSwapsWithTheTextBeforeTheLastChange)
{
    Prepare(U"0,00", 0, 4);
    PressScript("5 7");
    EXPECT_TRUE(controller.CanUndo());
    // There is one step of undo, and it exchanges two texts: "57,00" goes back to "5,00", and a
    // second undo brings "57,00" again instead of going back to the zero text.
    controller.Run(FieldCommand::Undo);
    EXPECT_EQ(controller.TextUtf8(), "5,00");
    controller.Run(FieldCommand::Undo);
    EXPECT_EQ(controller.TextUtf8(), "57,00");
    // Ctrl+Z is no undo.
    PressToken("C-Z");
    // Had the key run the undo, the text would be "5,00" again.
    EXPECT_EQ(controller.TextUtf8(), "57,00");
}

TEST_F(ControllerTest, NothingCanBeUndoneAcrossAReset)
{
    Prepare(U"0,00", 0, 4);
    PressScript("5 7");
    controller.ResetToZero();
    EXPECT_FALSE(controller.CanUndo());
    // Run is called although the command is not on offer, since a face might do so; the zero text
    // must stay.
    controller.Run(FieldCommand::Undo);
    EXPECT_EQ(controller.TextUtf8(), "0,00");
    const std::vector<FieldMenuItem> menu = controller.ContextMenu();
    EXPECT_EQ(menu.front().command, FieldCommand::Undo);
    EXPECT_FALSE(menu.front().enabled);
}

TEST_F(ControllerTest, TheContextMenusItemsAndWhenEachIsEnabled)
{
    struct Row {
        const char* name;
        int selectionStart;
        int selectionLength;
        bool clipboard;
        // In menu order. Cut, Copy and Delete need a selection, Paste needs text on the clipboard,
        // and Select All is off when everything is already selected.
        std::vector<bool> enabled;  // Undo, Cut, Copy, Paste, Delete, Select All
    };
    // Undo is enabled: typing the amount over the reset text changed it.
    const Row rows[] = {
        {"caret only, empty clipboard", 2, 0, false, {true, false, false, false, false, true}},
        {"a selection, text on the clipboard", 1, 2, true, {true, true, true, true, true, true}},
        {"all selected", 0, 6, false, {true, true, true, false, true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Prepare(U"312,50", row.selectionStart, row.selectionLength);
        // Set for each row, since Prepare leaves the clipboard as the previous row had it.
        view.clipboard = row.clipboard ? std::optional<std::u32string>(U"5") : std::nullopt;
        std::vector<bool> enabled;
        std::vector<FieldCommand> commands;
        for (const FieldMenuItem& item : controller.ContextMenu()) {
            enabled.push_back(item.enabled);
            commands.push_back(item.command);
        }
        EXPECT_EQ(enabled, row.enabled);
        EXPECT_EQ(commands, (std::vector<FieldCommand>{FieldCommand::Undo, FieldCommand::Cut, FieldCommand::Copy,
                                                       FieldCommand::Paste, FieldCommand::Delete,
                                                       FieldCommand::SelectAll}));
    }
    // The words are the catalogue's, with the keys that do the same.
    const std::vector<FieldMenuItem> menu = controller.ContextMenu();
    // The indexes rely on the order checked above: 0 is Undo, 1 is Cut and 5 is Select All.
    EXPECT_EQ(menu[1].text, kCutText);
    EXPECT_EQ(menu[1].keys, "Ctrl+X");
    EXPECT_TRUE(menu[0].keys.empty());  // Ctrl+Z is no undo
    // Lines before Cut and before Select All set Undo and Select All apart from the commands in
    // between.
    EXPECT_TRUE(menu[1].separatorBefore);
    EXPECT_TRUE(menu[5].separatorBefore);
}

TEST_F(ControllerTest, TheMenusDeleteIsTheDeleteKeyOnTheSelection)
{
    Prepare(U"312,50", 0, 6);
    controller.Run(FieldCommand::Delete);
    EXPECT_EQ(controller.TextUtf8(), "0,00");
    EXPECT_EQ(reported, (std::vector<std::string>{"0,00"}));
    // Without a selection it does nothing (the menu offers it only with one).
    reported.clear();
    // The first Delete left a caret without a selection, so this call has nothing to work on.
    controller.Run(FieldCommand::Delete);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ControllerTest, EnteringSelectsTheWholeTextUnlessByClickOrReturning)
{
    struct Row {
        const char* name;
        // Goes to FocusLeft, and entry goes to FocusEntered. The two belong together: the same
        // WindowActivation keeps the caret if the field had the focus when the window was left,
        // and selects everything otherwise.
        bool leftForAnotherWindow;
        FieldEntry entry;
        int selected;
    };
    const Row rows[] = {
        {"Tab or a mode switch", false, FieldEntry::Other, 6},
        {"a click places the caret itself", false, FieldEntry::Click, 0},
        {"a closed menu gives the focus back", false, FieldEntry::PopupClosed, 0},
        {"the window activated again, the field had the focus", true, FieldEntry::WindowActivation, 0},
        {"the window activated, another control had the focus", false, FieldEntry::WindowActivation, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Prepare(U"312,50", 2, 0);
        controller.FocusLeft(row.leftForAnotherWindow);
        controller.FocusEntered(row.entry);
        EXPECT_EQ(controller.Model().SelectionLength(), row.selected);
        // Selecting the whole text puts the caret at its end, 6; in the other cases it stays at 2,
        // where Prepare placed it.
        EXPECT_EQ(controller.Model().Caret(), row.selected == 6 ? 6 : 2);
        if (row.selected == 6)
            ExpectShownState();
    }
}

TEST_F(ControllerTest, EveryActionReadsTheSeparatorOfTheMoment)
{
    Prepare(U"0,00", 0, 4);
    // Changed while the controller lives and its text still has the comma. The controller has to
    // ask for the separator again at each action instead of keeping the one it started with.
    SetCurrentSeparators(Separators{".", ","});
    controller.ResetToZero();  // the zero text of the new settings
    EXPECT_EQ(controller.TextUtf8(), "0.00");
    controller.Run(FieldCommand::SelectAll);
    // The point now moves to the decimals, whereas with the comma settings of the key table it is
    // ignored.
    PressScript("1 2 . 5");
    EXPECT_EQ(controller.TextUtf8(), "12.50");
}

}  // namespace
}  // namespace zelk

// The platforms' edit controls count UTF-16 units: a character above U+FFFF
// is two of them, and a position inside such a pair is after it.
TEST(Utf16Positions, CountAPairAsTwoUnitsAndOneCharacter)
{
    // \U takes exactly eight hexadecimal digits, so the 2 behind it is a character of its own.
    // That makes five characters, 1, the special eight, 2, the comma and 5, and six units.
    const std::u32string text = U"1\U0001D7D82,5";  // a mathematical digit eight
    struct Case {
        int characters;
        int units;
    };
    // Two characters take three units, because the second one is a pair. A count beyond the end,
    // 9, gives the full length of 6.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{5, 6}, Case{9, 6}})
        EXPECT_EQ(zelk::Utf16Offset(text, c.characters), c.units) << c.characters;
    // The way back: unit 2 lies inside the pair and unit 3 just behind it, and both give 2
    // characters. An offset beyond the end, 40, gives all 5.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{2, 3}, Case{5, 6}, Case{5, 40}})
        EXPECT_EQ(zelk::CharacterOffset(text, c.units), c.characters) << c.units;
}
