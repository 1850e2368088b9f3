/*
 * Tests the image-library loader in three states. With no library in the program folder, every
 * call reports false and clears its picture outputs. A loaded library without the expected exports
 * is refused. A present library is loaded once and kept, and serves each named picture in normal,
 * darkened pressed and greyed disabled forms, found regardless of letter case or slash direction.
 * LibraryFolder points the program folder at a temporary directory for one test and resets it
 * afterwards. The wizard-picture test checks size, colour and distinctness for each name. The last
 * test checks the darkening and greying arithmetic on single pixels.
 */
#include "ImageLibrary.h"

#include "ColorMatrix.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A program folder of its own, with or without a copy of the image library
// (under a name spelt in other letter cases, as the platform's file names
// were matched without regard to case).
class LibraryFolder
{
public:
    // The library built by the project is copied under a name in different letter case. The
    // temporary directory then becomes the program folder, so the loader searches only there.
    explicit LibraryFolder(bool withLibrary)
    {
        if (withLibrary)
            QFile::copy(QStringLiteral(TELLOMIR_IMAGE_LIBRARY), m_dir.filePath(QStringLiteral("tlresource.SO")));
        SetProgramFolderForTesting(m_dir.path().toStdString());
    }
    // Resetting the program folder to an empty string keeps this temporary directory from being
    // used by later tests after it is deleted.
    ~LibraryFolder() { SetProgramFolderForTesting(std::string()); }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(ImageLibrary, MissingLibraryMakesEveryOperationFalse)
{
    LibraryFolder folder(false);
    QLibrary* module = OpenImageLibrary();
    EXPECT_EQ(module, nullptr);
    EXPECT_FALSE(CallLoadImages(module));
    EXPECT_FALSE(HasGetImages(module));
    // The outputs start as a non-null dummy pointer. This proves the call sets them to null rather
    // than leaving them untouched; the pointer is never dereferenced.
    const QImage* normal = reinterpret_cast<const QImage*>(1);
    const QImage* pressed = normal;
    const QImage* disabled = normal;
    EXPECT_FALSE(GetLibraryImages(module, QStringLiteral("SAMPLE\\check.png"), normal, pressed, disabled));
    EXPECT_EQ(normal, nullptr);
    EXPECT_EQ(pressed, nullptr);
    EXPECT_EQ(disabled, nullptr);
}

TEST(ImageLibrary, ALibraryWithoutTheExportsIsRefused)
{
    // Any loadable library that lacks the image exports will do. libm.so.6 is the C maths library
    // found on glibc systems.
    QLibrary other(QStringLiteral("libm.so.6"));
    ASSERT_TRUE(other.load());
    EXPECT_FALSE(CallLoadImages(&other));
    EXPECT_FALSE(HasGetImages(&other));
    const QImage* normal = nullptr;
    const QImage* pressed = nullptr;
    const QImage* disabled = nullptr;
    EXPECT_FALSE(GetLibraryImages(&other, QStringLiteral("SAMPLE\\check.png"), normal, pressed, disabled));
}

TEST(ImageLibrary, PresentLibraryGivesNormalPressedAndDisabledPictures)
{
    LibraryFolder folder(true);
    QLibrary* module = OpenImageLibrary();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(OpenImageLibrary(), module) << "loaded once and kept";
    EXPECT_TRUE(CallLoadImages(module));
    EXPECT_TRUE(HasGetImages(module));

    const QImage* normal = nullptr;
    const QImage* pressed = nullptr;
    const QImage* disabled = nullptr;
    ASSERT_TRUE(GetLibraryImages(module, QStringLiteral("SAMPLE\\check.png"), normal, pressed, disabled));
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(pressed, nullptr);
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(normal->size(), QSize(24, 24));
    // The served pressed and disabled forms must equal, pixel for pixel, what the colour-matrix
    // functions make from the normal picture.
    EXPECT_EQ(*pressed, DarkenedCopy(*normal));
    EXPECT_EQ(*disabled, GreyCopy(*normal));

    // The same pictures again, whatever the letter case or the slash.
    const QImage* again = nullptr;
    const QImage* p2 = nullptr;
    const QImage* d2 = nullptr;
    ASSERT_TRUE(GetLibraryImages(module, QStringLiteral("sample/CHECK.PNG"), again, p2, d2));
    // The lookup ignores case and treats "/" like "\\". It returns the very same cached QImage,
    // which is compared by pointer.
    EXPECT_EQ(again, normal);

    // An unknown name: the library answers, with no pictures.
    EXPECT_TRUE(GetLibraryImages(module, QStringLiteral("WIZRES\\no such picture.png"), again, p2, d2));
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(d2, nullptr);
}

namespace {

enum class Tint { Any, Green, Red };

// How much more of one channel than of the other two the picture holds,
// weighted by coverage; positive when that colour rules it.
double Excess(const QImage& picture, int (*channel)(QRgb), int (*other1)(QRgb), int (*other2)(QRgb))
{
    // For example, a pixel (10, 200, 30) adds 200 - max(10, 30) = 170 to the green excess and 10 -
    // 200 = -190 to the red one.
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            sum += channel(p) - std::max(other1(p), other2(p));
        }
    return sum;
}

// Stops at the first fully opaque pixel. A picture with only partly transparent pixels counts as
// nothing drawn.
bool HasOpaquePixel(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                return true;
    return false;
}

} // namespace

