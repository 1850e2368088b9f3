#include "ReviewPrintDialog.h"

#include "ReviewPrinting.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

int PrintReviewText(const std::string& text, const std::string& title, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner);
    // The choice of printer only. Where no printer is installed the review
    // goes to a PDF file, the one choice left.
    QAbstractPrintDialog::PrintDialogOptions options;
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        options |= QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    PrintReviewOn(printer, text, title);
    return 1;
}
