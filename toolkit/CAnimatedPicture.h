#pragma once

#include "AnimatedPictureData.h"
#include "FrameCompositor.h"

#include <QColor>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A picture control that plays an animated GIF or shows a still picture. The
// animation thread composes the frames off-screen and asks the control to
// repaint; the control itself is only touched on the user-interface thread.
class CAnimatedPicture : public QWidget
{
    Q_OBJECT
public:
    explicit CAnimatedPicture(QWidget* parent = nullptr);
    ~CAnimatedPicture() override;

    // A resource of the program by name or number and type: "res" type "GIF"
    // is found as ":/GIF/<name>".
    bool LoadFromResource(const QString& name, const QString& type);
    bool LoadFromMemory(const QByteArray& bytes);
    // Starts the animation thread, or draws a still picture once; true when a
    // still picture was drawn.
    bool Draw();
    void Stop();

    // How long a frame stays: delays of 4 hundredths or less play as 100 ms.
    static int PlayDelayMs(int delayHundredths);

    bool IsGif() const { return m_data.isGif; }
    bool IsPlaying() const { return m_playing; }
    bool HasAnimationThread() const { return m_thread.joinable(); }
    QSize PictureSize() const { return m_data.size; }
    QColor BackgroundColor() const { return m_background; }
    void SetBackgroundColor(const QColor& color) { m_background = color; }
    const std::vector<AnimationFrame>& Frames() const { return m_data.frames; }
    int FramesShown() const { return m_framesShown; }
    // A copy of the off-screen surface as it is now.
    QImage Surface() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Clear();
    void Animate();
    // Waits for the wake-up event at most the given time; true when woken.
    bool WaitForWakeUp(int milliseconds);

    AnimatedPictureData m_data;
    int m_currentFrame = 0;
    QColor m_background = QColor(255, 255, 255);
    std::atomic<bool> m_playing{false};
    std::atomic<bool> m_exitRequested{false};
    std::atomic<int> m_framesShown{0};
    std::thread m_thread;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_wakeSignalled = false;
    mutable std::mutex m_surfaceMutex;
    FrameCompositor m_compositor;
};
