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
// form; a formatted value read back and formatted again gives the same text;
// no fault flag is left raised after any call.

#include "conversion.h"
#include "currency_table.h"
#include "errors.h"
#include "floating_point.h"
#include "format_amount.h"
#include "fuzz_support.h"
#include "parse_amount.h"
#include "real6.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

using namespace zelk;
using zelk::fuzz::IsDisplayForm;
using zelk::fuzz::IsFixedForm;
using zelk::fuzz::Printable;

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
constexpr int kRawValueMode = 7;

std::string FlagNames(int flags)
{
    std::string names;
    if (flags & FE_INVALID)
        names += " FE_INVALID";
    if (flags & FE_DIVBYZERO)
        names += " FE_DIVBYZERO";
    if (flags & FE_OVERFLOW)
        names += " FE_OVERFLOW";
    return names;
}

void CheckNoFaultFlag(const char* call, std::string_view text)
{
    const int raised = std::fetestexcept(kFaults);
    FUZZ_CHECK(raised == 0, std::string(call) + " left" + FlagNames(raised) + " raised; text '" + Printable(text) + "'");
}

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

std::string Format(Extended value, const Separators& separators, std::string_view origin)
{
    const std::string text = FormatAmount(value, separators);
    CheckNoFaultFlag("FormatAmount", origin);
    return text;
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
    CheckNoFaultFlag("ParseAmount of a display text", readable);
    const std::string zero = "0" + separators.decimal + "00";
    const std::string expected = shown == "-" + zero ? zero : shown;
    const std::string again = Format(*value, separators, readable);
    FUZZ_CHECK(again == expected, "'" + Printable(shown) + "' read back formats as '" + Printable(again) +
                                      "'; from '" + Printable(origin) + "'");
}

void CheckFormatted(Extended value, const Separators& separators, std::string_view origin)
{
    const std::string shown = Format(value, separators, origin);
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
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile Extended x = *value;
    volatile Extended r = WidenRate(rate);
    volatile Extended y = direction == Direction::kToNational ? x * r : x / r;
    const int flags = std::fetestexcept(kFaults);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags & FE_INVALID)
        return {"EInvalidOp", EInvalidOp().Message()};
    if (flags & FE_DIVBYZERO)
        return {"EZeroDivide", EZeroDivide().Message()};
    if (flags & FE_OVERFLOW)
        return {"EOverflow", EOverflow().Message()};
    return {"", FormatAmount(y, separators)};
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
                        const Separators& separators, Direction direction, bool staleFlags)
{
    const Outcome expected = Expected(amount, value, rate, separators, direction);
    // A fault flag that other code left raised must not be taken for one of
    // the conversion's own.
    if (staleFlags)
        std::feraiseexcept(kFaults);
    const Outcome actual = Convert(amount, rate, separators, direction);
    const char* name = direction == Direction::kToNational ? "ConvertToNational" : "ConvertToEuro";
    CheckNoFaultFlag(name, amount);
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
    CheckNoFaultFlag("ParseAmount", amount);

    // Faults that were pending before the call stay pending, and only those.
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID);
    const std::optional<Extended> again = Read(amount, separators);
    const int pending = std::fetestexcept(kFaults);
    std::feclearexcept(FE_ALL_EXCEPT);
    FUZZ_CHECK(pending == (FE_OVERFLOW | FE_INVALID),
               "ParseAmount with faults pending left" + FlagNames(pending) + "; text '" + Printable(amount) + "'");
    FUZZ_CHECK(value.has_value() == again.has_value() &&
                   (!value || std::memcmp(&*value, &*again, 10) == 0),
               "ParseAmount reads differently with faults pending; text '" + Printable(amount) + "'");

    if (value)
        CheckFormatted(*value, separators, amount);

    CheckConversion(amount, value, rate, separators, Direction::kToNational, false);
    CheckConversion(amount, value, rate, separators, Direction::kToEuro, true);

    // The zero rate that CurrentRate holds before any currency is chosen.
    const Real6 zero{};
    const Outcome product = CheckConversion(amount, value, zero, separators, Direction::kToNational, true);
    const Outcome quotient = CheckConversion(amount, value, zero, separators, Direction::kToEuro, false);
    if (value) {
        FUZZ_CHECK(product.exceptionClass.empty() && product.text == "0" + separators.decimal + "00",
                   "an amount times the zero rate gave " + Show(product));
        const char* fault = *value == 0 ? "EInvalidOp" : "EZeroDivide";
        FUZZ_CHECK(quotient.exceptionClass == fault, "an amount divided by the zero rate gave " + Show(quotient));
    }
}

// Ten bytes made into a valid extended encoding: the explicit integer bit
// set exactly for the normal numbers, infinities and NaNs, and NaNs quiet.
Extended ValueFromBytes(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    const unsigned exponent = signAndExponent & 0x7FFFu;
    constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
    if (exponent == 0)
        significand &= ~kIntegerBit;
    else
        significand |= kIntegerBit;
    if (exponent == 0x7FFF && (significand & ~kIntegerBit) != 0)
        significand |= kQuietBit;
    Extended value = 0.0L;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, sizeof signAndExponent);
    return value;
}

void CheckValue(Extended value, const Separators& separators)
{
    char origin[64];
    std::snprintf(origin, sizeof origin, "%.21Lg", value);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (std::isnan(value)) {
        FUZZ_CHECK(FormatAmount(value, separators) == "NAN", "a NaN formats as NAN");
    } else if (std::isinf(value)) {
        FUZZ_CHECK(FormatAmount(value, separators) == (value < 0 ? "-INF" : "INF"), "an infinity formats as INF");
    } else {
        CheckFormatted(value, separators, origin);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Separators& separators = fuzz::SeparatorsFromByte(data[0]);
    const int mode = (data[0] >> 3) & 7;
    const Real6& rate = CurrencyTable[data[1] % kCurrencyCount].storedRate;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (mode == kRawValueMode) {
        if (size >= 12)
            CheckValue(ValueFromBytes(data + 2), separators);
        return 0;
    }
    CheckText(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), separators, rate);
    return 0;
}
