/*
 * Rewrites look-alikes of the thousands separator to the one in use, so that scanning meets a
 * single spelling. The constructor works out once which characters to replace; InUse then looks
 * for them between digits and starts filling the buffer only at the first match. Its result refers
 * to one of its two arguments, so both must outlive the use of it.
 */
#include "conversion/thousands_equivalents.h"

#include "conversion/amount_text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zelk {

namespace {

using Family = std::array<std::string_view, 3>;
constexpr std::array<Family, 2> kFamilies = {{
    {" ", "\u00A0", "\u202F"},
    {"'", "\u2019", ""},
}};

}  // namespace

ThousandsEquivalents::ThousandsEquivalents(const Separators& separators) : thousands_(separators.thousands)
{
    for (const Family& family : kFamilies) {
        if (std::find(family.begin(), family.end(), thousands_) == family.end())
            continue;
        for (std::string_view member : family) {
            // The empty text only pads the shorter family and must stay out, since InUse reads the
            // first byte of each equivalent.
            if (!member.empty() && member != thousands_ && member != separators.decimal)
                equivalents_.emplace_back(member);
        }
    }
}

const std::string& ThousandsEquivalents::InUse(const std::string& amount, std::string& buffer) const
{
    if (equivalents_.empty())
        return amount;
    bool replaced = false;
    std::size_t copied = 0;  // amount[0, copied) is in buffer when replaced
    // A separator needs a digit on each side, so the first and the last byte
    // never start one.
    for (std::size_t i = 1; i + 1 < amount.size(); ++i) {
        if (!IsDigit(amount[i - 1]))
            continue;
        for (const std::string& equivalent : equivalents_) {
            if (amount[i] != equivalent[0])
                continue;
            const std::size_t end = i + equivalent.size();
            if (end >= amount.size() || !IsDigit(amount[end]) || amount.compare(i, equivalent.size(), equivalent) != 0)
                continue;
            if (!replaced) {
                buffer.clear();
                replaced = true;
            }
            // Adds just the stretch since the previous match: "1 234 567" gives "1" and then
            // "234", each followed by the separator in use, and the append after the loop adds
            // "567".
            buffer.append(amount, copied, i - copied);
            buffer.append(thousands_);
            copied = end;
            i = end - 1;  // the loop steps onto the digit after it
            break;
        }
    }
    if (!replaced)
        return amount;
    buffer.append(amount, copied, std::string::npos);
    return buffer;
}

}  // namespace zelk
