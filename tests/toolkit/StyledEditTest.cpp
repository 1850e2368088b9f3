// The styled edit field: its font, its two pairs of colours, its tool tip.
#include "CStyledEdit.h"
#include "SystemColors.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

TEST(StyledEdit, TahomaTwelvePointsInDarkBlueUntilFocused)
{
    QWidget window;
    window.resize(300, 100);
    // Two fields in one active window let focus move from one to the other; focus arrives
    // asynchronously, so each move is awaited.
    auto* edit = new CStyledEdit(&window);
    edit->setGeometry(10, 10, 200, 24);
    auto* other = new CStyledEdit(&window);
    other->setGeometry(10, 40, 200, 24);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 2000));

    EXPECT_EQ(edit->font().family(), QStringLiteral("Tahoma"));
    // -(12 x pixels per inch) / 72, rounded: 16 pixels at 96 per inch.
    const int dpi = edit->logicalDpiY();
    // Adding 36, half of 72, rounds the pixel size to the nearest whole pixel.
    EXPECT_EQ(edit->font().pixelSize(), (12 * dpi + 36) / 72);
    EXPECT_FALSE(edit->font().bold());
    EXPECT_FALSE(edit->font().italic());
    EXPECT_TRUE(edit->IsEditable());

    const ColorRef window_ = GetSysColor(SysColor::Window);
    const ColorRef windowText = GetSysColor(SysColor::WindowText);
    // Unfocused, the text is dark blue (0,64,128) on the system window colour; focus switches the
    // text to the system window-text colour and leaves the background.
    EXPECT_EQ(edit->CaptionColor(), MakeColorRef(0, 64, 128));
    EXPECT_EQ(edit->BackgroundColor(), window_);
    EXPECT_EQ(FromQColor(edit->palette().color(QPalette::Text)), MakeColorRef(0, 64, 128));
    EXPECT_EQ(FromQColor(edit->palette().color(QPalette::Base)), window_);

    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 2000));
    EXPECT_EQ(edit->CaptionColor(), windowText);
    EXPECT_EQ(FromQColor(edit->palette().color(QPalette::Text)), windowText);
    EXPECT_EQ(FromQColor(edit->palette().color(QPalette::Base)), window_);

    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 2000));
    // Losing focus brings the dark blue back.
    EXPECT_EQ(FromQColor(edit->palette().color(QPalette::Text)), MakeColorRef(0, 64, 128));
}

TEST(StyledEdit, ToolTipIsSetActivatedAndWrappedAtItsWidth)
{
    CStyledEdit edit;
    EXPECT_EQ(edit.toolTip(), QString());
    edit.SetTooltipText("Type the title of the evaluation here.", true);
    EXPECT_TRUE(edit.TooltipActive());
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Type the title of the evaluation here."));
    // Deactivating keeps the text but clears the widget's tool tip.
    edit.SetTooltipText("Type the title of the evaluation here.", false);
    EXPECT_FALSE(edit.TooltipActive());
    EXPECT_EQ(edit.TooltipText(), "Type the title of the evaluation here.");
    EXPECT_EQ(edit.toolTip(), QString());

    // Wider than 400 pixels: laid out at 400 pixels, its text unchanged.
    std::string longTip;
    // Thirty repeats give 390 characters, too wide for one line.
    for (int i = 0; i < 30; ++i)
        longTip += "words & more ";
    edit.SetTooltipText(longTip, true);
    // The tip is set as rich text laid out 400 pixels wide, with "&" written as "&amp;".
    EXPECT_TRUE(edit.toolTip().contains(QStringLiteral("width=\"400\"")));
    EXPECT_TRUE(edit.toolTip().contains(QStringLiteral("words &amp; more")));
}
