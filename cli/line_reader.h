#pragma once

#include "cli/input_buffer.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zelk::cli {

// Splits a stream into lines ending at "\n" or "\r\n" (a lone "\r" belongs to
// the line). A last line without a line break still counts, and a UTF-8
// byte-order mark at the start of the stream is skipped (UTF-16 is read as
// UTF-8, see InputBuffer). Memory holds one
// line and one read buffer, however long the input.
class LineReader {
public:
    explicit LineReader(std::FILE* stream) : input_(stream, 1 << 16) {}

    // false at the end of the input, or on a read error (which the caller
    // tells by std::ferror on the stream).
    bool Next(std::string& line);
    // How the line Next gave ended: "\n", "\r\n", or "" at the end of the
    // input.
    std::string_view LineEnd() const { return lineEnd_; }
    bool SkippedByteOrderMark() const { return input_.SkippedByteOrderMark(); }
    TextEncoding Encoding() const { return input_.Encoding(); }

private:
    InputBuffer input_;
    std::string_view lineEnd_;
};

}  // namespace zelk::cli
