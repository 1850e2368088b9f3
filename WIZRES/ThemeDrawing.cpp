/*
 * Draws the wizard tools' pictures, some taken from the icon theme and some drawn in its style,
 * and runs the loop that writes them out. SetThemeFolder has to come before any theme file is
 * read, because every theme path is that folder joined to a relative file name. Each SVG renderer
 * is kept per file name for the rest of the process. The Draw functions paint into a painter the
 * caller owns, and the image functions paint into a new transparent image of the asked size.
 * MakePictures turns any runtime_error thrown along the way into one stderr line and exit status
 * 1.
 */
#include "ThemeDrawing.h"

#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace ThemeDrawing {

namespace {

QString g_themeFolder;

QString ThemePath(const QString& themeFile)
{
    // Joined with a plain '/', so themeFile is relative, as in "scalable/apps/help-browser.svg".
    return g_themeFolder + QLatin1Char('/') + themeFile;
}

QSvgRenderer& Renderer(const QString& themeFile)
{
    // Each theme file is read once even when several pictures use it.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    // The first lookup of a name inserts an empty slot, which is filled just below; later lookups
    // return the renderer already made.
    auto& renderer = renderers[themeFile];
    if (!renderer) {
        const QString path = ThemePath(themeFile);
        // Checked before constructing, so a missing file gets its own message rather than just an
        // invalid renderer.
        if (!QFile::exists(path))
            throw std::runtime_error("theme file not found: " + path.toStdString());
        renderer = std::make_unique<QSvgRenderer>(path);
        if (!renderer->isValid())
            throw std::runtime_error("theme file cannot be read: " + path.toStdString());
    }
    // The reference stays usable after later insertions, because map nodes and the objects owned
    // by unique_ptr never move.
    return *renderer;
}

} // namespace

void SetThemeFolder(const QString& folder)
{
    g_themeFolder = folder;
}

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, so the fill is needed for the transparent
    // background the pictures rely on.
    image.fill(Qt::transparent);
    return image;
}

void DrawThemeIcon(QPainter& painter, const QString& themeFile, const QRectF& target)
{
    Renderer(themeFile).render(&painter, target);
}

QImage ThemeIcon(const QString& themeFile, int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    DrawThemeIcon(painter, themeFile, QRectF(0, 0, size, size));
    return image;
}

void DrawThemeElement(QPainter& painter, const QString& themeFile, const QString& element, const QStringList& fitOn,
                      const QRectF& target)
{
    QSvgRenderer& renderer = Renderer(themeFile);
    auto boundsOf = [&](const QString& id) {
        if (!renderer.elementExists(id))
            throw std::runtime_error("theme file " + themeFile.toStdString() + " has no element " + id.toStdString());
        // Bounds are mapped through the element's transform, so every rect here is in the same
        // document coordinates.
        return renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
    };
    QRectF fit;
    // The union of the fitOn parts alone decides the scale, so other parts of the element, such as
    // a shadow, may fall outside target.
    for (const QString& id : fitOn)
        fit |= boundsOf(id);
    // The smaller ratio makes the fit rect fit target in both directions. Example: target 18x22
    // and fit 30x40 give min(0.6, 0.55) = 0.55.
    const double scale = std::min(target.width() / fit.width(), target.height() / fit.height());
    // Centred horizontally and resting on target's bottom. With the numbers above, the fitted
    // width is 16.5, so x = (18 - 16.5) / 2 = 0.75, and y = 22 - 40 * 0.55 = 0.
    const QPointF origin(target.left() + (target.width() - fit.width() * scale) / 2,
                         target.bottom() - fit.height() * scale);
    const QRectF bounds = boundsOf(element);
    renderer.render(&painter, element,
                    QRectF(origin + (bounds.topLeft() - fit.topLeft()) * scale, bounds.size() * scale));
}

QImage ThemePicture(const QString& themeFile)
{
    const QString path = ThemePath(themeFile);
    // Loaded at its own pixel size and never scaled; the caller places it by its width and height.
    QImage picture(path);
    if (picture.isNull())
        throw std::runtime_error("theme file not found or unreadable: " + path.toStdString());
    return picture;
}

