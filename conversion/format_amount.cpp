#include "format_amount.h"

#include "powers_of_ten.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace zelk {

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kScientificDigits = 15;
constexpr Extended kTenToThe18 = 1e18L;  // exact: 5^18 < 2^64

// 18 decimal digits d1..d18 (d[0] is d1) and the decimal exponent E, with
// |v| ~ 0.d1d2...d18 * 10^E.
struct DecimalDigits {
    char digits[kSignificantDigits];
    int exponent;
};

DecimalDigits EighteenDigits(Extended magnitude)
{
    // 2^b <= |v| < 2^(b+1), so log10|v| lies in [b log10 2, (b+1) log10 2).
    // 19728 / 65536 = 0.3010254 is log10 2 = 0.30103 less 5e-6; over the whole
    // exponent range (|b| < 16446) the product is off by less than 0.08, so E
    // is the number of integer digits or one more or less. A value that comes
    // out with 19 digits is divided by ten below; one with 17 keeps a leading 0.
    const int b = std::ilogb(magnitude);
    // floor(b * 19728 / 65536): >> on a negative int rounds towards minus
    // infinity in C++20.
    int exponent = ((b * 19728) >> 16) + 1;
    Extended scaled = std::nearbyint(ScaleByPowerOfTen(magnitude, kSignificantDigits - exponent));
    if (scaled >= kTenToThe18) {
        scaled /= 10.0L;
        ++exponent;
    }
    auto integer = static_cast<std::uint64_t>(std::nearbyint(scaled));
    DecimalDigits result{};
    result.exponent = exponent;
    for (int i = kSignificantDigits - 1; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }
    return result;
}

// Keeps the first `count` digits, rounding half away from zero on the digit
// after them; a carry out of all nines leaves the single digit 1 and raises
// the exponent. Returns the kept digits.
std::string KeepDigits(const DecimalDigits& source, int count, int& exponent)
{
    std::string kept(source.digits, static_cast<std::size_t>(count));
    if (source.digits[count] < '5')
        return kept;
    int i = count - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
        kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
        ++exponent;
        return "1";
    }
    ++kept[static_cast<std::size_t>(i)];
    return kept;
}

std::string ZeroForm(const Separators& separators)
{
    return "0" + separators.decimal + "00";
}

std::string ScientificForm(bool negative, const DecimalDigits& digits, const Separators& separators)
{
    int exponent = digits.exponent;
    std::string kept = KeepDigits(digits, kScientificDigits, exponent);
    while (kept.size() > 1 && kept.back() == '0')
        kept.pop_back();
    std::string text = negative ? "-" : "";
    text += kept[0];
    if (kept.size() > 1) {
        text += separators.decimal;
        text.append(kept, 1);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
    return text;
}

std::string FormatMagnitude(Extended value, const Separators& separators)
{
    const Extended magnitude = std::fabs(value);
    // Zero of either sign, and denormals (biased exponent field 0).
    if (magnitude < LDBL_MIN)
        return ZeroForm(separators);

    const DecimalDigits digits = EighteenDigits(magnitude);
    int exponent = digits.exponent;
    const int wanted = exponent + 2;  // digits up to the second decimal
    if (wanted < 0)
        return ZeroForm(separators);
    if (exponent > kSignificantDigits)
        return ScientificForm(value < 0, digits, separators);

    const std::string kept = wanted >= kSignificantDigits
                                 ? std::string(digits.digits, kSignificantDigits)
                                 : KeepDigits(digits, wanted, exponent);
    // The digit at position i (1-based); past the kept digits, or at 0 or
    // below, it is a 0.
    auto digitAt = [&](int position) {
        return position >= 1 && position <= static_cast<int>(kept.size()) ? kept[static_cast<std::size_t>(position - 1)]
                                                                           : '0';
    };

    std::string text = value < 0 ? "-" : "";
    if (exponent <= 0) {
        text += '0';
    } else {
        for (int j = 1; j <= exponent; ++j) {
            text += digitAt(j);
            const int remaining = exponent - j;
            if (remaining > 0 && remaining % 3 == 0)
                text += separators.thousands;
        }
    }
    text += separators.decimal;
    text += digitAt(exponent + 1);
    text += digitAt(exponent + 2);
    return text;
}

}  // namespace

std::string FormatAmount(Extended value, const Separators& separators)
{
    std::fexcept_t callerFlags;
    std::fegetexceptflag(&callerFlags, FE_ALL_EXCEPT);
    std::string text = FormatMagnitude(value, separators);
    std::fesetexceptflag(&callerFlags, FE_ALL_EXCEPT);
    return text;
}

std::string FormatAmount(Extended value)
{
    return FormatAmount(value, CurrentSeparators());
}

}  // namespace zelk
