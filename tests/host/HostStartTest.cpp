/*
 * Drives the host's start-up through CTEClientApp::InitInstance against a throwaway program
 * folder, with a DialogAnswerer set up beforehand to inspect and dismiss each modal dialog the
 * start raises. Each test changes the folder's settings database or files first, then checks what
 * InitInstance returned, whether every queued dialog step ran, and what the start left in the
 * database, log or window list. The fixture sets the screen width and a per-process instance name
 * before each test and clears both afterwards.
 */
#include "CMainFrame.h"
#include "CTEClientApp.h"
#include "DialogAnswerer.h"
#include "HostSettings.h"
#include "SingleInstance.h"
#include "TempProgramFolder.h"
#include "TestWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Starts as on a screen of 1280 pixels: the offscreen screen is narrower.
class HostStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 1280 is past the narrow-screen question: the narrow-screen test shows that 1023 asks and
        // 1024 starts.
        CTEClientApp::ScreenWidthForTesting() = 1280;
        // Test programs run side by side: each its own copy of Tellomir.
        CTEClientApp::InstanceNameForTesting() =
            QStringLiteral("TellomirTest-%1").arg(QCoreApplication::applicationPid());
    }
    void TearDown() override
    {
        // Back to zero and an empty name, so later tests in the same process start from the unset
        // values.
        CTEClientApp::ScreenWidthForTesting() = 0;
        CTEClientApp::InstanceNameForTesting().clear();
    }
};

TEST_F(HostStart, RowNineShowsTheWelcomeOnceAndIsThenSwitchedOff)
{
    TempProgramFolder folder;
    // Setting 9 switched on, so the first start below must raise the welcome dialog.
    folder.exec("UPDATE Settings SET BitVal = '1' WHERE SettingNum = '9'");
    {
        CTEClientApp app;
        DialogAnswerer answer;
        // The answerer pictures the welcome and presses its Close button; Finished() then tells
        // whether every queued step ran.
        answer.Check([](QWidget* dialog) { SaveWindowShot(dialog, "h05-welcome"); })
            .Press(QStringLiteral("Close"));
        ASSERT_TRUE(app.InitInstance());
        EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    }
    // After one start the row is switched off: the expected dump has an empty first column and
    // zeros in the other two.
    EXPECT_EQ(folder.dumpQuery("SELECT StrVal, BitVal, IntVal FROM Settings WHERE SettingNum = '9'"), "|0|0\n");
    {
        CTEClientApp app;
        // No steps are queued, so zero steps done after the 700 ms wait is the evidence that the
        // second start raised no welcome.
        DialogAnswerer none(500);
        ASSERT_TRUE(app.InitInstance());
        QTest::qWait(700);
        EXPECT_EQ(none.StepsDone(), 0);
    }
}

TEST_F(HostStart, AMissingDatabaseIsToldBeforeAnyWindow)
{
    // false makes the folder without its database, the case this test is named for.
    TempProgramFolder folder(false);
    QString message;
    DialogAnswerer answer;
    // The dialog's text is gathered from its children's accessible names before the close button
    // dismisses it.
    answer.Check([&](QWidget* dialog) {
              for (QWidget* child : dialog->findChildren<QWidget*>())
                  message += child->accessibleName();
          })
        .Press(QStringLiteral("Close Tellomir"));
    CTEClientApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("TEDB.vdb is missing"))) << message.toStdString();
    // No main frame: the failure is reported before any window is made.
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(HostStart, ADamagedDatabaseIsToldAndNotWritten)
{
    TempProgramFolder folder;
    // The file is damaged in place and the damaged bytes are kept, so that afterwards byte
    // equality proves the failed start wrote nothing to it.
    QFile file(QString::fromStdString(folder.databasePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray original = file.readAll();
    // The head of the second page, a table's, overwritten with noise.
    file.seek(4096);
    file.write(QByteArray(64, '\x5a'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray damaged = file.readAll();
    file.close();

    DialogAnswerer answer;
    answer.Press(QStringLiteral("Close Tellomir"));
    CTEClientApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    // The log must name the check that refused the file.
    EXPECT_NE(folder.readLog().find("CheckDatabaseFile()"), std::string::npos);
}

TEST_F(HostStart, ANarrowScreenAsksAndCanEndTheStart)
{
    TempProgramFolder folder;
    // Welcome off, so the only dialog this start can raise is the screen question; pressing close
    // ends the start with false.
    folder.exec("UPDATE Settings SET BitVal = '0' WHERE SettingNum = '9'");
    CTEClientApp::ScreenWidthForTesting() = 1023;
    DialogAnswerer answer;
    answer.Press(QStringLiteral("Close Tellomir"));
    CTEClientApp app;
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    // 1024 is accepted: the second start returns true with no answerer queued.
    CTEClientApp::ScreenWidthForTesting() = 1024;
    CTEClientApp started;
    EXPECT_TRUE(started.InitInstance());
}

TEST_F(HostStart, ASecondCopyActivatesTheFirstAndEnds)
{
    TempProgramFolder folder;
    // Both copies use the name the fixture gives the app, so the second finds the first's
    // listener.
    SingleInstance first(QStringLiteral("TellomirTest-%1").arg(QCoreApplication::applicationPid()));
    QWidget window;
    window.show();
    // Minimized first, so that being restored shows in the window's state.
    window.showMinimized();
    ASSERT_TRUE(first.Listen(&window));
    SingleInstance second(QStringLiteral("TellomirTest-%1").arg(QCoreApplication::applicationPid()));
    // The 200 ms wait lets the listener handle the request, as both copies run in this one
    // process.
    EXPECT_TRUE(second.ActivateRunningCopy());
    QTest::qWait(200);
    EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
    // A name nobody listens on gives false.
    SingleInstance nobody(QStringLiteral("TellomirTest-none-%1").arg(QCoreApplication::applicationPid()));
    EXPECT_FALSE(nobody.ActivateRunningCopy());
}

TEST_F(HostStart, AboutAndHelpShowTheirWindows)
{
    TempProgramFolder folder;
    folder.exec("UPDATE Settings SET BitVal = '0' WHERE SettingNum = '9'");
    // Two help pages are copied into the temporary folder's help subfolder before the start.
    QDir().mkpath(QString::fromStdString(folder.path()) + QStringLiteral("help"));
    for (const char* page : {"1460.html", "main-window.html"})
        QFile::copy(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/help/") + QLatin1String(page),
                    QString::fromStdString(folder.path()) + QStringLiteral("help/") + QLatin1String(page));
    CTEClientApp app;
    ASSERT_TRUE(app.InitInstance());
    QString aboutText;
    DialogAnswerer answer;
    // The about dialog's title is checked, its text collected and pictured, then it is dismissed
    // with Escape.
    answer
        .Check([&](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Tellomir"));
            for (QWidget* child : dialog->findChildren<QWidget*>())
                aboutText += child->accessibleName();
            SaveWindowShot(dialog, "h06-about");
        })
        .PressEscape();
    app.OnAppAbout();
    EXPECT_TRUE(answer.Finished()) << answer.Failure().toStdString();
    EXPECT_TRUE(aboutText.contains(QStringLiteral("Tellomir"))) << aboutText.toStdString();

    // The help window is found after a short wait as a visible top-level QTextBrowser.
    app.OnHelpFinder();
    QTest::qWait(200);
    QWidget* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTextBrowser") && window->isVisible())
            help = window;
    ASSERT_NE(help, nullptr);
    SaveWindowShot(help, "h07-help");
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("Tellomir"))) << help->windowTitle().toStdString();
}

} // namespace
