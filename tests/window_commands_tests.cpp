// The window's keys and the result's menu, with no screen: which chord runs
// which command, that none is a key of the amount fields, and what each
// command does through the handlers of a fake window.

#include "window/window_commands.h"

#include "conversion/conversion.h"
#include "conversion/separators.h"
#include "window/converter_handlers.h"
#include "window/converter_view.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace zelk {
namespace {

TEST(WindowCommands, EachChordRunsItsCommandAndNoOtherChordRunsAny)
{
    // A row without a command expects std::nullopt, so the table also fixes the chords that must
    // stay free. Modifiers have to match as a whole set: Ctrl+Down runs NextCurrency, while
    // Ctrl+Shift+Down with the same key runs nothing.
    const struct {
        const char* name;
        KeyChord keys;
        std::optional<WindowCommand> command;
    } rows[] = {
        {"Ctrl+Shift+C", {Key::C, kControl | kShift}, WindowCommand::CopyResult},
        {"Ctrl+Down", {Key::Down, kControl}, WindowCommand::NextCurrency},
        {"Ctrl+Up", {Key::Up, kControl}, WindowCommand::PreviousCurrency},
        {"F6", {Key::F6, kNoModifiers}, WindowCommand::SwitchEntryMode},
        // The amount fields' own: Ctrl+C copies the selection, the arrows
        // move the caret, with Shift they select.
        {"Ctrl+C", {Key::C, kControl}, std::nullopt},
        {"C", {Key::C, kNoModifiers}, std::nullopt},
        {"Shift+C", {Key::C, kShift}, std::nullopt},
        {"Down", {Key::Down, kNoModifiers}, std::nullopt},
        {"Shift+Up", {Key::Up, kShift}, std::nullopt},
        {"Ctrl+Shift+Down", {Key::Down, kControl | kShift}, std::nullopt},
        {"Shift+F6", {Key::F6, kShift}, std::nullopt},
        {"Alt+F6", {Key::F6, kAlt}, std::nullopt},
        {"Ctrl+F6", {Key::F6, kControl}, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CommandForKeys(row.keys), row.command) << row.name;
}

TEST(WindowCommands, NoCommandTakesAControlLetterWithoutShiftThatTheFieldTypes)
{
    // A field types Ctrl with a letter as a control character, which deletes
    // its selection: the window must leave those alone.
    for (const WindowShortcut& shortcut : kWindowShortcuts) {
        // The shortcut table itself is walked, so a row added later is checked too. Ctrl+Shift+C
        // passes because the modifiers are compared as one value, and kControl | kShift differs
        // from kControl alone.
        if (shortcut.keys.key == Key::C) {
            EXPECT_NE(shortcut.keys.modifiers, unsigned{kControl});
        }
    }
}

TEST(WindowCommands, EachCommandShowsItsKeysInTheMenusWords)
{
    const std::pair<WindowCommand, const char*> rows[] = {
        {WindowCommand::CopyResult, "Ctrl+Shift+C"},
        {WindowCommand::NextCurrency, "Ctrl+Down"},
        {WindowCommand::PreviousCurrency, "Ctrl+Up"},
        {WindowCommand::SwitchEntryMode, "F6"},
    };
    for (const auto& [command, text] : rows)
        EXPECT_EQ(KeysText(command), text);
}

TEST(WindowCommands, TheResultLabelsAreTheTwoResultRows)
{
    // Both sides are bools, so the test holds in both directions: Label1 and Label4 must answer
    // true and every other control false.
    for (const ControlDescription& description : Controls())
        EXPECT_EQ(IsResultLabel(description.id), description.id == ControlId::Label1 || description.id == ControlId::Label4)
            << description.name;
}

// Enough of a window for the commands: captions, visibility and the texts.
class ModeView : public ConverterView {
public:
    // Starts from the same descriptions that the front-ends read, so the handlers meet the
    // window's own first state, with Label1 shown and Label4 hidden. Without this the captions
    // would be empty and every control hidden.
    ModeView()
    {
        for (const ControlDescription& description : Controls()) {
            visible_[IndexOf(description.id)] = description.visible;
            captions_[IndexOf(description.id)] = std::string(description.text);
        }
    }
    std::string Caption(ControlId label) const override { return captions_[IndexOf(label)]; }
    void SetCaption(ControlId label, std::string_view caption) override { captions_[IndexOf(label)] = caption; }
    void SetVisible(ControlId control, bool visible) override { visible_[IndexOf(control)] = visible; }
    bool IsVisible(ControlId control) const override { return visible_[IndexOf(control)]; }
    void Focus(ControlId field) override { focused = field; }
    // The amount is fixed and a reset does nothing, so this fake can show the active row and the
    // captions, but no typed amount.
    std::string AmountText(ControlId) const override { return "0,00"; }
    void ResetAmount(ControlId) override {}

    std::optional<ControlId> focused;

private:
    std::array<std::string, kControlCount> captions_;
    std::array<bool, kControlCount> visible_{};
};

TEST(WindowCommands, EachCommandDoesWhatItsKeysSay)
{
    // Separators and rate are shared by the whole program, so both are set before the handlers
    // exist. An empty Real6 means that no currency is chosen.
    SetCurrentSeparators(Separators{",", "."});
    CurrentRate = Real6{};
    ModeView view;
    ConverterHandlers handlers{view};
    std::string clipboard = "untouched";
    // CopyResult hands its text to this callback; the string's first value would remain if it were
    // not called.
    const auto copy = [&clipboard](const std::string& text) { clipboard = text; };

    // With no currency yet, the next one is the first, ITL; going back from there wraps round to
    // the last, FIM.
    RunWindowCommand(WindowCommand::NextCurrency, handlers, copy);
    EXPECT_EQ(view.Caption(ControlId::Label3), "ITL");
    RunWindowCommand(WindowCommand::PreviousCurrency, handlers, copy);
    EXPECT_EQ(view.Caption(ControlId::Label3), "FIM");

    RunWindowCommand(WindowCommand::SwitchEntryMode, handlers, copy);
    EXPECT_FALSE(handlers.InEuroEntry());
    EXPECT_EQ(view.focused, ControlId::NEdit2);
    // Label4 is the result of national entry, so reading 12,50 back proves that the copy follows
    // the entry mode and does not take Label1.
    view.SetCaption(ControlId::Label4, "12,50");
    RunWindowCommand(WindowCommand::CopyResult, handlers, copy);
    EXPECT_EQ(clipboard, "12,50");
    RunWindowCommand(WindowCommand::SwitchEntryMode, handlers, copy);
    EXPECT_TRUE(handlers.InEuroEntry());
    EXPECT_EQ(view.focused, ControlId::nEdit1);
    // Leaves no currency behind for a test that runs later in the same process.
    CurrentRate = Real6{};
}

}  // namespace
}  // namespace zelk
