#pragma once

namespace zelk {

// The process's floating-point state at start-up: extended precision,
// rounding to nearest, every exception masked, no flag raised. The
// conversions compute in software and depend on none of it; Qt and the C
// library get the environment they expect.
void InitFloatingPoint();

}  // namespace zelk
