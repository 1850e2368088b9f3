// The message box, shown for real and answered the way a person would.
#include "CColorButton.h"
#include "CRichTextStatic.h"
#include "CStyledEdit.h"
#include "CTlMsgBoxDlg.h"
#include "DialogAnswerer.h"
#include "ShowMessageBox.h"

#include <QLabel>
#include <QMainWindow>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns null when the shown dialog is not a message box. Only the first test asserts this; the
// others use the result directly.
CTlMsgBoxDlg* Box(QWidget* dialog)
{
    return qobject_cast<CTlMsgBoxDlg*>(dialog);
}

// Buttons are numbered 1 to 3 and missing ones are skipped. The vector therefore holds one entry
// per button present, in button order.
std::vector<QRect> ButtonRects(CTlMsgBoxDlg* box)
{
    std::vector<QRect> rects;
    for (int i = 1; i <= 3; ++i)
        if (CColorButton* b = box->Button(i))
            rects.push_back(b->geometry());
    return rects;
}

std::vector<std::string> Captions(CTlMsgBoxDlg* box)
{
    std::vector<std::string> captions;
    for (int i = 1; i <= 3; ++i)
        if (CColorButton* b = box->Button(i))
            captions.push_back(b->text().toStdString());
    return captions;
}

// Built the same way as the rectangles and captions, so the three vectors line up entry by entry.
std::vector<bool> Enabled(CTlMsgBoxDlg* box)
{
    std::vector<bool> enabled;
    for (int i = 1; i <= 3; ++i)
        if (CColorButton* b = box->Button(i))
            enabled.push_back(b->isEnabled());
    return enabled;
}

} // namespace

TEST(MessageBox, OneCaptionGivesOneCentredButton)
{
    // The answerer's steps run in the order chained, against the modal dialog that ShowMessageBox
    // opens. Finished tells whether every step ran, and Failure tells why not.
    DialogAnswerer answer;
    answer
        .Check([](QWidget* dialog) {
            CTlMsgBoxDlg* box = Box(dialog);
            ASSERT_NE(box, nullptr);
            // 334 x 214 dialog units, no caption bar.
            EXPECT_EQ(box->size(), QSize(501, 347));
            EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_TRUE(box->isModal());
            EXPECT_EQ(box->BackgroundColor(), MakeColorRef(165, 195, 210));
            // A single 120-pixel button at x 190 has its centre at 250, the middle of the
            // 501-pixel-wide box.
            EXPECT_EQ(ButtonRects(box), (std::vector<QRect>{QRect(190, 257, 120, 80)}));
            EXPECT_EQ(Captions(box), (std::vector<std::string>{"Close this message box."}));
            EXPECT_FALSE(box->InputField()->isVisible());
            // The message in the default font block, on the box's colour.
            EXPECT_EQ(box->MessageArea()->geometry(), QRect(16, 63, 466, 154));
            EXPECT_EQ(box->MessageArea()->WindowText(),
                      "<font size=\"+6\" color=\"TLText\" face=\"Tahoma\">The evaluation has been saved.</font>");
            EXPECT_EQ(box->MessageArea()->BackgroundColor(), MakeColorRef(165, 195, 210));
            // The header picture: 240 x 60 at (83, 2) dialog units.
            const auto labels = box->findChildren<QLabel*>();
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0]->geometry(), QRect(124, 3, 240, 60));
            EXPECT_EQ(labels[0]->pixmap().size(), QSize(240, 60));
            // The buttons wear the box's colour and are not flat.
            CColorButton* b = box->Button(1);
            for (int i : {CColorButton::BackgroundHot, CColorButton::BackgroundNormal, CColorButton::BackgroundFocused})
                EXPECT_EQ(b->GetColor(i), MakeColorRef(165, 195, 210));
            EXPECT_FALSE(b->IsFlat());
            EXPECT_EQ(b->GetAlign(), 1);
            EXPECT_EQ(b->ControlId(), 503207);
        })
        .Press("Close this message box.");
    // The value returned is the 1-based number of the pressed button, so the only button gives 1.
    EXPECT_EQ(ShowMessageBox(nullptr, "The evaluation has been saved.", "Close this message box."), 1);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
}

