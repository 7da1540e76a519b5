#pragma once

#include <string>
#include <string_view>

namespace zelk::cli {

// A message quoting input, made safe for wherever standard error goes (a
// terminal, a pipe, a log): no byte of the input can move the cursor,
// retitle the window, overwrite the line or turn the text around. Shown
// escaped are the tab, line feed and carriage return as \t, \n and \r; the
// other C0 controls, DEL and bytes that are not UTF-8 as \xNN; and the C1
// controls and Unicode's invisible format characters (zero-width ones, the
// line and paragraph separators, the bidirectional marks, embeddings,
// overrides and isolates, the byte-order mark) as \uNNNN. Everything else,
// a backslash included, passes unchanged.
std::string EscapeControlCharacters(std::string_view text);

// The same, appended to `out`: for a caller that writes many messages.
void AppendEscapingControlCharacters(std::string_view text, std::string& out);

}  // namespace zelk::cli
