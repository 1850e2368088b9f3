#pragma once

#include <string>

class QWidget;

// The database cannot be used: tells the user so, where the log of the
// failure is and that Tellomir will close, then ends the event loop.
// `problem` names what is wrong when it is known.
void ShowFatalDatabaseMessageAndQuit(QWidget* owner, const std::string& problem = {});

// The same message without ending anything (for a failure before the event
// loop runs).
void ShowFatalDatabaseMessage(QWidget* owner, const std::string& problem = {});
