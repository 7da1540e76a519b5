#include "cli/line_reader.h"

namespace zelk::cli {

bool LineReader::Next(std::string& line)
{
    line.clear();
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
        if (newline == std::string_view::npos) {
            line.append(unread);
            input_.Consume(unread.size());
            continue;
        }
        line.append(unread.substr(0, newline));
        input_.Consume(newline + 1);
        lineEnd_ = "\n";
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            lineEnd_ = "\r\n";
        }
        return true;
    }
}

}  // namespace zelk::cli
