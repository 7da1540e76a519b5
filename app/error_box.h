#pragma once

#include <QString>

class QWidget;

namespace zelk {

// The error box: releases any mouse capture, disables every visible enabled
// top-level window of the program and drops the always-on-top placement of
// the main window while a modal critical box with one OK button shows
// `message` (after the full-stop rule) under the application's title; then
// enables exactly those windows again, restores always-on-top and activates
// the window that was active before.
void ShowErrorBox(const QString& message);

// The window whose always-on-top placement the box lifts while it is open.
void SetStayOnTopWindow(QWidget* window);

}  // namespace zelk
