// Makes the host program's pictures (the bars' items, the two banners and the
// program icon) from the Tango icon theme and the DejaVu fonts, each at the
// exact size the host shows it: the bars and banners never scale a picture.
//
//   MakeHostPictures <theme folder> <font folder> <output folder> <name.png>...
//
// Only the names given are made; an unknown name, a missing theme or font file
// or a picture that cannot be written fails the build.
#include "ThemeDrawing.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace ThemeDrawing;

namespace {

constexpr double kPi = 3.14159265358979323846;

const QString kProductName = QStringLiteral("Tellomir");
const QString kSubtitle = QStringLiteral("Staff performance evaluations");
// The host's bars are drawn in this gradient; the banners wear it too.
const QColor kBarTop(80, 72, 172);
const QColor kBarBottom(30, 111, 240);

QString g_boldFamily;
QString g_regularFamily;

QString LoadFont(const QString& fontFolder, const char* file)
{
    const QString path = fontFolder + QLatin1Char('/') + QLatin1String(file);
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("font file not found or unreadable: " + path.toStdString());
    return families.first();
}

QFont BannerFont(bool bold, int pixelSize)
{
    QFont font(bold ? g_boldFamily : g_regularFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The banners are shown as 24-bit pictures: no alpha channel.
QImage Opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}

const QString kDocument = QStringLiteral("scalable/mimetypes/text-x-generic.svg");

// A five-pointed star in the theme's butter yellow: the rating of an evaluation.
void DrawStar(QPainter& painter, const QRectF& box)
{
    QPainterPath star;
    const QPointF centre = box.center() + QPointF(0, box.height() * 0.05);
    const double outer = box.width() / 2;
    const double inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double angle = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF point = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0, std::max(1.0, box.height() / 24));
    painter.fillPath(star, QColor(0, 0, 0, 45));
    painter.translate(0, -std::max(1.0, box.height() / 24));
    DrawTangoShape(painter, star, kButterLight, kButter, kButterDark);
    painter.restore();
}

// A page of the theme with something of its own set on its lower right.
QImage DocumentWith(int size, const std::function<void(QPainter&, const QRectF&)>& badge, double badgeShare)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawThemeIcon(painter, kDocument, QRectF(0, 0, size, size));
    const double side = size * badgeShare;
    badge(painter, QRectF(size - side, size - side, side, side));
    return image;
}

// A person looking at an evaluation: the theme's page behind the front
// person of its group of users. The page is the theme's hand-drawn small one,
// whose lines stay sharp where the scalable page's would blur.
QImage BusinessmanView(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage page = ThemePicture(QStringLiteral("22x22/mimetypes/text-x-generic.png"));
    painter.drawImage(size - page.width(), 0, page);
    DrawFrontPerson(painter, QRectF(0, size * 0.22, size * 0.68, size * 0.78 - 1));
    return image;
}

// A torch shining up to the right; drawn because the theme has none. Laid out
// on a 48-unit grid along the torch's axis.
QImage Flashlight(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size / 48.0;
    painter.scale(s, s);
    painter.translate(15, 33);
    painter.rotate(-40);

    // The beam first, so the torch's head covers its root.
    QPainterPath beam;
    beam.moveTo(16, -7);
    beam.lineTo(40, -18);
    beam.quadTo(45, 0, 40, 18);
    beam.lineTo(16, 7);
    beam.closeSubpath();
    QLinearGradient light(16, 0, 44, 0);
    light.setColorAt(0, QColor(0xfc, 0xe9, 0x4f, 240));
    light.setColorAt(1, QColor(0xfc, 0xe9, 0x4f, 20));
    painter.fillPath(beam, light);

    QPainterPath body;
    body.addRoundedRect(QRectF(-17, -6.5, 24, 13), 3.5, 3.5);
    DrawTangoShape(painter, body, kAluminiumMid, kAluminiumDarkest, QColor(0x1e, 0x22, 0x24));
    QPainterPath head;
    head.moveTo(5, -7);
    head.lineTo(15, -11);
    head.lineTo(15, 11);
    head.lineTo(5, 7);
    head.closeSubpath();
    DrawTangoShape(painter, head, kAluminiumLightest, kAluminium, kAluminiumDark);
    QPainterPath lens;
    lens.addEllipse(QRectF(13, -10.5, 5, 21));
    DrawTangoShape(painter, lens, QColor(255, 255, 240), kButterLight, kButterDark);
    QPainterPath button;
    button.addRoundedRect(QRectF(-8, -9, 8, 4.5), 1.5, 1.5);
    DrawTangoShape(painter, button, kOrangeLight, kOrange, kOrangeDark);
    return image;
}

