#pragma once

#include "window/amount_field_controller.h"

#include <optional>
#include <string_view>

namespace zelk::web {

// The field menu's commands by the names that the page's menu items carry
// (data-command) and give back when chosen: "Undo", "Cut", "Copy", "Paste",
// "Delete", "SelectAll".
std::string_view CommandName(FieldCommand command);
std::optional<FieldCommand> CommandNamed(std::string_view name);

}  // namespace zelk::web
