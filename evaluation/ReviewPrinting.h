#pragma once

#include <string>

class CTextPrinter;
class QPrinter;
class QWidget;

// Prints a review text line by line: the text is cut at each CR (with the LF
// after it) and every line goes through PrintWrapped.
void PrintReviewLines(CTextPrinter& printer, const std::string& text);

// One job on the printer: the header "Evaluation:  " and the title, then the text.
void PrintReviewOn(QPrinter& printer, const std::string& text, const std::string& title);

// Asks for a printer with the platform's print dialog and prints the review
// there. Returns 1 when it was printed, 0 when the dialog was cancelled.
int PrintReviewText(const std::string& text, const std::string& title, QWidget* owner = nullptr);