// Three rising bars on a base line; drawn because the theme's charts are
// parts of document pictures, too small to read at this size.
QImage BarChart(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size / 48.0;
    struct Bar {
        double x, top;
        QColor light, base, rim;
    };
    const Bar bars[] = {{6, 26, kSkyBlueLight, kSkyBlue, kSkyBlueDark},
                        {19, 15, kChameleonLight, kChameleon, kChameleonDark},
                        {32, 5, kOrangeLight, kOrange, kOrangeDark}};
    // A soft floor shadow, as under the theme's objects.
    painter.setPen(Qt::NoPen);
    QRadialGradient floor(QPointF(24 * s, 43 * s), 22 * s);
    floor.setColorAt(0, QColor(0, 0, 0, 60));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(floor);
    painter.drawEllipse(QRectF(2 * s, 39 * s, 44 * s, 8 * s));
    for (const Bar& bar : bars) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(bar.x * s + 0.5, bar.top * s + 0.5, 10 * s, (42 - bar.top) * s), 1.5 * s, 1.5 * s);
        DrawTangoShape(painter, shape, bar.light, bar.base, bar.rim);
    }
    painter.setPen(QPen(kAluminiumDark, std::max(1.0, std::round(1.5 * s)), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3 * s, 42.5 * s), QPointF(45 * s, 42.5 * s));
    return image;
}

// The program's own picture: an evaluation page with its rating star and,
// from 32 pixels up, the person it is about.
QImage ProgramIcon(int size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (size < 32) {
        // The theme's hand-drawn small pages stay sharp where the scalable one blurs.
        const QImage page = ThemePicture(QStringLiteral("%1x%1/mimetypes/text-x-generic.png").arg(size));
        painter.drawImage(0, 0, page);
        DrawStar(painter, QRectF(size * 0.42, size * 0.42, size * 0.58, size * 0.58));
        return image;
    }
    DrawThemeIcon(painter, kDocument, QRectF(size * 0.18, 0, size * 0.82, size * 0.82));
    DrawStar(painter, QRectF(size * 0.56, size * 0.08, size * 0.40, size * 0.40));
    DrawFrontPerson(painter, QRectF(0, size * 0.34, size * 0.62, size * 0.66 - std::max(1.0, size / 48.0)));
    return image;
}

void DrawTitle(QPainter& painter, const QPointF& baseline, int pixelSize, const QBrush& fill, const QColor& shadow)
{
    QPainterPath text;
    text.addText(baseline, BannerFont(true, pixelSize), kProductName);
    painter.setPen(Qt::NoPen);
    painter.fillPath(text.translated(0, std::max(1.0, pixelSize / 24.0)), shadow);
    painter.fillPath(text, fill);
}

// The welcome dialog's banner: the product on the bars' gradient.
QImage WelcomeBanner(int width, int height)
{
    QImage image = Blank(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QLinearGradient ground(0, 0, width, height);
    ground.setColorAt(0, kBarTop);
    ground.setColorAt(1, kBarBottom);
    painter.fillRect(image.rect(), ground);

    // Large faint rings on the right and the theme's group of users as a
    // watermark give the plain gradient some depth.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 14));
    painter.drawEllipse(QPointF(width - 40, -30), 150, 150);
    painter.drawEllipse(QPointF(width - 150, height + 60), 120, 120);
    // Drawn apart first, so the faded people do not show through each other.
    const QImage watermark = ThemeIcon(QStringLiteral("scalable/apps/system-users.svg"), 150);
    painter.setOpacity(0.16);
    painter.drawImage(width - 170, -14, watermark);
    painter.setOpacity(1);

    // A gloss over the upper half.
    QLinearGradient gloss(0, 0, 0, height / 2.0);
    gloss.setColorAt(0, QColor(255, 255, 255, 46));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(0, 0, width, height / 2.0), gloss);

    QRadialGradient halo(QPointF(54, height / 2.0), 52);
    halo.setColorAt(0, QColor(255, 255, 255, 90));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(halo);
    painter.drawEllipse(QPointF(54, height / 2.0), 52, 52);
    painter.drawImage(QPoint(22, (height - 64) / 2), ProgramIcon(64));

    DrawTitle(painter, QPointF(104, 55), 40, Qt::white, QColor(20, 20, 80, 110));
    painter.setFont(BannerFont(false, 17));
    painter.setPen(QColor(225, 233, 255));
    painter.drawText(QPointF(106, 81), kSubtitle);

    // A thin line of the theme's butter and orange finishes the lower edge.
    QLinearGradient accent(0, 0, width, 0);
    accent.setColorAt(0, kButter);
    accent.setColorAt(0.6, kOrange);
    accent.setColorAt(1, QColor(0xf5, 0x79, 0x00, 60));
    painter.fillRect(QRectF(0, height - 3, width, 3), accent);
    painter.end();
    return Opaque(image);
}

