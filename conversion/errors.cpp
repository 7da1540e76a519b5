#include "conversion/errors.h"

namespace zelk {

EConvertError InvalidAmountError(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return EConvertError(message);
}

void ThrowOnFault(FaultFlags faults)
{
    if ((faults & kInvalidOperation) != 0)
        throw EInvalidOp();
    if ((faults & kDivisionByZero) != 0)
        throw EZeroDivide();
    if ((faults & kOverflow) != 0)
        throw EOverflow();
}

std::string WithFullStop(std::string message)
{
    // Compared as an unsigned byte: the last byte of a UTF-8 sequence is
    // above 0x7F and so counts as "above the full stop", like a letter.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

}  // namespace zelk
