/*
 * Converts between QFont and the markup's font description, keeping heights in pixels with the
 * platform's sign and face names bounded in length.
 */
#include "FontDescription.h"

#include <QFontInfo>
#include <QString>

#include <algorithm>
#include <cstdlib>

FontDescription FontDescription::FromQFont(const QFont& font)
{
    FontDescription d;
    // A font set in points has no pixel size, so QFontInfo's resolved size is used; it is stored
    // negative and at least 1 pixel.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    d.height = -std::max(1, pixels);
    d.weight = font.bold() ? 700 : 400;
    d.italic = font.italic();
    d.underline = font.underline();
    d.strikeOut = font.strikeOut();
    d.face = font.family().toStdString();
    return d;
}

QFont FontDescription::ToQFont() const
{
    QFont font(QString::fromStdString(face));
    // Widened before abs so the most negative int still has a magnitude; -11 and 11 both give 11
    // pixels, 5000 gives 2000 and 0 gives 12.
    const long long magnitude = std::llabs(static_cast<long long>(height));
    const int pixels = height == 0 ? kDefaultPixelSize : static_cast<int>(std::min<long long>(magnitude, kMaxPixelSize));
    font.setPixelSize(pixels);
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

void FontDescription::SetFace(const std::string& utf8)
{
    QString name = QString::fromStdString(utf8);
    // Counted in code points, so the cut at 31 never splits a multi-byte UTF-8 character.
    const std::u32string chars = name.toStdU32String();
    if (chars.size() > static_cast<size_t>(kMaxFaceLength))
        name = QString::fromStdU32String(chars.substr(0, kMaxFaceLength));
    face = name.toStdString();
}
