// The colour push button, painted into images in each of its states.
#include "CommandRecorder.h"
#include "CColorButton.h"
#include "CommandEvent.h"
#include "DialogUnits.h"
#include "SystemColors.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Six colours set by index 0 to 5 in the order of the colors array below: hot background and text
// (used when pressed or hovered), normal background and text, focused background and text. Each is
// distinct, so a painted pixel tells which pair was used.
const ColorRef kHotBack = MakeColorRef(0, 0, 200);
const ColorRef kHotText = MakeColorRef(255, 255, 0);
const ColorRef kBack = MakeColorRef(10, 200, 10);
const ColorRef kText = MakeColorRef(200, 0, 0);
const ColorRef kFocusBack = MakeColorRef(200, 200, 0);
const ColorRef kFocusText = MakeColorRef(120, 0, 120);

// Builds a parent recorder and a button at (10, 10) sized 120×40 with id 503207, gives it the six
// test colours and makes it flat or raised; the parent is not shown, so tests needing focus or
// clicks show it themselves.
struct Fixture {
    CommandRecorder parent;
    CColorButton* button;

    explicit Fixture(bool flat)
    {
        parent.resize(200, 100);
        button = new CColorButton(&parent);
        button->setFont(DialogFont());
        button->Create("Caption", CColorButton::Visible | CColorButton::TabStop, QRect(10, 10, 120, 40), &parent, 503207);
        const ColorRef colors[] = {kHotBack, kHotText, kBack, kText, kFocusBack, kFocusText};
        for (int i = 0; i < CColorButton::kColorCount; ++i)
            EXPECT_EQ(button->SetColor(i, colors[i]), 0);
        EXPECT_EQ(button->SetFlat(flat), 0);
    }

    QImage Paint() const
    {
        // Filling with magenta first leaves any pixel the button does not paint in a colour none
        // of the checks expect.
        QImage image(button->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        // render draws the widget into the image without the parent being shown.
        button->render(&image);
        return image;
    }
};

ColorRef At(const QImage& image, int x, int y)
{
    // Negative coordinates count back from the far edge: with a width of 120, x = -1 reads column
    // 119 and x = -2 column 118.
    if (x < 0)
        x += image.width();
    if (y < 0)
        y += image.height();
    return FromQColor(QColor(image.pixel(x, y)));
}

bool Contains(const QImage& image, ColorRef color, int margin = 3)
{
    // Skips margin pixels on every side so edge and frame colours are not counted: with margin 3
    // and a 120×40 image, x runs 3..116 and y runs 3..36.
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x)
            if (At(image, x, y) == color)
                return true;
    return false;
}

// The box around every pixel that is not the background, inside the border.
QRect Ink(const QImage& image, ColorRef background)
{
    // Starts empty, and uniting with an empty rectangle yields the other one, so the first hit
    // sets the box and an all-background image returns an empty rect.
    QRect ink;
    // Uses the same fixed 3-pixel inset as Contains' default margin.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (At(image, x, y) != background)
                ink = ink.united(QRect(x, y, 1, 1));
    return ink;
}

// The desktop's colours exist once the application object does.
ColorRef Highlight() { return GetSysColor(SysColor::ButtonHighlight); }
ColorRef Shadow() { return GetSysColor(SysColor::ButtonShadow); }
ColorRef Light() { return GetSysColor(SysColor::Light3D); }
ColorRef DarkShadow() { return GetSysColor(SysColor::DarkShadow3D); }
// Colour of the default and focus frames and of the focus rectangle's dots.
const ColorRef kBlack = MakeColorRef(0, 0, 0);

} // namespace

