// Tabs of the image buttons and bars: the host's bars and the wizard's
// buttons in every state.
#include "GalleryBackdrop.h"
#include "GalleryRegistry.h"

#include "CTLButton.h"
#include "CTLButtonBar.h"
#include "ImageLibrary.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

// What a person's pointer would do to a control, delivered as the window
// system would.
void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    // A move carries no button. A press and a release both name the left button, but only the
    // press lists it as held, since after a release none is.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    // The global position is derived from the widget, so the control sees the same point either
    // way.
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    // Delivered synchronously, so the control's state has already changed when this returns.
    QApplication::sendEvent(widget, &event);
}

// Creates a label sized to its text at the given point, parented so that the page owns it.
QLabel* Note(QWidget* parent, const QString& text, const QPoint& at)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

// When the library cannot be opened and the build names a program folder, that folder is set for
// testing and the library is opened again. The second result is what the page uses.
QLibrary* GalleryImageLibrary()
{
#ifdef TELLOMIR_PROGRAM_FOLDER
    if (!OpenImageLibrary())
        SetProgramFolderForTesting(TELLOMIR_PROGRAM_FOLDER);
#endif
    QLibrary* library = OpenImageLibrary();
    CallLoadImages(library);
    return library;
}

QWidget* BarsPage()
{
    auto* page = new GalleryBackdrop;
    Note(page, QStringLiteral("Section bar 140 x 400 (the pointer over the second item, Help disabled)"),
         QPoint(170, 14));
    auto* sections = new CTLButtonBar(page, QRect(6, 10, 140, 400), 20901, 16, 16, true);
    sections->AddItem(QStringLiteral("gallery\\people.png"), QStringLiteral("Staff"), 21600, ImageItem::CaptionRight);
    sections->AddItem(QStringLiteral("gallery\\questionnaire.png"), QStringLiteral("Pre-Eval Questions"), 21601,
                      ImageItem::CaptionRight);
    sections->AddItem(QStringLiteral("gallery\\evaluation.png"), QStringLiteral("Evaluation"), 21619,
                      ImageItem::CaptionRight);
    sections->AddItem(QStringLiteral("gallery\\help.png"), QStringLiteral("Help"), 21609, ImageItem::CaptionRight);
    sections->AddItem(QStringLiteral("gallery\\exit.png"), QStringLiteral("Exit"), 21610, ImageItem::CaptionRight);
    sections->Create();
    // Disabled after Create, by command number, so the Help item shows its disabled look.
    sections->EnableItem(21609, false);

    Note(page, QStringLiteral("Command bar 640 x 120, captions below in wide boxes (Copy pressed)"), QPoint(170, 440));
    auto* commands = new CTLButtonBar(page, QRect(170, 460, 640, 120), 20902, 32, 32, false);
    commands->AddItem(QStringLiteral("gallery\\show.png"), QStringLiteral("Show"), 21612, ImageItem::CaptionBelowWide);
    commands->AddItem(QStringLiteral("gallery\\copy.png"), QStringLiteral("Copy"), 21613, ImageItem::CaptionBelowWide);
    commands->AddItem(QStringLiteral("gallery\\delete.png"), QStringLiteral("Delete"), 21614,
                      ImageItem::CaptionBelowWide);
    commands->AddItem(QStringLiteral("gallery\\print.png"), QStringLiteral("Print"), 21615,
                      ImageItem::CaptionBelowWide);
    commands->Create();

    Note(page, QStringLiteral("Without shadow, other colours"), QPoint(170, 600));
    // Differs from the bar above in the extra true argument and the two colours passed to Create,
    // which the note calls no shadow and other colours.
    auto* flat = new CTLButtonBar(page, QRect(170, 620, 400, 110), 20903, 32, 32, false, true);
    flat->AddItem(QStringLiteral("gallery\\show.png"), QStringLiteral("Show Survey Results"), 21616,
                  ImageItem::CaptionBelowWide);
    flat->AddItem(QStringLiteral("gallery\\print.png"), QStringLiteral("Request Status"), 21617,
                  ImageItem::CaptionBelowWide);
    flat->Create(QColor(30, 120, 90), QColor(120, 200, 160));

    // Deferred to the event loop so that the pointer events arrive after the page has been built
    // and returned. Because sections is the context object, the call is dropped if sections is
    // destroyed first.
    QTimer::singleShot(0, sections, [sections, commands] {
        // Children()[1] is the second item; aiming at the centre of its picture hovers it.
        SendMouse(sections, QEvent::MouseMove, sections->Container().Children()[1]->PictureRect().center());
        const QPoint copy = commands->Container().Children()[1]->PictureRect().center();
        SendMouse(commands, QEvent::MouseMove, copy);
        // A press with no release leaves Copy drawn pressed.
        SendMouse(commands, QEvent::MouseButtonPress, copy);
    });
    return page;
}

