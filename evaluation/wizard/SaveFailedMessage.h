#pragma once

#include <string>

class QWidget;

// Tells the user that the database refused to store the evaluation, that
// nothing typed is lost and where the details are; the button the user may
// press again is named in the text.
void ShowSaveFailedMessage(QWidget* owner, const std::string& retryButton);
