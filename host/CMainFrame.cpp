#include "CMainFrame.h"

#include "CMainView.h"
#include "CommandEvent.h"
#include "HostPictures.h"
#include "ModuleContract.h"
#include "Pictures.h"
#include "ShowMessageBox.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>

namespace {

// The sheet's own Save and Close command.

const char* const kOpenInterviewQuestion =
    "A wizard is still open.  Would you like to save your work before Tellomir closes?";

} // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_view(new CMainView(this))
{
    // Once per process, before any window asks for a picture.
    static const bool picturesReady = (InitHostPictures(), true);
    (void)picturesReady;
    setWindowTitle(QStringLiteral("Tellomir"));
    setObjectName(QStringLiteral("Tellomir"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadPicture(QStringLiteral("res\\tellomir.png")))));

    QMenu* program = menuBar()->addMenu(QStringLiteral("&Program"));
    program->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About Tellomir"), this, &CMainFrame::aboutRequested);
    help->addAction(QStringLiteral("Tellomir Help"), this, &CMainFrame::helpRequested);

    setCentralWidget(m_view);
    setFixedSize(kWidth, kHeight);
    move(0, 0);

    connect(m_view, &CMainView::wizardEnded, this, [this](long how) {
        if (m_closeAfterSave && how == 2)
            close();
        m_closeAfterSave = false;
    });
}

void CMainFrame::focusInEvent(QFocusEvent* event)
{
    QMainWindow::focusInEvent(event);
    m_view->setFocus();
}

bool CMainFrame::MayCloseWithOpenInterview()
{
    QWidget* sheet = m_view->OpenWizardWindow();
    if (!sheet)
        return true;
    switch (ShowMessageBox(this, kOpenInterviewQuestion, "Save and Close Tellomir", "Close Without Saving",
                           "Keep Working")) {
    case 1:
        // The wizard saves as its own button does; the frame closes when the
        // wizard reports that it saved and closed. Should the save fail, the
        // wizard says so and stays open.
        m_closeAfterSave = true;
        SendCommand(sheet, ModuleContract::kSaveAndCloseCommand, 0);
        return false;
    case 2:
        return true;
    default:
        return false;
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!MayCloseWithOpenInterview()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
