#pragma once

#include <QFont>
#include <QRect>

// Dialog units of an 8-point dialog font in pixels: a 390 x 270 page is 585 x 438.
inline int DluToPixelsX(int dlu) { return dlu * 6 / 4; }
inline int DluToPixelsY(int dlu) { return dlu * 13 / 8; }
inline QRect DluRect(int x, int y, int width, int height)
{
    return QRect(DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(width), DluToPixelsY(height));
}

// The font dialogs are laid out in: "MS Shell Dlg" at 8 points, which on the
// 96-dpi desktop those units assume is 11 pixels high.
constexpr int kDialogFontPixels = 11;
inline QFont DialogFont()
{
    QFont font(QStringLiteral("MS Shell Dlg"));
    font.setPixelSize(kDialogFontPixels);
    return font;
}
