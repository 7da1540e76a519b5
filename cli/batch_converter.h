#pragma once

#include "cli/command_line.h"
#include "cli/thousands_equivalents.h"
#include "conversion/legal_conversion.h"
#include "conversion/separators.h"

#include <cstdio>
#include <optional>
#include <string>

namespace zelk::cli {

// The program name that starts every message on the error stream.
inline constexpr const char* kProgramName = "zelk-convert";

// Converts amounts with the options' rate and direction, the window's way or
// with --legal the regulations' way: each amount gives exactly one line on
// `output`, its result or, when it fails, an empty line and the error
// message on `errors` ("zelk-convert: line N: ..." for a line of input).
// Amounts may be grouped with the thousands separator or a character that
// stands for it (see ThousandsEquivalents); messages quote them as they
// were given. A blank line of input (empty or spaces only) gives an empty
// line and is no failure. `escapeMessages`
// shows control characters in the messages as \xNN, for an error stream that
// is a terminal.
//
// A failed amount costs about as much as a converted one: no exception is
// thrown for an amount that is not one, and each message is written with
// one call (the caller should buffer `errors` when it is no terminal).
class BatchConverter {
public:
    BatchConverter(const Options& options, const Separators& separators, std::FILE* output, std::FILE* errors,
                   bool escapeMessages);

    // One amount, one output line; false when it failed. A line number of 0
    // leaves the number out of the message.
    bool Convert(const std::string& amount, long lineNumber);

    // One amount from each line of `input` (lines as LineReader splits them),
    // numbered from 1, a blank line answered with an empty one. Returns false
    // when any amount failed; a read error
    // just ends the input, and std::ferror(input) tells it.
    bool ConvertLines(std::FILE* input);

private:
    // The result of the window's conversion of `text` in result_, or false
    // with the message, which quotes `amount` (as given), in message_.
    bool ConvertAsWindow(const std::string& text, const std::string& amount);
    bool ConvertLegally(const std::string& text, const std::string& amount);
    void Report(long lineNumber);

    const Options& options_;
    const Separators& separators_;
    // The separators results are written with: no thousands separator
    // with --no-grouping.
    Separators written_;
    ThousandsEquivalents equivalents_;
    std::optional<LegalConverter> legal_;
    std::FILE* output_;
    std::FILE* errors_;
    bool escapeMessages_;
    std::string withSeparatorInUse_;
    std::string result_;
    std::string message_;
};

// The message for an amount whose thousands separators are misplaced.
std::string MalformedGroupingMessage(std::string_view amount, const Separators& separators);
// The message for an amount whose --legal result would be too long.
std::string TooLargeMessage(std::string_view amount);

}  // namespace zelk::cli
