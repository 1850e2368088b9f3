#include "FuzzGif.h"

#include "AnimatedPictureData.h"
#include "FrameCompositor.h"
#include "GifSplitter.h"

#include <QByteArray>

#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

int FuzzGif(const std::uint8_t* data, std::size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    // No copy: a read past the end runs into the caller's buffer bounds.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (!GifSplitter::IsGif(bytes.constData(), size))
        return 0; // what is not a GIF goes to the platform's picture loaders

    GifParts parts;
    if (GifSplitter::Split(bytes, parts)) {
        Check(parts.frames.size() <= static_cast<std::size_t>(GifSplitter::kMaxFrames));
        Check(static_cast<int>(parts.frames.size()) <= parts.frameCount);
        for (const GifFramePart& frame : parts.frames) {
            Check(frame.data.startsWith(bytes.left(13)));
            Check(frame.data.endsWith(';'));
            Check(frame.disposal >= 0 && frame.disposal <= 7);
        }
    }

    AnimatedPictureData picture;
    if (!LoadAnimatedPictureData(bytes, picture))
        return 0;
    Check(picture.size.width() > 0 && picture.size.height() > 0);
    Check(picture.size.width() <= kMaxPictureSide && picture.size.height() <= kMaxPictureSide);
    if (!picture.IsAnimated()) {
        Check(!picture.still.isNull());
        return 0;
    }
    // One round of the animation, as the control's thread plays it.
    FrameCompositor canvas(picture.size, picture.background);
    for (const AnimationFrame& frame : picture.frames) {
        canvas.ShowFrame(frame);
        canvas.DisposeFrame(frame);
    }
    canvas.Clear();
    return 0;
}
