#pragma once

#include <QBasicTimer>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QWidget>

// A snapshot of a window laid over it that fades from opaque to invisible
// while the new content is drawn underneath. Clicks pass through it. It owns
// itself: callers create it with new and forget it; it deletes itself when the
// fade ends, and at once when there is nothing to fade.
class CFadeOutWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAlphaStep = 5;

    CFadeOutWindow(QWidget* target, bool hideWhileCapturing, int durationMs, QEvent::Type endMessage = QEvent::None);
    ~CFadeOutWindow() override;

    int Alpha() const { return m_alpha; }
    int TimerPeriod() const { return m_period; }
    bool IsFading() const { return m_timer.isActive(); }

    // duration / (255 / 5) in whole milliseconds.
    static int PeriodFor(int durationMs);

signals:
    void alphaChanged(int alpha);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QEvent::Type m_endMessage;
    int m_alpha = 255;
    QPointer<QWidget> m_target;
    QImage m_snapshot;
    QBasicTimer m_timer;
    int m_period = 0;
};
