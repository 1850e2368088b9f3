#pragma once

// What the build's picture tools share: drawing from the Tango icon theme,
// drawing in its style, and the loop that makes the pictures asked for.
#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

namespace ThemeDrawing {

// Colours of the Tango palette, so that the drawn pictures sit among the
// theme's own.
inline const QColor kButterLight(0xfc, 0xe9, 0x4f);
inline const QColor kButter(0xed, 0xd4, 0x00);
inline const QColor kButterDark(0xc4, 0xa0, 0x00);
inline const QColor kScarletLight(0xef, 0x29, 0x29);
inline const QColor kScarlet(0xcc, 0x00, 0x00);
inline const QColor kScarletDark(0xa4, 0x00, 0x00);
inline const QColor kChameleonLight(0x8a, 0xe2, 0x34);
inline const QColor kChameleon(0x73, 0xd2, 0x16);
inline const QColor kChameleonDark(0x4e, 0x9a, 0x06);
inline const QColor kSkyBlueLight(0x72, 0x9f, 0xcf);
inline const QColor kSkyBlue(0x34, 0x65, 0xa4);
inline const QColor kSkyBlueDark(0x20, 0x4a, 0x87);
inline const QColor kOrangeLight(0xfc, 0xaf, 0x3e);
inline const QColor kOrange(0xf5, 0x79, 0x00);
inline const QColor kOrangeDark(0xce, 0x5c, 0x00);
inline const QColor kAluminiumLightest(0xee, 0xee, 0xec);
inline const QColor kAluminiumLight(0xd3, 0xd7, 0xcf);
inline const QColor kAluminium(0xba, 0xbd, 0xb6);
inline const QColor kAluminiumMid(0x88, 0x8a, 0x85);
inline const QColor kAluminiumDark(0x55, 0x57, 0x53);
inline const QColor kAluminiumDarkest(0x2e, 0x34, 0x36);

// The theme folder every theme file name is relative to.
void SetThemeFolder(const QString& folder);

QImage Blank(int width, int height);
inline QImage Blank(int size)
{
    return Blank(size, size);
}

// A scalable theme drawing, rendered into target.
void DrawThemeIcon(QPainter& painter, const QString& themeFile, const QRectF& target);
QImage ThemeIcon(const QString& themeFile, int size);

// One element of a theme icon, scaled so that the parts named in fitOn (the
// element without its shadow, say) fill target at its bottom centre.
void DrawThemeElement(QPainter& painter, const QString& themeFile, const QString& element, const QStringList& fitOn,
                      const QRectF& target);

// A picture of the theme's hand-drawn small sizes, which stay sharper than
// the scalable drawing made that small.
QImage ThemePicture(const QString& themeFile);

// The front person of the theme's group of users, head and suit filling
// target at its bottom centre, its shadow left to spill over.
void DrawFrontPerson(QPainter& painter, const QRectF& target);

// A shape filled the way the theme fills its own: a vertical gradient, a
// darker one-pixel rim and a faint light rim just inside it.
void DrawTangoShape(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& base,
                    const QColor& rim);

QPainterPath ThickLines(const std::vector<QLineF>& lines, double width);

// A red cross with a soft shadow filling box; drawn because the theme has
// none that stands alone.
void DrawRedCross(QPainter& painter, const QRectF& box);
QImage RedCross(int size);

struct Recipe {
    const char* name;
    int width;
    int height;
    std::function<QImage(int width, int height)> make;
};

// Makes each named picture by its recipe into outputFolder. Returns the exit
// status of the tool: an unknown name, a missing theme file or a picture that
// cannot be written is reported on stderr under toolName and fails.
int MakePictures(const char* toolName, const std::vector<Recipe>& recipes, const QString& outputFolder,
                 const QStringList& names);

} // namespace ThemeDrawing
