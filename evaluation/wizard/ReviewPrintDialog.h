#pragma once

#include <string>

class QWidget;

// Asks for a printer with the platform's print dialog and prints the review
// there. Returns 1 when it was printed, 0 when the dialog was cancelled.
int PrintReviewText(const std::string& text, const std::string& title, QWidget* owner = nullptr);
