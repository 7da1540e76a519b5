#pragma once

#include "window/window_description.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace zelk {

class ConverterHandlers;

// What the window does beyond its controls' own events, the same on every
// front-end: its keys, which work wherever the focus is in the window, and
// the result's context menu.

enum class WindowCommand {
    CopyResult,        // the result row of the entry mode on the clipboard (window/result_copy.h)
    NextCurrency,      // the next flag, clicked
    PreviousCurrency,  // the previous flag, clicked
    SwitchEntryMode,   // euro entry to national entry and back: a click on Label3, or on EB11
};

// The keys the window's commands take, as each front-end's key events map
// onto them (Qt::Key_F6 and VK_F6 alike are Key::F6). Only the keys that the
// table below names.
enum class Key { C, Down, Up, F6 };

// Modifier flags, combined with |.
enum Modifiers : unsigned {
    kNoModifiers = 0,
    kShift = 1,
    kControl = 2,
    kAlt = 4,
};

struct KeyChord {
    Key key;
    unsigned modifiers = kNoModifiers;
    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

struct WindowShortcut {
    KeyChord keys;
    WindowCommand command;
};

// None of them is a key of the amount fields: those take Ctrl with a letter
// as the control character it types (which deletes a selection), and the
// arrows alone or with Shift move the caret. F6 moves between the panes of a
// window in most desktop programs; here the two rows are the panes.
inline constexpr std::array<WindowShortcut, 4> kWindowShortcuts{{
    {{Key::C, kControl | kShift}, WindowCommand::CopyResult},
    {{Key::Down, kControl}, WindowCommand::NextCurrency},
    {{Key::Up, kControl}, WindowCommand::PreviousCurrency},
    {{Key::F6, kNoModifiers}, WindowCommand::SwitchEntryMode},
}};

// The command a key chord runs, if any.
std::optional<WindowCommand> CommandForKeys(KeyChord keys);

// The key chord of a command, as the menus show it: "Ctrl+Shift+C", "F6".
std::string KeysText(WindowCommand command);

// The labels that show a result: a right click on one offers Copy
// (WindowCommand::CopyResult).
inline constexpr std::array<ControlId, 2> kResultLabels{ControlId::Label1, ControlId::Label4};
bool IsResultLabel(ControlId control);

// Runs a command through the window's handlers; CopyResult hands the text
// to `putOnClipboard`. An error of a handler propagates, as from a click.
void RunWindowCommand(WindowCommand command, ConverterHandlers& handlers,
                      const std::function<void(const std::string&)>& putOnClipboard);

}  // namespace zelk
