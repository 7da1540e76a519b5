/*
 * Passes text to the C stream in large blocks, in the order it was written.
 */
#include "cli/output_buffer.h"

namespace zelk::cli {

OutputBuffer::OutputBuffer(std::FILE* stream) : stream_(stream)
{
    pending_.reserve(kBlock);
}

OutputBuffer::~OutputBuffer()
{
    Flush();
}

void OutputBuffer::Flush()
{
    if (pending_.empty())
        return;
    std::fwrite(pending_.data(), 1, pending_.size(), stream_);
    pending_.clear();
}

void OutputBuffer::WriteThrough(std::string_view text)
{
    // Pending bytes came first, so they go out before this text, which may bypass the buffer.
    Flush();
    if (text.size() < kBlock)
        pending_.append(text);
    else
        std::fwrite(text.data(), 1, text.size(), stream_);
}

}  // namespace zelk::cli
