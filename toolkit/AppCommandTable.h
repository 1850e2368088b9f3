#pragma once

#include <QEvent>
#include <QPointer>

#include <cstdint>
#include <string>
#include <vector>

class QObject;

// Links of the form "APP:<name>" run an application command instead of
// opening a document: the entry of that name is sent to its window.
class AppCommandTable
{
public:
    struct Entry {
        QPointer<QObject> window;
        QEvent::Type message = QEvent::None;
        std::uintptr_t parameter = 0;
        std::string name;
    };

    int count() const { return static_cast<int>(m_entries.size()); }
    void add(Entry entry) { m_entries.push_back(std::move(entry)); }

    // Sends the command of that name (any case) to its window; false when
    // there is no such entry or its window is gone.
    bool run(const std::string& name) const;

private:
    std::vector<Entry> m_entries;
};