// The wizard draws each picture at the size it is served (it never scales
// one), so each must come at the size of its button, drawn, with pressed and
// disabled forms of its own, in the colour its name promises.
TEST(ImageLibrary, ServesEveryWizardPictureAtItsButtonSize)
{
    // Each case gives the exact square edge in pixels and the colour that must dominate, or Any
    // for no colour check.
    const struct {
        const char* name;
        int size;
        Tint tint;
    } cases[] = {
        {"WIZRES\\arrow_left_green.png", 32, Tint::Green}, {"WIZRES\\arrow_right_green.png", 32, Tint::Green},
        {"WIZRES\\document_ok.png", 32, Tint::Any},        {"WIZRES\\help.png", 32, Tint::Any},
        {"WIZRES\\branch_element.png", 32, Tint::Any},     {"WIZRES\\disk_green.png", 32, Tint::Green},
        {"WIZRES\\delete2.png", 32, Tint::Red},            {"WIZRES\\redo.png", 32, Tint::Any},
        {"WIZRES\\businessman_find.png", 24, Tint::Any},   {"WIZRES\\delete2_24.png", 24, Tint::Red},
    };
    LibraryFolder folder(true);
    QLibrary* module = OpenImageLibrary();
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(CallLoadImages(module));
    // Normal pictures are kept by value, so each new one is compared by pixel content with all
    // earlier ones. Two names served the same picture therefore fail.
    std::vector<QImage> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage* normal = nullptr;
        const QImage* pressed = nullptr;
        const QImage* disabled = nullptr;
        ASSERT_TRUE(GetLibraryImages(module, QString::fromLatin1(c.name), normal, pressed, disabled));
        ASSERT_NE(normal, nullptr) << "not served";
        ASSERT_NE(pressed, nullptr);
        ASSERT_NE(disabled, nullptr);
        EXPECT_EQ(normal->size(), QSize(c.size, c.size));
        EXPECT_EQ(pressed->size(), normal->size());
        EXPECT_EQ(disabled->size(), normal->size());
        EXPECT_TRUE(HasOpaquePixel(*normal)) << "nothing drawn";
        // Because pressed and disabled must differ from normal, a picture that darkening and
        // greying leave unchanged, such as a fully transparent one, fails here too.
        EXPECT_NE(*pressed, *normal);
        EXPECT_NE(*disabled, *normal);
        if (c.tint == Tint::Green) {
            EXPECT_GT(Excess(*normal, qGreen, qRed, qBlue), 0) << "not green";
        }
        if (c.tint == Tint::Red) {
            EXPECT_GT(Excess(*normal, qRed, qGreen, qBlue), 0) << "not red";
        }
        for (const QImage& other : seen)
            EXPECT_NE(*normal, other) << "the same picture as an earlier name";
        seen.push_back(*normal);
    }
}

TEST(ColorMatrix, DarkensAndGreysEveryPixelKeepingAlpha)
{
    // Three pixels: opaque reddish, half transparent (already premultiplied), and fully
    // transparent.
    QImage picture(3, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgba(200, 40, 40, 255));
    picture.setPixel(1, 0, qRgba(100, 100, 0, 128)); // premultiplied
    picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
    const QImage dark = DarkenedCopy(picture);
    const QImage grey = GreyCopy(picture);
    // Darkening scales each colour channel by nine tenths: 200 to 180, 40 to 36. The grey matches
    // luma weights: 0.299*200 + 0.587*40 + 0.114*40 = 87.84, which rounds to 88.
    EXPECT_EQ(dark.pixel(0, 0), qRgba(180, 36, 36, 255));
    EXPECT_EQ(grey.pixel(0, 0), qRgba(88, 88, 88, 255));
    EXPECT_EQ(qAlpha(dark.pixel(1, 0)), 128);
    EXPECT_EQ(qAlpha(grey.pixel(1, 0)), 128);
    // A fully transparent pixel stays all zero in both copies.
    EXPECT_EQ(dark.pixel(2, 0), 0u);
    EXPECT_EQ(grey.pixel(2, 0), 0u);
    // A null image in gives a null image out, with no attempt to convert it.
    EXPECT_TRUE(DarkenedCopy(QImage()).isNull());
}
