#pragma once

#include "CTLBusyDlg.h"

#include <QPointer>

class QWidget;

// Shows the busy dialog while the caller does work of some seconds on the
// user-interface thread. Start shows it, keeps it animating for a second in
// its own event loop and returns; Stop closes it when the work is done.
//
// The dialog is a child of the parent given to Start, so the parent may
// delete it first; the indicator deletes it only while it is still alive.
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

    bool IsRunning() const { return m_running && m_dialog; }
    // The dialog of the last Start, none once it was deleted with its parent.
    CTLBusyDlg* Dialog() const { return m_dialog.data(); }

private:
    bool m_running = false;
    bool m_wanted = false;
    QWidget* m_parent = nullptr;
    QPointer<CTLBusyDlg> m_dialog;
};
