/*
 * Rewrites a shown result for the clipboard in one left-to-right pass, replacing only the grouping
 * separator and leaving digits and decimal separator untouched.
 */
#include "window/result_copy.h"

#include "conversion/format_amount.h"

namespace zelk {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

}  // namespace

std::string ResultForClipboard(std::string_view shownResult, const Separators& separators)
{
    // The start caption stands for a zero amount, copied in the result's form.
    if (shownResult == "0")
        return FormatAmount(ExtendedFromInteger(0), separators);
    const std::string_view thousands = separators.thousands;
    // Past this test the separator is two or three bytes long. An empty one must not reach the
    // loop: it would match everywhere and never advance `i`.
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
