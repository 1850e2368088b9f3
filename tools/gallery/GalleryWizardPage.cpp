// A tab of the wizard's own button pictures, as the wizard shows them: each
// on a real wizard button at the size it is asked for, normal, pressed and
// disabled.
#include "GalleryBackdrop.h"
#include "GalleryRegistry.h"

#include "CTLButton.h"
#include "ImageLibrary.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {

// adjustSize fits the label to its text, since the label is placed only by move.
QLabel* Note(QWidget* parent, const QString& text, const QPoint& at)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

// Sends a move and then a left press to the same local point, with global positions from
// mapToGlobal. No release is sent.
void Press(QWidget* button, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(button->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(button->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
}

QWidget* WizardPicturesPage()
{
    auto* page = new GalleryBackdrop;
#ifdef TELLOMIR_PROGRAM_FOLDER
    // Only when the macro is defined: if the first lookup fails, the program folder is set from
    // it, and the call below tries again.
    if (!OpenImageLibrary())
        SetProgramFolderForTesting(TELLOMIR_PROGRAM_FOLDER);
#endif
    QLibrary* library = OpenImageLibrary();
    CallLoadImages(library);
    // Without the library, the page holds only this note.
    if (!library) {
        Note(page, QStringLiteral("The image library TLResource.so was not found."), QPoint(20, 20));
        return page;
    }
    // Each row has a picture path, a caption and a picture size of 32 or 24, used both for the
    // button and for the row height.
    const struct {
        const char* picture;
        const char* caption;
        int size;
    } pictures[] = {{"WIZRES\\arrow_left_green.png", "Back", 32},
                    {"WIZRES\\arrow_right_green.png", "Next", 32},
                    {"WIZRES\\document_ok.png", "Finish", 32},
                    {"WIZRES\\help.png", "Help", 32},
                    {"WIZRES\\branch_element.png", "Jump", 32},
                    {"WIZRES\\disk_green.png", "Save and Close", 32},
                    {"WIZRES\\delete2.png", "Cancel", 32},
                    {"WIZRES\\redo.png", "Add/Edit", 32},
                    {"WIZRES\\businessman_find.png", "Find", 24},
                    {"WIZRES\\delete2_24.png", "Remove", 24}};
    const char* const states[] = {"normal", "pressed", "disabled"};
    // The headings sit at x 24, 224 and 424, four pixels right of the columns, which start at 20 +
    // state * 200.
    for (int state = 0; state < 3; ++state)
        Note(page, QString::fromLatin1(states[state]), QPoint(24 + state * 200, 8));
    int y = 28;
    // Each button gets the next command number, so the 10 pictures in 3 states use 43300 to 43329.
    // The number is passed as both command arguments.
    int command = 43300;
    for (const auto& p : pictures) {
        // A row is the picture size plus 18 pixels tall: 50 for size 32, 42 for size 24. Rows are
        // 6 pixels apart.
        const int height = p.size + 18;
        for (int state = 0; state < 3; ++state) {
            // A placeholder widget fills the cell and is passed to CTLButton along with the page.
            auto* placeholder = new QWidget(page);
            placeholder->setGeometry(20 + state * 200, y, 180, height);
            auto* button = new CTLButton(library, command, command, p.size, QString::fromLatin1(p.picture),
                                         QString::fromLatin1(p.caption), page, placeholder, ImageItem::CaptionRight);
            ++command;
            if (state == 1)
                QTimer::singleShot(0, button, [button] { Press(button, QPoint(20, 20)); });
            if (state == 2)
                button->Enable(false);
        }
        y += height + 6;
    }
    return page;
}

// Registers the tab as "Wizard pictures" through a static object.
GalleryPageRegistration wizardRegistration(QStringLiteral("Wizard pictures"), WizardPicturesPage);

} // namespace
