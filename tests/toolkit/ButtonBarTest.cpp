/*
 * Exercises CTLButtonBar, a panel of picture items with captions. It lays its items out along one
 * axis, paints a rounded gradient panel over a shadow, and tracks a hover, pressed or disabled
 * state for each item. When a press is released over an enabled item, it posts that item's command
 * to its owner. The fixture shows a CommandRecorder window as owner, which collects each posted
 * command word, and builds bars by calling AddItem for each item and then Create. Pixels are
 * checked two ways: RenderPanel gives the bar's own image, and grabbing the owner shows what the
 * window really paints, with bar coordinates shifted by the bar's position.
 */
#include "CTLButtonBar.h"

#include "CommandRecorder.h"
#include "PixelChecks.h"
#include "WindowMouse.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace PixelChecks;
using namespace WindowMouse;

namespace {

// Picture paths use a backslash separator; the colours below are the pixels expected from these
// two pictures.
const QString kRed = QStringLiteral("sample\\red.png");
const QString kGreen = QStringLiteral("sample\\green.png");
const QColor kRedColor(200, 40, 40);
const QColor kGreenColor(40, 160, 60);
// Caption colour of a hovered item.
const QColor kHighlight(121, 223, 73);

std::uint32_t Clicked(int commandId)
{
    // The item id goes in the low 16 bits and 2 in the high word, the form the owner records;
    // 21601 gives 131072 + 21601 = 152673.
    return static_cast<std::uint32_t>(commandId) | (2u << 16);
}

class ButtonBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window must be large enough for both bars used below, at x = 6 and x = 200.
        owner.setGeometry(100, 100, 700, 500);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // The host's section bar: vertical, pitches 16, captions to the right.
    CTLButtonBar* SectionBar(int items = 3)
    {
        // The owner window is the widget parent, so the bar is destroyed with it and is never
        // deleted here.
        auto* bar = new CTLButtonBar(&owner, QRect(6, 10, 140, 400), 20901, 16, 16, true);
        for (int i = 0; i < items; ++i)
            bar->AddItem(kRed, QStringLiteral("Item %1").arg(i), 21600 + i, ImageItem::CaptionRight);
        bar->Create();
        return bar;
    }

    QPoint ItemCentre(CTLButtonBar* bar, int index)
    {
        // The centre of the item's picture, in bar coordinates, which is what the mouse helpers
        // take.
        return bar->Container().Children()[static_cast<std::size_t>(index)]->PictureRect().center();
    }

    CommandRecorder owner;
};

} // namespace

