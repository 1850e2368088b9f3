#pragma once

#include <string>

class QWidget;

// Offers a Save As dialog for a text file and writes the text's bytes into
// the file chosen, unchanged. False when the user cancelled or the file
// could not be written; either failure is told to the user.
bool SaveTextFile(const std::string& proposedName, const std::string& text, QWidget* owner);
