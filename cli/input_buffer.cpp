#include "cli/input_buffer.h"

#include <algorithm>

namespace zelk::cli {

InputBuffer::InputBuffer(std::FILE* stream, std::size_t size)
    : stream_(stream), bytes_(std::max(size, kSmallestSize))
{
}

bool InputBuffer::Fill()
{
    if (atEnd_)
        return false;
    begin_ = 0;
    end_ = std::fread(bytes_.data(), 1, bytes_.size(), stream_);
    if (end_ == 0)
        atEnd_ = true;
    if (!started_) {
        // fread returns short only at the end of the input or on an error,
        // so a mark at the start of the stream is whole in the first block.
        started_ = true;
        if (std::string_view(bytes_.data(), end_).starts_with("\xEF\xBB\xBF")) {
            begin_ = 3;
            skippedByteOrderMark_ = true;
        }
    }
    return begin_ != end_;
}

}  // namespace zelk::cli
