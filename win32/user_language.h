#pragma once

#include "window/translator.h"

namespace zelk::win32 {

// The catalogue (window/catalogue.h) in the user's display language
// (GetUserDefaultUILanguage), chosen once, on first use; English when the
// catalogue has not got the language.
const Translator& UserLanguage();

}  // namespace zelk::win32
