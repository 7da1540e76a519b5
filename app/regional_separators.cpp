/*
 * Replaces the current separators on each call, so a locale change just calls it again.
 */
#include "app/regional_separators.h"

#include "conversion/environment_locale.h"

namespace zelk {

void ReadRegionalSeparators()
{
    SetCurrentSeparators(ReadEnvironmentLocaleSeparators().separators);
}

}  // namespace zelk
