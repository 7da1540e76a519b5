/*
 * Converts an amount given as text between two currencies in decimal integer arithmetic, without
 * binary floating point. The constructor parses both rates and picks a route; Convert then scans
 * the text into the integer value_ with a separate power of ten, runs one or two multiply or
 * divide steps that round it, and hands it to Write. value_ and digits_ are scratch members that
 * Convert overwrites, so calls on one converter must not overlap.
 */
#include "conversion/legal_conversion.h"

#include "conversion/amount_text.h"

#include <cassert>

namespace zelk {

namespace {

std::size_t DigitsOf(std::uint32_t value)
{
    std::size_t count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// Half away from zero, on the magnitude.
void RoundUpFromHalf(DecimalInteger& value, Dropped dropped)
{
    if (dropped == Dropped::Half || dropped == Dropped::AboveHalf)
        value.Increment();
}

}  // namespace

ExactRate ExactRateOf(const Currency& currency)
{
    ExactRate rate{0, 0};
    bool fraction = false;
    for (const char c : currency.rate) {
        if (c == '.') {
            fraction = true;
            continue;
        }
        rate.digits = rate.digits * 10 + static_cast<std::uint32_t>(c - '0');
        if (fraction)
            --rate.exponent;
    }
    assert(rate.digits > 0 && rate.digits < 10'000'000);
    return rate;
}

LegalConverter::LegalConverter(const Currency& from, const Currency& to, int decimals, int euroDecimals)
    : fromRate_(ExactRateOf(from)), toRate_(ExactRateOf(to)), decimals_(decimals), euroDecimals_(euroDecimals)
{
    assert(decimals >= 0 && decimals <= kLegalMaxDecimals);
    assert(euroDecimals >= kLegalMinEuroDecimals && euroDecimals <= kLegalMaxDecimals);
    // Equal codes are tested first, so euro to euro only rounds.
    if (from.code == to.code)
        route_ = Route::RoundOnly;
    else if (from.code == Euro.code)
        route_ = Route::FromEuro;
    else if (to.code == Euro.code)
        route_ = Route::ToEuro;
    else
        route_ = Route::ThroughEuro;
}

// On entry the amount is value_ * 10^exponent; on success value_ counts units of 10^-decimals. For
// 12.34 at rate 1936.27 without decimals, 1234 * 193627 = 238935718 and the shift is -4: 23893
// stays, 5718 is dropped, and the result is 23894.
bool LegalConverter::MultiplyAndRound(std::int64_t exponent, ExactRate rate, int decimals, std::size_t limit)
{
    value_.MultiplyBy(rate.digits);
    // Zero returns early, since a large exponent would otherwise make it fail the digit check.
    if (value_.IsZero())
        return true;
    const std::int64_t shift = exponent + rate.exponent + decimals;
    if (shift >= 0) {
        // Checked before multiplying, so that a huge exponent in the text cannot blow up value_.
        if (value_.DigitCount() + static_cast<std::uint64_t>(shift) > limit)
            return false;
        value_.MultiplyByPowerOfTen(static_cast<std::size_t>(shift));
    } else {
        RoundUpFromHalf(value_, value_.DivideByPowerOfTen(static_cast<std::size_t>(-shift)));
    }
    // Rounding up can add a digit, as from 999.5 to 1000, so the limit is tested after it.
    return value_.DigitCount() <= limit;
}

// Works like MultiplyAndRound, but subtracts the rate's exponent. For 1000 at rate 1936.27 with
// two decimals, the shift is 4 and 10000000 / 193627 gives 51, remainder 125023; that is above
// half, so the result is 52 hundredths.
bool LegalConverter::DivideAndRound(std::int64_t exponent, ExactRate rate, int decimals, std::size_t limit)
{
    if (value_.IsZero())
        return true;
    const std::int64_t shift = exponent - rate.exponent + decimals;
    Dropped dropped;
    if (shift >= 0) {
        // value * 10^shift / rate > 10^(digits - 1 + shift - rateDigits): a
        // quotient that surely has more than `limit` digits is not worked out.
        const auto lowest = static_cast<std::int64_t>(value_.DigitCount()) - 1 + shift
                            - static_cast<std::int64_t>(DigitsOf(rate.digits));
        if (lowest >= static_cast<std::int64_t>(limit))
            return false;
        value_.MultiplyByPowerOfTen(static_cast<std::size_t>(shift));
        const std::uint64_t remainder = value_.DivideBy(rate.digits);
        if (remainder == 0)
            dropped = Dropped::Nothing;
        else if (2 * remainder < rate.digits)
            dropped = Dropped::BelowHalf;
        else
            dropped = 2 * remainder == rate.digits ? Dropped::Half : Dropped::AboveHalf;
    } else {
        // floor(value / rate), then the cut at 10^-shift; a remainder of the
        // first division lies below every digit the cut drops, so it only
        // turns an exact half into more than half.
        const std::uint32_t remainder = value_.DivideBy(rate.digits);
        dropped = value_.DivideByPowerOfTen(static_cast<std::size_t>(-shift));
        if (remainder != 0) {
            if (dropped == Dropped::Nothing)
                dropped = Dropped::BelowHalf;
            else if (dropped == Dropped::Half)
                dropped = Dropped::AboveHalf;
        }
    }
    RoundUpFromHalf(value_, dropped);
    return value_.DigitCount() <= limit;
}

LegalOutcome LegalConverter::Convert(std::string_view text, const Separators& separators, bool grouping,
                                     std::string& result)
{
    result.clear();
    AmountParts parts;
    switch (ScanAmountText(text, separators, parts)) {
    case AmountTextStatus::Valid:
        if ((parts.integerPart.empty() && parts.fractionDigits.empty()) || parts.bareExponent)
            return LegalOutcome::InvalidAmount;
        break;
    case AmountTextStatus::Invalid:
        return LegalOutcome::InvalidAmount;
    case AmountTextStatus::MalformedGrouping:
        return LegalOutcome::MalformedGrouping;
    }

    digits_.clear();
    AppendDigits(parts, digits_);
    value_.AssignDigits(digits_);
    // Each fraction digit lowers the exponent by one: 12.5E3 is 125 * 10^2.
    const std::int64_t exponent = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());

