#pragma once

#include "conversion/currency_table.h"
#include "conversion/legal_conversion.h"
#include "conversion/real6.h"
#include "conversion/separators.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelk::cli {

// One conversion, from one currency to another, as the window computes it
// (one of the two must be the euro) or, when `legal`, as the regulations
// prescribe: a result text or the message for the amount.
class AmountConverter {
public:
    // `separators` read amounts; `written` writes results (no thousands
    // separator with --no-grouping). `decimals` and `euroDecimals` are the
    // legal mode's.
    AmountConverter(const Currency& from, const Currency& to, bool legal, int decimals, int euroDecimals,
                    const Separators& separators, const Separators& written);

    // `text` is the amount with the thousands separator in use, `amount` as
    // it was given, for the message. False, with the message, when it fails.
    bool Convert(const std::string& text, std::string_view amount, std::string& result, std::string& message);

    const Currency& From() const { return from_; }
    const Currency& To() const { return to_; }
    bool Legal() const { return legal_.has_value(); }
    int Decimals() const { return decimals_; }
    int EuroDecimals() const { return euroDecimals_; }

private:
    bool ConvertAsWindow(const std::string& text, std::string_view amount, std::string& result, std::string& message);

    const Currency& from_;
    const Currency& to_;
    int decimals_;
    int euroDecimals_;
    const Separators& separators_;
    const Separators& written_;
    // The window's: the national currency's stored rate, and which way.
    Real6 rate_;
    bool toEuro_ = false;
    std::optional<LegalConverter> legal_;
};

}  // namespace zelk::cli