TEST(MessageBox, ButtonsShareTheWidthAndReportTheirPosition)
{
    const struct {
        std::vector<std::string> captions;
        std::vector<QRect> rects;
    } layouts[] = {
        {{"Yes, Delete It", "No! Don't Delete It!"}, {QRect(87, 257, 120, 80), QRect(294, 257, 120, 80)}},
        {{"Save", "Don't Save", "Cancel"}, {QRect(35, 257, 120, 80), QRect(190, 257, 120, 80), QRect(345, 257, 120, 80)}},
    };
    for (const auto& layout : layouts) {
        for (size_t pressed = 0; pressed < layout.captions.size(); ++pressed) {
            DialogAnswerer answer;
            answer
                .Check([&](QWidget* dialog) {
                    EXPECT_EQ(ButtonRects(Box(dialog)), layout.rects);
                    EXPECT_EQ(Captions(Box(dialog)), layout.captions);
                })
                .Press(QString::fromStdString(layout.captions[pressed]));
            // The two-caption and three-caption overloads are chosen by the number of captions in
            // the layout.
            const int result = layout.captions.size() == 2
                ? ShowMessageBox(nullptr, "Delete?", layout.captions[0], layout.captions[1])
                : ShowMessageBox(nullptr, "Save?", layout.captions[0], layout.captions[1], layout.captions[2]);
            EXPECT_EQ(result, static_cast<int>(pressed) + 1) << layout.captions[pressed];
            EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
        }
    }
}

TEST(MessageBox, EnterAndEscapeCloseWithoutAButton)
{
    for (bool enter : {true, false}) {
        DialogAnswerer answer;
        enter ? answer.PressEnter() : answer.PressEscape();
        // Enter and Escape both close the box with 0, which is never a button number, even when
        // buttons are present.
        EXPECT_EQ(ShowMessageBox(nullptr, "Sure?", "Yes", "No", "Maybe"), 0) << (enter ? "Enter" : "Escape");
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }
    // Without captions there are no buttons at all.
    DialogAnswerer answer;
    answer.Check([](QWidget* dialog) { EXPECT_EQ(Box(dialog)->ButtonCount(), 0); EXPECT_TRUE(ButtonRects(Box(dialog)).empty()); })
        .PressEnter();
    // Empty captions create no buttons at all, and Enter still closes the box with 0.
    EXPECT_EQ(ShowMessageBox(nullptr, "Nothing to press.", "", "", ""), 0);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
}

TEST(MessageBox, InputFieldGuardsTheButtonsAndHandsBackTheTypedText)
{
    // A non-empty input string shows the field holding that text. Emptying the field disables
    // every button and typing re-enables them. Even Cancel, which is button 2, hands the typed
    // text back through input.
    std::string input = "Annual review";
    DialogAnswerer answer;
    answer
        .Check([](QWidget* dialog) {
            CTlMsgBoxDlg* box = Box(dialog);
            CStyledEdit* field = box->InputField();
            EXPECT_TRUE(field->isVisible());
            EXPECT_EQ(field->geometry(), QRect(9, 221, 483, 22));
            EXPECT_EQ(field->text(), QStringLiteral("Annual review"));
            EXPECT_TRUE(field->hasFocus());
            // Shorter buttons make room for the field.
            EXPECT_EQ(ButtonRects(box), (std::vector<QRect>{QRect(87, 277, 120, 60), QRect(294, 277, 120, 60)}));
            EXPECT_EQ(Enabled(box), (std::vector<bool>{true, true}));
        })
        .ClearField()
        .Check([](QWidget* dialog) { EXPECT_EQ(Enabled(Box(dialog)), (std::vector<bool>{false, false})); })
        .Type("Second review")
        .Check([](QWidget* dialog) { EXPECT_EQ(Enabled(Box(dialog)), (std::vector<bool>{true, true})); })
        .Press("Cancel");
    EXPECT_EQ(ShowMessageBox(nullptr, "Enter a title for the copy:", "Make the Copy", "Cancel", input), 2);
    EXPECT_EQ(input, "Second review");
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
}

