#pragma once

#include <QString>

namespace zelk {

// The error box: releases any mouse capture, disables every visible enabled
// top-level window of the program and lifts the always-on-top placement of
// those that have it while a modal critical box with one OK button shows
// `message` (after the full-stop rule) under the application's title; then
// enables exactly those windows again, puts always-on-top back where it was
// lifted and activates the window that was active before.
void ShowErrorBox(const QString& message);

// Makes the error box the report of every error raised while an event is
// handled.
void InstallErrorBox();

}  // namespace zelk
