#pragma once

#include "cli/utf16_text.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::cli {

// A stream read one block at a time, for the readers of lines and records:
// they take bytes from Unread() and say how many they have used. A UTF-8
// byte-order mark at the start of the stream is skipped
// (SkippedByteOrderMark tells it); a stream that starts with a UTF-16 one
// is read as UTF-16 and given as UTF-8 (Encoding tells it).
class InputBuffer {
public:
    // Blocks of `size` bytes, at least kSmallestSize, so that a mark at the
    // start of the stream is whole in the first block.
    static constexpr std::size_t kSmallestSize = 4;
    InputBuffer(std::FILE* stream, std::size_t size);

    // The next block, once the unread bytes are used up: false at the end of
    // the input, or on a read error (which the caller tells by std::ferror
    // on the stream).
    bool Fill();

    std::string_view Unread() const { return {data_ + begin_, end_ - begin_}; }
    void Consume(std::size_t count) { begin_ += count; }
    bool SkippedByteOrderMark() const { return skippedByteOrderMark_; }
    TextEncoding Encoding() const { return encoding_; }

private:
    std::FILE* stream_;
    std::vector<char> bytes_;
    const char* data_;
    // UTF-16 input: its blocks as UTF-8.
    std::optional<Utf16Decoder> decoder_;
    std::string decoded_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    bool skippedByteOrderMark_ = false;
};

}  // namespace zelk::cli