TEST(MessageBox, ClosingAnInputBoxGivesBackTheInitialText)
{
    for (bool enter : {true, false}) {
        std::string input = "Annual review";
        DialogAnswerer answer;
        answer.ClearField().Type("Typed");
        enter ? answer.PressEnter() : answer.PressEscape();
        // When Enter or Escape closes the box, the result is 0 and input keeps its initial text,
        // whatever was typed.
        EXPECT_EQ(ShowMessageBox(nullptr, "Title:", "OK", input), 0);
        EXPECT_EQ(input, "Annual review") << (enter ? "Enter" : "Escape");
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }
}

TEST(MessageBox, EmptyInputShowsAFieldOnlyWhenAllowed)
{
    {
        // An empty input with no allowing flag shows no field and the same single centred button
        // as a plain box.
        std::string input;
        DialogAnswerer answer;
        answer
            .Check([](QWidget* dialog) {
                EXPECT_FALSE(Box(dialog)->InputField()->isVisible());
                EXPECT_EQ(ButtonRects(Box(dialog)), (std::vector<QRect>{QRect(190, 257, 120, 80)}));
            })
            .Press("OK");
        EXPECT_EQ(ShowMessageBox(nullptr, "Title:", "OK", input), 1);
        EXPECT_EQ(input, "");
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }
    {
        std::string input;
        DialogAnswerer answer;
        answer
            .Check([](QWidget* dialog) {
                EXPECT_TRUE(Box(dialog)->InputField()->isVisible());
                EXPECT_EQ(Enabled(Box(dialog)), (std::vector<bool>{true, true, true}));
            })
            .Type("x")
            .ClearField()
            .Check([](QWidget* dialog) { EXPECT_EQ(Enabled(Box(dialog)), (std::vector<bool>{true, true, true})); })
            .Press("Three");
        // The trailing true allows empty input. The field shows, and all three buttons stay
        // enabled after it is emptied.
        EXPECT_EQ(ShowMessageBox(nullptr, "Comment:", "One", "Two", "Three", input, true), 3);
        EXPECT_EQ(input, "");
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }
    {
        // Form 6: three captions and a text. The text comes selected, so
        // typing replaces it.
        std::string input = "abc";
        DialogAnswerer answer;
        answer.Check([](QWidget* dialog) { EXPECT_EQ(Box(dialog)->InputField()->selectedText(), QStringLiteral("abc")); })
            .Type("d")
            .Press("One");
        EXPECT_EQ(ShowMessageBox(nullptr, "Text:", "One", "Two", "Three", input), 1);
        EXPECT_EQ(input, "d");
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }
}

TEST(MessageBox, UnicodeTextSurvivesTheRoundTrip)
{
    // The input is UTF-8 bytes. end(false) moves the cursor to the end without selecting, so the
    // typed euro sign is appended, and the result comes back as UTF-8.
    std::string input = "Gr\xC3\xBC\xC3\x9F" "e";
    DialogAnswerer answer;
    answer.Check([](QWidget* dialog) { Box(dialog)->InputField()->end(false); })
        .Type(QString::fromUtf8("\xE2\x82\xAC"))
        .Press("OK");
    EXPECT_EQ(ShowMessageBox(nullptr, "&euro;?", "OK", input), 1);
    EXPECT_EQ(input, "Gr\xC3\xBC\xC3\x9F" "e\xE2\x82\xAC");
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
}

TEST(MessageBox, CentredOverTheMainWindowWhateverTheOwner)
{
    QMainWindow main;
    main.setGeometry(100, 50, 872, 768);
    main.show();
    QWidget other;
    other.setGeometry(600, 600, 100, 100);
    other.show();
    DialogAnswerer answer;
    answer
        .Check([&](QWidget* dialog) {
            // The box gets no parent even when given an owner. Its frame centre must lie within 2
            // pixels (Manhattan distance) of the main window's centre, not the owner's.
            EXPECT_EQ(dialog->parentWidget(), nullptr);
            const QPoint boxCentre = dialog->frameGeometry().center();
            const QPoint mainCentre = main.frameGeometry().center();
            EXPECT_LE((boxCentre - mainCentre).manhattanLength(), 2)
                << boxCentre.x() << "," << boxCentre.y() << " over " << mainCentre.x() << "," << mainCentre.y();
        })
        .Press("OK");
    EXPECT_EQ(ShowMessageBox(&other, "Centred.", "OK"), 1);
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
}
