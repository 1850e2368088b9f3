#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Mouse input as the window system delivers it: through the top-level
// window, so that routing, enter and leave happen as for a person's mouse.
namespace WindowMouse {

inline QWindow* WindowOf(QWidget* widget)
{
    return widget->window()->windowHandle();
}

inline QPoint InWindow(QWidget* widget, const QPoint& point)
{
    return widget->mapTo(widget->window(), point);
}

// The window system drops a move to where the pointer already is (as where
// the last test left it), so the pointer comes from the next pixel.
inline void MoveTo(QWidget* widget, const QPoint& point)
{
    QTest::mouseMove(WindowOf(widget), InWindow(widget, point + QPoint(1, 0)));
    QTest::mouseMove(WindowOf(widget), InWindow(widget, point));
}

inline void PressAt(QWidget* widget, const QPoint& point)
{
    QTest::mousePress(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, point));
}

inline void ReleaseAt(QWidget* widget, const QPoint& point)
{
    QTest::mouseRelease(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, point));
}

inline void ClickAt(QWidget* widget, const QPoint& point)
{
    MoveTo(widget, point);
    PressAt(widget, point);
    ReleaseAt(widget, point);
}

inline void DoubleClickAt(QWidget* widget, const QPoint& point)
{
    MoveTo(widget, point);
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, point));
}

} // namespace WindowMouse
