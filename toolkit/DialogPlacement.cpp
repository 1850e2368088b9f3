/*
 * Finds the window a parentless dialog belongs to and centres the dialog over it, or over the
 * primary screen's available area when none is visible.
 */
#include "DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

QWidget* ApplicationMainWindow(const QWidget* except)
{
    // Three passes in falling preference; except keeps the dialog being placed from being picked
    // as its own owner.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w != except && w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    QWidget* active = QApplication::activeWindow();
    if (active && active != except && active->isVisible())
        return active;
    for (QWidget* w : tops)
        if (w != except && w->isVisible() && !qobject_cast<QDialog*>(w) && !(w->windowFlags() & Qt::Popup)
            && !(w->windowType() == Qt::ToolTip))
            return w;
    return nullptr;
}

void CentreOverMainWindow(QWidget* dialog)
{
    if (!dialog)
        return;
    QWidget* main = ApplicationMainWindow(dialog);
    QRect over;
    if (main) {
        over = main->frameGeometry();
        // Forces a native window so that windowHandle() exists and the transient parent can be
        // set.
        dialog->winId();
        if (dialog->windowHandle() && main->windowHandle())
            dialog->windowHandle()->setTransientParent(main->windowHandle());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        over = screen->availableGeometry();
    }
    if (over.isValid()) {
        const QSize size = dialog->frameGeometry().size();
        // A main window frame at (100, 50) sized 800 x 600 and a 400 x 300 dialog put the dialog
        // at (300, 200).
        dialog->move(over.left() + (over.width() - size.width()) / 2, over.top() + (over.height() - size.height()) / 2);
    }
}
