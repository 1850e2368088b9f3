/*
 * Keeps one help browser per process behind a guarded static pointer, so a deleted window is made
 * anew on the next request. Instance creates it without a parent and registers its deletion for
 * application shutdown; ShowPage loads a local file and puts the window above the asking one.
 */
#include "CHelpWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>
#include <QWindow>

namespace {

QPointer<CHelpWindow>& TheWindow()
{
    static QPointer<CHelpWindow> window;
    return window;
}

void DeleteTheWindow()
{
    delete TheWindow().data();
}

} // namespace

const char* const CHelpWindow::kDefaultTitle = "Tellomir Help";

CHelpWindow::CHelpWindow(QWidget* parent)
    : QTextBrowser(parent)
{
    setWindowFlag(Qt::Window);
    setOpenExternalLinks(true);
    setWindowTitle(QString::fromLatin1(kDefaultTitle));
    resize(760, 560);
    // Each new page's document title becomes the window title, or the default when the page has
    // none.
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = documentTitle();
        setWindowTitle(title.isEmpty() ? QString::fromLatin1(kDefaultTitle) : title);
    });
}

void CHelpWindow::ShowPage(const std::string& path, QWidget* owner)
{
    setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    if (owner) {
        QWidget* top = owner->window();
        // Forces a native window so that windowHandle exists before the transient parent is set.
        winId();
        if (windowHandle() && top->windowHandle())
            windowHandle()->setTransientParent(top->windowHandle());
        // Only a hidden window is placed, 40 pixels right of and below the owner's frame; a shown
        // one keeps its position.
        if (!isVisible())
            move(top->frameGeometry().topLeft() + QPoint(40, 40));
    }
    show();
    raise();
    activateWindow();
}

CHelpWindow* CHelpWindow::Instance()
{
    if (!TheWindow()) {
        TheWindow() = new CHelpWindow(nullptr);
        // Not owned by any window: it outlives the one that asked first.
        qAddPostRoutine(DeleteTheWindow);
    }
    return TheWindow();
}

CHelpWindow* CHelpWindow::ExistingInstance()
{
    return TheWindow();
}
