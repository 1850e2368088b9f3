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
}

void BusyIndicator::Start(QWidget* parent)
{
    if (m_running)
        return;
    m_parent = parent;
    m_dialog = std::make_unique<CTLBusyDlg>(parent);
    m_running = false;
    m_wanted = true;

    CTLBusyDlg* dialog = m_dialog.get();
    QObject::connect(dialog, &QDialog::finished, dialog, [this] { m_running = false; });
    dialog->setWindowModality(Qt::ApplicationModal);
    m_running = true;
    dialog->show();

    // Until the window is on the screen, then a second more of animation; the
    // dialog's own loop keeps it drawing while the caller waits.
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    while (m_running && clock.elapsed() < kStartTimeoutMs) {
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
        SendCommand(m_dialog.get(), 1, 0);
    m_wanted = false;
    m_running = false;
}
