#pragma once

#include <QString>

#include <memory>
#include <string>

class CMainFrame;
class SingleInstance;

// The start of the program: one copy only, the screen, the database, the
// main window, the welcome at the first start.
class CTEClientApp
{
public:
    static constexpr int kMinimumScreenWidth = 1024;

    CTEClientApp();
    ~CTEClientApp();

    // True when the event loop is to run; false ends the process.
    bool InitInstance();

    CMainFrame* MainFrame() const { return m_frame.get(); }
    const std::string& HelpFile() const { return m_helpFile; }

    void OnAppAbout();
    void OnHelpFinder();

    // The screen width the check uses; tests set another.
    static int& ScreenWidthForTesting();
    // The name copies find each other by; tests running side by side set
    // one of their own.
    static QString& InstanceNameForTesting();

private:
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CMainFrame> m_frame;
    std::string m_helpFile;
};
