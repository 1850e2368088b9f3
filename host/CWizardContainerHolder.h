#pragma once

#include <QEvent>
#include <QWidget>

#include <string>

class QLibrary;

// The place a wizard module's window lives in: the parent of the module's
// windows, the item tree and the command bars. It runs the module calls and
// passes the module's end message and its children's commands to the view.
class CWizardContainerHolder : public QWidget
{
    Q_OBJECT
public:
    enum WizardMode { kShowOnly = 1, kOpen = 3, kClose = 4, kCopy = 5 };

    static constexpr int kX = 30;
    static constexpr int kY = 30;
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 630;

    CWizardContainerHolder(QWidget* container, QWidget* ownerView);

    void SetRun(int mode, int wizardKind, const std::string& itemId, const std::string& secondKey);
    // False when the module could not be loaded or has no way to open its
    // wizard; the user has been told.
    bool RunWizard();

    int Mode() const { return m_mode; }
    int WizardKind() const { return m_wizardKind; }

protected:
    bool event(QEvent* event) override;

private:
    int m_mode = kShowOnly;
    int m_wizardKind = 0;
    std::string m_itemId;
    std::string m_secondKey;
    QEvent::Type m_wizardMessage = QEvent::None;
    QLibrary* m_module = nullptr;
    QWidget* m_ownerView;
};