void DrawFrontPerson(QPainter& painter, const QRectF& target)
{
    DrawThemeElement(painter, QStringLiteral("scalable/apps/system-users.svg"), QStringLiteral("layer2"),
                     {QStringLiteral("path4308"), QStringLiteral("path4320")}, target);
}

void DrawTangoShape(QPainter& painter, const QPainterPath& shape, const QColor& light, const QColor& base,
                    const QColor& rim)
{
    const QRectF box = shape.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, base);
    // Order matters: the gradient fill first, then the inner light band, then the rim on top of
    // both. Afterwards the painter is left with no brush and the rim pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape);

    QPainterPathStroker inner;
    inner.setWidth(2);
    inner.setJoinStyle(Qt::RoundJoin);
    // A 2-wide stroke is centred on the outline, so intersecting it with the shape keeps only its
    // inner 1-pixel half.
    const QPainterPath band = inner.createStroke(shape).intersected(shape);
    QColor glow(255, 255, 255, 90);
    painter.setBrush(glow);
    painter.drawPath(band);

    painter.setBrush(Qt::NoBrush);
    // The 1-wide rim is centred on the outline, so half a pixel of it lies outside the shape.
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
        // Each line is stroked on its own with round caps and joins, and the strokes are united
        // into one shape.
        shape = shape.united(stroker.createStroke(path));
    }
    // Simplifying merges the overlaps where lines cross, so DrawTangoShape's rim follows one outer
    // outline with no seams inside. No lines give an empty path.
    return shape.simplified();
}

void DrawRedCross(QPainter& painter, const QRectF& box)
{
    // save and restore undo the antialiasing hint and the translations, so the caller's painter
    // comes back unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The cross is laid out on a 48-unit grid. For a 32-pixel box, s = 0.667, the ends sit 7.33
    // pixels in, and the bars are 7.33 pixels thick.
    const double s = box.width() / 48.0;
    const double in = 11 * s;
    const double out = box.width() - 11 * s;
    painter.translate(box.topLeft());
    const QPainterPath cross = ThickLines({QLineF(in, in, out, out), QLineF(out, in, in, out)}, 11 * s);
    // A soft shadow under it, as under the theme's icons.
    painter.translate(0, std::max(1.0, 1.5 * s));
    painter.fillPath(cross, QColor(0, 0, 0, 50));
    painter.translate(0, -std::max(1.0, 1.5 * s));
    DrawTangoShape(painter, cross, kScarletLight, kScarlet, kScarletDark);
    painter.restore();
}

QImage RedCross(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    DrawRedCross(painter, QRectF(0, 0, size, size));
    return image;
}

int MakePictures(const char* toolName, const std::vector<Recipe>& recipes, const QString& outputFolder,
                 const QStringList& names)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(outputFolder)) {
        std::fprintf(stderr, "%s: cannot make the folder %s\n", toolName, qPrintable(outputFolder));
        return 1;
    }
    const QDir output(outputFolder);
    try {
        // Names are made in the order given, and the first failure stops the loop; pictures
        // already saved stay on disk. A repeated name is made again and overwrites the earlier
        // file.
        for (const QString& name : names) {
            const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                             [&name](const Recipe& r) { return name == QLatin1String(r.name); });
            if (recipe == recipes.end())
                throw std::runtime_error("no recipe for the picture " + name.toStdString());
            const QImage picture = recipe->make(recipe->width, recipe->height);
            // A recipe that draws at a size other than its own width and height fails instead of
            // being saved.
            if (picture.size() != QSize(recipe->width, recipe->height))
                throw std::runtime_error("the recipe of " + name.toStdString() + " drew a picture of the wrong size");
            const QString path = output.filePath(name);
            if (!picture.save(path, "PNG"))
                throw std::runtime_error("cannot write " + path.toStdString());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", toolName, error.what());
        return 1;
    }
    return 0;
}

} // namespace ThemeDrawing
