/*
 * Maps a help request to an HTML page in the help book folder and shows it in the help window.
 * OpenHelp serves only HH_HELP_CONTEXT, asks HelpTopicPage for the page, then passes that page
 * with the owner to CHelpWindow::Instance().
 */
#include "OpenHelp.h"

#include "CHelpWindow.h"

#include <QFileInfo>
#include <QString>

namespace {

const char* const kBookFolder = "help/";

// "/opt/app/TE_Help.chm" gives "/opt/app/help/". A bare file name gives "help/", which is relative
// to the working folder.
std::string BookFolder(const std::string& helpFile)
{
    const size_t slash = helpFile.rfind('/');
    return (slash == std::string::npos ? std::string() : helpFile.substr(0, slash + 1)) + kBookFolder;
}

bool IsPage(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isFile();
}

} // namespace

std::string HelpTopicPage(const std::string& helpFile, std::uintptr_t topic)
{
    const std::string folder = BookFolder(helpFile);
    const std::string page = folder + std::to_string(topic) + ".html";
    // Topic 42 tries ".../help/42.html" and then the top-level page. If both are missing, the
    // result is the empty string.
    if (IsPage(page))
        return page;
    const std::string top = folder + std::to_string(kTopLevelHelpTopic) + ".html";
    return IsPage(top) ? top : std::string();
}

QWidget* OpenHelp(QWidget* owner, const std::string& helpFile, unsigned command, std::uintptr_t data)
{
    if (command != HH_HELP_CONTEXT)
        return nullptr;
    const std::string page = HelpTopicPage(helpFile, data);
    if (page.empty())
        return nullptr;
    CHelpWindow* window = CHelpWindow::Instance();
    window->ShowPage(page, owner);
    return window;
}
