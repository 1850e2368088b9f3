#pragma once

#include <QImage>

// Copies of a picture through a colour matrix, alpha untouched. The result is
// always Format_ARGB32_Premultiplied. Both matrices are linear in red, green
// and blue, so they apply to premultiplied pixels exactly as to straight ones.

// Red, green and blue times 0.9: the picture of a pressed item.
QImage DarkenedCopy(const QImage& picture);

// Red, green and blue each 0.299 red + 0.587 green + 0.114 blue: the picture
// of a disabled item.
QImage GreyCopy(const QImage& picture);
