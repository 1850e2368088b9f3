/*
 * Makes darkened and grey copies of a picture by converting it to premultiplied ARGB and rewriting
 * each pixel through a per-pixel function.
 */
#include "ColorMatrix.h"

#include <algorithm>

namespace {

template <typename PixelFunction>
QImage TransformedCopy(const QImage& picture, PixelFunction transform)
{
    // A null picture gives a null copy, not a converted one.
    if (picture.isNull())
        return QImage();
    // After conversion every pixel is one 32-bit QRgb word, so each scan line can be walked as an
    // array of width entries.
    QImage copy = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            line[x] = transform(line[x]);
    }
    return copy;
}

int Channel(double value)
{
    // Rounds half up, then clamps to a byte: 255 × 0.9 = 229.5 becomes 230.
    return std::clamp(static_cast<int>(value + 0.5), 0, 255);
}

} // namespace

QImage DarkenedCopy(const QImage& picture)
{
    return TransformedCopy(picture, [](QRgb p) {
        return qRgba(Channel(qRed(p) * 0.9), Channel(qGreen(p) * 0.9), Channel(qBlue(p) * 0.9), qAlpha(p));
    });
}

QImage GreyCopy(const QImage& picture)
{
    return TransformedCopy(picture, [](QRgb p) {
        const int grey = Channel(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p));
        // A premultiplied channel never exceeds alpha; the weights sum to 1,
        // so the grey value cannot either, rounding aside.
        const int g = std::min(grey, qAlpha(p));
        return qRgba(g, g, g, qAlpha(p));
    });
}
