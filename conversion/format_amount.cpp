#include "format_amount.h"

#include "powers_of_ten.h"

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

constexpr Extended kTen{0xA000000000000000, 0x4002};

void WriteNineDigits(std::uint64_t value, char* out)
{
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto part = static_cast<std::uint32_t>(value);
    for (int i = 7; i >= 1; i -= 2) {
        const std::uint32_t pair = (part % 100) * 2;
        part /= 100;
        out[i] = kPairs[pair];
        out[i + 1] = kPairs[pair + 1];
    }
    out[0] = static_cast<char>('0' + part);
}

DecimalDigits EighteenDigits(Extended magnitude)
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
        integer = RoundToInteger(Divide(ExtendedFromInteger(integer), kTen).value);
        ++exponent;
    }
    DecimalDigits result;
    result.exponent = exponent;
    // Two halves of nine digits, so that the two chains of divisions can run
    // side by side; each goes two digits at a time from the back.
    WriteNineDigits(integer / 1'000'000'000, result.digits);
    WriteNineDigits(integer % 1'000'000'000, result.digits + 9);
    return result;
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
    std::string Take() const { return std::string(buffer_, length_); }

private:
    char buffer_[64];
    std::size_t length_ = 0;
};

std::string ZeroForm(const Separators& separators)
{
    return "0" + separators.decimal + "00";
}

std::string ScientificForm(bool negative, DecimalDigits digits, const Separators& separators)
{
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
    return text.Take();
}

std::string FormatMagnitude(Extended value, const Separators& separators)
{
    const Extended magnitude = AbsoluteValue(value);
    // Zero of either sign, and denormals.
    if (IsBelowNormalRange(magnitude))
        return ZeroForm(separators);
    const bool negative = SignOf(value);

    DecimalDigits digits = EighteenDigits(magnitude);
    const int wanted = digits.exponent + 2;  // digits up to the second decimal
    if (wanted < 0)
        return ZeroForm(separators);
    if (digits.exponent > kSignificantDigits)
        return ScientificForm(negative, digits, separators);

    const int kept = wanted >= kSignificantDigits ? kSignificantDigits : KeepDigits(digits, wanted);
    const int exponent = digits.exponent;
    // The digit at position i (1-based); past the kept digits, or at 0 or
    // below, it is a 0.
    auto digitAt = [&](int position) { return position >= 1 && position <= kept ? digits.digits[position - 1] : '0'; };

    TextBuilder text;
    if (negative)
        text.Add('-');
    if (exponent <= 0) {
        text.Add('0');
    } else {
        for (int j = 1; j <= exponent; ++j) {
            text.Add(digitAt(j));
            const int remaining = exponent - j;
            if (remaining > 0 && remaining % 3 == 0)
                text.Add(separators.thousands);
        }
    }
    text.Add(separators.decimal);
    text.Add(digitAt(exponent + 1));
    text.Add(digitAt(exponent + 2));
    return text.Take();
}

}  // namespace

// Scaling a finite value to 18 digits can neither overflow nor be invalid:
// it multiplies tiny values up and divides large ones down towards 10^18.
// So the steps' faults, always none, are not looked at.
std::string FormatAmount(Extended value, const Separators& separators)
{
    if (IsNaN(value))
        return "NAN";
    if (IsInfinite(value))
        return SignOf(value) ? "-INF" : "INF";
    return FormatMagnitude(value, separators);
}

}  // namespace zelk
