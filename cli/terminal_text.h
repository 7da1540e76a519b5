#pragma once

#include <string>
#include <string_view>

namespace zelk::cli {

// An amount from the input quoted in a message for a terminal: control
// characters (C0 but the tab, DEL, and C1 as UTF-8) are shown as \xNN, so
// that a line of junk cannot move the cursor, retitle the window or worse.
// Text written to a file or a pipe is passed on unchanged.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace zelk::cli
