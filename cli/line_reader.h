#pragma once

#include "cli/input_buffer.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zelk::cli {

// Splits a stream into lines ending at "\n" or "\r\n" (a lone "\r" belongs to
// the line). A last line without a line break still counts, and a UTF-8
// byte-order mark at the start of the stream is skipped (UTF-16 is read as
// UTF-8, see InputBuffer). Memory holds one read buffer and at most
// kLongestLine bytes of a line, however long the input.
class LineReader {
public:
    // Of a line longer than this many bytes only the start is kept.
    static constexpr std::size_t kLongestLine = std::size_t{5} << 20;

    explicit LineReader(std::FILE* stream) : input_(stream, 1 << 16) {}

    // false at the end of the input, or on a read error (which the caller
    // tells by std::ferror on the stream).
    bool Next(std::string& line);
    // How the line Next gave ended: "\n", "\r\n", or "" at the end of the
    // input.
    std::string_view LineEnd() const { return lineEnd_; }
    // The characters cut from the line Next gave, when it was longer than
    // kLongestLine; and whether they were all spaces.
    std::size_t CutCharacters() const { return cutCharacters_; }
    bool CutOnlySpaces() const { return cutOnlySpaces_; }
    bool SkippedByteOrderMark() const { return input_.SkippedByteOrderMark(); }
    TextEncoding Encoding() const { return input_.Encoding(); }

private:
    InputBuffer input_;
    void CutLongLine(std::string& line);

    std::string_view lineEnd_;
    std::size_t cutCharacters_ = 0;
    bool cutOnlySpaces_ = true;
    char lastByte_ = 0;
};

}  // namespace zelk::cli
