#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace zelk::cli {

// Bytes for a stream, gathered into blocks: one library call for each block
// rather than one for each line of results, which for short lines cost more
// than writing them. Flush hands the gathered bytes on (the destructor too);
// whether they could be written is the stream's to tell (std::ferror).
class OutputBuffer {
public:
    static constexpr std::size_t kBlock = std::size_t{1} << 16;

    explicit OutputBuffer(std::FILE* stream);
    ~OutputBuffer();
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Write(std::string_view text)
    {
        if (text.size() <= kBlock - pending_.size())
            pending_.append(text);
        else
            WriteThrough(text);
    }
    void Flush();

private:
    // Text that does not fit what is left of the block.
    void WriteThrough(std::string_view text);

    std::FILE* stream_;
    std::string pending_;
};

}  // namespace zelk::cli
