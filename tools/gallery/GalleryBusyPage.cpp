// The busy dialog: its look inside the tab, and the real thing on a button.
#include "GalleryBackdrop.h"
#include "GalleryRegistry.h"

#include "BusyIndicator.h"
#include "CTLBusyDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace {

QWidget* BusyPage()
{
    auto* page = new GalleryBackdrop;
    auto* note = new QLabel(QStringLiteral("The busy dialog as it shows (448 x 188 pixels):"), page);
    note->move(20, 14);
    note->adjustSize();

    auto* look = new CTLBusyDlg(page);
    look->setWindowFlags(Qt::Widget);
    look->move(20, 40);
    look->show();

    auto* run = new QPushButton(QStringLiteral("Show the busy dialog over three seconds of work"), page);
    run->move(20, 250);
    run->adjustSize();
    QObject::connect(run, &QPushButton::clicked, page, [] {
        BusyIndicator busy;
        busy.Start(nullptr);
        QThread::msleep(2000); // the work: the user-interface thread is busy
        busy.Stop();
    });
    return page;
}

GalleryPageRegistration registration(QStringLiteral("Busy dialog"), BusyPage);

} // namespace
