// Rich text, colour buttons, styled edits and the message box in its forms.
#include "GalleryRegistry.h"

#include "../../host/WelcomeMarkup.h"

#include "CColorButton.h"
#include "CRichTextStatic.h"
#include "CStyledEdit.h"
#include "ColorRef.h"
#include "DialogUnits.h"
#include "ShowMessageBox.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <string>

namespace {

// Markup that uses many tags, colour forms and entities. It is shown through SetMarkupDefaultFont,
// which is the path taken when defaultFont is true.
const char* const kSamples =
    "<b>Bold</b>, <i>italic</i>, <u>underlined</u>, <strike>struck</strike>, "
    "<big><big>big</big></big> and <small><small>small</small></small>; "
    "H<sub>2</sub>O and E = mc<sup>2</sup>.<br>"
    "<font color=\"Red\">Red by name</font>, <font color=\"255,0,0\">by triple</font>, "
    "<font color=\"#FF0000\">by hex</font>; <font color=\"White\" bgcolor=\"SteelBlue\">white on steel blue</font>; "
    "<font color=\"#FFF\">three digits give black</font>.<br>"
    "<font size=\"6\" color=\"TLText\">Six pixels taller</font> then the base font again.<br>"
    "<code>Fixed pitch code</code> after which the base font returns. "
    "A <a href=\"https://example.org/\">link</a> and an <a href=\"APP:Nothing\">application command</a>."
    "<hr size=5>"
    "Entities: &lt;b&gt; &amp; &amp;lt; &bull; &copy; &euro; &iquest; &para; &pound; &quot; &reg; &trade; "
    "a&nbsp;b; an unknown <p> tag shows as it is.";

// Used twice: as the clipped block on the page and as the text of the "Long message" box.
const char* const kLongMessage =
    "This message is longer than the message area of the box: it goes on and on so that the wrapping at "
    "the right edge and the clipping at the bottom can be seen. Only the lines that fit entirely are "
    "shown; nothing is drawn below the last whole line. Words are never split, however long they are: "
    "Pneumonoultramicroscopicsilicovolcanoconiosis. More words follow to fill the area to its end and "
    "further still, so that some of them are certainly cut off at the bottom of the area, where the "
    "buttons begin.";

// Sets the dialog font and the geometry first, then the markup. defaultFont picks
// SetMarkupDefaultFont over SetMarkup.
CRichTextStatic* AddRichText(QWidget* page, const QRect& where, const std::string& markup, bool defaultFont)
{
    auto* text = new CRichTextStatic(page);
    text->setFont(DialogFont());
    text->setGeometry(where);
    if (defaultFont)
        text->SetMarkupDefaultFont(markup);
    else
        text->SetMarkup(markup);
    return text;
}

void AddCaption(QWidget* page, const QPoint& at, const QString& caption)
{
    auto* label = new QLabel(caption, page);
    label->setFont(DialogFont());
    label->move(at);
}

// The font is set before Create. Every button is made visible and a tab stop, and the id is passed
// through.
CColorButton* AddColorButton(QWidget* page, const QRect& where, const std::string& caption, int id)
{
    auto* b = new CColorButton(page);
    b->setFont(DialogFont());
    b->Create(caption, CColorButton::Visible | CColorButton::TabStop, where, page, id);
    return b;
}

// The page is the context object. The open callback runs on each click for as long as the page
// exists.
void AddBoxButton(QWidget* page, const QRect& where, const QString& caption, std::function<void()> open)
{
    auto* b = new QPushButton(caption, page);
    b->setGeometry(where);
    QObject::connect(b, &QPushButton::clicked, page, std::move(open));
}

QWidget* CreatePage()
{
    // A plain QWidget with an auto-filled background, unlike the other pages, which use
    // GalleryBackdrop.
    auto* page = new QWidget;
    page->setAutoFillBackground(true);

    AddCaption(page, QPoint(8, 4), QStringLiteral("Welcome text (684 x 318, Tahoma +4, on white)"));
    AddRichText(page, QRect(8, 22, 684, 318), WelcomeMarkup(), false);

    AddCaption(page, QPoint(8, 346), QStringLiteral("Every tag (default font block)"));
    AddRichText(page, QRect(8, 364, 684, 230), kSamples, true);

    AddCaption(page, QPoint(8, 600), QStringLiteral("Long text: wrapped, clipped at the bottom"));
    // Made with empty markup. The long message and the message-box background are set by the next
    // call.
    CRichTextStatic* clipped = AddRichText(page, QRect(8, 618, 466, 154), std::string(), false);
    clipped->SetMarkupDefaultFontAndBackground(kLongMessage, kMessageBackgroundColor);

    // Colour buttons in their states.
    AddCaption(page, QPoint(710, 4), QStringLiteral("CColorButton"));
    // Each button gets its own id, 1 to 7, and shows one state; SetFlat(false) is called on each
    // of them except the "Flat" one.
    CColorButton* normal = AddColorButton(page, QRect(710, 22, 120, 40), "Normal, not flat", 1);
    normal->SetFlat(false);
    CColorButton* byDefault = AddColorButton(page, QRect(840, 22, 120, 40), "Default, not flat", 2);
    byDefault->SetFlat(false);
    byDefault->SetDefaultButton(true);
    CColorButton* pressed = AddColorButton(page, QRect(710, 70, 120, 40), "Pressed", 3);
    pressed->SetFlat(false);
    pressed->setDown(true);
    CColorButton* disabled = AddColorButton(page, QRect(840, 70, 120, 40), "Disabled", 4);
    disabled->SetFlat(false);
    disabled->setEnabled(false);
    // The only button that skips SetFlat(false), so it keeps the flat setting that Create leaves.
    AddColorButton(page, QRect(710, 118, 120, 40), "Flat", 5);
    CColorButton* colored = AddColorButton(page, QRect(840, 118, 120, 40), "Message box colours, a long caption", 6);
    colored->SetFlat(false);
    // Colour slots 0, 2 and 4 are set by raw index, all to the message background colour.
    for (int i : {0, 2, 4})
        colored->SetColor(i, kMessageBackgroundColor);
    // This button uses named slots instead: the normal and focused backgrounds share kTLTextColor,
    // and the caption is white normally and yellow when focused.
    CColorButton* bright = AddColorButton(page, QRect(710, 166, 250, 40), "Own colours: white on dark blue", 7);
    bright->SetFlat(false);
    bright->SetColor(CColorButton::BackgroundNormal, kTLTextColor);
    bright->SetColor(CColorButton::CaptionNormal, MakeColorRef(255, 255, 255));
    bright->SetColor(CColorButton::BackgroundFocused, kTLTextColor);
    bright->SetColor(CColorButton::CaptionFocused, MakeColorRef(255, 255, 0));

    AddCaption(page, QPoint(710, 216), QStringLiteral("CStyledEdit: without and with the focus"));
    auto* edit = new CStyledEdit(page);
    edit->setGeometry(710, 234, 250, 24);
    edit->setText(QStringLiteral("Dark blue without the focus"));
    edit->SetTooltipText("A tool tip for the field", true);
    auto* focused = new CStyledEdit(page);
    focused->setGeometry(710, 264, 250, 24);
    focused->setText(QStringLiteral("Window text with the focus"));
    // Only the second field asks for focus, so the two fields show the unfocused and focused looks
    // side by side.
    focused->setFocus();

    AddCaption(page, QPoint(710, 300), QStringLiteral("ShowMessageBox, every form"));
    const int x = 710;
    int y = 318;
    // Returns the current y and then adds 30, so the buttons land at 318, 348, 378 and so on up to
    // 528. A height of 26 leaves a 4 pixel gap.
    auto next = [&y] { const int at = y; y += 30; return at; };
    // Each lambda captures the page pointer and parents its message box to the page.
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("1: one button"), [page] {
        ShowMessageBox(page, "The evaluation has been saved.", "Close this message box.");
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("2: two buttons"), [page] {
        ShowMessageBox(page, "Are you sure you want to delete <b>this evaluation</b>?<br><br>&bull;  It cannot be undone.",
                       "Yes, Delete It", "No! Don't Delete It!");
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("3: three buttons"), [page] {
        ShowMessageBox(page, "Do you want to save your changes before closing?", "Save", "Don't Save", "Cancel");
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("4: one button and input"), [page] {
        // The input string is a local of the lambda and starts with prefilled text, so nothing
        // entered is kept beyond one click.
        std::string input = "Annual review";
        ShowMessageBox(page, "Enter a title for the copy:", "OK", input);
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("5: two buttons and input"), [page] {
        std::string input = "Annual review";
        ShowMessageBox(page, "Enter a title for the copy:", "Make the Copy", "Cancel", input);
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("6: three buttons and input"), [page] {
        std::string input = "Annual review";
        ShowMessageBox(page, "Enter a title:", "One", "Two", "Three", input);
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("7: empty input allowed"), [page] {
        // Starts with an empty string, passes "" as the third caption, and passes true as the last
        // argument.
        std::string input;
        ShowMessageBox(page, "A comment (may be left empty):", "OK", "Cancel", "", input, true);
    });
    AddBoxButton(page, QRect(x, next(), 250, 26), QStringLiteral("Long message"), [page] {
        ShowMessageBox(page, kLongMessage, "Close this message box.");
    });
    return page;
}

// The tab is listed as "Text"; main sorts the tabs by title.
GalleryPageRegistration registration(QStringLiteral("Text"), CreatePage);

} // namespace
