#pragma once

namespace zelk {

// Extended precision, rounding to nearest, every exception masked. Faults are
// read from the sticky status flags after an operation, never from traps.
void InitFloatingPoint();

// Throws EInvalidOp, EZeroDivide or EOverflow (in that order of precedence)
// when the matching flag is raised in `flags`. Every flag is cleared first,
// so the next calculation starts clean whether or not this throws.
void ThrowOnFault(int flags);

}  // namespace zelk