QWidget* ButtonsPage()
{
    auto* page = new GalleryBackdrop;
    QLibrary* library = GalleryImageLibrary();
    // Without the library, no button can get its pictures, so the page shows only the note.
    if (!library) {
        Note(page, QStringLiteral("The image library TLResource.so was not found."), QPoint(20, 20));
        return page;
    }
    const char* const states[] = {"normal", "hovered", "pressed", "disabled"};
    // One button per state, 170 pixels apart. Index 3 is disabled outright, 1 is hovered, and 2 is
    // hovered then pressed, all by synthetic pointer events sent after the page is built.
    for (int i = 0; i < 4; ++i) {
        auto* placeholder = new QWidget(page);
        placeholder->setGeometry(20 + i * 170, 40, 140, 44);
        Note(page, QString::fromLatin1(states[i]), QPoint(24 + i * 170, 16));
        auto* button = new CTLButton(library, 21013, 21014, 24, QStringLiteral("SAMPLE\\find.png"),
                                     QStringLiteral("Find"), page, placeholder, ImageItem::CaptionRight);
        if (i == 3)
            button->Enable(false);
        QTimer::singleShot(0, button, [button, i] {
            if (i == 1 || i == 2)
                SendMouse(button, QEvent::MouseMove, QPoint(40, 15));
            if (i == 2)
                SendMouse(button, QEvent::MouseButtonPress, QPoint(40, 15));
        });
    }

    Note(page, QStringLiteral("The wizard's navigation buttons"), QPoint(24, 120));
    // Each navigation button uses its command number for both number arguments.
    const struct {
        const char* picture;
        const char* caption;
        int command;
    } navigation[] = {{"SAMPLE\\back.png", "Back", 43288},
                      {"SAMPLE\\next.png", "Next", 43289},
                      {"SAMPLE\\check.png", "Finish", 43290},
                      {"SAMPLE\\cross.png", "Cancel", 43291},
                      {"SAMPLE\\help.png", "Help", 43292}};
    int x = 20;
    for (const auto& n : navigation) {
        auto* placeholder = new QWidget(page);
        placeholder->setGeometry(x, 144, 110, 44);
        new CTLButton(library, n.command, n.command, 24, QString::fromLatin1(n.picture), QString::fromLatin1(n.caption),
                      page, placeholder, ImageItem::CaptionRight);
        // The placeholders are 110 pixels wide with 14 pixels between them.
        x += 124;
    }

    Note(page, QStringLiteral("Caption below, default colours"), QPoint(24, 220));
    // Built with a rectangle, then given its picture by AddLibraryItem and finished by Create,
    // unlike the placeholder-based buttons above.
    auto* below = new CTLButton(page, QRect(20, 244, 110, 96), 21020, 24, 24, false);
    below->AddLibraryItem(library, QStringLiteral("SAMPLE\\check.png"), QStringLiteral("OK"), 21021,
                          ImageItem::CaptionBelow);
    below->Create();
    return page;
}

// Each registration hands a tab title and its page builder to GalleryPageRegistration during
// static initialisation.
GalleryPageRegistration barsRegistration(QStringLiteral("Button bars"), BarsPage);
GalleryPageRegistration buttonsRegistration(QStringLiteral("Image buttons"), ButtonsPage);

} // namespace
