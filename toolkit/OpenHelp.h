#pragma once

#include <cstdint>
#include <string>

class QWidget;

// The help request that shows a topic by its context number.
constexpr unsigned HH_HELP_CONTEXT = 0x000F;
// The top-level topic of the help book.
constexpr int kTopLevelHelpTopic = 1460;

// Shows the help book's topic in the toolkit's help window and returns that
// window; null when the request cannot be served (no help book, an unknown
// command), which is not reported to the user.
//
// The help book is the folder "help" beside the help file the caller names
// (ProgramFolderPath() + "TE_Help.chm": the program folder's "help/"), one
// page per topic named after its context number ("help/1460.html"). A topic
// without a page shows the top-level topic.
QWidget* OpenHelp(QWidget* owner, const std::string& helpFile, unsigned command, std::uintptr_t data);

// The page that shows a topic, empty when the book has none for it nor a
// top-level page.
std::string HelpTopicPage(const std::string& helpFile, std::uintptr_t topic);
