/*
 * Gives each field command the word that the page's menu items carry, and finds the command again
 * from that word. The switch is the one list of spellings.
 */
#include "web/field_command_names.h"

namespace zelk::web {

std::string_view CommandName(FieldCommand command)
{
    switch (command) {
    case FieldCommand::Undo:
        return "Undo";
    case FieldCommand::Cut:
        return "Cut";
    case FieldCommand::Copy:
        return "Copy";
    case FieldCommand::Paste:
        return "Paste";
    case FieldCommand::Delete:
        return "Delete";
    case FieldCommand::SelectAll:
        return "SelectAll";
    }
    return "";
}

std::optional<FieldCommand> CommandNamed(std::string_view name)
{
    // Searching through CommandName keeps both directions in step. A command missing from this
    // list would have a name yet never be found by it; an unknown name gives nullopt.
    for (const FieldCommand command : {FieldCommand::Undo, FieldCommand::Cut, FieldCommand::Copy, FieldCommand::Paste,
                                       FieldCommand::Delete, FieldCommand::SelectAll})
        if (CommandName(command) == name)
            return command;
    return std::nullopt;
}

}  // namespace zelk::web
