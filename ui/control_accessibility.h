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

// Makes the labels' accessible objects ours. Called before any label
// exists: Qt keeps the first object it makes for a widget, and a caption set
// while a screen reader listens makes one.
void InstallLabelAccessibility();

}  // namespace zelk
