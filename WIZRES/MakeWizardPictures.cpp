// Makes the pictures of the wizard's buttons from the Tango icon theme at the
// exact sizes the buttons draw them (the buttons never scale a picture), so
// every edge stays on the pixel grid the theme was designed for.
//
//   MakeWizardPictures <theme folder> <output folder> <name.png>...
//
// Only the names given are made; an unknown name, a missing theme file or a
// picture that cannot be written fails the build.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Colours of the Tango palette, so that the drawn pictures sit among the
// theme's own.
const QColor kScarletLight(0xef, 0x29, 0x29);
const QColor kScarlet(0xcc, 0x00, 0x00);
const QColor kScarletDark(0xa4, 0x00, 0x00);
const QColor kChameleonLight(0x8a, 0xe2, 0x34);
const QColor kChameleon(0x73, 0xd2, 0x16);
const QColor kChameleonDark(0x4e, 0x9a, 0x06);
const QColor kSkyBlueLight(0x72, 0x9f, 0xcf);
const QColor kSkyBlue(0x34, 0x65, 0xa4);
const QColor kSkyBlueDark(0x20, 0x4a, 0x87);
const QColor kOrangeLight(0xfc, 0xaf, 0x3e);
const QColor kOrange(0xf5, 0x79, 0x00);
const QColor kOrangeDark(0xce, 0x5c, 0x00);
const QColor kAluminiumDark(0x55, 0x57, 0x53);

QString g_themeFolder;

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QSvgRenderer& Renderer(const QString& themeFile)
{
    // Each theme file is read once even when several pictures use it.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    auto& renderer = renderers[themeFile];
    if (!renderer) {
        const QString path = g_themeFolder + QLatin1Char('/') + themeFile;
        if (!QFile::exists(path))
            throw std::runtime_error("theme file not found: " + path.toStdString());
        renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid())
            throw std::runtime_error("theme file cannot be read: " + path.toStdString());
    }
    return *renderer;
}

void DrawThemeIcon(QPainter& painter, const QString& themeFile, const QRectF& target)
{
    Renderer(themeFile).render(&painter, target);
}

// One element of a theme icon, scaled so that the parts named in fitOn (the
// element without its shadow, say) fill target at its bottom centre.
void DrawThemeElement(QPainter& painter, const QString& themeFile, const QString& element, const QStringList& fitOn,
                      const QRectF& target)
{
    QSvgRenderer& renderer = Renderer(themeFile);
    auto boundsOf = [&](const QString& id) {
        if (!renderer.elementExists(id))
            throw std::runtime_error("theme file " + themeFile.toStdString() + " has no element " + id.toStdString());
        return renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
    };
    QRectF fit;
    for (const QString& id : fitOn)
        fit |= boundsOf(id);
    const double scale = std::min(target.width() / fit.width(), target.height() / fit.height());
    const QPointF origin(target.left() + (target.width() - fit.width() * scale) / 2,
                         target.bottom() - fit.height() * scale);
    const QRectF bounds = boundsOf(element);
    renderer.render(&painter, element,
                    QRectF(origin + (bounds.topLeft() - fit.topLeft()) * scale, bounds.size() * scale));
}

// A picture of the theme's hand-drawn small sizes, which stay sharper than
// the scalable drawing made that small.
QImage ThemePicture(const QString& themeFile)
{
    const QString path = g_themeFolder + QLatin1Char('/') + themeFile;
    QImage picture(path);
    if (picture.isNull())
        throw std::runtime_error("theme file not found or unreadable: " + path.toStdString());
    return picture;
}

QImage ThemeIcon(const QString& themeFile, int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    DrawThemeIcon(painter, themeFile, QRectF(0, 0, size, size));
    return image;
}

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

// A shape filled the way the theme fills its own: a vertical gradient, a
// darker one-pixel rim and a faint light rim just inside it.
void DrawTangoShape(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& base,
                    const QColor& rim)
{
    const QRectF box = shape.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape);

    QPainterPathStroker inner;
    inner.setWidth(2);
    inner.setJoinStyle(Qt::RoundJoin);
    const QPainterPath band = inner.createStroke(shape).intersected(shape);
    QColor glow(255, 255, 255, 90);
    painter.setBrush(glow);
    painter.drawPath(band);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(shape);
}

QPainterPath ThickLines(const std::vector<QLineF>& lines, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    for (const QLineF& line : lines) {
        QPainterPath path(line.p1());
        path.lineTo(line.p2());
        shape = shape.united(stroker.createStroke(path));
    }
    return shape.simplified();
}

// A red cross; drawn because the theme has none that stands alone.
QImage RedCross(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size / 48.0;
    const double in = 11 * s;
    const double out = size - 11 * s;
    const QPainterPath cross = ThickLines({QLineF(in, in, out, out), QLineF(out, in, in, out)}, 11 * s);
    // A soft shadow under it, as under the theme's icons.
    painter.translate(0, std::max(1.0, 1.5 * s));
    painter.fillPath(cross, QColor(0, 0, 0, 50));
    painter.resetTransform();
    DrawTangoShape(painter, cross, kScarletLight, kScarlet, kScarletDark);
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

// The front person of the theme's group of users (head and suit, its shadow
// left to spill over), searched for with the theme's small magnifier.
QImage BusinessmanFind(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawThemeElement(painter, QStringLiteral("scalable/apps/system-users.svg"), QStringLiteral("layer2"),
                     {QStringLiteral("path4308"), QStringLiteral("path4320")},
                     QRectF(0, 0, size * 0.75, size - 2));
    const QImage magnifier = ThemePicture(QStringLiteral("16x16/actions/system-search.png"));
    painter.drawImage(QPoint(size - magnifier.width(), size - magnifier.height()), magnifier);
    return image;
}

struct Recipe {
    const char* name;
    int size;
    std::function<QImage(int)> make;
};

const std::vector<Recipe>& Recipes()
{
    auto theme = [](const char* file) {
        return [file](int size) { return ThemeIcon(QString::fromLatin1(file), size); };
    };
    auto greenDisk = [](int size) {
        return BlueTurnedGreen(ThemeIcon(QStringLiteral("scalable/devices/media-floppy.svg"), size));
    };
    static const std::vector<Recipe> recipes = {
        {"arrow_left_green.png", 32, theme("scalable/actions/go-previous.svg")},
        {"arrow_right_green.png", 32, theme("scalable/actions/go-next.svg")},
        {"document_ok.png", 32, DocumentOk},
        {"help.png", 32, theme("scalable/apps/help-browser.svg")},
        {"branch_element.png", 32, BranchElement},
        {"disk_green.png", 32, greenDisk},
        {"delete2.png", 32, RedCross},
        {"redo.png", 32, theme("scalable/actions/edit-redo.svg")},
        {"businessman_find.png", 24, BusinessmanFind},
        {"delete2_24.png", 24, RedCross},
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
    g_themeFolder = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "MakeWizardPictures: cannot make the folder %s\n", argv[2]);
        return 1;
    }
    try {
        for (int i = 3; i < argc; ++i) {
            const std::string name = argv[i];
            const auto& recipes = Recipes();
            const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                             [&name](const Recipe& r) { return name == r.name; });
            if (recipe == recipes.end())
                throw std::runtime_error("no recipe for the picture " + name);
            const QImage picture = recipe->make(recipe->size);
            const QString path = output.filePath(QString::fromStdString(name));
            if (!picture.save(path, "PNG"))
                throw std::runtime_error("cannot write " + path.toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "MakeWizardPictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
