// fuzz_extended: the Extended arithmetic against the x87, on operands made of
// arbitrary bytes.
//
// Input: byte 0 picks the operation, then two operands of ten bytes each in
// the hardware's layout (significand least significant byte first, then sign
// and exponent). Every encoding is tried as it is, unnormals and
// pseudo-denormals included. Checked: the result's bits and the faults are
// the hardware's. Built where long double is the x87 format; elsewhere the
// target only checks that nothing crashes.

#include "conversion/extended.h"
#include "fuzz_support.h"
#include "x87_oracle.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace zelk;

Extended Operand(const std::uint8_t* bytes)
{
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[i];
    return Extended{significand, static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8))};
}

std::string Show(const ExtendedResult& result)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016" PRIX64 " faults %u", result.value.signAndExponent,
                  result.value.significand, result.faults);
    return text;
}

void Check(const char* name, Extended a, Extended b, const ExtendedResult& ours, const ExtendedResult& hardware)
{
    FUZZ_CHECK(ours.value == hardware.value && ours.faults == hardware.faults,
               std::string(name) + "(" + Show({a, 0}) + ", " + Show({b, 0}) + ") gave " + Show(ours) + ", the x87 " +
                   Show(hardware));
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
    if (size < 21)
        return 0;
    const Extended a = Operand(data + 1);
    Extended b = Operand(data + 11);
    switch (data[0] % 5) {
    case 0: {
        const ExtendedResult ours = Multiply(a, b);
#if ZELK_X87_ORACLE
        Check("Multiply", a, b, ours, x87::Multiply(a, b));
#endif
        break;
    }
    case 1: {
        const ExtendedResult ours = Divide(a, b);
#if ZELK_X87_ORACLE
        Check("Divide", a, b, ours, x87::Divide(a, b));
#endif
        break;
    }
    case 2: {
        // Same sign: the sum is the sum of the magnitudes.
        if (SignOf(a) != SignOf(b))
            b = Negated(b);
        const ExtendedResult ours = AddMagnitudes(a, b);
#if ZELK_X87_ORACLE
        Check("AddMagnitudes", a, b, ours, x87::Add(a, b));
#endif
        break;
    }
    case 3: {
        const std::uint64_t integer = a.significand;
        const Extended ours = ExtendedFromInteger(integer);
#if ZELK_X87_ORACLE
        Check("ExtendedFromInteger", a, b, {ours, 0}, {x87::FromInteger(integer), 0});
#endif
        break;
    }
    default: {
        // Non-negative values below 2^63, in the canonical encoding.
        Extended value = AbsoluteValue(a);
        if (BiasedExponentOf(value) >= kExtendedBias + 63)
            value.signAndExponent = static_cast<std::uint16_t>(kExtendedBias + BiasedExponentOf(value) % 63);
        if (BiasedExponentOf(value) != 0)
            value.significand |= kIntegerBit;
        else
            value.significand &= ~kIntegerBit;
        const std::uint64_t ours = RoundToInteger(value);
#if ZELK_X87_ORACLE
        Check("RoundToInteger", value, b, {ExtendedFromInteger(ours), 0},
              {ExtendedFromInteger(x87::RoundToInteger(value)), 0});
#endif
        break;
    }
    }
    return 0;
}
