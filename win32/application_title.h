#pragma once

#include <string>
#include <string_view>

namespace zelk::win32 {

// The application's title, from the executable's path, by window/'s rule in
// Windows' path syntax and lower case. It is the text of the taskbar entry
// and the caption of every error box.
std::wstring ApplicationTitleFromPath(std::wstring_view executablePath);

// The path of the running executable, however long.
std::wstring ExecutablePath();

}  // namespace zelk::win32
