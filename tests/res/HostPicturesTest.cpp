/*
 * Checks the pictures the host loads by resource name. Each must be served at the size the host
 * shows it and look drawn rather than nearly empty, and no two may be the same. The program icons
 * must match their copies in the program folder. Button bars are built as the host lays them out,
 * to check that every item fits on its panel. When a shot folder is named in the environment, a
 * contact sheet of bars, banners and icons is written there.
 */
#include "CTLButtonBar.h"
#include "HostPictures.h"
#include "Pictures.h"

#include "PixelChecks.h"

#include <QDir>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace PixelChecks;

namespace {

// banner marks a picture that must be fully opaque; the others are icons checked for shape and
// spread.
struct Picture {
    const char* name;
    int width;
    int height;
    bool banner;
};

// Every picture the host asks for, at the size it shows it.
const std::vector<Picture> kPictures = {
    {"users3.png", 32, 32, false},
    {"mail_forward.png", 32, 32, false},
    {"businessman_view.png", 32, 32, false},
    {"help2.png", 32, 32, false},
    {"exit.png", 32, 32, false},
    {"flashlight.png", 32, 32, false},
    {"copy.png", 32, 32, false},
    {"document_delete.png", 32, 32, false},
    {"chart.png", 32, 32, false},
    {"printer.png", 32, 32, false},
    {"document_time.png", 32, 32, false},
    {"welcome_banner.png", 600, 100, true},
    {"container_banner.png", 558, 253, true},
    {"tellomir_16.png", 16, 16, false},
    {"tellomir_22.png", 22, 22, false},
    {"tellomir_24.png", 24, 24, false},
    {"tellomir_32.png", 32, 32, false},
    {"tellomir_48.png", 48, 48, false},
    {"tellomir_64.png", 64, 64, false},
    {"tellomir_128.png", 128, 128, false},
    {"tellomir_256.png", 256, 256, false},
};

// Names carry a backslash after res, in the form the host asks for them.
QString ResourceName(const char* name)
{
    return QStringLiteral("res\\") + QLatin1String(name);
}

// Integer percentage of fully opaque pixels, rounded down. A 32×32 icon with 103 opaque pixels
// gives 10300 / 1024 = 10 and passes the icon check; with 102 pixels it gives 9 and fails.
int OpaqueShare(const QImage& image)
{
    const int opaque = CountIn(image, image.rect(), [](const QColor& c) { return c.alpha() == 255; });
    return opaque * 100 / (image.width() * image.height());
}

// Union of every pixel with any alpha; a fully transparent image gives an empty rectangle of width
// and height 0.
QRect VisibleBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct BarItem {
    const char* picture;
    const char* caption;
};

// The bars as the host lays them out: the section bar on the left and the
// command bars under the lists.
CTLButtonBar* MakeBar(QWidget* owner, const QRect& rect, int pitch, bool vertical, int captionPosition,
                      const std::vector<BarItem>& items)
{
    // Commands are numbered from 21600 in item order, and Create runs only after every item is
    // added.
    auto* bar = new CTLButtonBar(owner, rect, 20900, pitch, pitch, vertical);
    int command = 21600;
    for (const BarItem& item : items)
        bar->AddItem(ResourceName(item.picture), QString::fromLatin1(item.caption), command++, captionPosition);
    bar->Create();
    return bar;
}

class HostPicturesTest : public ::testing::Test
{
protected:
    // InitHostPictures runs once, before any test of the suite loads a picture.
    static void SetUpTestSuite() { InitHostPictures(); }
};

} // namespace

TEST_F(HostPicturesTest, EveryNameIsServedAtItsSizeAndLooksFilled)
{
    for (const Picture& p : kPictures) {
        SCOPED_TRACE(p.name);
        const QImage image = LoadPicture(ResourceName(p.name));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(p.width, p.height));
        if (p.banner) {
            // Shown as 24-bit pictures: nothing of what is behind may show through.
            EXPECT_EQ(OpaqueShare(image), 100);
        } else {
            // An icon's own shape, solid and spread over its square, not a
            // faint wisp or a speck in a corner.
            EXPECT_GE(OpaqueShare(image), 10);
            const QRect drawn = VisibleBounds(image);
            // The drawn part must span at least three quarters of each side, so a 32-pixel icon
            // needs 24 pixels.
            EXPECT_GE(drawn.width() * 4, p.width * 3);
            EXPECT_GE(drawn.height() * 4, p.height * 3);
        }
    }
}

TEST_F(HostPicturesTest, NoTwoNamesShowTheSamePicture)
{
    std::vector<QImage> images;
    for (const Picture& p : kPictures)
        images.push_back(LoadPicture(ResourceName(p.name)));
    // Every pair is compared once: the 21 pictures give 210 comparisons.
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << kPictures[i].name << " and " << kPictures[j].name;
}

