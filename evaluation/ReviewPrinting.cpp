/*
 * Prints a review text as one job on the printer. The text is cut into lines at each CR, and every
 * line is passed to the text printer's word wrap between Start and End.
 */
#include "ReviewPrinting.h"

#include "TextPrinter.h"

#include <QPrinter>

void PrintReviewLines(CTextPrinter& printer, const std::string& text)
{
    // Leading CRs print no blank lines. Text made only of CRs prints a single empty line.
    size_t position = text.find_first_not_of('\r');
    if (position == std::string::npos)
        position = text.size();
    for (;;) {
        const size_t end = text.find('\r', position);
        if (end == std::string::npos) {
            printer.PrintWrapped(text.substr(position));
            return;
        }
        printer.PrintWrapped(text.substr(position, end - position));
        // Past the CR and its LF; a CR on its own takes nothing else with it.
        position = end + 1;
        if (position < text.size() && text[position] == '\n')
            ++position;
    }
}

void PrintReviewOn(QPrinter& printer, const std::string& text, const std::string& title)
{
    CTextPrinter textPrinter(&printer);
    textPrinter.header = "Evaluation:  " + title;
    // Start must come before any line, because it measures the page and the font that the wrapping
    // uses.
    textPrinter.Start();
    PrintReviewLines(textPrinter, text);
    textPrinter.End();
}
