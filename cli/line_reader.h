#pragma once

#include "cli/input_buffer.h"

#include <cstdio>
#include <string>

namespace zelk::cli {

// Splits a stream into lines ending at "\n" or "\r\n" (a lone "\r" belongs to
// the line). A last line without a line break still counts, and a UTF-8
// byte-order mark at the start of the stream is skipped. Memory holds one
// line and one read buffer, however long the input.
class LineReader {
public:
    explicit LineReader(std::FILE* stream) : input_(stream, 1 << 16) {}

    // false at the end of the input, or on a read error (which the caller
    // tells by std::ferror on the stream).
    bool Next(std::string& line);
    bool SkippedByteOrderMark() const { return input_.SkippedByteOrderMark(); }

private:
    InputBuffer input_;
};

}  // namespace zelk::cli