TEST_F(ButtonBarTest, LaysItemsOutByPitchAndDirection)
{
    struct Case {
        QRect rect;
        bool vertical;
        int pitch;
        int items;
        std::vector<QPoint> expected;
    };
    const std::vector<Case> cases = {
        // gap = (400 - 3 * 16) / 4 = 88; the first at gap - pitch, then gap + pitch apart.
        {QRect(6, 10, 140, 400), true, 16, 3, {{15, 72}, {15, 176}, {15, 280}}},
        // gap = (600 - 4 * 32 - 64) / 3 = 136.
        {QRect(0, 0, 600, 120), false, 32, 4, {{32, 15}, {200, 15}, {368, 15}, {536, 15}}},
        {QRect(0, 0, 600, 120), false, 32, 1, {{2, 2}}},
        {QRect(6, 10, 140, 400), true, 16, 1, {{2, 2}}},
    };
    // In the vertical case each item lies 88 + 16 = 104 below the one before: 72, 176, 280.
    // Horizontally the first item starts at the pitch, 32, and each one after lies 136 + 32 = 168
    // further on. A lone item sits at (2, 2) in either direction.
    for (const Case& c : cases) {
        CTLButtonBar bar(&owner, c.rect, 20901, c.pitch, c.pitch, c.vertical);
        for (int i = 0; i < c.items; ++i)
            bar.AddItem(kRed, QString(), 100 + i, ImageItem::CaptionBelowWide);
        EXPECT_TRUE(bar.Create());
        ASSERT_EQ(bar.Container().Children().size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(bar.Container().Children()[i]->PictureRect().topLeft(), c.expected[i])
                << "item " << i << " of " << c.items << (c.vertical ? " vertical" : " horizontal");
        // Create keeps the rectangle it was given and shows the bar.
        EXPECT_EQ(bar.geometry(), c.rect);
        EXPECT_TRUE(bar.isVisible());
    }
}

TEST_F(ButtonBarTest, PaintsARoundedGradientPanelOverASoftShadow)
{
    CTLButtonBar* bar = SectionBar();
    // The panel image has the size of the bar's rectangle, with the shadow inside it.
    const QImage panel = bar->RenderPanel();
    ASSERT_EQ(panel.size(), QSize(140, 400));

    // The rim in the top colour, the fill from top colour to bottom colour.
    EXPECT_TRUE(Near(At(panel, 70, 0), CTLPanel::kDefaultTopColor, 2));
    EXPECT_EQ(At(panel, 70, 0).alpha(), 255);
    EXPECT_TRUE(Near(At(panel, 70, 5), CTLPanel::kDefaultTopColor, 4));
    EXPECT_TRUE(Near(At(panel, 70, 386), CTLPanel::kDefaultBottomColor, 6));
    EXPECT_TRUE(Near(At(panel, 70, 200), QColor(55, 92, 206), 8)) << "half way between the two colours";

    // The rounded corner leaves the window's corner empty.
    EXPECT_EQ(At(panel, 0, 0).alpha(), 0);
    EXPECT_EQ(At(panel, 0, 389).alpha(), 0);

    // Right of and below the panel: black shadow fading out towards the edge.
    const QColor shadowNear = At(panel, 133, 200);
    const QColor shadowFar = At(panel, 139, 200);
    // Zero red shows that the shadow is black over transparency; its alpha stays between 20 and 80
    // and drops farther out.
    EXPECT_EQ(qRed(panel.pixel(133, 200)), 0);
    EXPECT_GT(shadowNear.alpha(), 20);
    EXPECT_LT(shadowNear.alpha(), 80);
    EXPECT_LT(shadowFar.alpha(), shadowNear.alpha());
    EXPECT_GT(At(panel, 70, 394).alpha(), 20);

    // The extra true argument gives a panel with no shadow but the same rim and fill.
    CTLButtonBar flat(&owner, QRect(200, 10, 140, 400), 20902, 16, 16, true, true);
    flat.Create();
    const QImage flatPanel = flat.RenderPanel();
    EXPECT_EQ(At(flatPanel, 133, 200).alpha(), 0);
    EXPECT_EQ(At(flatPanel, 70, 394).alpha(), 0);
    EXPECT_TRUE(Near(At(flatPanel, 70, 5), CTLPanel::kDefaultTopColor, 4));
}

TEST_F(ButtonBarTest, OtherColorsGoToTheGradientAndTheRim)
{
    CTLButtonBar bar(&owner, QRect(0, 0, 300, 120), 20903, 32, 32, false);
    bar.AddItem(kRed, QStringLiteral("Show"), 21612, ImageItem::CaptionBelowWide);
    // The two colours replace the default top and bottom of the gradient, and the top colour also
    // draws the rim at y = 0.
    bar.Create(QColor(200, 0, 0), QColor(0, 0, 200));
    const QImage panel = bar.RenderPanel();
    EXPECT_TRUE(Near(At(panel, 150, 0), QColor(200, 0, 0), 2));
    EXPECT_TRUE(Near(At(panel, 150, 107), QColor(0, 0, 200), 8));
}

TEST_F(ButtonBarTest, HoveringMovesThePictureAndTurnsTheCaptionGreen)
{
    CTLButtonBar* bar = SectionBar();
    const ImageItem& item = *bar->Container().Children()[0];
    const QRect picture = item.PictureRect();
    const QRect caption = item.CaptionBox();
    ASSERT_EQ(caption, QRect(47, 72, 79, 32)) << "from the picture's right edge to x = 126";

    QImage before = bar->RenderPanel();
    EXPECT_TRUE(Near(At(before, picture.left(), picture.top()), kRedColor, 0));
    // Before hovering: the picture sits in place and the caption is white, with no highlight
    // pixels.
    EXPECT_GT(CountNear(before, caption, Qt::white), 5);
    EXPECT_EQ(CountNear(before, caption, kHighlight), 0);

    MoveTo(bar, picture.center());
    EXPECT_EQ(item.State(), ImageItem::Hovered);
    EXPECT_EQ(bar->HoveredItem(), &item);
    // Through the window's own paint, as a person sees it.
    const QImage after = owner.grab().toImage();
    const QPoint origin = bar->pos();
    // On hover the picture moves 2 pixels right and down: its old top-left pixel is no longer red,
    // while both corners shifted by 2 are.
    EXPECT_FALSE(Near(At(after, origin.x() + picture.left(), origin.y() + picture.top()), kRedColor, 30));
    EXPECT_TRUE(Near(At(after, origin.x() + picture.left() + 2, origin.y() + picture.top() + 2), kRedColor, 0));
    EXPECT_TRUE(Near(At(after, origin.x() + picture.right() + 2, origin.y() + picture.bottom() + 2), kRedColor, 0));
    // The caption box is moved by the bar's position into window coordinates to match the grabbed
    // image.
    EXPECT_GT(CountNear(after, caption.translated(origin), kHighlight), 5);
    EXPECT_EQ(CountNear(after, caption.translated(origin), Qt::white, 20), 0);

    // Onto the next item: the first returns to normal.
    MoveTo(bar, ItemCentre(bar, 1));
    EXPECT_EQ(item.State(), ImageItem::Normal);
    EXPECT_EQ(bar->Container().Children()[1]->State(), ImageItem::Hovered);
    // Off every item and then out of the bar.
    MoveTo(bar, QPoint(70, 20));
    EXPECT_EQ(bar->Container().Children()[1]->State(), ImageItem::Normal);
    EXPECT_EQ(bar->HoveredItem(), nullptr);
}

TEST_F(ButtonBarTest, PostsACommandOnlyOnReleaseOverAnEnabledItem)
{
    CTLButtonBar* bar = SectionBar();
    const QPoint first = ItemCentre(bar, 0);
    const QPoint second = ItemCentre(bar, 1);
    const QPoint empty(70, 20);

    MoveTo(bar, first);
    PressAt(bar, first);
    EXPECT_EQ(bar->Container().Children()[0]->State(), ImageItem::Pressed);
    const QImage pressed = bar->RenderPanel();
    const QRect picture = bar->Container().Children()[0]->PictureRect();
    // The pressed picture is shifted by 3 and darkened to 90 percent: 200 x 0.9 = 180 and 40 x 0.9
    // = 36.
    EXPECT_TRUE(Near(At(pressed, picture.left() + 3, picture.top() + 3), QColor(180, 36, 36), 1))
        << "the darkened picture, 3 pixels right and down";
    // Commands are posted, not sent, so posted events are delivered before each check.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(owner.commands.empty()) << "pressing sends nothing";
    MoveTo(bar, empty);
    ReleaseAt(bar, empty);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(owner.commands.empty()) << "released away from every item";
    // Releasing away from the item also returns it to normal.
    EXPECT_EQ(bar->Container().Children()[0]->State(), ImageItem::Normal);

    MoveTo(bar, first);
    PressAt(bar, first);
    MoveTo(bar, second);
    // Pressed on the first item but released over the second: the command is the second's, 21601.
    ReleaseAt(bar, second);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(owner.commands, std::vector<std::uint32_t>{Clicked(21601)});

    owner.commands.clear();
    ClickAt(bar, ItemCentre(bar, 2));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(owner.commands, std::vector<std::uint32_t>{Clicked(21602)});
}

TEST_F(ButtonBarTest, ADisabledItemIsGreyIgnoresHoverAndSendsNothing)
{
    CTLButtonBar* bar = SectionBar();
    EXPECT_TRUE(bar->EnableItem(21601, false));
    // 4711 names no item, so EnableItem reports false and changes nothing.
    EXPECT_FALSE(bar->EnableItem(4711, false));
    const ImageItem& item = *bar->Container().Children()[1];
    const QRect picture = item.PictureRect();

    const QImage panel = bar->RenderPanel();
    // 0.299 * 200 + 0.587 * 40 + 0.114 * 40 = 88 in every channel.
    EXPECT_TRUE(Near(At(panel, picture.left() + 5, picture.top() + 5), QColor(88, 88, 88), 1));
    // A disabled caption is drawn in grey near 176, with no white left in it.
    EXPECT_GT(CountNear(panel, item.CaptionBox(), QColor(176, 176, 176), 20), 5);
    EXPECT_EQ(CountNear(panel, item.CaptionBox(), Qt::white, 20), 0);

    MoveTo(bar, picture.center());
    // Hovering leaves a disabled item in its Disabled state.
    EXPECT_EQ(item.State(), ImageItem::Disabled);
    PressAt(bar, picture.center());
    ReleaseAt(bar, picture.center());
    MoveTo(bar, QPoint(70, 20));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(item.State(), ImageItem::Disabled);

    // Disabled while hovered: moving away does not bring it back.
    MoveTo(bar, ItemCentre(bar, 0));
    // The item under the mouse is disabled while still hovered.
    EXPECT_TRUE(bar->EnableItem(21600, false));
    MoveTo(bar, QPoint(70, 20));
    EXPECT_EQ(bar->Container().Children()[0]->State(), ImageItem::Disabled);

    // Enabling the item again brings its click back.
    EXPECT_TRUE(bar->EnableItem(21601, true));
    ClickAt(bar, picture.center());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(owner.commands, std::vector<std::uint32_t>{Clicked(21601)});
}

TEST_F(ButtonBarTest, AnItemWithoutItsPictureKeepsItsPlaceAndItsClick)
{
    auto* bar = new CTLButtonBar(&owner, QRect(6, 10, 140, 400), 20901, 16, 16, true);
    bar->AddItem(kRed, QStringLiteral("Staff"), 21600, ImageItem::CaptionRight);
    bar->AddItem(QStringLiteral("sample\\missing.png"), QStringLiteral("Lost"), 21601, ImageItem::CaptionRight);
    bar->Create();
    const ImageItem& lost = *bar->Container().Children()[1];
    // Two items: gap = (400 - 2 * 16) / 3 = 122, the second at 106 + 138.
    EXPECT_EQ(lost.PictureRect(), QRect(15, 244, 16, 16)) << "the pitch stands in for the missing picture's size";
    // The caption is still drawn in white even though the picture is missing.
    EXPECT_GT(CountNear(bar->RenderPanel(), lost.CaptionBox(), Qt::white), 5);
    ClickAt(bar, lost.PictureRect().center());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(owner.commands, std::vector<std::uint32_t>{Clicked(21601)});
}

TEST_F(ButtonBarTest, AReplacementShowsUntilReset)
{
    CTLButtonBar* bar = SectionBar();
    const ImageItem& item = *bar->Container().Children()[2];
    const QPoint inside = item.PictureRect().topLeft() + QPoint(4, 4);

    // SetItem changes the shown caption and picture of item 21602, while Caption keeps the text
    // given to AddItem.
    EXPECT_TRUE(bar->SetItem(21602, QStringLiteral("Other"), kGreen));
    EXPECT_EQ(item.ShownCaption(), QStringLiteral("Other"));
    EXPECT_TRUE(Near(At(bar->RenderPanel(), inside.x(), inside.y()), kGreenColor, 0));
    EXPECT_EQ(item.Caption(), QStringLiteral("Item 2"));

    // ResetItem brings back the caption and picture given to AddItem.
    EXPECT_TRUE(bar->ResetItem(21602));
    EXPECT_EQ(item.ShownCaption(), QStringLiteral("Item 2"));
    EXPECT_TRUE(Near(At(bar->RenderPanel(), inside.x(), inside.y()), kRedColor, 0));

    // For an id no item has, both calls report false.
    EXPECT_FALSE(bar->SetItem(4711, QStringLiteral("x"), kGreen));
    EXPECT_FALSE(bar->ResetItem(4711));
}
