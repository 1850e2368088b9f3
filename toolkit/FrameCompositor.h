#pragma once

#include "AnimatedPictureData.h"

#include <QColor>
#include <QImage>

// The off-screen surface an animation is composed on, frame by frame: a frame
// is shown, stays for its delay, and is then disposed of as it asks.
class FrameCompositor
{
public:
    FrameCompositor() = default;
    FrameCompositor(const QSize& size, const QColor& background);

    // The whole surface in the background colour, as at the start of every loop.
    void Clear();
    // Saves the area a "restore to previous" frame covers, then draws the frame.
    void ShowFrame(const AnimationFrame& frame);
    // Restore to background fills the frame's area, restore to previous puts
    // the saved area back; other methods leave the surface as it is.
    void DisposeFrame(const AnimationFrame& frame);
    // Draws a still picture once at the top left.
    void ShowStill(const QImage& still);

    const QImage& Surface() const { return m_surface; }
    QColor Background() const { return m_background; }

private:
    QImage m_surface;
    QImage m_saved;
    QPoint m_savedAt;
    QColor m_background = Qt::white;
};
