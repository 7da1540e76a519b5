#pragma once

#include "conversion/extended.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zelk {

// Every error that a conversion can raise. The message is the text that the
// error box and the batch converter show (after the full-stop rule).
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
    // The whole message: what() would stop at a NUL byte quoted from the input.
    const std::string& Message() const noexcept { return message_; }
    // The class name as the start-up failure report shows it.
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EConvertError"; }
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("Floating point division by zero") {}
    const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
    const char* ClassName() const noexcept override { return "EOverflow"; }
};

// "'12a' is not a valid floating point value": the text is quoted whole,
// blanks included.
EConvertError InvalidAmountError(std::string_view text);

// Throws EInvalidOp, EZeroDivide or EOverflow, in that order of precedence,
// for the first of those faults raised in `faults`; returns otherwise.
void ThrowOnFault(FaultFlags faults);

// A message whose last character lies above '.' in code order (a letter, a
// digit, ':') gets a full stop; one ending in '.', ',', '-', ')', an
// apostrophe, '!', a blank or a line break is shown as it is.
std::string WithFullStop(std::string message);

}  // namespace zelk