TEST_F(HostPicturesTest, WindowIconAndDesktopIconsAreTheProgramIcon)
{
    // The plain window-icon name serves the 256-pixel picture.
    EXPECT_EQ(LoadPicture(QStringLiteral("res\\tellomir.png")), LoadPicture(QStringLiteral("res\\tellomir_256.png")));
    const QDir icons(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/icons"));
    for (const Picture& p : kPictures) {
        if (!QLatin1String(p.name).startsWith(QLatin1String("tellomir_")))
            continue;
        SCOPED_TRACE(p.name);
        const QImage copied(icons.filePath(QLatin1String(p.name)));
        ASSERT_FALSE(copied.isNull());
        // QImage equality also compares format, so the file copy is converted to premultiplied
        // ARGB32 before comparing.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_ARGB32_Premultiplied), LoadPicture(ResourceName(p.name)));
    }
}

TEST_F(HostPicturesTest, ContainerBannerBlendsWithTheWhiteCard)
{
    const QImage banner = LoadPicture(QStringLiteral("res\\container_banner.png"));
    ASSERT_FALSE(banner.isNull());
    // inner.bottom() + 1 and inner.right() + 1 are the last row and column, 252 and 557 for a
    // 558×253 banner, so all four outer edges are checked for near-white within a tolerance of 2.
    const QRect inner = banner.rect().adjusted(1, 1, -1, -1);
    for (int x = 0; x < banner.width(); ++x) {
        EXPECT_TRUE(Near(At(banner, x, 0), Qt::white, 2)) << x;
        EXPECT_TRUE(Near(At(banner, x, inner.bottom() + 1), Qt::white, 2)) << x;
    }
    for (int y = 0; y < banner.height(); ++y) {
        EXPECT_TRUE(Near(At(banner, 0, y), Qt::white, 2)) << y;
        EXPECT_TRUE(Near(At(banner, inner.right() + 1, y), Qt::white, 2)) << y;
    }
}

// Every item of the host's bars sits wholly on its bar with its caption, and
// the bars' pictures are the size the captions' boxes are laid out for.
// With TELLOMIR_SHOT_DIR set, a contact sheet of the bars and banners is
// written there as host_pictures.png.
TEST_F(HostPicturesTest, BarsShowTheirItemsOnThePanel)
{
    QWidget owner;
    owner.setGeometry(0, 0, 960, 700);
    // A vertical section bar with captions to the right, and two horizontal command bars with wide
    // captions below.
    CTLButtonBar* sections = MakeBar(&owner, QRect(0, 0, 140, 690), 16, true, ImageItem::CaptionRight,
                                     {{"users3.png", "Staff"},
                                      {"mail_forward.png", "Pre-Eval Questions"},
                                      {"businessman_view.png", "Evaluation"},
                                      {"help2.png", "Help"},
                                      {"exit.png", "Exit"}});
    CTLButtonBar* staffCommands = MakeBar(&owner, QRect(160, 0, 640, 120), 32, false, ImageItem::CaptionBelowWide,
                                          {{"flashlight.png", "Show"},
                                           {"copy.png", "Copy"},
                                           {"document_delete.png", "Delete"},
                                           {"printer.png", "Print"}});
    CTLButtonBar* surveyCommands = MakeBar(&owner, QRect(160, 130, 640, 120), 32, false, ImageItem::CaptionBelowWide,
                                           {{"chart.png", "Show Survey Results"},
                                            {"document_time.png", "Request Status"},
                                            {"document_delete.png", "Delete"}});
    for (CTLButtonBar* bar : {sections, staffCommands, surveyCommands}) {
        // Each item must lie inside its bar less 10 pixels at right and bottom, measured from the
        // bar's own origin.
        const QRect panel(0, 0, bar->width() - 10, bar->height() - 10);
        for (const auto& item : bar->Container().Children()) {
            SCOPED_TRACE(item->Caption().toStdString());
            // Every picture is 32×32 whatever the bar's pitch.
            EXPECT_EQ(item->PictureRect().size(), QSize(32, 32));
            EXPECT_TRUE(panel.contains(item->Bounds())) << item->Bounds().x() << "," << item->Bounds().y();
        }
    }

    const QString folder = qEnvironmentVariable("TELLOMIR_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QImage sheet(1000, 790, QImage::Format_RGB32);
    sheet.fill(QColor(0xee, 0xee, 0xec));
    QPainter painter(&sheet);
    painter.drawImage(10, 10, sections->RenderPanel());
    painter.drawImage(170, 10, staffCommands->RenderPanel());
    painter.drawImage(170, 140, surveyCommands->RenderPanel());
    // The white card is the 558×253 banner plus a 10-pixel margin on each side.
    painter.fillRect(QRect(170, 270, 578, 273), Qt::white);
    painter.drawImage(180, 280, LoadPicture(QStringLiteral("res\\container_banner.png")));
    painter.drawImage(170, 555, LoadPicture(QStringLiteral("res\\welcome_banner.png")));
    // Icons share a baseline at 776 and step by width plus 12, so x is 170, 198, 232, 268, 312 and
    // 372.
    int x = 170;
    for (const char* name : {"tellomir_16.png", "tellomir_22.png", "tellomir_24.png", "tellomir_32.png",
                             "tellomir_48.png", "tellomir_64.png"}) {
        const QImage icon = LoadPicture(ResourceName(name));
        painter.drawImage(x, 776 - icon.height(), icon);
        x += icon.width() + 12;
    }
    painter.drawImage(785, 270, LoadPicture(QStringLiteral("res\\tellomir_128.png")));
    painter.end();
    QDir().mkpath(folder);
    EXPECT_TRUE(sheet.save(QDir(folder).filePath(QStringLiteral("host_pictures.png"))));
}
