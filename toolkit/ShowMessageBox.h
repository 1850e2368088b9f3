#pragma once

#include <string>

class QWidget;

// Every message and question of the system. The text is markup; the captions
// are whole phrases, filled from the first; an empty caption makes no button.
// Returns 1, 2 or 3 for the button pressed (counted from the left), 0 when the
// box was closed with Enter or Escape.
//
// The input forms show a one-line field when the input is not empty on entry
// (or empty input is allowed); on return the input holds the field's text as
// it was when a button was pressed, or its initial value otherwise. Without a
// non-empty field, or the permission, the buttons are disabled.
//
// The owner is accepted for the callers' sake and not used: the box always
// belongs to the application's main window and is centred over it.
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1);
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2);
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   const std::string& caption3);
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, std::string& input);
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   std::string& input);
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   const std::string& caption3, std::string& input);
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   const std::string& caption3, std::string& input, bool emptyInputAllowed);
