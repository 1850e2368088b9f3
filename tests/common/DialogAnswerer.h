#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

// Answers modal dialogs the way a person would, from a timer, while the code
// under test sits in the dialog's modal loop. Steps are carried out in order,
// one per tick, each on the modal dialog that is up at that moment; a step
// waits for a dialog to come up. Set the steps up before the call that shows
// the dialog:
//
//     DialogAnswerer answer;
//     answer.Type("Review 2").Press("OK");
//     const int result = ShowMessageBox(...);
//     EXPECT_TRUE(answer.Finished()) << answer.Failure();
//
// A step that cannot be done (no such button, a disabled one, no dialog
// within the time limit) is a failure: the dialog is closed as with Escape so
// that the test goes on, and the remaining steps are dropped. A modal dialog
// that comes up with no step left for it is closed the same way after a while.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(int patienceMs = 5000);
    ~DialogAnswerer() override;

    // Lets other modal dialogs (a busy dialog) come and go until one with a
    // visible button of this caption is up; the next steps answer that one.
    DialogAnswerer& WaitForButton(const QString& caption);
    // The same until the dialog of this object name is up.
    DialogAnswerer& WaitForDialog(const QString& objectName);
    // Looks at the dialog (gtest expectations may be used inside).
    DialogAnswerer& Check(std::function<void(QWidget* dialog)> look);
    // Clicks the visible button with this caption (mnemonic "&" ignored).
    DialogAnswerer& Press(const QString& caption);
    // Types into the field that has the focus, or the first visible edit field.
    DialogAnswerer& Type(const QString& text);
    // Selects everything in that field and deletes it.
    DialogAnswerer& ClearField();
    DialogAnswerer& PressEnter();
    DialogAnswerer& PressEscape();

    // Every step carried out without a failure.
    bool Finished() const { return m_steps.empty() && m_failure.isEmpty(); }
    QString Failure() const { return m_failure; }
    // How many steps were carried out.
    int StepsDone() const { return m_stepsDone; }

private:
    struct Step {
        QString description;
        std::function<QString(QWidget* dialog)> act;  // returns a failure, or empty
        std::function<bool(QWidget* dialog)> ready;    // null: any dialog will do
    };

    DialogAnswerer& Add(QString description, std::function<QString(QWidget*)> act);
    void Tick();
    void Fail(const QString& why, QWidget* dialog);

    std::deque<Step> m_steps;
    QTimer m_timer;
    QString m_failure;
    int m_stepsDone = 0;
    int m_patienceMs;
    int m_waitedMs = 0;
    bool m_stepQueued = false;
};
