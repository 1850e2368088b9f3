// The fade-out: the old page fades over the new one.
#include "GalleryBackdrop.h"
#include "GalleryRegistry.h"

#include "CFadeOutWindow.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A label that stands for one numbered page, with a background colour that alternates between two
// colours as the number goes up.
class PageStandIn : public QLabel
{
public:
    explicit PageStandIn(QWidget* parent) : QLabel(parent)
    {
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        setFrameShape(QFrame::Box);
        // Starts at number 0, so the first page gets the first colour and the caption "Page 1".
        Show(0);
    }
    void Show(int number)
    {
        static const QColor colors[] = {QColor(250, 226, 180), QColor(190, 220, 250)};
        QPalette palette = this->palette();
        // The colour is chosen by the parity of the number: 0 gives the first colour, 1 the
        // second, 2 the first again.
        palette.setColor(QPalette::Window, colors[number % 2]);
        setPalette(palette);
        // The caption counts from one, so m_number 3 reads "Page 4".
        setText(QStringLiteral("<h1>Page %1</h1><p>Click the buttons below: the old page fades out over the new "
                               "one.</p>").arg(number + 1));
        m_number = number;
    }
    int Number() const { return m_number; }

private:
    int m_number = 0;
};

QWidget* FadePage()
{
    auto* page = new GalleryBackdrop;
    auto* target = new PageStandIn(page);
    target->setGeometry(20, 20, 585, 438);
    struct Speed {
        const char* caption;
        int duration;
    };
    const Speed speeds[] = {{"Next page, fading 100 ms", 100}, {"Back, fading 2000 ms", 2000}};
    int x = 20;
    for (const Speed& speed : speeds) {
        auto* button = new QPushButton(QString::fromLatin1(speed.caption), page);
        button->move(x, 480);
        button->adjustSize();
        // adjustSize runs before the width is read, so x moves past the real button width plus a
        // 12 pixel gap, and the next button starts there.
        x += button->width() + 12;
        const int duration = speed.duration;
        // The target is the context object, so the connection ends when the target is destroyed.
        QObject::connect(button, &QPushButton::clicked, target, [target, duration] {
            // The fade window is made while the target still shows the old page, before Show
            // switches it to the next number.
            new CFadeOutWindow(target, false, duration);
            // Both buttons, "Back" included, move one number forward; they differ only in the fade
            // duration.
            target->Show(target->Number() + 1);
        });
    }
    return page;
}

// This static object adds the tab to GalleryPages when the program starts, before main sorts the
// list.
GalleryPageRegistration registration(QStringLiteral("Fade-out"), FadePage);

} // namespace
