/*
 * Finds the window's commands by their keys, names those keys for display and runs the commands
 * through the handlers. CommandForKeys and KeysText read the same table, kWindowShortcuts, in
 * opposite directions, so the keys shown follow the keys that work.
 */
#include "window/window_commands.h"

#include "window/converter_handlers.h"

#include <algorithm>

namespace zelk {

std::optional<WindowCommand> CommandForKeys(KeyChord keys)
{
    // The modifiers must match exactly: Ctrl+Shift+Down finds nothing, although Ctrl+Down is in
    // the table.
    for (const WindowShortcut& shortcut : kWindowShortcuts)
        if (shortcut.keys == keys)
            return shortcut.command;
    return std::nullopt;
}

std::string KeysText(WindowCommand command)
{
    const auto shortcut = std::find_if(kWindowShortcuts.begin(), kWindowShortcuts.end(),
                                       [command](const WindowShortcut& row) { return row.command == command; });
    if (shortcut == kWindowShortcuts.end())
        return {};
    std::string text;
    // The order of these tests fixes the order of the names: kControl | kShift is 3 and reads
    // "Ctrl+Shift+".
    if (shortcut->keys.modifiers & kControl)
        text += "Ctrl+";
    if (shortcut->keys.modifiers & kShift)
        text += "Shift+";
    if (shortcut->keys.modifiers & kAlt)
        text += "Alt+";
    // A key added to Key needs a case here, or the text ends after its modifiers.
    switch (shortcut->keys.key) {
    case Key::C:
        return text + "C";
    case Key::Down:
        return text + "Down";
    case Key::Up:
        return text + "Up";
    case Key::F6:
        return text + "F6";
    }
    return text;
}

bool IsResultLabel(ControlId control)
{
    return std::find(kResultLabels.begin(), kResultLabels.end(), control) != kResultLabels.end();
}

void RunWindowCommand(WindowCommand command, ConverterHandlers& handlers,
                      const std::function<void(const std::string&)>& putOnClipboard)
{
    switch (command) {
    case WindowCommand::CopyResult:
        // The text is fetched first, so if ResultToCopy throws, putOnClipboard is not called.
        putOnClipboard(handlers.ResultToCopy());
        return;
    case WindowCommand::NextCurrency:
        handlers.SelectNextCurrency();
        return;
    case WindowCommand::PreviousCurrency:
        handlers.SelectPreviousCurrency();
        return;
    case WindowCommand::SwitchEntryMode:
        handlers.SwitchEntryMode();
        return;
    }
}

}  // namespace zelk
