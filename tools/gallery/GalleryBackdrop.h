#pragma once

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

// A page background like the host's main view, so that shadows show.
class GalleryBackdrop : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(236, 240, 246));
        gradient.setColorAt(1, QColor(206, 216, 230));
        painter.fillRect(rect(), gradient);
    }
};
