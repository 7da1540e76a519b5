#pragma once

#include "window/translator.h"
#include "window/window_description.h"

#include <QWidget>

#include <array>

namespace zelk {

// What a screen reader learns of the window's controls, given to them once
// they are built and again when the language changes: each control's
// accessible name and description in `language` (window/accessible_text.h),
// and to each label that runs a handler when clicked (the currency code, the
// contact line) the action "Press", which runs what a click runs, so that
// national entry can be chosen without a pointer.
void DescribeControls(const std::array<QWidget*, kControlCount>& controls, const Translator& language);

}  // namespace zelk
