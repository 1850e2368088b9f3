#pragma once

#include <string>

class CTextPrinter;
class QPrinter;

// Prints a review text line by line: the text is cut at each CR (with the LF
// after it) and every line goes through PrintWrapped.
void PrintReviewLines(CTextPrinter& printer, const std::string& text);

// One job on the printer: the header "Evaluation:  " and the title, then the text.
void PrintReviewOn(QPrinter& printer, const std::string& text, const std::string& title);
