#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zelk::cli {

// Splits a stream into lines ending at "\n" or "\r\n" (a lone "\r" belongs to
// the line). A last line without a line break still counts, and a UTF-8
// byte-order mark at the start of the stream is skipped. Memory holds one
// line and one read buffer, however long the input.
class LineReader {
public:
    explicit LineReader(std::FILE* stream) : stream_(stream), buffer_(1 << 16) {}

    // false at the end of the input, or on a read error (which the caller
    // tells by std::ferror on the stream).
    bool Next(std::string& line);

private:
    bool Fill();

    std::FILE* stream_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
};

}  // namespace zelk::cli
