#pragma once

namespace zelk::win32 {

// The x87 unit as the Linux build has it: 64-bit significand, rounding to
// nearest, every exception masked. Windows starts x64 programs with a 53-bit
// significand; the conversions compute in software and depend on neither,
// but a library that uses long double then gets the same results here.
void InitFloatingPoint();

}  // namespace zelk::win32
