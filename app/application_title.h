#pragma once

#include <QString>

namespace zelk {

// The application's title, from the executable's path, by window/'s rule in
// the POSIX path syntax (a backslash belongs to the file's name) and Qt's
// lower case. CONVERT.EXE gives "Convert", conv.beta.exe gives "conv".
QString ApplicationTitleFromPath(const QString& executablePath);

// The path of the running executable: /proc/self/exe, or argv[0] when that
// cannot be read.
QString ExecutablePath(const char* argv0);

}  // namespace zelk
