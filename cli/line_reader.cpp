#include "cli/line_reader.h"

#include "cli/delimited_reader.h"

#include <cstring>

namespace zelk::cli {

bool LineReader::Fill()
{
    if (atEnd_)
        return false;
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), stream_);
    if (end_ == 0)
        atEnd_ = true;
    if (!started_) {
        // fread returns short only at the end of the input or on an error,
        // so a mark at the start of the stream is whole in the first fill.
        started_ = true;
        if (StartsWithByteOrderMark(std::string_view(buffer_.data(), end_)))
            begin_ = kByteOrderMarkSize;
    }
    return begin_ != end_;
}

bool LineReader::Next(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !Fill())
            return any;
        any = true;
        const char* start = buffer_.data() + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (newline == nullptr) {
            line.append(start, end_ - begin_);
            begin_ = end_;
            continue;
        }
        line.append(start, static_cast<std::size_t>(newline - start));
        begin_ += static_cast<std::size_t>(newline - start) + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }
}

}  // namespace zelk::cli
