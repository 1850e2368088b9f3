/*
 * Loads a picture into AnimatedPictureData and shows it through a FrameCompositor whose surface
 * paintEvent draws under the surface mutex. Draw composes a still picture once on the calling
 * thread; for animated data it starts a worker that composes each frame, queues a repaint, waits
 * the frame's delay, disposes of the frame and wraps round, clearing the surface after the last
 * one. Stop wakes the worker through the condition variable and joins it; Clear calls Stop before
 * the data is replaced, and both loaders go through Clear.
 */
#include "CAnimatedPicture.h"

#include <QFile>
#include <QPainter>

#include <chrono>

CAnimatedPicture::CAnimatedPicture(QWidget* parent) : QWidget(parent) {}

CAnimatedPicture::~CAnimatedPicture()
{
    Stop();
}

int CAnimatedPicture::PlayDelayMs(int delayHundredths)
{
    // Example: 10 hundredths play as 100 ms and 5 as 50 ms, while anything from 4 down plays as
    // 100 ms.
    return delayHundredths > 4 ? delayHundredths * 10 : 100;
}

bool CAnimatedPicture::LoadFromResource(const QString& name, const QString& type)
{
    QFile file(QStringLiteral(":/%1/%2").arg(type, name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return LoadFromMemory(file.readAll());
}

void CAnimatedPicture::Clear()
{
    Stop();
    // Replaced only after Stop has joined the worker, which reads m_data.frames without a lock.
    m_data = AnimatedPictureData();
    m_currentFrame = 0;
    m_framesShown = 0;
    std::lock_guard<std::mutex> lock(m_surfaceMutex);
    m_compositor = FrameCompositor();
}

bool CAnimatedPicture::LoadFromMemory(const QByteArray& bytes)
{
    Clear();
    AnimatedPictureData data;
    if (!LoadAnimatedPictureData(bytes, data))
        return false;
    m_data = std::move(data);
    // Without a GIF background the control keeps its current colour, white unless
    // SetBackgroundColor changed it.
    if (m_data.hasBackground)
        m_background = m_data.background;
    std::lock_guard<std::mutex> lock(m_surfaceMutex);
    m_compositor = FrameCompositor(m_data.size, m_background);
    return true;
}

bool CAnimatedPicture::Draw()
{
    if (m_data.IsAnimated()) {
        if (!m_thread.joinable()) {
            m_exitRequested = false;
            m_playing = true;
            m_thread = std::thread(&CAnimatedPicture::Animate, this);
        }
        return false;
    }
    if (m_data.still.isNull())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_surfaceMutex);
        m_compositor.ShowStill(m_data.still);
    }
    update();
    return true;
}

bool CAnimatedPicture::WaitForWakeUp(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    return m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_wakeSignalled; });
}

void CAnimatedPicture::Animate()
{
    m_playing = true;
    const auto& frames = m_data.frames;
    while (!m_exitRequested) {
        const AnimationFrame& frame = frames[static_cast<std::size_t>(m_currentFrame)];
        {
            std::lock_guard<std::mutex> lock(m_surfaceMutex);
            m_compositor.ShowFrame(frame);
        }
        ++m_framesShown;
        // Queued to the control's thread, since widgets may only be updated on the user-interface
        // thread.
        QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
        // Being woken means Stop was called: the loop ends at once and the shown frame stays on
        // the surface undisposed.
        if (WaitForWakeUp(PlayDelayMs(frame.delay)) || m_exitRequested)
            break;
        std::lock_guard<std::mutex> lock(m_surfaceMutex);
        m_compositor.DisposeFrame(frame);
        if (++m_currentFrame >= static_cast<int>(frames.size())) {
            m_currentFrame = 0;
            m_compositor.Clear();
        }
    }
    m_playing = false;
}

void CAnimatedPicture::Stop()
{
    m_playing = false;
    m_exitRequested = true;
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_wakeSignalled = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Reset so that the next thread Draw starts does not find the old wake-up already signalled.
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_wakeSignalled = false;
    m_exitRequested = false;
}

QImage CAnimatedPicture::Surface() const
{
    std::lock_guard<std::mutex> lock(m_surfaceMutex);
    // The deep copy is taken under the lock, so the caller gets pixels the worker cannot change
    // afterwards.
    return m_compositor.Surface().copy();
}

void CAnimatedPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    std::lock_guard<std::mutex> lock(m_surfaceMutex);
    painter.drawImage(QPoint(0, 0), m_compositor.Surface());
}
