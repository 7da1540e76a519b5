#include "window/result_copy.h"

namespace zelk {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

}  // namespace

std::string ResultForClipboard(std::string_view shownResult, const Separators& separators)
{
    if (shownResult == "0")
        return "0" + separators.decimal + "00";
    const std::string_view thousands = separators.thousands;
    if (thousands != kNoBreakSpace && thousands != kNarrowNoBreakSpace)
        return std::string(shownResult);
    std::string copied;
    copied.reserve(shownResult.size());
    for (std::size_t i = 0; i < shownResult.size();) {
        if (shownResult.substr(i, thousands.size()) == thousands) {
            copied += ' ';
            i += thousands.size();
        } else {
            copied += shownResult[i++];
        }
    }
    return copied;
}

}  // namespace zelk
