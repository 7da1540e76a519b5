#pragma once

#include <string>
#include <string_view>

namespace zelk::win32 {

// The application's title, from the executable's path: the file name (after
// the last backslash or slash), cut at its first full stop, lower case from
// the second character on. CONVERT.EXE gives "Convert", conv.beta.exe gives
// "conv"; a name without a full stop is used whole. It is the text of the
// taskbar entry and the caption of every error box.
std::wstring ApplicationTitleFromPath(std::wstring_view executablePath);

// The path of the running executable, however long.
std::wstring ExecutablePath();

}  // namespace zelk::win32
