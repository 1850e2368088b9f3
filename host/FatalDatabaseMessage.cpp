/*
 * Builds the fatal database text, shows it with one close button and, in the quitting variant,
 * ends the event loop with exit code 1.
 */
#include "FatalDatabaseMessage.h"

#include "ProgramFolder.h"
#include "ShowMessageBox.h"

#include <QCoreApplication>

void ShowFatalDatabaseMessage(QWidget* owner, const std::string& problem)
{
    std::string text = "Tellomir could not use its database";
    // An empty problem ends the first sentence with a period; a problem of "disk full" gives
    // "...its database:  disk full".
    text += problem.empty() ? std::string(".") : ":  " + problem;
    text += "  The details are in the file TL_DB_Log.txt in the program folder (" + ProgramFolderPath() +
            ").  Tellomir will now close.";
    ShowMessageBox(owner, text, "Close Tellomir");
}

void ShowFatalDatabaseMessageAndQuit(QWidget* owner, const std::string& problem)
{
    ShowFatalDatabaseMessage(owner, problem);
    QCoreApplication::exit(1);
}
