/*
 * Starts the program in a fixed order: it gives way to a copy already running, asks about a narrow
 * screen, and checks the database before any window exists. Then it builds and shows the main
 * frame and connects the frame's about and help signals. Only after the frame shows are its
 * children built and the single-instance listener pointed at it. The welcome dialog shows when
 * settings row kWelcomeSetting has its flag set, and the flag is then cleared so the dialog shows
 * once. Any false return ends the process before the event loop runs.
 */
#include "CTEClientApp.h"

#include "CAboutDlg.h"
#include "CMainFrame.h"
#include "CMainView.h"
#include "CTLWelcomeDlg.h"
#include "DatabaseCheck.h"
#include "FatalDatabaseMessage.h"
#include "HostIds.h"
#include "HostSettings.h"
#include "OpenHelp.h"
#include "ProgramFolder.h"
#include "ShowMessageBox.h"
#include "SingleInstance.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const char* const kResolutionQuestion =
    "Tellomir is designed to run at a resolution of 1024 by 768.  We recommend you close Corvane and change your "
    "monitor resolution by right-clicking on an empty space on your screen, pressing properties, and selecting the "
    "settings tab.  What would you like to do?";

// A positive test width wins. With no primary screen the minimum width is returned, so the
// resolution question is not asked.
int ScreenWidth()
{
    if (CTEClientApp::ScreenWidthForTesting() > 0)
        return CTEClientApp::ScreenWidthForTesting();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : CTEClientApp::kMinimumScreenWidth;
}

} // namespace

CTEClientApp::CTEClientApp() = default;
CTEClientApp::~CTEClientApp() = default;

QString& CTEClientApp::InstanceNameForTesting()
{
    // Empty until a test sets it, which makes InitInstance derive the name per user instead.
    static QString name;
    return name;
}

int& CTEClientApp::ScreenWidthForTesting()
{
    static int width = 0;
    return width;
}

bool CTEClientApp::InitInstance()
{
    const QString name = InstanceNameForTesting().isEmpty() ? SingleInstance::NameForUser(QStringLiteral("Tellomir"))
                                                            : InstanceNameForTesting();
    m_instance = std::make_unique<SingleInstance>(name);
    // True means another copy was found and activated, so this one stops here.
    if (m_instance->ActivateRunningCopy())
        return false;

    // Only an answer of 1 ends the start; any other answer runs at the narrow width.
    if (ScreenWidth() < kMinimumScreenWidth &&
        ShowMessageBox(nullptr, kResolutionQuestion, "Close Tellomir", "Run with my existing resolution") == 1)
        return false;

    // A database that cannot be used is told before any window shows; a
    // damaged one is never written to.
    const std::string problem = CheckDatabaseFile();
    if (!problem.empty()) {
        ShowFatalDatabaseMessage(nullptr, problem);
        return false;
    }

    m_helpFile = ProgramFolderPath() + "TE_Help.chm";
    m_frame = std::make_unique<CMainFrame>();
    m_frame->View()->SetHelpFile(m_helpFile);
    QObject::connect(m_frame.get(), &CMainFrame::aboutRequested, [this] { OnAppAbout(); });
    QObject::connect(m_frame.get(), &CMainFrame::helpRequested, [this] { OnHelpFinder(); });
    m_frame->show();
    m_frame->View()->EnsureChildren();
    // Listening starts only once the frame is built and shown, so the frame exists by the time
    // Listen gets it.
    m_instance->Listen(m_frame.get());

    try {
        std::string text;
        bool show = false;
        int value = 0;
        // A missing row makes ReadSetting return false and the dialog is skipped. After one
        // showing the flag is written back as false; the write's result is not checked.
        if (ReadSetting(kWelcomeSetting, text, show, value) && show) {
            CTLWelcomeDlg welcome(m_frame.get());
            welcome.exec();
            WriteSetting(kWelcomeSetting, std::string(), false, 0);
        }
    } catch (...) {
        ShowFatalDatabaseMessage(m_frame.get());
        return false;
    }
    return true;
}

void CTEClientApp::OnAppAbout()
{
    CAboutDlg about(m_frame.get());
    about.exec();
}

void CTEClientApp::OnHelpFinder()
{
    OpenHelp(m_frame.get(), m_helpFile, HH_HELP_CONTEXT, HostIds::kTopLevelHelpTopic);
}