    constexpr auto kLimit = static_cast<std::size_t>(kLegalMaxDigits);
    bool fits = true;
    switch (route_) {
    case Route::RoundOnly:
        fits = MultiplyAndRound(exponent, ExactRate{}, decimals_, kLimit);
        break;
    case Route::FromEuro:
        fits = MultiplyAndRound(exponent, toRate_, decimals_, kLimit);
        break;
    case Route::ToEuro:
        fits = DivideAndRound(exponent, fromRate_, decimals_, kLimit);
        break;
    // The euro amount is itself rounded, to euroDecimals_, before the second rate applies. value_
    // then counts units of 10^-euroDecimals_, hence the negative exponent passed on: 0.516 euro is
    // 516 with exponent -3.
    case Route::ThroughEuro:
        // A euro amount of 10^(kLegalMaxDigits + 2) or more gives a result
        // above 10^(kLegalMaxDigits + 1) at the smallest rate (0.4293), so
        // this limit never refuses a result that would fit.
        fits = DivideAndRound(exponent, fromRate_, euroDecimals_, kLimit + 2 + static_cast<std::size_t>(euroDecimals_))
               && MultiplyAndRound(-euroDecimals_, toRate_, decimals_, kLimit);
        break;
    }
    if (!fits)
        return LegalOutcome::TooLarge;
    Write(parts.negative, separators, grouping, result);
    return LegalOutcome::Converted;
}

void LegalConverter::Write(bool negative, const Separators& separators, bool grouping, std::string& result)
{
    digits_.clear();
    // The minimum width leaves a digit before the decimal separator: with two decimals, 5 becomes
    // 005 and shows as 0.05.
    value_.AppendDigits(digits_, static_cast<std::size_t>(decimals_) + 1);
    const std::size_t integerDigits = digits_.size() - static_cast<std::size_t>(decimals_);
    // Tested after rounding, so an amount such as -0.004 at two decimals shows no minus sign.
    if (negative && !value_.IsZero())
        result += '-';
    for (std::size_t i = 0; i < integerDigits; ++i) {
        result += digits_[i];
        const std::size_t remaining = integerDigits - i - 1;
        if (grouping && remaining > 0 && remaining % 3 == 0)
            result += separators.thousands;
    }
    if (decimals_ > 0) {
        result += separators.decimal;
        result.append(digits_, integerDigits, std::string::npos);
    }
}

}  // namespace zelk
