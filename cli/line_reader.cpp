#include "cli/line_reader.h"

namespace zelk::cli {

namespace {

// The start of a long line that is kept, for the message: more than
// kQuotedCharacters characters of four bytes.
constexpr std::size_t kKeptLineStart = 256;

}  // namespace

void LineReader::CutLongLine(std::string& line)
{
    for (std::size_t i = kKeptLineStart; i < line.size(); ++i) {
        cutCharacters_ += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
        cutOnlySpaces_ = cutOnlySpaces_ && line[i] == ' ';
    }
    line.resize(kKeptLineStart);
}

bool LineReader::Next(std::string& line)
{
    line.clear();
    cutCharacters_ = 0;
    cutOnlySpaces_ = true;
    bool any = false;
    for (;;) {
        std::string_view unread = input_.Unread();
        if (unread.empty()) {
            if (!input_.Fill()) {
                lineEnd_ = {};
                return any;
            }
            unread = input_.Unread();
        }
        any = true;
        const std::size_t newline = unread.find('\n');
        const std::string_view part = unread.substr(0, newline);
        line.append(part);
        if (!part.empty())
            lastByte_ = part.back();
        if (newline == std::string_view::npos) {
            input_.Consume(unread.size());
            if (line.size() > kLongestLine)
                CutLongLine(line);
            continue;
        }
        input_.Consume(newline + 1);
        lineEnd_ = "\n";
        if (line.size() > kLongestLine)
            CutLongLine(line);
        if (cutCharacters_ != 0 && line.size() == kKeptLineStart && lastByte_ == '\r') {
            // The CR of the line end was cut with the line's end.
            --cutCharacters_;
            lineEnd_ = "\r\n";
        } else if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            lineEnd_ = "\r\n";
        }
        return true;
    }
}

}  // namespace zelk::cli