TEST(ColorButton, StartsInTheDesktopsButtonColorsAndChecksItsArguments)
{
    // Default-constructed without Create: even indices start in the face colour, odd ones in the
    // text colour, and the button starts flat.
    CColorButton b;
    for (int i = 0; i < CColorButton::kColorCount; ++i)
        EXPECT_EQ(b.GetColor(i), GetSysColor(i % 2 == 0 ? SysColor::ButtonFace : SysColor::ButtonText)) << i;
    EXPECT_TRUE(b.IsFlat());
    // Indices 6 and -1 fall outside 0..5 and return 3; index 5 is the last valid one.
    EXPECT_EQ(b.SetColor(6, kBack), 3);
    EXPECT_EQ(b.SetColor(-1, kBack), 3);
    EXPECT_EQ(b.SetColor(5, kBack), 0);
    // Alignment 4 is refused and returned as 4; 3 is accepted with 0 and then read back.
    EXPECT_EQ(b.SetAlign(4), 4);
    EXPECT_EQ(b.SetAlign(3), 0);
    EXPECT_EQ(b.GetAlign(), 3);
    EXPECT_EQ(b.SetFlat(false), 0);
    EXPECT_FALSE(b.IsFlat());
}

TEST(ColorButton, RaisedEdgeAndNormalColors)
{
    Fixture f(false);
    const QImage image = f.Paint();
    // Outer ring of the raised edge: highlight at the top-left, dark shadow at the bottom-right,
    // and the top-right corner (-1, 0) belongs to the dark side.
    EXPECT_EQ(At(image, 0, 0), Highlight());
    EXPECT_EQ(At(image, 1, 1), Light());
    EXPECT_EQ(At(image, -1, -1), DarkShadow());
    EXPECT_EQ(At(image, -1, 0), DarkShadow());
    // Inner ring: light at (1, 1) and shadow at (-2, -2), so the face starts by (4, 4).
    EXPECT_EQ(At(image, -2, -2), Shadow());
    EXPECT_EQ(At(image, 4, 4), kBack);
    EXPECT_TRUE(Contains(image, kText));
    EXPECT_FALSE(Contains(image, kHotText));
}

TEST(ColorButton, DefaultButtonGetsABlackFrameOutsideItsEdge)
{
    Fixture f(false);
    f.button->SetDefaultButton(true);
    EXPECT_TRUE(f.button->isDefault());
    const QImage image = f.Paint();
    // The black frame takes the outermost ring and pushes the raised edge one pixel inward:
    // highlight moves from (0, 0) to (1, 1) and the face from (4, 4) to (5, 5).
    EXPECT_EQ(At(image, 0, 0), kBlack);
    EXPECT_EQ(At(image, -1, -1), kBlack);
    EXPECT_EQ(At(image, 1, 1), Highlight());
    EXPECT_EQ(At(image, 2, 2), Light());
    EXPECT_EQ(At(image, -2, -2), DarkShadow());
    EXPECT_EQ(At(image, 5, 5), kBack);
}

TEST(ColorButton, PressedShowsHotColorsAndMovesTheCaption)
{
    Fixture f(false);
    // Ink is measured against each state's own background, so the comparison tracks only where the
    // caption is drawn.
    const QRect normalInk = Ink(f.Paint(), kBack);
    f.button->setDown(true);
    const QImage image = f.Paint();
    // Pressed, both outer corners are shadow and the hot background starts at (1, 1).
    EXPECT_EQ(At(image, 0, 0), Shadow());
    EXPECT_EQ(At(image, -1, -1), Shadow());
    EXPECT_EQ(At(image, 1, 1), kHotBack);
    EXPECT_TRUE(Contains(image, kHotText));
    EXPECT_FALSE(Contains(image, kText));
    // The caption's box moves by exactly one pixel right and one down.
    EXPECT_EQ(Ink(image, kHotBack), normalInk.translated(1, 1));
}

