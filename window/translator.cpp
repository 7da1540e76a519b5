/*
 * Expands numbered placeholders by scanning the pattern alone; inserted text is never scanned.
 */
#include "window/translator.h"

namespace zelk {

std::string FillPattern(std::string_view pattern, std::string_view first, std::string_view second,
                        std::string_view third)
{
    std::string filled;
    filled.reserve(pattern.size() + first.size() + second.size() + third.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test keeps a final "%" literal. "%2" picks index 1, the second argument;
        // "%%1" gives "%" followed by the first.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '3') {
            const std::string_view arguments[] = {first, second, third};
            filled += arguments[pattern[i + 1] - '1'];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace zelk
