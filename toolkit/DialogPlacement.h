#pragma once

class QWidget;

// The application's main window: what a dialog without a parent belongs to.
// The first visible main window of the process, else the active window, else
// the first visible top-level widget that is no dialog; null when none is shown.
QWidget* ApplicationMainWindow(const QWidget* except = nullptr);

// Puts a top-level dialog over the middle of the application's main window
// (over the middle of the screen when there is none) and keeps it above it.
void CentreOverMainWindow(QWidget* dialog);
