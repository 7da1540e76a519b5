/*
 * Builds the record that shows how an amount was converted, as fields that each start with the
 * delimiter. The constructor settles the route and prepares the fields that are the same for every
 * amount as text in head_, middle_ and tail_; Append writes these in order around the fields it
 * works out for one amount. AppendExact computes those in whole-number arithmetic, with no
 * floating point. Between two national currencies it runs twice, the second time on the rounded
 * euro amount that toEuro_ gives. The work buffers are members, so one object cannot serve two
 * calls at once, and the converter and separators it refers to must outlive it.
 */
#include "cli/conversion_explanation.h"

#include "cli/delimited_reader.h"

#include <array>
#include <cassert>

namespace zelk::cli {

namespace {

// Appends the digits of an integer written with `decimals` decimals after
// `separator`; with `trim`, trailing zeros of the fraction dropped.
void AppendWithDecimals(std::string& out, std::string_view digits, std::size_t decimals, std::string_view separator,
                        bool trim)
{
    // There must be at least `decimals` digits, or this subtraction wraps. Callers ask for
    // decimals + 1, which also gives values below 1 their leading zero: "0015" with 3 decimals
    // becomes 0.015.
    const std::size_t integerDigits = digits.size() - decimals;
    std::string_view fraction = digits.substr(integerDigits);
    if (trim) {
        while (!fraction.empty() && fraction.back() == '0')
            fraction.remove_suffix(1);
    }
    out.append(digits.substr(0, integerDigits));
    if (!fraction.empty()) {
        out.append(separator);
        out.append(fraction);
    }
}

// The exact decimal value of a stored rate: (2^39 + f) * 2^(b0 - 168),
// and 2^-n = 5^n / 10^n, so n multiplications by 5 and n decimals.
std::string StoredRateText(const Real6& rate, std::string_view separator)
{
    const auto& b = rate.bytes;
    // A first byte of 0 means zero whatever the other bytes hold, so the formula, with its implied
    // leading bit, must not be applied.
    if (b[0] == 0)
        return "0";
    // The mask keeps the top bit of b[5] out of the fraction; the implied leading one, 2^39, is
    // added below in its place.
    std::uint64_t fraction = std::uint64_t{b[5] & 0x7Fu} << 32;
    for (int i = 4; i >= 1; --i)
        fraction |= std::uint64_t{b[static_cast<std::size_t>(i)]} << (8 * (i - 1));
    DecimalInteger value;
    value.Assign((std::uint64_t{1} << 39) + fraction);
    // With b[0] = 129 and f = 0, twos is -39: 2^39 * 5^39 = 10^39, read with 39 decimals and
    // trimmed, gives "1".
    const int twos = b[0] - 168;
    for (int i = 0; i < (twos < 0 ? -twos : twos); ++i)
        value.MultiplyBy(twos < 0 ? 5 : 2);
    std::string digits;
    const std::size_t decimals = twos < 0 ? static_cast<std::size_t>(-twos) : 0;
    value.AppendDigits(digits, decimals + 1);
    std::string text;
    AppendWithDecimals(text, digits, decimals, separator, true);
    return text;
}

std::string UnitText(int decimals, std::string_view separator)
{
    // Handled first because decimals - 1 would wrap to a huge count below. For 2 decimals the rest
    // gives "0.01".
    if (decimals == 0)
        return "1";
    std::string text = "0";
    text.append(separator);
    text.append(static_cast<std::size_t>(decimals - 1), '0');
    text += '1';
    return text;
}

void AppendFieldAfter(std::string& out, std::string_view value, char delimiter)
{
    out += delimiter;
    AppendField(out, value, delimiter);
}

}  // namespace

std::string RateAsWritten(const Currency& currency, std::string_view decimalSeparator)
{
    std::string text(currency.rate);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

void ConversionExplanation::AppendNames(std::string& out, char delimiter)
{
    // The order must match the one in which Append writes the fields. Too few names would still
    // compile and leave empty ones at the end.
    static constexpr std::array<std::string_view, kFields> kNames = {
        "method", "route", "rate", "operation", "exact", "euro", "rate 2", "exact 2", "unit", "rounding", "basis"};
    for (const std::string_view name : kNames)
        AppendFieldAfter(out, name, delimiter);
}

ConversionExplanation::ConversionExplanation(const AmountConverter& converter, const Separators& separators,
                                             char delimiter)
    : converter_(converter), separators_(separators), delimiter_(delimiter)
{
    const Currency& from = converter.From();
    const Currency& to = converter.To();
    const bool fromEuro = from.code == Euro.code;
    const bool toEuro = to.code == Euro.code;
    const bool same = from.code == to.code;
    // DEM to FRF goes through the euro and divides first; ITL to EUR only divides; EUR to ITL only
    // multiplies.
    throughEuro_ = !fromEuro && !toEuro && !same;
    divide_ = !fromEuro && !same;
    const Currency& first = divide_ ? from : to;
    firstRate_ = ExactRateOf(first);
    secondRate_ = ExactRateOf(to);

    std::string route(from.code);
    if (throughEuro_)
        route.append(" to EUR");
    route.append(" to ");
    route.append(to.code);
    const char* operation = same ? "round" : divide_ ? "divide" : "multiply";
    const std::string unit = UnitText(converter.Decimals(), separators.decimal);

    AppendFieldAfter(head_, converter.Legal() ? "legal" : "window", delimiter);
    AppendFieldAfter(head_, route, delimiter);
    if (!converter.Legal()) {
        const Currency& national = toEuro ? from : to;
        AppendFieldAfter(head_, StoredRateText(*national.storedRate, separators.decimal), delimiter);
        AppendFieldAfter(head_, same ? "multiply" : operation, delimiter);
        AppendFieldAfter(tail_, unit, delimiter);
        AppendFieldAfter(tail_,
                         "80-bit extended with ties to even, then two decimals from 18 significant digits, a half "
                         "away from zero",
                         delimiter);
        AppendFieldAfter(tail_, "the window's 80-bit computation with the rate it stores", delimiter);
        // middle_ and toEuro_ stay unset here; Append returns before it would use them in this
        // mode.
        return;
    }
    AppendFieldAfter(head_, same ? std::string() : RateAsWritten(first, separators.decimal), delimiter);
    AppendFieldAfter(head_, operation, delimiter);
    if (throughEuro_) {
        AppendFieldAfter(middle_, RateAsWritten(to, separators.decimal), delimiter);
        toEuro_.emplace(from, Euro, converter.EuroDecimals(), kLegalMinEuroDecimals);
    } else {
        // A lone delimiter is an empty "rate 2", which keeps the later fields in their columns.
        middle_ += delimiter;
    }
    AppendFieldAfter(tail_, unit, delimiter);
    AppendFieldAfter(tail_, "a half away from zero", delimiter);
    std::string basis = "Regulation (EC) No 1103/97 art. ";
    basis.append(same ? "5" : throughEuro_ ? "4(4) and 5" : "4(3) and 5");
    // The euro has no rate to cite, and a currency converted to itself is cited once.
    for (const Currency* currency : {&from, &to}) {
        if (currency->code == Euro.code || (currency == &to && same))
            continue;
        basis.append(" - ");
        basis.append(currency->code);
        basis.append(" rate: Regulation ");
        basis.append(currency->regulation);
    }
    AppendFieldAfter(tail_, basis, delimiter);
}

// The result is an integer counting units of 10^-decimals, cut off rather than rounded. For 100 /
// 1936.27 with 5 decimals, the rate is 193627 with exponent -2, so shift is 7; 10^9 / 193627
// leaves 5164 and a remainder, written "0.05164...".
void ConversionExplanation::AppendExact(std::string_view digits, std::int64_t exponent, bool negative,
                                        ExactRate rate, bool divide, int decimals, std::string& out)
{
    work_.AssignDigits(digits);
    bool inexact = false;
    if (divide) {
        const std::int64_t shift = exponent - rate.exponent + decimals;
        if (shift >= 0) {
            work_.MultiplyByPowerOfTen(static_cast<std::size_t>(shift));
            inexact = work_.DivideBy(rate.digits) != 0;
        } else {
            // floor(floor(v / rate) / 10^s) = floor(v / (rate * 10^s)).
            inexact = work_.DivideBy(rate.digits) != 0;
            // A remainder in either division makes the result inexact, hence |= and not =.
            inexact |= work_.DivideByPowerOfTen(static_cast<std::size_t>(-shift)) != Dropped::Nothing;
        }
    } else {
        work_.MultiplyBy(rate.digits);
        const std::int64_t shift = exponent + rate.exponent + decimals;
        if (shift >= 0)
            work_.MultiplyByPowerOfTen(static_cast<std::size_t>(shift));
        else
            inexact = work_.DivideByPowerOfTen(static_cast<std::size_t>(-shift)) != Dropped::Nothing;
    }
    digits_.clear();
    work_.AppendDigits(digits_, static_cast<std::size_t>(decimals) + 1);
    number_.clear();
    // A negative value too small for the decimals shown keeps its sign, as "-0.00000..."; an exact
    // zero has none.
    if (negative && (inexact || !work_.IsZero()))
        number_ += '-';
    // Zeros are trimmed only from an exact result; before "..." they are digits of the value.
    AppendWithDecimals(number_, digits_, static_cast<std::size_t>(decimals), separators_.decimal, !inexact);
    if (inexact)
        number_.append("...");
    out += delimiter_;
    // The number is quoted when the decimal separator holds the delimiter, as with a comma for
    // both.
    AppendField(out, number_, delimiter_);
}

void ConversionExplanation::Append(const std::string& text, std::string& out)
{
    out.append(head_);
    if (!converter_.Legal()) {
        // exact, euro, rate 2 and exact 2 are the legal mode's.
        out.append(4, delimiter_);
        // Four fields in head_, four empty ones and three in tail_ make up kFields.
        out.append(tail_);
        return;
    }
    AmountParts parts;
    // `text` must already be valid: with NDEBUG the assert is gone and the status goes unchecked.
    [[maybe_unused]] const AmountTextStatus status = ScanAmountText(text, separators_, parts);
    assert(status == AmountTextStatus::Valid);
    amountDigits_.clear();
    AppendDigits(parts, amountDigits_);
    // Joining the fraction to the integer digits moves the point: 12.34 becomes 1234 with exponent
    // -2 when parts.exponent is 0.
    const std::int64_t exponent = parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
    constexpr int kShownDigits = 3;  // beyond the decimals that the next rounding keeps
    const int firstDecimals = (throughEuro_ ? converter_.EuroDecimals() : converter_.Decimals()) + kShownDigits;
    AppendExact(amountDigits_, exponent, parts.negative, firstRate_, divide_, firstDecimals, out);
    out += delimiter_;
    // The order of the tests matters, since toEuro_ is empty on a direct route. Either way "euro"
    // stays empty, and middle_ still supplies "rate 2".
    if (!throughEuro_ || toEuro_->Convert(text, separators_, false, euro_) != LegalOutcome::Converted) {
        out.append(middle_);
        out += delimiter_;  // no exact 2
        out.append(tail_);
        return;
    }
    AppendField(out, euro_, delimiter_);
    out.append(middle_);
    // The euro amount as digits and its decimals.
    amountDigits_.clear();
    // Dropping the sign and separator turns "-51.13" into 5113, which the exponent -2 below puts
    // back to scale. This relies on euro_ having exactly EuroDecimals() decimals.
    for (const char c : euro_)
        if (IsDigit(c))
            amountDigits_ += c;
    // Starts from the rounded euro amount, not the exact quotient, so "exact 2" follows from the
    // "euro" field.
    AppendExact(amountDigits_, -converter_.EuroDecimals(), euro_.front() == '-', secondRate_, false,
                converter_.Decimals() + kShownDigits, out);
    out.append(tail_);
}

}  // namespace zelk::cli