TEST(ColorButton, FocusedShowsFocusColorsFrameAndDottedRectangle)
{
    Fixture f(false);
    // Focus needs a shown, active window; qWaitFor polls up to 2000 ms for it.
    f.parent.show();
    QApplication::setActiveWindow(&f.parent);
    f.button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.button->hasFocus(); }, 2000));
    const QImage image = f.Paint();
    // A focused button also gets the black outer frame, with its edge starting at (1, 1) as on a
    // default button.
    EXPECT_EQ(At(image, 0, 0), kBlack);
    EXPECT_EQ(At(image, 1, 1), Highlight());
    EXPECT_EQ(At(image, 6, 6), kFocusBack);
    EXPECT_TRUE(Contains(image, kFocusText));
    // The dotted rectangle 3 pixels inside the framed edge: dots and gaps.
    int dots = 0, gaps = 0;
    // Scans row 4 from x = 6 to width - 7, sorting each pixel into black dots or other colours;
    // more than 10 of each means a broken line rather than a solid one or none.
    for (int x = 6; x < image.width() - 6; ++x)
        (At(image, x, 4) == kBlack ? dots : gaps)++;
    EXPECT_GT(dots, 10);
    EXPECT_GT(gaps, 10);
}

TEST(ColorButton, DisabledCaptionIsEmbossedInShadowAndHighlight)
{
    Fixture f(false);
    f.button->setEnabled(false);
    const QImage image = f.Paint();
    // Contains skips the 3-pixel border, so these shadow and highlight pixels come from the
    // caption, not the edge.
    EXPECT_TRUE(Contains(image, Shadow()));
    EXPECT_TRUE(Contains(image, Highlight()));
    EXPECT_FALSE(Contains(image, kText));
}

TEST(ColorButton, FlatButtonShowsItsEdgeOnlyWhenHoveredOrPressed)
{
    Fixture f(true);
    QImage image = f.Paint();
    // Flat and idle: no edge is drawn, so even the corners show the normal background.
    EXPECT_EQ(At(image, 0, 0), kBack);
    EXPECT_EQ(At(image, -1, -1), kBack);

    // (20, 20) lies inside the 120×40 button; the same event object is sent again at the end.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.button, &move);
    EXPECT_TRUE(f.button->MouseOver());
    image = f.Paint();
    // Hovered flat edge is one pixel wide: highlight at the top-left and shadow at the
    // bottom-right, with the hot background from (1, 1).
    EXPECT_EQ(At(image, 0, 0), Highlight());
    EXPECT_EQ(At(image, -1, -1), Shadow());
    EXPECT_EQ(At(image, 1, 1), kHotBack);
    EXPECT_TRUE(Contains(image, kHotText));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.button, &leave);
    EXPECT_FALSE(f.button->MouseOver());

    // Pressed flat swaps the edge colours: shadow top-left, highlight bottom-right.
    f.button->setDown(true);
    image = f.Paint();
    EXPECT_EQ(At(image, 0, 0), Shadow());
    EXPECT_EQ(At(image, -1, -1), Highlight());
    EXPECT_EQ(At(image, 1, 1), kHotBack);

    // Not flat: no hover at all.
    f.button->setDown(false);
    // After setDown(false) and SetFlat(false) the button is raised, and a raised button does not
    // track the pointer, so the repeated move leaves MouseOver false.
    f.button->SetFlat(false);
    QCoreApplication::sendEvent(f.button, &move);
    EXPECT_FALSE(f.button->MouseOver());
}

TEST(ColorButton, ClickSendsTheCommandOfItsIdentifierToItsParent)
{
    Fixture f(false);
    f.parent.show();
    // One click gives one command; 503207 = 7 × 65536 + 44455, so only 44455 remains in the low 16
    // bits.
    QTest::mouseClick(f.button, Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
    // 503207 travels as its low 16 bits, 44455, with notification code 0.
    EXPECT_EQ(f.parent.commands, (std::vector<std::uint32_t>{44455}));
    // A double click (press, release, double click, release) counts twice.
    const QPoint at(60, 20);
    QTest::mousePress(f.button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(f.button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(f.button, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(f.button, Qt::LeftButton, Qt::NoModifier, at);
    // Commands accumulate from the first click, so the total is three.
    EXPECT_EQ(f.parent.commands, (std::vector<std::uint32_t>{44455, 44455, 44455}));
}
