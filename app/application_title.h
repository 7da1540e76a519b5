#pragma once

#include <QString>

namespace zelk {

// The application's title, from the executable's path: the file name, cut at
// its first full stop, lower case from the second character on. CONVERT.EXE
// gives "Convert", conv.beta.exe gives "conv"; a name without a full stop is
// used whole.
QString ApplicationTitleFromPath(const QString& executablePath);

// The path of the running executable: /proc/self/exe, or argv[0] when that
// cannot be read.
QString ExecutablePath(const char* argv0);

}  // namespace zelk
