/*
 * Exercises the picture button that takes over a placeholder widget's place: its layout, its
 * gradient and caption colours in each mouse state, the command or callback it fires on release,
 * and the swapping of its library pictures. SetUp copies the image library into a temporary folder
 * under the name TLResource.so, makes that folder the program folder, and only after both steps
 * opens the library. TearDown undoes the program folder override. The owner is a CommandRecorder,
 * so commands can be read back from its commands vector once posted events are delivered.
 */
#include "CTLButton.h"

#include "CommandRecorder.h"
#include "ImageLibrary.h"
#include "PixelChecks.h"
#include "ProgramFolder.h"
#include "WindowMouse.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace PixelChecks;
using namespace WindowMouse;

namespace {

// Caption colour the tests expect while the pointer is over the button; the normal render must
// show none of it.
const QColor kHighlight(121, 223, 73);

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::copy(QStringLiteral(TELLOMIR_IMAGE_LIBRARY), folder.filePath(QStringLiteral("TLResource.so")));
        SetProgramFolderForTesting(folder.path().toStdString());
        library = OpenImageLibrary();
        ASSERT_NE(library, nullptr);
        // The placeholder sits at (20, 30) with size 130×44 inside the owner, and FindButton's
        // button takes exactly this geometry.
        owner.setGeometry(100, 100, 400, 300);
        placeholder = new QWidget(&owner);
        placeholder->setGeometry(20, 30, 130, 44);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override { SetProgramFolderForTesting(std::string()); }

    // The wizard's page button: picture 24, caption to the right.
    CTLButton* FindButton()
    {
        // Command id 21013 and window id 21014, as CommandId and WindowId report them, picture
        // size 24, and the placeholder the button replaces; each call builds a new button on the
        // same owner.
        return new CTLButton(library, 21013, 21014, 24, QStringLiteral("SAMPLE\\find.png"), QStringLiteral("Find"),
                             &owner, placeholder, ImageItem::CaptionRight);
    }

    // Reads the first item of the button's container, so it may only be used on buttons holding at
    // least one item, since front() on an empty list is undefined.
    static const ImageItem& Item(const CTLButton* button) { return *button->Container().Children().front(); }

    // Holds the copied library and is removed with its contents when the fixture is destroyed.
    QTemporaryDir folder;
    // Handle from OpenImageLibrary, passed to every button and picture call.
    QLibrary* library = nullptr;
    CommandRecorder owner;
    QWidget* placeholder = nullptr;
};

} // namespace

TEST_F(ButtonTest, TakesThePlaceOfItsTemplateWithTheWizardsLook)
{
    CTLButton* button = FindButton();
    EXPECT_EQ(button->geometry(), QRect(20, 30, 130, 44));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->WindowId(), 21014);
    EXPECT_EQ(button->CommandId(), 21013);
    EXPECT_EQ(button->TopColor(), QColor(133, 163, 188));
    EXPECT_EQ(button->BottomColor(), QColor(221, 221, 221));
    // A single item beside its caption: at (2, (44 - 24 - 10) / 2).
    EXPECT_EQ(Item(button).PictureRect(), QRect(2, 5, 24, 24));
    // The caption starts at x = 26, right after the 24-pixel picture that begins at x = 2, and
    // shares the picture's top.
    EXPECT_EQ(Item(button).CaptionBox(), QRect(26, 5, 100, 32));

    // A button with its caption below centres its picture.
    CTLButton below(&owner, QRect(200, 30, 100, 90), 21015, 24, 24, false);
    // The item has to be added before Create lays out the children, and Item(&below) relies on it.
    ASSERT_TRUE(below.AddLibraryItem(library, QStringLiteral("SAMPLE\\check.png"), QStringLiteral("OK"), 43288));
    below.Create();
    // Worked: x = (100 - 24 - 10) / 2 = 33 and y = (90 - 24 - 10) / 4 = 14, so the picture is
    // centred across the width and sits in the upper part of the height.
    EXPECT_EQ(Item(&below).PictureRect().topLeft(), QPoint((100 - 24 - 10) / 2, (90 - 24 - 10) / 4));
}

TEST_F(ButtonTest, ColorsOfEachState)
{
    CTLButton* button = FindButton();
    // Taken from the normal layout and reused for all later states.
    const QRect caption = Item(button).CaptionBox();

    // Normal: the wizard's gradient, black caption, rim at the window's top.
    QImage normal = button->RenderPanel();
    EXPECT_TRUE(Near(At(normal, 65, 0), QColor(133, 163, 188), 2));
    EXPECT_TRUE(Near(At(normal, 65, 31), QColor(221, 221, 221), 6));
    // Counts caption-box pixels within 30 of black; more than 5 is taken as drawn text.
    EXPECT_GT(CountNear(normal, caption, Qt::black, 30), 5);
    EXPECT_EQ(CountNear(normal, caption, kHighlight), 0);

    // Hovered: the caption turns green.
    MoveTo(button, QPoint(60, 15));
    EXPECT_EQ(button->ButtonState(), CTLButton::Hovered);
    EXPECT_EQ(Item(button).State(), ImageItem::Hovered);
    QImage hovered = button->RenderPanel();
    EXPECT_GT(CountNear(hovered, caption, kHighlight), 5);

    // Pressed: the whole panel 2 pixels right and down.
    PressAt(button, QPoint(60, 15));
    EXPECT_EQ(button->ButtonState(), CTLButton::Pressed);
    QImage pressed = button->RenderPanel();
    // With the panel shifted down by 2, row 0 is no longer fully covered, so its alpha drops below
    // 255.
    EXPECT_LT(At(pressed, 65, 0).alpha(), 255) << "the rim has moved down";
    EXPECT_TRUE(Near(At(pressed, 65, 2), QColor(133, 163, 188), 2));
    EXPECT_TRUE(Near(At(pressed, 122, 20), QColor(133, 163, 188), 2)) << "the right rim moved from x = 120 to 122";
    // Checking the normal render at x = 120 shows the pressed rim at x = 122 is a move of the same
    // rim, not a colour that was already there.
    EXPECT_TRUE(Near(At(normal, 120, 20), QColor(133, 163, 188), 2));
    ReleaseAt(button, QPoint(60, 15));
    EXPECT_EQ(button->ButtonState(), CTLButton::Normal);

    // Disabled: grey gradient and grey caption.
    button->Enable(false);
    EXPECT_FALSE(button->IsEnabledButton());
    QImage disabled = button->RenderPanel();
    EXPECT_TRUE(Near(At(disabled, 65, 5), QColor(222, 222, 222), 3));
    EXPECT_TRUE(Near(At(disabled, 65, 31), QColor(247, 247, 247), 3));
    EXPECT_GT(CountNear(disabled, caption, QColor(128, 128, 128), 30), 5);
    EXPECT_EQ(CountNear(disabled, caption, Qt::black, 30), 0);
    EXPECT_TRUE(Near(At(disabled, 65, 0), QColor(133, 163, 188), 2)) << "the rim keeps the top colour";
}

