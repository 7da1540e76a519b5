#pragma once

#include "conversion/separators.h"

class QLocale;

namespace zelk {

// The decimal and thousands separators of `locale`, each used when it is
// exactly one character, otherwise "." and ",".
Separators SeparatorsOfLocale(const QLocale& locale);

// Reads the system locale's separators into the process-wide setting that
// every conversion uses.
void ReadRegionalSeparators();

}  // namespace zelk
