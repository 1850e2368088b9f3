// Makes the pictures of the wizard's buttons from the Tango icon theme at the
// exact sizes the buttons draw them (the buttons never scale a picture), so
// every edge stays on the pixel grid the theme was designed for.
//
//   MakeWizardPictures <theme folder> <output folder> <name.png>...
//
// Only the names given are made; an unknown name, a missing theme file or a
// picture that cannot be written fails the build.
#include "ThemeDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ThemeDrawing;

namespace {

// Turns the theme's blue into its green, leaving greys, whites and the red
// label as they are.
QImage BlueTurnedGreen(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            QColor colour = QColor::fromRgba(qUnpremultiply(line[x]));
            float hue, saturation, value, a;
            colour.getHsvF(&hue, &saturation, &value, &a);
            if (hue < 0 || saturation < 0.15f || hue < 180.f / 360 || hue > 260.f / 360)
                continue;
            // Blue 213 degrees becomes the theme's green of about 92 degrees.
            hue -= 121.f / 360;
            saturation = std::min(1.f, saturation * 1.25f);
            colour.setHsvF(hue, saturation, value, a);
            line[x] = qPremultiply(colour.rgba());
        }
    }
    return image;
}

// A green tick, set on the lower right of a theme document.
void DrawTick(QPainter& painter, const QRectF& box)
{
    auto at = [&box](double x, double y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    QPainterPathStroker stroker;
    stroker.setWidth(box.width() * 0.24);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath line(at(0.1, 0.55));
    line.lineTo(at(0.4, 0.85));
    line.lineTo(at(0.92, 0.15));
    const QPainterPath tick = stroker.createStroke(line).simplified();
    // A white halo keeps the tick apart from the lines of the page under it.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    DrawTangoShape(painter, tick, kChameleonLight, kChameleon, kChameleonDark.darker(130));
}

QImage DocumentOk(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawThemeIcon(painter, QStringLiteral("scalable/mimetypes/text-x-generic.svg"), QRectF(0, 0, size, size));
    DrawTick(painter, QRectF(size * 0.42, size * 0.44, size * 0.56, size * 0.5));
    return image;
}

// A small tree: a parent node with two branches, the lower branch's element
// standing out as the one to go to. Drawn because the theme has no tree.
QImage BranchElement(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    const double s = size / 48.0;
    auto node = [s](double x, double y, double w, double h) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x * s + 0.5, y * s + 0.5, w * s, h * s), 2.5 * s, 2.5 * s);
        return path;
    };
    // Connectors on whole pixels, so they stay sharp.
    painter.setPen(QPen(kAluminiumDark, std::round(2 * s), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const double trunk = std::round(13 * s);
    painter.drawLine(QPointF(trunk, 16 * s), QPointF(trunk, 37 * s));
    painter.drawLine(QPointF(trunk, 21 * s), QPointF(26 * s, 21 * s));
    painter.drawLine(QPointF(trunk - std::round(s), 37 * s), QPointF(26 * s, 37 * s));

    painter.setRenderHint(QPainter::Antialiasing);
    DrawTangoShape(painter, node(4, 4, 18, 12), QColor(0xee, 0xee, 0xec), QColor(0xba, 0xbd, 0xb6), kAluminiumDark);
    DrawTangoShape(painter, node(25, 15, 18, 12), kSkyBlueLight, kSkyBlue, kSkyBlueDark);
    DrawTangoShape(painter, node(25, 31, 18, 12), kOrangeLight, kOrange, kOrangeDark);
    return image;
}

// The front person of the theme's group of users, searched for with the
// theme's small magnifier.
QImage BusinessmanFind(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFrontPerson(painter, QRectF(0, 0, size * 0.75, size - 2));
    const QImage magnifier = ThemePicture(QStringLiteral("16x16/actions/system-search.png"));
    painter.drawImage(QPoint(size - magnifier.width(), size - magnifier.height()), magnifier);
    return image;
}

// The wizard's buttons are square.
Recipe Square(const char* name, int size, std::function<QImage(int)> make)
{
    return {name, size, size, [make](int width, int) { return make(width); }};
}

const std::vector<Recipe>& Recipes()
{
    auto theme = [](const char* file) {
        return [file](int size) { return ThemeIcon(QString::fromLatin1(file), size); };
    };
    auto greenDisk = [](int size) {
        return BlueTurnedGreen(ThemeIcon(QStringLiteral("scalable/devices/media-floppy.svg"), size));
    };
    static const std::vector<Recipe> recipes = {
        Square("arrow_left_green.png", 32, theme("scalable/actions/go-previous.svg")),
        Square("arrow_right_green.png", 32, theme("scalable/actions/go-next.svg")),
        Square("document_ok.png", 32, DocumentOk),
        Square("help.png", 32, theme("scalable/apps/help-browser.svg")),
        Square("branch_element.png", 32, BranchElement),
        Square("disk_green.png", 32, greenDisk),
        Square("delete2.png", 32, RedCross),
        Square("redo.png", 32, theme("scalable/actions/edit-redo.svg")),
        Square("businessman_find.png", 24, BusinessmanFind),
        Square("delete2_24.png", 24, RedCross),
        Square("user_add.png", 32, theme("scalable/actions/contact-new.svg")),
        Square("user_delete.png", 32, theme("scalable/actions/edit-delete.svg")),
        Square("table_import.png", 32, theme("scalable/actions/document-open.svg")),
    };
    return recipes;
}

} // namespace

int main(int argc, char** argv)
{
    // Painting into images and reading SVG need no application object, and
    // so no display.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <theme folder> <output folder> <name.png>...\n", argv[0]);
        return 2;
    }
    SetThemeFolder(QString::fromLocal8Bit(argv[1]));
    QStringList names;
    for (int i = 3; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]);
    return MakePictures("MakeWizardPictures", Recipes(), QString::fromLocal8Bit(argv[2]), names);
}
