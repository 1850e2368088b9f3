/*
 * Composes animation frames on one premultiplied surface: ShowFrame draws a frame, DisposeFrame
 * then undoes it by its disposal method, and Clear starts each loop. A default-constructed
 * compositor has a null surface and ignores every call.
 */
#include "FrameCompositor.h"

#include <QPainter>

namespace {

// The GIF disposal method numbers.
const int kRestoreToBackground = 2;
const int kRestoreToPrevious = 3;

} // namespace

FrameCompositor::FrameCompositor(const QSize& size, const QColor& background)
    : m_surface(size, QImage::Format_ARGB32_Premultiplied), m_background(background)
{
    Clear();
}

void FrameCompositor::Clear()
{
    if (!m_surface.isNull())
        m_surface.fill(m_background);
}

void FrameCompositor::ShowFrame(const AnimationFrame& frame)
{
    if (m_surface.isNull())
        return;
    // Saved before drawing, since saving afterwards would capture the frame itself; clipped so the
    // copy stays inside the surface.
    if (frame.disposal == kRestoreToPrevious) {
        const QRect area = frame.Rect().intersected(m_surface.rect());
        m_saved = m_surface.copy(area);
        m_savedAt = area.topLeft();
    }
    if (frame.picture.isNull())
        return;
    QPainter painter(&m_surface);
    painter.drawImage(QPoint(frame.left, frame.top), frame.picture);
}

void FrameCompositor::DisposeFrame(const AnimationFrame& frame)
{
    if (m_surface.isNull())
        return;
    if (frame.disposal == kRestoreToBackground) {
        QPainter painter(&m_surface);
        // Source mode replaces pixels, so a translucent background clears the area instead of
        // blending over the old frame.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(frame.Rect(), m_background);
    } else if (frame.disposal == kRestoreToPrevious && !m_saved.isNull()) {
        QPainter painter(&m_surface);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(m_savedAt, m_saved);
        // Dropped once restored, so disposing the same frame twice changes nothing more.
        m_saved = QImage();
    }
}

void FrameCompositor::ShowStill(const QImage& still)
{
    if (m_surface.isNull())
        return;
    QPainter painter(&m_surface);
    painter.drawImage(QPoint(0, 0), still);
}
