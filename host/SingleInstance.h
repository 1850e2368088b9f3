#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

// One running copy per user: the first listens under a name of the user's;
// a later copy asks it to show its window and leaves.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name);

    // True when another copy answered and was asked to show itself.
    bool ActivateRunningCopy();
    // Starts listening; requests then raise and restore the window.
    bool Listen(QWidget* window);

    static QString NameForUser(const QString& title);

private:
    QString m_name;
    QLocalServer* m_server = nullptr;
};
