#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::cli {

// Standard input is read as bytes (UTF-8 text, lines ending in LF or CR LF).
// Output is UTF-8 and ends lines as the system's programs do: LF, or CR LF on
// Windows, where a console is switched to UTF-8 while the program runs.
void PrepareStandardStreams();

bool IsTerminal(std::FILE* stream);

// The system's line end, for output written byte for byte (below).
#ifdef _WIN32
inline constexpr std::string_view kSystemLineEnd = "\r\n";
#else
inline constexpr std::string_view kSystemLineEnd = "\n";
#endif

// Output written byte for byte: on Windows no "\n" becomes CR LF, for
// results from standard input, whose lines end as they came. Nothing
// elsewhere.
void KeepLineEndsAsWritten(std::FILE* stream);

#ifdef _WIN32
// The arguments from the wide command line, in UTF-8, without the program's
// own name: every character arrives whole, whatever the code page.
std::vector<std::string> Utf8Arguments(int count, wchar_t** arguments);
#endif

}  // namespace zelk::cli
