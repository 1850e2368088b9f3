/*
 * Imports people from a CSV file in stages: choose the file, read it, plan the import, preview it,
 * then apply it. Any stage that fails or is declined returns 0 before ApplyStaffImport runs. Only
 * after the preview is accepted does that call add the people, and its count is returned.
 */
#include "StaffFileImport.h"

#include "BusyIndicator.h"
#include "CImportPreviewDialog.h"
#include "CsvReader.h"
#include "MarkupEntities.h"
#include "ShowMessageBox.h"
#include "StaffImport.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

const char* const kCloseThisMessage = "Close this message box.";

// Reads on a thread of its own so that the window keeps painting and the
// busy dialog keeps turning; the owner takes no clicks meanwhile.
CsvReadResult ReadInBackground(QWidget* owner, const QString& path)
{
    const std::string file = QFile::encodeName(path).toStdString();
    // Files under kBusyReadBytes are read on the calling thread, with no busy dialog.
    if (QFileInfo(path).size() < kBusyReadBytes)
        return ReadCsvFile(file);

    CsvReadResult result;
    std::atomic<bool> done{false};
    std::thread reader([&] {
        // An exception that left a std::thread would end the program, so any failure here becomes
        // an Unreadable result.
        try {
            result = ReadCsvFile(file);
        } catch (...) {
            result = CsvReadResult();
            result.problem = CsvProblem::Unreadable;
        }
        done = true;
    });
    const bool wasEnabled = owner->isEnabled();
    // Disabling the owner stops clicks while the nested loop runs; afterwards its earlier enabled
    // state is restored.
    owner->setEnabled(false);
    BusyIndicator busy;
    busy.Start(nullptr);
    QEventLoop loop;
    QTimer poll;
    // Every 20 ms the loop checks the flag, and it quits once the reader has finished.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done)
            loop.quit();
    });
    poll.start(20);
    // A read that has already finished skips the loop.
    if (!done)
        loop.exec();
    // The loop quits only after done is set, so join here does not hold up the window.
    reader.join();
    busy.Stop();
    owner->setEnabled(wasEnabled);
    return result;
}

} // namespace

std::size_t ImportStaffFile(QWidget* owner, StaffList& staff)
{
    QFileDialog dialog(owner, QStringLiteral("Import Staff"), QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("CSV Files (*.csv *.txt)"), QStringLiteral("All Files (*)")});
    // A cancelled dialog or no chosen file imports nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return 0;
    return ImportStaffFileAt(owner, staff, dialog.selectedFiles().front());
}

std::size_t ImportStaffFileAt(QWidget* owner, StaffList& staff, const QString& path)
{
    // The preview gets the plain file name; the messages get the escaped one.
    const std::string name = QFileInfo(path).fileName().toStdString();
    const std::string fileName = MarkupEntities::Escape(name);
    const CsvReadResult read = ReadInBackground(owner, path);
    if (read.problem != CsvProblem::None) {
        ShowMessageBox(owner, CsvProblemMessage(read, fileName), kCloseThisMessage);
        return 0;
    }
    StaffImportPlan plan;
    const ImportProblem problem = PlanStaffImport(read.table, staff, plan);
    if (problem != ImportProblem::None) {
        ShowMessageBox(owner, ImportProblemMessage(problem, fileName), kCloseThisMessage);
        return 0;
    }
    CImportPreviewDialog preview(owner, read.table, plan, name);
    if (preview.exec() != QDialog::Accepted)
        return 0;
    const std::size_t added = ApplyStaffImport(plan, staff);
    ShowMessageBox(owner, ImportSummaryMessage(plan), kCloseThisMessage);
    return added;
}
