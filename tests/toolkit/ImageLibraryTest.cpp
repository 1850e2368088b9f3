#include "ImageLibrary.h"

#include "ColorMatrix.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder of its own, with or without a copy of the image library
// (under a name spelt in other letter cases, as the platform's file names
// were matched without regard to case).
class LibraryFolder
{
public:
    explicit LibraryFolder(bool withLibrary)
    {
        if (withLibrary)
            QFile::copy(QStringLiteral(TELLOMIR_IMAGE_LIBRARY), m_dir.filePath(QStringLiteral("tlresource.SO")));
        SetProgramFolderForTesting(m_dir.path().toStdString());
    }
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
    EXPECT_EQ(*pressed, DarkenedCopy(*normal));
    EXPECT_EQ(*disabled, GreyCopy(*normal));

    // The same pictures again, whatever the letter case or the slash.
    const QImage* again = nullptr;
    const QImage* p2 = nullptr;
    const QImage* d2 = nullptr;
    ASSERT_TRUE(GetLibraryImages(module, QStringLiteral("sample/CHECK.PNG"), again, p2, d2));
    EXPECT_EQ(again, normal);

    // An unknown name: the library answers, with no pictures.
    EXPECT_TRUE(GetLibraryImages(module, QStringLiteral("WIZRES\\no such picture.png"), again, p2, d2));
    EXPECT_EQ(again, nullptr);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(d2, nullptr);
}

TEST(ColorMatrix, DarkensAndGreysEveryPixelKeepingAlpha)
{
    QImage picture(3, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgba(200, 40, 40, 255));
    picture.setPixel(1, 0, qRgba(100, 100, 0, 128)); // premultiplied
    picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
    const QImage dark = DarkenedCopy(picture);
    const QImage grey = GreyCopy(picture);
    EXPECT_EQ(dark.pixel(0, 0), qRgba(180, 36, 36, 255));
    EXPECT_EQ(grey.pixel(0, 0), qRgba(88, 88, 88, 255));
    EXPECT_EQ(qAlpha(dark.pixel(1, 0)), 128);
    EXPECT_EQ(qAlpha(grey.pixel(1, 0)), 128);
    EXPECT_EQ(dark.pixel(2, 0), 0u);
    EXPECT_EQ(grey.pixel(2, 0), 0u);
    EXPECT_TRUE(DarkenedCopy(QImage()).isNull());
}
