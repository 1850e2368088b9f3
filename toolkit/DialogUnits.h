#pragma once

#include <QRect>

// Dialog units of an 8-point dialog font in pixels: a 390 x 270 page is 585 x 438.
inline int DluToPixelsX(int dlu) { return dlu * 6 / 4; }
inline int DluToPixelsY(int dlu) { return dlu * 13 / 8; }
inline QRect DluRect(int x, int y, int width, int height)
{
    return QRect(DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(width), DluToPixelsY(height));
}
