#pragma once

#include "command_line.h"
#include "separators.h"

#include <cstdio>
#include <string>

namespace zelk::cli {

// The program name that starts every message on the error stream.
inline constexpr const char* kProgramName = "zelk-convert";

// Converts amounts with the options' rate and direction: each amount gives
// exactly one line on `output`, its result or, when it fails, an empty line
// and the error message on `errors` ("zelk-convert: line N: ..." for a line
// of input). `escapeMessages` shows control characters in the messages as
// \xNN, for an error stream that is a terminal.
class BatchConverter {
public:
    BatchConverter(const Options& options, const Separators& separators, std::FILE* output, std::FILE* errors,
                   bool escapeMessages);

    // One amount, one output line; false when it failed. A line number of 0
    // leaves the number out of the message.
    bool Convert(const std::string& amount, long lineNumber);

    // One amount from each line of `input` (lines as LineReader splits them),
    // numbered from 1. Returns false when any amount failed; a read error
    // just ends the input, and std::ferror(input) tells it.
    bool ConvertLines(std::FILE* input);

private:
    const Options& options_;
    const Separators& separators_;
    std::FILE* output_;
    std::FILE* errors_;
    bool escapeMessages_;
};

}  // namespace zelk::cli
