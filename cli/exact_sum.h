#pragma once

#include "conversion/amount_text.h"
#include "conversion/decimal_integer.h"
#include "conversion/separators.h"

#include <cstdint>
#include <string>

namespace zelk::cli {

// A signed decimal sum, exact whatever the digits and exponents of what is
// added: the sums of magnitudes of the positive and of the negative terms,
// as integers counting 10^-scale_, kept apart so that only the final text
// subtracts. Work and memory grow with the widest term, not with their
// number.
class ExactSum {
public:
    // A Valid amount from ScanAmountText.
    void Add(const AmountParts& parts);
    // Adds `other`, or takes it away.
    void Add(const ExactSum& other, bool subtract);

    // Plain digits with at least `decimals` decimals (more when a term had
    // more), the integer digits grouped in threes with `written.thousands`
    // unless it is empty; a sum of zero has no sign.
    std::string Text(const Separators& written, int decimals) const;

private:
    void Rescale(std::int64_t scale);
    void AddMagnitude(DecimalInteger magnitude, std::int64_t scale, bool negative);

    DecimalInteger positive_;
    DecimalInteger negative_;
    std::int64_t scale_ = 0;
    std::string digits_;
};

}  // namespace zelk::cli
