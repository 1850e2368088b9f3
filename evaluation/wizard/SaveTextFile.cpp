/*
 * Lets the user pick a .txt destination through a Save dialog and writes the string's bytes there,
 * reporting an open or write failure in a message box. A helper turns the proposed title into a
 * bare file name before the dialog preselects it.
 */
#include "SaveTextFile.h"

#include "ShowMessageBox.h"

#include <QFile>
#include <QFileDialog>

namespace {

// A title is a file name here, never a path into another folder.
QString FileNameOf(const std::string& proposedName)
{
    QString name = QString::fromStdString(proposedName);
    // A slash in a title such as "Q1/Q2" becomes "Q1-Q2", so selectFile cannot send the dialog
    // into a subfolder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\0'), QLatin1Char(' '));
    return name;
}

} // namespace

bool SaveTextFile(const std::string& proposedName, const std::string& text, QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Text File (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Overwrite confirmation stays on because the Truncate open below discards the old contents.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.selectFile(FileNameOf(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;

    QFile file(dialog.selectedFiles().front());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowMessageBox(owner, "Unable to open file.  Importing will not occur", "Close this message box");
        return false;
    }
    const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
    const bool ok = written == static_cast<qint64>(text.size()) && file.flush();
    file.close();
    if (!ok) {
        ShowMessageBox(owner, "Error Writing to File", "Close this message box");
        return false;
    }
    return true;
}
