#include "CRichTextStatic.h"
#include "DialogUnits.h"
#include "ToolkitFonts.h"
#include "../../host/WelcomeMarkup.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage Render(CRichTextStatic& control)
{
    QImage image(control.size(), QImage::Format_RGB32);
    control.render(&image);
    return image;
}

// Whether any pixel of the rows [from, to) differs from the background.
bool HasInk(const QImage& image, int from, int to, QRgb background)
{
    for (int y = std::max(from, 0); y < std::min(to, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

std::unique_ptr<CRichTextStatic> WelcomeText(int width, int height)
{
    // As the welcome dialog shows it.
    auto control = std::make_unique<CRichTextStatic>();
    control->setFont(DialogFont());
    control->resize(width, height);
    control->SetMarkup(WelcomeMarkup());
    return control;
}

} // namespace

TEST(ToolkitFonts, TahomaIsTheRealOneOnceAControlIsMade)
{
    for (const char* file : kToolkitFontFiles)
        ASSERT_TRUE(QFile::exists(QString::fromLatin1(file))) << file << ": fonts-wine is not installed";
    CRichTextStatic control;

    QFont regular(QStringLiteral("Tahoma"));
    regular.setPixelSize(13);
    EXPECT_EQ(QFontInfo(regular).family().toStdString(), "Tahoma");
    QFont bold = regular;
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family().toStdString(), "Tahoma");
    EXPECT_TRUE(QFontInfo(bold).bold());

    // Each copy of the toolkit calls it; the files are added once.
    RegisterToolkitFonts();
    EXPECT_EQ(QFontDatabase::families().count(QStringLiteral("Tahoma")), 1);

    // The command bars' caption "Request Status" (Tahoma 13 pixels) in the
    // wide box under a 32-pixel picture, 52 pixels inside its margins: it
    // breaks only at its blank, each word whole on its line.
    const QFontMetrics metrics(regular);
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Request")), 52);
    EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Status")), 52);
}

TEST(ToolkitFonts, TheWelcomeTextDrawsItsLastLineInTheWelcomeDialog)
{
    auto welcome = WelcomeText(684, 318);
    const QImage shown = Render(*welcome);
    const QRgb background = shown.pixel(0, 0);

    // The layout's own account: every line drawn, the lowest inside the control.
    EXPECT_FALSE(welcome->TextCut());
    EXPECT_LE(welcome->TextBottom(), 318);
    const int lineHeight = QFontMetrics(QFont(QStringLiteral("Tahoma"))).height();
    EXPECT_TRUE(HasInk(shown, welcome->TextBottom() - lineHeight, welcome->TextBottom(), background))
        << "the last line has ink";

    // And the pictures': a control of unlimited height draws exactly the same
    // lines and nothing below the dialog's height.
    auto tall = WelcomeText(684, 1000);
    const QImage whole = Render(*tall);
    EXPECT_FALSE(HasInk(whole, 318, whole.height(), background));
    EXPECT_TRUE(whole.copy(0, 0, 684, 318) == shown);
    EXPECT_EQ(tall->TextBottom(), welcome->TextBottom());

    // A control too low for it says so and draws only whole lines.
    auto low = WelcomeText(684, welcome->TextBottom() - 1);
    Render(*low);
    EXPECT_TRUE(low->TextCut());
    EXPECT_LT(low->TextBottom(), welcome->TextBottom());
}