// The main window's banner, shown on its white card: the product beside a
// group of the theme's pictures, on white so that it blends with the card.
QImage ContainerBanner(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // A soft blue glow behind the group, fading to the card's white well
    // inside the edges.
    const QPointF centre(142, 128);
    QRadialGradient glow(centre, 125);
    glow.setColorAt(0, QColor(0x72, 0x9f, 0xcf, 80));
    glow.setColorAt(0.6, QColor(0x72, 0x9f, 0xcf, 28));
    glow.setColorAt(1, QColor(0x72, 0x9f, 0xcf, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 125, 125);

    // The floor the group stands on.
    QRadialGradient floor(QPointF(142, 214), 110);
    floor.setColorAt(0, QColor(0, 0, 0, 55));
    floor.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setBrush(floor);
    painter.drawEllipse(QRectF(32, 200, 220, 28));

    DrawThemeIcon(painter, QStringLiteral("scalable/mimetypes/x-office-document.svg"), QRectF(84, 26, 150, 150));
    DrawStar(painter, QRectF(192, 20, 58, 58));
    DrawThemeIcon(painter, QStringLiteral("scalable/apps/system-users.svg"), QRectF(22, 88, 136, 136));
    painter.drawImage(QPoint(168, 136), BarChart(84));

    // The product's name in the bars' colours, a rule, and what it is for.
    const int textLeft = 286;
    QLinearGradient titleFill(0, 62, 0, 118);
    titleFill.setColorAt(0, kBarTop);
    titleFill.setColorAt(1, kBarBottom);
    DrawTitle(painter, QPointF(textLeft - 3, 118), 58, titleFill, QColor(0, 0, 0, 40));
    QLinearGradient rule(textLeft, 0, width - 18, 0);
    rule.setColorAt(0, kBarTop);
    rule.setColorAt(0.7, kBarBottom);
    rule.setColorAt(1, QColor(30, 111, 240, 0));
    painter.fillRect(QRectF(textLeft, 134, width - 18 - textLeft, 3), rule);
    painter.setFont(BannerFont(false, 17));
    painter.setPen(kAluminiumDarkest);
    painter.drawText(QPointF(textLeft, 164), kSubtitle);
    painter.setFont(BannerFont(false, 14));
    painter.setPen(kAluminiumMid);
    painter.drawText(QPointF(textLeft, 188), QStringLiteral("Responsibilities \u00b7 goals \u00b7 ratings"));
    painter.end();
    return Opaque(image);
}

const std::vector<Recipe>& Recipes()
{
    auto theme = [](const char* file) {
        return [file](int size, int) { return ThemeIcon(QString::fromLatin1(file), size); };
    };
    auto square = [](QImage (*make)(int)) { return [make](int size, int) { return make(size); }; };
    auto documentDelete = [](int size, int) {
        return DocumentWith(
            size, [](QPainter& painter, const QRectF& box) { DrawRedCross(painter, box); }, 0.62);
    };
    auto documentTime = [](int size, int) {
        return DocumentWith(
            size,
            [](QPainter& painter, const QRectF& box) {
                DrawThemeIcon(painter, QStringLiteral("scalable/actions/appointment-new.svg"), box);
            },
            0.66);
    };
    static const std::vector<Recipe> recipes = {
        {"users3.png", 32, 32, theme("scalable/apps/system-users.svg")},
        {"mail_forward.png", 32, 32, theme("scalable/actions/mail-forward.svg")},
        {"businessman_view.png", 32, 32, square(BusinessmanView)},
        {"help2.png", 32, 32, theme("scalable/apps/help-browser.svg")},
        {"exit.png", 32, 32, theme("scalable/actions/system-log-out.svg")},
        {"flashlight.png", 32, 32, square(Flashlight)},
        {"copy.png", 32, 32, theme("scalable/actions/edit-copy.svg")},
        {"document_delete.png", 32, 32, documentDelete},
        {"chart.png", 32, 32, square(BarChart)},
        {"printer.png", 32, 32, theme("scalable/devices/printer.svg")},
        {"document_time.png", 32, 32, documentTime},
        {"welcome_banner.png", 600, 100, WelcomeBanner},
        {"container_banner.png", 558, 253, ContainerBanner},
        {"tellomir_16.png", 16, 16, square(ProgramIcon)},
        {"tellomir_22.png", 22, 22, square(ProgramIcon)},
        {"tellomir_24.png", 24, 24, square(ProgramIcon)},
        {"tellomir_32.png", 32, 32, square(ProgramIcon)},
        {"tellomir_48.png", 48, 48, square(ProgramIcon)},
        {"tellomir_64.png", 64, 64, square(ProgramIcon)},
        {"tellomir_128.png", 128, 128, square(ProgramIcon)},
        {"tellomir_256.png", 256, 256, square(ProgramIcon)},
    };
    return recipes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <theme folder> <font folder> <output folder> <name.png>...\n", argv[0]);
        return 2;
    }
    // Text needs a font database, and that an application object; the
    // off-screen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    SetThemeFolder(QString::fromLocal8Bit(argv[1]));
    try {
        const QString fontFolder = QString::fromLocal8Bit(argv[2]);
        g_boldFamily = LoadFont(fontFolder, "DejaVuSans-Bold.ttf");
        g_regularFamily = LoadFont(fontFolder, "DejaVuSans.ttf");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "MakeHostPictures: %s\n", error.what());
        return 1;
    }
    QStringList names;
    for (int i = 4; i < argc; ++i)
        names << QString::fromLocal8Bit(argv[i]);
    return MakePictures("MakeHostPictures", Recipes(), QString::fromLocal8Bit(argv[3]), names);
}