TEST_F(ButtonTest, PostsItsCommandWhenReleasedInside)
{
    CTLButton* button = FindButton();
    ClickAt(button, QPoint(60, 15));
    // The command is posted, not sent, so it reaches the owner only once posted events are
    // delivered here.
    QCoreApplication::sendPostedEvents();
    // Low 16 bits carry the command id and the high 16 bits carry 2: 21013 | (2 << 16) = 21013 +
    // 131072 = 152085.
    EXPECT_EQ(owner.commands, std::vector<std::uint32_t>{21013u | (2u << 16)});

    // Released outside: nothing.
    owner.commands.clear();
    MoveTo(button, QPoint(60, 15));
    PressAt(button, QPoint(60, 15));
    // Dragging to x = 200, past the 130-pixel width, puts the release outside, so no command is
    // posted and the state falls back to Normal.
    MoveTo(button, QPoint(200, 15));
    ReleaseAt(button, QPoint(200, 15));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(button->ButtonState(), CTLButton::Normal);

    // Disabled: nothing at all.
    button->Enable(false);
    // A disabled button ignores the click and stays Disabled rather than going through Hovered or
    // Pressed.
    ClickAt(button, QPoint(60, 15));
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(owner.commands.empty());
    EXPECT_EQ(button->ButtonState(), CTLButton::Disabled);
}

TEST_F(ButtonTest, TheClickCallbackReplacesTheCommand)
{
    CTLButton* button = FindButton();
    int calls = 0;
    // The callback gets back the pointer given with it, here the address of calls, and runs
    // instead of the command being posted.
    button->SetClickCallback([](void* value) { ++*static_cast<int*>(value); }, &calls);
    ClickAt(button, QPoint(60, 15));
    // Posted events are still delivered so that any posted command would show up in
    // owner.commands.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(owner.commands.empty());
}

TEST_F(ButtonTest, LeavingTheButtonEndsTheHover)
{
    CTLButton* button = FindButton();
    MoveTo(button, QPoint(60, 15));
    EXPECT_EQ(button->ButtonState(), CTLButton::Hovered);
    // (300, 250) in the owner lies outside the button's rectangle of x 20..149 and y 30..73, so
    // this move leaves the button.
    MoveTo(&owner, QPoint(300, 250));
    EXPECT_EQ(button->ButtonState(), CTLButton::Normal);
    // The item's own state is reset together with the button's.
    EXPECT_EQ(Item(button).State(), ImageItem::Normal);
}

TEST_F(ButtonTest, LibraryPicturesAndTheirReplacement)
{
    CTLButton* button = FindButton();
    // Centre of the picture, compared across renders to tell which picture is drawn.
    const QPoint inside = Item(button).PictureRect().center();
    const QImage before = button->RenderPanel();

    // Replaces both the picture and the caption of the existing item.
    EXPECT_TRUE(button->SetLibraryPictures(library, QStringLiteral("SAMPLE\\cross.png"), QStringLiteral("Remove")));
    EXPECT_EQ(Item(button).ShownCaption(), QStringLiteral("Remove"));
    EXPECT_NE(button->RenderPanel().pixel(inside), before.pixel(inside));
    // Reset brings back the caption and picture given at construction.
    button->Reset();
    EXPECT_EQ(Item(button).ShownCaption(), QStringLiteral("Find"));
    EXPECT_EQ(button->RenderPanel().pixel(inside), before.pixel(inside));

    // Without a library, or without an item, nothing changes.
    EXPECT_FALSE(button->SetLibraryPictures(nullptr, QStringLiteral("SAMPLE\\cross.png"), QStringLiteral("x")));
    // No item is added because the library is null, so after Create the container stays empty and
    // Item() must not be used on this button.
    CTLButton empty(&owner, QRect(0, 200, 100, 40), 1, 24, 24, false);
    EXPECT_FALSE(empty.AddLibraryItem(nullptr, QStringLiteral("SAMPLE\\check.png"), QStringLiteral("OK"), 1));
    empty.Create();
    EXPECT_TRUE(empty.Container().Children().empty());
    // With no item to replace, the call fails even with a valid library.
    EXPECT_FALSE(empty.SetLibraryPictures(library, QStringLiteral("SAMPLE\\cross.png"), QStringLiteral("x")));
}
