#pragma once

#include "conversion/separators.h"

#include <string>
#include <vector>

namespace zelk {

// The characters that people type for a thousands separator that looks like
// them: a plain space, U+00A0 (no-break space) and U+202F (narrow no-break
// space, glibc's French grouping) stand for one another, and so do the ASCII
// apostrophe and U+2019 (glibc's Swiss grouping). Amounts are read with the
// one in use, so each equivalent between two digits is replaced by it before
// the amount is scanned, by zelk-convert and by the window's paste alike. A
// thousands separator outside both families has no equivalents, and the
// decimal separator in use is never replaced.
class ThousandsEquivalents {
public:
    explicit ThousandsEquivalents(const Separators& separators);

    // `amount` itself when it holds no equivalent between two digits;
    // otherwise `buffer`, filled with the amount as written with the
    // separator in use.
    const std::string& InUse(const std::string& amount, std::string& buffer) const;

private:
    std::string thousands_;
    std::vector<std::string> equivalents_;
};

}  // namespace zelk
