// fuzz_amount: reading, formatting and both conversions on arbitrary bytes.
//
// Input: byte 0 picks the separator pair (bits 0-2) and the mode (bits 3-5),
// byte 1 the currency, and the rest is the amount text. In mode 7 the rest is
// instead the ten bytes of an extended value (made a valid encoding) that is
// formatted directly, so that formatting sees the whole exponent range,
// denormals, infinities and NaNs too.
//
// Checked for every input: the only exceptions are EConvertError with the
// message that quotes the text, and EZeroDivide, EInvalidOp and EOverflow
// exactly where the arithmetic raises them; every result is in the display
// form; a formatted value read back and formatted again gives the same text.
// Where the compiler's long double is the x87 format, the product and
// quotient are also checked against the hardware's.

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "conversion/format_amount.h"
#include "fuzz_support.h"
#include "conversion/parse_amount.h"
#include "conversion/real6.h"
#include "x87_oracle.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

using namespace zelk;
using zelk::fuzz::IsDisplayForm;
using zelk::fuzz::IsFixedForm;
using zelk::fuzz::Printable;

constexpr int kRawValueMode = 7;

std::string Describe(const Exception& error)
{
    return std::string(error.ClassName()) + " '" + Printable(error.Message()) + "'";
}

std::string InvalidMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// ParseAmount: a value, or EConvertError quoting the text whole; nothing else.
std::optional<Extended> Read(std::string_view text, const Separators& separators)
{
    try {
        return ParseAmount(text, separators);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(error.Message() == InvalidMessage(text),
                   "ParseAmount's message: " + Describe(error) + "; text '" + Printable(text) + "'");
        return std::nullopt;
    } catch (const Exception& error) {
        fuzz::Fail(__FILE__, __LINE__, "ParseAmount throws EConvertError only",
                   Describe(error) + "; text '" + Printable(text) + "'");
    }
}

// A display text read back and formatted again gives the same text. The
// fixed form carries thousands separators, which reading rejects: they are
// taken out first. "-0,00" reads as a negative zero, which shows as "0,00".
void CheckRoundTrip(const std::string& shown, const Separators& separators, std::string_view origin)
{
    std::string readable = shown;
    if (IsFixedForm(shown, separators)) {
        for (std::size_t at = readable.find(separators.thousands); at != std::string::npos;
             at = readable.find(separators.thousands, at))
            readable.erase(at, separators.thousands.size());
    }
    const std::optional<Extended> value = Read(readable, separators);
    FUZZ_CHECK(value.has_value(), "the display text '" + Printable(readable) + "' cannot be read back; from '" +
                                      Printable(origin) + "'");
    const std::string zero = "0" + separators.decimal + "00";
    const std::string expected = shown == "-" + zero ? zero : shown;
    const std::string again = FormatAmount(*value, separators);
    FUZZ_CHECK(again == expected, "'" + Printable(shown) + "' read back formats as '" + Printable(again) +
                                      "'; from '" + Printable(origin) + "'");
}

void CheckFormatted(Extended value, const Separators& separators, std::string_view origin)
{
    const std::string shown = FormatAmount(value, separators);
    FUZZ_CHECK(IsDisplayForm(shown, separators),
               "'" + Printable(shown) + "' is not a display text; from '" + Printable(origin) + "'");
    CheckRoundTrip(shown, separators, origin);
}

enum class Direction { kToNational, kToEuro };

// What a conversion must give: the exception that the product or quotient
// raises, or the formatted result; an unreadable text fails before that.
struct Outcome {
    std::string exceptionClass;  // empty for a result
    std::string text;            // the result or the message
};

Outcome Expected(std::string_view amount, const std::optional<Extended>& value, const Real6& rate,
                 const Separators& separators, Direction direction)
{
    if (!value)
        return {"EConvertError", InvalidMessage(amount)};
    const Extended r = WidenRate(rate);
#if ZELK_X87_ORACLE
    const ExtendedResult y = direction == Direction::kToNational ? x87::Multiply(*value, r) : x87::Divide(*value, r);
#else
    const ExtendedResult y = direction == Direction::kToNational ? Multiply(*value, r) : Divide(*value, r);
#endif
    if (y.faults & kInvalidOperation)
        return {"EInvalidOp", EInvalidOp().Message()};
    if (y.faults & kDivisionByZero)
        return {"EZeroDivide", EZeroDivide().Message()};
    if (y.faults & kOverflow)
        return {"EOverflow", EOverflow().Message()};
    return {"", FormatAmount(y.value, separators)};
}

