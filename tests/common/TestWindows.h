#pragma once

#include <QString>

class QWidget;

// The text of the message box up now: its one rich-text control, read as an
// assistive tool reads it.
QString MessageText(QWidget* dialog);

// A picture of a window as it is drawn now, saved as <name>.png when
// TELLOMIR_SHOT_DIR names a folder; nothing otherwise.
void SaveWindowShot(QWidget* window, const char* name);
