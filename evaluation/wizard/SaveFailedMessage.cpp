/*
 * Shows one message telling the user the evaluation could not be saved, with the caller's retry
 * button name placed into the text so the advice matches the button the user pressed.
 */
#include "SaveFailedMessage.h"

#include "ShowMessageBox.h"

void ShowSaveFailedMessage(QWidget* owner, const std::string& retryButton)
{
    ShowMessageBox(owner,
                   "Tellomir could not save this evaluation: the database could not be written.  Nothing you typed "
                   "has been lost, and the evaluation is still open.  The file TL_DB_Log.txt in the program folder "
                   "has the details.  You may press " +
                       retryButton + " again, or Cancel to leave without saving.",
                   "Close This Message");
}
