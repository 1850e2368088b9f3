#pragma once

#include <memory>

class CTLBusyDlg;
class QWidget;

// Shows the busy dialog while the caller does work of some seconds on the
// user-interface thread. Start shows it, keeps it animating for a second in
// its own event loop and returns; Stop closes it when the work is done.
class BusyIndicator
{
public:
    static constexpr int kMinimumShowMs = 1000;
    static constexpr int kStartTimeoutMs = 5000;

    BusyIndicator();
    ~BusyIndicator();
    BusyIndicator(const BusyIndicator&) = delete;
    BusyIndicator& operator=(const BusyIndicator&) = delete;

    void Start(QWidget* parent);
    void Stop();

    bool IsRunning() const { return m_running; }
    CTLBusyDlg* Dialog() const { return m_dialog.get(); }

private:
    bool m_running = false;
    bool m_wanted = false;
    QWidget* m_parent = nullptr;
    std::unique_ptr<CTLBusyDlg> m_dialog;
};
