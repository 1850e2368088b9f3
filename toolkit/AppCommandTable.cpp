/*
 * Runs a named application command: the first entry whose name matches without regard to case is
 * sent at once, not queued, to its window as a registered-message event.
 */
#include "AppCommandTable.h"

#include "RegisteredMessage.h"

#include <QCoreApplication>
#include <QString>

bool AppCommandTable::run(const std::string& name) const
{
    const QString wanted = QString::fromStdString(name);
    for (const Entry& e : m_entries) {
        if (QString::fromStdString(e.name).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // A match whose window is gone ends the search with false; later entries of the same name
        // are not tried.
        if (!e.window)
            return false;
        RegisteredMessageEvent event(e.message, e.parameter, 0);
        QCoreApplication::sendEvent(e.window, &event);
        return true;
    }
    return false;
}
