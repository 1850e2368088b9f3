/*
 * Turns picture bytes into AnimatedPictureData. Anything that is not a GIF, and a GIF with one
 * frame, is decoded into a single still. A GIF with more frames is split by GifSplitter, and each
 * part is decoded on its own, cropped to its own rectangle and stored with its offset, delay and
 * disposal. Every decoded image must pass the size limits and is converted to premultiplied
 * ARGB32.
 */
#include "AnimatedPictureData.h"

#include "GifSplitter.h"

#include <QBuffer>
#include <QImageReader>

namespace {

bool AcceptableSize(const QSize& size)
{
    // The product is taken in 64 bits, so 50000 × 50000 = 2,500,000,000 is compared without
    // overflowing an int.
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
           && size.height() <= kMaxPictureSide
           && static_cast<qint64>(size.width()) * size.height() <= kMaxPicturePixels;
}

QImage Decode(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // With no format given, the reader decides from the content.
    reader.setDecideFormatFromContent(format == nullptr);
    const QSize size = reader.size();
    // A size reported before decoding that is out of range refuses the picture without reading
    // pixels. An unknown size is checked after the read instead.
    if (size.isValid() && !AcceptableSize(size))
        return QImage();
    QImage image = reader.read();
    if (image.isNull() || !AcceptableSize(image.size()))
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool LoadStill(const QByteArray& bytes, const char* format, AnimatedPictureData& picture)
{
    picture.still = Decode(bytes, format);
    if (picture.still.isNull())
        return false;
    picture.size = picture.still.size();
    return true;
}

} // namespace

bool LoadAnimatedPictureData(const QByteArray& bytes, AnimatedPictureData& picture)
{
    // Reset first, so a failed load leaves nothing from an earlier picture.
    picture = AnimatedPictureData();
    if (!GifSplitter::IsGif(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return LoadStill(bytes, nullptr, picture);

    GifParts parts;
    if (!GifSplitter::Split(bytes, parts) || parts.frameCount == 0)
        return false;
    picture.isGif = true;
    picture.hasBackground = parts.hasBackground;
    picture.background = QColor::fromRgb(parts.background);
    if (parts.frameCount == 1)
        return LoadStill(bytes, "gif", picture);

    const QSize screen(parts.width, parts.height);
    if (!AcceptableSize(screen))
        return false;
    picture.size = screen;
    const qint64 screenPixels = static_cast<qint64>(screen.width()) * screen.height();
    qint64 decodedPixels = 0;
    for (const GifFramePart& part : parts.frames) {
        // Every frame counts a whole screen of pixels against kMaxDecodedPixels, whether it
        // decodes or not; with a 100 × 100 screen each costs 10,000. The loop stops at the first
        // frame that would pass the limit.
        if (decodedPixels + screenPixels > kMaxDecodedPixels)
            break;
        decodedPixels += screenPixels;
        const QImage decoded = Decode(part.data, "gif");
        if (decoded.isNull())
            continue;
        AnimationFrame frame;
        frame.left = part.left;
        frame.top = part.top;
        frame.width = part.width;
        frame.height = part.height;
        frame.delay = part.delay;
        frame.disposal = part.disposal;
        // The decoder lays the frame out on the whole logical screen; keep its own rectangle.
        const QRect own = frame.Rect().intersected(decoded.rect());
        // A frame whose rectangle misses the decoded image keeps its timing, with a null picture.
        frame.picture = own.isEmpty() ? QImage() : decoded.copy(own);
        picture.frames.push_back(std::move(frame));
    }
    // Fails when no frame could be decoded.
    if (picture.frames.empty())
        return false;
    return true;
}