Outcome Convert(std::string_view amount, const Real6& rate, const Separators& separators, Direction direction)
{
    try {
        return {"", direction == Direction::kToNational ? ConvertToNational(amount, rate, separators)
                                                        : ConvertToEuro(amount, rate, separators)};
    } catch (const EConvertError& error) {
        return {"EConvertError", error.Message()};
    } catch (const EZeroDivide& error) {
        return {"EZeroDivide", error.Message()};
    } catch (const EInvalidOp& error) {
        return {"EInvalidOp", error.Message()};
    } catch (const EOverflow& error) {
        return {"EOverflow", error.Message()};
    } catch (const std::exception& error) {
        fuzz::Fail(__FILE__, __LINE__, "a conversion throws only the four errors",
                   std::string(typeid(error).name()) + " '" + Printable(error.what()) + "'; text '" +
                       Printable(amount) + "'");
    }
}

std::string Show(const Outcome& outcome)
{
    return outcome.exceptionClass.empty() ? "'" + Printable(outcome.text) + "'"
                                          : outcome.exceptionClass + " '" + Printable(outcome.text) + "'";
}

Outcome CheckConversion(std::string_view amount, const std::optional<Extended>& value, const Real6& rate,
                        const Separators& separators, Direction direction)
{
    const Outcome expected = Expected(amount, value, rate, separators, direction);
    const Outcome actual = Convert(amount, rate, separators, direction);
    const char* name = direction == Direction::kToNational ? "ConvertToNational" : "ConvertToEuro";
    FUZZ_CHECK(actual.exceptionClass == expected.exceptionClass && actual.text == expected.text,
               std::string(name) + " gave " + Show(actual) + ", expected " + Show(expected) + "; text '" +
                   Printable(amount) + "'");
    if (actual.exceptionClass.empty())
        FUZZ_CHECK(IsDisplayForm(actual.text, separators),
                   std::string(name) + " gave '" + Printable(actual.text) + "', not a display text");
    return actual;
}

void CheckText(std::string_view amount, const Separators& separators, const Real6& rate)
{
    const std::optional<Extended> value = Read(amount, separators);

    if (value)
        CheckFormatted(*value, separators, amount);

    CheckConversion(amount, value, rate, separators, Direction::kToNational);
    CheckConversion(amount, value, rate, separators, Direction::kToEuro);

    // The zero rate that CurrentRate holds before any currency is chosen.
    const Real6 zero{};
    const Outcome product = CheckConversion(amount, value, zero, separators, Direction::kToNational);
    const Outcome quotient = CheckConversion(amount, value, zero, separators, Direction::kToEuro);
    if (value) {
        FUZZ_CHECK(product.exceptionClass.empty() && product.text == "0" + separators.decimal + "00",
                   "an amount times the zero rate gave " + Show(product));
        const bool zero = BiasedExponentOf(*value) == 0 && value->significand == 0;
        const char* fault = zero ? "EInvalidOp" : "EZeroDivide";
        FUZZ_CHECK(quotient.exceptionClass == fault, "an amount divided by the zero rate gave " + Show(quotient));
    }
}

// Ten bytes made into a valid extended encoding: the explicit integer bit
// set exactly for the normal numbers, infinities and NaNs, and NaNs quiet.
Extended ValueFromBytes(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[i];
    const auto signAndExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    const unsigned exponent = signAndExponent & 0x7FFFu;
    constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
    if (exponent == 0)
        significand &= ~kIntegerBit;
    else
        significand |= kIntegerBit;
    if (exponent == 0x7FFF && (significand & ~kIntegerBit) != 0)
        significand |= kQuietBit;
    return Extended{significand, signAndExponent};
}

void CheckValue(Extended value, const Separators& separators)
{
    char origin[64];
    std::snprintf(origin, sizeof origin, "%04X:%016" PRIX64, value.signAndExponent, value.significand);
    if (IsNaN(value)) {
        FUZZ_CHECK(FormatAmount(value, separators) == "NAN", "a NaN formats as NAN");
    } else if (IsInfinite(value)) {
        FUZZ_CHECK(FormatAmount(value, separators) == (SignOf(value) ? "-INF" : "INF"), "an infinity formats as INF");
    } else {
        CheckFormatted(value, separators, origin);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
#if ZELK_X87_ORACLE
    x87::SetExtendedNearest();
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Separators& separators = fuzz::SeparatorsFromByte(data[0]);
    const int mode = (data[0] >> 3) & 7;
    const Real6& rate = *WindowCurrencies()[data[1] % kWindowCurrencyCount].storedRate;
    if (mode == kRawValueMode) {
        if (size >= 12)
            CheckValue(ValueFromBytes(data + 2), separators);
        return 0;
    }
    CheckText(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), separators, rate);
    return 0;
}
