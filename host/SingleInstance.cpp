/*
 * Keeps one running copy per user through a named local socket. ActivateRunningCopy connects to
 * the name and writes a one-line request. Listen removes any stale server of that name and starts
 * its own. Its server never reads what arrives: every connection restores and raises the window.
 */
#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

#include <unistd.h>

namespace {

// Only the connect wait decides the answer; a write that times out still returns true.
constexpr int kTimeoutMs = 1000;
const char kActivate[] = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QString& name)
    : m_name(name)
{
}

QString SingleInstance::NameForUser(const QString& title)
{
    // The numeric user id keeps copies run by different users on one machine apart, e.g. the title
    // followed by "-1000".
    return title + QStringLiteral("-") + QString::number(getuid());
}

bool SingleInstance::ActivateRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::Listen(QWidget* window)
{
    m_server = new QLocalServer(this);
    // A copy that ended without closing leaves its name behind.
    QLocalServer::removeServer(m_name);
    if (!m_server->listen(m_name))
        return false;
    // A QPointer turns null when the window is destroyed, so later requests are drained without
    // touching it.
    QPointer<QWidget> target(window);
    connect(m_server, &QLocalServer::newConnection, this, [this, target] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // Each accepted socket deletes itself once the other copy disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (target) {
                // Clearing only the minimized bit restores the window and keeps a maximized or
                // full-screen state.
                target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
                target->show();
                target->raise();
                target->activateWindow();
            }
        }
    });
    return true;
}
