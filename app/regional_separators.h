#pragma once

namespace zelk {

// Reads the separators of the C library's locale, as the environment names
// it, into the process-wide setting that every conversion uses. It is the
// reading that zelk-convert makes (ReadEnvironmentLocaleSeparators), not
// Qt's own locale data, which groups with a space where glibc's locale
// gives no numeric grouping: one desktop, one set of separators.
void ReadRegionalSeparators();

}  // namespace zelk
