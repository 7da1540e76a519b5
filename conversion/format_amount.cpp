#include "conversion/format_amount.h"

#include "conversion/powers_of_ten.h"

#include <cstdint>
#include <string_view>

namespace zelk {

namespace {

constexpr int kSignificantDigits = 18;
constexpr int kScientificDigits = 15;
constexpr std::uint64_t kTenToThe18 = 1'000'000'000'000'000'000;

// 18 decimal digits d1..d18 (d[0] is d1) and the decimal exponent E, with
// |v| ~ 0.d1d2...d18 * 10^E.
struct DecimalDigits {
    char digits[kSignificantDigits];
    int exponent;
};

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WriteNineDigits(std::uint64_t value, char* out)
{
    auto part = static_cast<std::uint32_t>(value);
    for (int i = 7; i >= 1; i -= 2) {
        const std::uint32_t pair = (part % 100) * 2;
        part /= 100;
        out[i] = kPairs[pair];
        out[i + 1] = kPairs[pair + 1];
    }
    out[0] = static_cast<char>('0' + part);
}

// |v| ~ integer * 10^(exponent - 18), integer of exactly 18 digits.
struct DecimalInteger {
    std::uint64_t integer;
    int exponent;
};

DecimalInteger EighteenDigits(Extended magnitude)
{
    // 2^b <= |v| < 2^(b+1), so log10|v| lies in [b log10 2, (b+1) log10 2).
    // 19728 / 65536 = 0.3010254 is log10 2 = 0.30103 less 5e-6; over the whole
    // exponent range (|b| < 16446) the product is off by less than 0.08, so E
    // is the number of integer digits or one more or less. A value that comes
    // out with 19 digits is divided by ten below; one with 17 keeps a leading 0.
    const int b = BiasedExponentOf(magnitude) - kExtendedBias;
    // floor(b * 19728 / 65536): >> on a negative int rounds towards minus
    // infinity in C++20.
    int exponent = ((b * 19728) >> 16) + 1;
    // log10|v| < (b + 1) log10 2 and E - 1 >= floor(b log10 2 - 0.08), so
    // |v| * 10^(18-E) < 10^(17 + 1 + 0.31 + 0.08) < 2.4 * 10^18 < 2^63:
    // RoundToInteger applies.
    std::uint64_t integer = RoundToInteger(ScaleByPowerOfTen(magnitude, kSignificantDigits - exponent).value);
    if (integer >= kTenToThe18) {
        // 19 digits: integer / 10 in extended, rounded to an integer, ties
        // to even. The quotient is below 2^58, so its extended value keeps
        // six bits of the fraction r/10: only r = 5 gives exactly one half,
        // and no other tenth rounds to it. In integers, then, without the
        // division:
        const std::uint64_t quotient = integer / 10;
        const std::uint64_t remainder = integer % 10;
        integer = quotient + (remainder > 5 || (remainder == 5 && (quotient & 1) != 0) ? 1 : 0);
        ++exponent;
    }
    return {integer, exponent};
}

DecimalDigits DigitsOf(DecimalInteger value)
{
    DecimalDigits result;
    result.exponent = value.exponent;
    // Two halves of nine digits, so that the two chains of divisions can run
    // side by side; each goes two digits at a time from the back.
    WriteNineDigits(value.integer / 1'000'000'000, result.digits);
    WriteNineDigits(value.integer % 1'000'000'000, result.digits + 9);
    return result;
}

// n / 10^k for 0 <= k <= 17. Each constant divisor compiles to a multiply
// and a shift; a divisor read from a table would need the hardware's
// division, which costs more than the whole rest of the formatting.
std::uint64_t DivideByPowerOfTen(std::uint64_t n, int k)
{
    switch (k) {
    case 1:
        return n / 10u;
    case 2:
        return n / 100u;
    case 3:
        return n / 1000u;
    case 4:
        return n / 10000u;
    case 5:
        return n / 100000u;
    case 6:
        return n / 1000000u;
    case 7:
        return n / 10000000u;
    case 8:
        return n / 100000000u;
    case 9:
        return n / 1000000000u;
    case 10:
        return n / 10000000000u;
    case 11:
        return n / 100000000000u;
    case 12:
        return n / 1000000000000u;
    case 13:
        return n / 10000000000000u;
    case 14:
        return n / 100000000000000u;
    case 15:
        return n / 1000000000000000u;
    case 16:
        return n / 10000000000000000u;
    case 17:
        return n / 100000000000000000u;
    default:
        return n;
    }
}

// Keeps the first `count` digits in place, rounding half away from zero on
// the digit after them; a carry out of all nines leaves the single digit 1 and
// raises the exponent. Returns how many digits are kept.
int KeepDigits(DecimalDigits& source, int count)
{
    if (source.digits[count] < '5')
        return count;
    int i = count - 1;
    while (i >= 0 && source.digits[i] == '9')
        source.digits[i--] = '0';
    if (i < 0) {
        source.digits[0] = '1';
        ++source.exponent;
        return 1;
    }
    ++source.digits[i];
    return count;
}

// Room for the longest text: a sign, 18 digits, five thousands separators
// and the decimal separator (each at most 4 bytes of UTF-8), two decimals.
class TextBuilder {
public:
    void Add(char c) { buffer_[length_++] = c; }
    void Add(std::string_view text)
    {
        for (const char c : text)
            buffer_[length_++] = c;
    }
    void AppendTo(std::string& out) const { out.append(buffer_, length_); }

private:
    char buffer_[64];
    std::size_t length_ = 0;
};

// The same, filled from the back: digits come out of an integer last first.
class BackwardText {
public:
    void Add(char c) { buffer_[--start_] = c; }
    // Two digits 00..99.
    void AddPair(unsigned pair)
    {
        const std::size_t at = std::size_t{2} * pair;
        Add(kPairs[at + 1]);
        Add(kPairs[at]);
    }
    void Add(std::string_view text)
    {
        if (text.size() == 1) {
            Add(text[0]);
            return;
        }
        for (std::size_t i = text.size(); i-- > 0;)
            buffer_[--start_] = text[i];
    }
    void AppendTo(std::string& out) const { out.append(buffer_ + start_, sizeof buffer_ - start_); }

private:
    char buffer_[64];
    std::size_t start_ = sizeof buffer_;
};

void AppendZeroForm(const Separators& separators, std::string& out)
{
    TextBuilder text;
    text.Add('0');
    text.Add(separators.decimal);
    text.Add('0');
    text.Add('0');
    text.AppendTo(out);
}

void AppendScientificForm(bool negative, DecimalInteger value, const Separators& separators, std::string& out)
{
    DecimalDigits digits = DigitsOf(value);
    int kept = KeepDigits(digits, kScientificDigits);
    while (kept > 1 && digits.digits[kept - 1] == '0')
        --kept;
    TextBuilder text;
    if (negative)
        text.Add('-');
    text.Add(digits.digits[0]);
    if (kept > 1) {
        text.Add(separators.decimal);
        text.Add(std::string_view(digits.digits + 1, static_cast<std::size_t>(kept - 1)));
    }
    text.Add('E');
    text.Add(std::to_string(digits.exponent - 1));
    text.AppendTo(out);
}

void AppendMagnitude(Extended value, const Separators& separators, std::string& out)
{
    const Extended magnitude = AbsoluteValue(value);
    // Zero of either sign, and denormals.
    if (IsBelowNormalRange(magnitude)) {
        AppendZeroForm(separators, out);
        return;
    }
    const bool negative = SignOf(value);

    const DecimalInteger digits = EighteenDigits(magnitude);
    const int wanted = digits.exponent + 2;  // digits up to the second decimal
    if (wanted < 0) {
        AppendZeroForm(separators, out);
        return;
    }
    if (digits.exponent > kSignificantDigits) {
        AppendScientificForm(negative, digits, separators, out);
        return;
    }

    // The amount in hundredths: the 18 digits cut after the second decimal,
    // rounded half away from zero on the first digit cut off (a carry out of
    // all nines adds a digit in front), or widened by zeros. 10^18 and more
    // (exponent 18) would overflow the hundredths: its integer part is the
    // 18 digits themselves.
    std::uint64_t integerPart;
    unsigned hundredths;
    if (digits.exponent == kSignificantDigits) {
        integerPart = digits.integer;
        hundredths = 0;
    } else {
        std::uint64_t cents;
        if (wanted >= kSignificantDigits) {
            cents = wanted == kSignificantDigits ? digits.integer : digits.integer * 10;
        } else {
            const std::uint64_t withNext = DivideByPowerOfTen(digits.integer, kSignificantDigits - 1 - wanted);
            cents = withNext / 10 + (withNext % 10 >= 5 ? 1 : 0);
        }
        integerPart = cents / 100;
        hundredths = static_cast<unsigned>(cents % 100);
    }

    BackwardText text;
    text.AddPair(hundredths);
    text.Add(separators.decimal);
    // Whole groups of three digits from the back, each with the thousands
    // separator in front of it, then the leading group of one to three
    // digits without leading zeros (a lone 0 below one): 1936269980 is
    // 980, 269, 936 and the leading 1, "1.936.269.980" in Italian.
    for (; integerPart >= 1000; integerPart /= 1000) {
        const auto group = static_cast<unsigned>(integerPart % 1000);
        text.AddPair(group % 100);
        text.Add(static_cast<char>('0' + group / 100));
        text.Add(separators.thousands);
    }
    const auto leading = static_cast<unsigned>(integerPart);
    if (leading >= 10) {
        text.AddPair(leading % 100);
        if (leading >= 100)
            text.Add(static_cast<char>('0' + leading / 100));
    } else {
        text.Add(static_cast<char>('0' + leading));
    }
    if (negative)
        text.Add('-');
    text.AppendTo(out);
}

}  // namespace

// Scaling a finite value to 18 digits can neither overflow nor be invalid:
// it multiplies tiny values up and divides large ones down towards 10^18.
// So the steps' faults, always none, are not looked at.
std::string FormatAmount(Extended value, const Separators& separators)
{
    std::string text;
    AppendFormattedAmount(value, separators, text);
    return text;
}

void AppendFormattedAmount(Extended value, const Separators& separators, std::string& out)
{
    if (IsNaN(value))
        out.append("NAN");
    else if (IsInfinite(value))
        out.append(SignOf(value) ? "-INF" : "INF");
    else
        AppendMagnitude(value, separators, out);
}

}  // namespace zelk
