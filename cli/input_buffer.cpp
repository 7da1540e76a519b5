#include "cli/input_buffer.h"

#include <algorithm>

namespace zelk::cli {

InputBuffer::InputBuffer(std::FILE* stream, std::size_t size)
    : stream_(stream), bytes_(std::max(size, kSmallestSize)), data_(bytes_.data())
{
}

bool InputBuffer::Fill()
{
    if (atEnd_)
        return false;
    for (;;) {
        begin_ = 0;
        end_ = std::fread(bytes_.data(), 1, bytes_.size(), stream_);
        if (end_ == 0)
            atEnd_ = true;
        std::string_view block(bytes_.data(), end_);
        if (!started_) {
            // fread returns short only at the end of the input or on an
            // error, so a mark at the start of the stream is whole in the
            // first block.
            started_ = true;
            encoding_ = EncodingOfByteOrderMark(block);
            if (encoding_ != TextEncoding::Utf8) {
                decoder_.emplace(encoding_ == TextEncoding::Utf16BigEndian);
                block.remove_prefix(2);
            } else if (block.starts_with("\xEF\xBB\xBF")) {
                begin_ = 3;
                skippedByteOrderMark_ = true;
            }
        }
        if (!decoder_)
            return begin_ != end_;
        decoded_.clear();
        decoder_->Decode(block, atEnd_, decoded_);
        data_ = decoded_.data();
        end_ = decoded_.size();
        // A block that only began a character: read on.
        if (end_ != 0 || atEnd_)
            return end_ != 0;
    }
}

}  // namespace zelk::cli
