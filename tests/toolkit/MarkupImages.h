#pragma once

// Pictures to compare the markup renderer's output with: runs of text drawn
// straight with QPainter where the markup's rules say they belong.

#include "DialogUnits.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace markup_images {

struct TextRun {
    QString text;
    QFont font;
    int x;
    int top;
    QColor color = Qt::black;
    QColor background = Qt::white;
};

struct Fill {
    QRect rect;
    QColor color;
};


inline QFont Font(const QString& family, int pixels, bool bold = false, bool italic = false, bool underline = false,
                  bool strikeOut = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

// The dialog font the test controls are given: the markup's base font.
inline QFont Base(bool bold = false, bool italic = false)
{
    return Font(DialogFont().family(), kDialogFontPixels, bold, italic);
}

inline QImage Reference(QSize size, const QColor& background, const std::vector<TextRun>& runs,
                        const std::vector<Fill>& fills = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    for (const TextRun& r : runs) {
        const QFontMetrics m(r.font);
        p.setFont(r.font);
        p.fillRect(QRect(r.x, r.top, m.horizontalAdvance(r.text), m.height()), r.background);
        p.setPen(r.color);
        p.drawText(QPoint(r.x, r.top + m.ascent()), r.text);
    }
    for (const Fill& f : fills)
        p.fillRect(f.rect, f.color);
    return image;
}

// The widget painted into an image of its size.
inline QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

inline int Advance(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

inline int LineHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

// Empty when equal; otherwise where they first differ (and both pictures are
// kept under the temporary folder for a look).
inline std::string Difference(const QImage& actual, const QImage& expected, const std::string& name)
{
    if (actual.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (a == e)
                continue;
            const QString base = QDir::tempPath() + "/markup-" + QString::fromStdString(name);
            actual.save(base + "-actual.png");
            expected.save(base + "-expected.png");
            return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + "): "
                + QColor(a).name().toStdString() + " instead of " + QColor(e).name().toStdString() + "; see "
                + base.toStdString() + "-*.png";
        }
    }
    return std::string();
}

} // namespace markup_images
