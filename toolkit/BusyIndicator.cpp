#include "BusyIndicator.h"

#include "CTLBusyDlg.h"
#include "CommandEvent.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

BusyIndicator::BusyIndicator() = default;

BusyIndicator::~BusyIndicator()
{
    if (m_running)
        Stop();
    delete m_dialog.data();
}

void BusyIndicator::Start(QWidget* parent)
{
    if (IsRunning())
        return;
    m_parent = parent;
    delete m_dialog.data(); // the last run's, closed
    CTLBusyDlg* dialog = new CTLBusyDlg(parent);
    m_dialog = dialog;
    m_running = false;
    m_wanted = true;

    QObject::connect(dialog, &QDialog::finished, dialog, [this] { m_running = false; });
    dialog->setWindowModality(Qt::ApplicationModal);
    m_running = true;
    dialog->show();

    // Until the window is on the screen, then a second more of animation; the
    // dialog's own loop keeps it drawing while the caller waits.
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    while (IsRunning() && clock.elapsed() < kStartTimeoutMs) {
        QWindow* window = m_dialog->windowHandle();
        if (window && window->isExposed())
            break;
        loop.processEvents(QEventLoop::AllEvents, 10);
    }
    QTimer::singleShot(kMinimumShowMs, &loop, &QEventLoop::quit);
    loop.exec();
}

void BusyIndicator::Stop()
{
    if (m_dialog && m_dialog->isVisible())
        SendCommand(m_dialog.data(), 1, 0);
    m_wanted = false;
    m_running = false;
}
