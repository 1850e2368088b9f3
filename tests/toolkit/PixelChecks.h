/*
 * Reads pixels of a painted QImage as QColor values and counts those that lie close to a wanted
 * colour, with room for gradients and antialiasing. CountNear builds on CountIn, which reads each
 * pixel through At and, in CountNear's test, compares it with Near. The PrintTo overloads let
 * gtest print QRect, QPoint and QSize failures as figures.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <functional>
#include <ostream>

// Colours as a painted image holds them, compared with a little room for
// gradients and antialiasing.
namespace PixelChecks {

inline QColor At(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

// Alpha is ignored and each channel may differ by up to the tolerance, inclusive: with the default
// 6, (100,100,100) is near (106,94,100) but not (107,100,100).
inline bool Near(const QColor& a, const QColor& b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

inline int CountIn(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    // Clipping keeps pixel() within the image; an area wholly outside it gives an empty rectangle
    // and a count of 0.
    const QRect r = area.intersected(image.rect());
    // QRect's bottom() and right() are the last rows and columns inside it, hence "<=".
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += test(At(image, x, y)) ? 1 : 0;
    return count;
}

inline int CountNear(const QImage& image, const QRect& area, const QColor& color, int tolerance = 40)
{
    // Only fully opaque pixels count, and the default tolerance of 40 is far wider than Near's own
    // 6.
    return CountIn(image, area, [&](const QColor& c) { return c.alpha() == 255 && Near(c, color, tolerance); });
}

} // namespace PixelChecks

// Readable figures in test failures.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "QPoint(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << "QSize(" << s.width() << ", " << s.height() << ")";
}
