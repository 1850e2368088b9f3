#include "CFadeOutWindow.h"

#include "RegisteredMessage.h"

#include <QPainter>
#include <QTimerEvent>

int CFadeOutWindow::PeriodFor(int durationMs)
{
    return std::max(0, durationMs) / (255 / kAlphaStep);
}

CFadeOutWindow::CFadeOutWindow(QWidget* target, bool hideWhileCapturing, int durationMs, QEvent::Type endMessage)
    : QWidget(target && target->isVisible() ? target->window() : nullptr), m_endMessage(endMessage), m_target(target)
{
    // Only a window on the screen has anything to fade.
    if (!target || !target->isVisible()) {
        deleteLater();
        return;
    }
    if (hideWhileCapturing)
        target->hide();

    // The layer lies over the target inside its top-level window: a child
    // overlay blends on every platform, with or without a compositor.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // It never takes the keyboard focus from the window it covers.
    setFocusPolicy(Qt::NoFocus);
    m_snapshot = target->grab().toImage();
    const QWidget* window = parentWidget();
    setGeometry(QRect(target->mapTo(window, QPoint(0, 0)), target->size()));

    if (hideWhileCapturing)
        target->show();
    raise();
    show();

    m_period = PeriodFor(durationMs);
    m_timer.start(m_period, Qt::PreciseTimer, this);
}

CFadeOutWindow::~CFadeOutWindow() = default;

void CFadeOutWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_alpha / 255.0);
    painter.drawImage(rect(), m_snapshot);
}

void CFadeOutWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    if (m_alpha >= kAlphaStep) {
        m_alpha -= kAlphaStep;
        update();
        emit alphaChanged(m_alpha);
        return;
    }
    if (m_endMessage != QEvent::None && m_target)
        PostRegisteredMessage(m_target, m_endMessage, 0, 0);
    m_timer.stop();
    hide();
    deleteLater();
}
