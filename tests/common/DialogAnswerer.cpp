/*
 * Drives modal dialogs from a timer that ticks every few milliseconds whether or not a dialog is
 * up. Builder methods queue steps, each an action on the dialog plus an optional readiness test.
 * Each tick looks at the active modal widget and either counts time toward the patience limit or
 * queues the front step to run from the event queue. Fail records the first reason, drops the
 * remaining steps and shuts the dialog, so Finished turns false and the test carries on.
 */
#include "DialogAnswerer.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace {

// With the default patience of 5000 ms, a wait lasts 500 ticks.
constexpr int kTickMs = 10;

bool IsTextField(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
        || qobject_cast<QAbstractSpinBox*>(w);
}

// Where a person's typing goes: the focused field, else the first one shown.
QWidget* TextField(QWidget* dialog)
{
    QWidget* focus = dialog->focusWidget();
    if (focus && IsTextField(focus) && focus->isVisible())
        return focus;
    // Only line edits are searched here; text edits and spin boxes are used only when they already
    // have the focus.
    const auto edits = dialog->findChildren<QLineEdit*>();
    for (QLineEdit* e : edits)
        if (e->isVisible() && e->isEnabled())
            return e;
    return nullptr;
}

QWidget* KeyTarget(QWidget* dialog)
{
    QWidget* focus = dialog->focusWidget();
    return focus && focus->isVisible() ? focus : dialog;
}

// Key by key; characters beyond ASCII have no key of their own and come as
// the text of an unnamed key, as from an input method.
void TypeInto(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        // Example: in "é1", the 1 is clicked as a key, and é, at 0xE9, goes as the text of a
        // Key_unknown press and release.
        if (c.unicode() < 0x80) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &release);
    }
}

QString WithoutMnemonic(QString caption)
{
    // A doubled ampersand stands for a literal one. It is parked as a placeholder while single
    // ampersands are removed, so "Save && &Quit" becomes "Save & Quit".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

QWidget* ActiveDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

} // namespace

DialogAnswerer::DialogAnswerer(int patienceMs)
    : m_patienceMs(patienceMs)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::Tick);
    // Ticking starts at once; with no steps and no dialog, a tick does nothing.
    m_timer.start();
}

DialogAnswerer::~DialogAnswerer() = default;

DialogAnswerer& DialogAnswerer::Add(QString description, std::function<QString(QWidget*)> act)
{
    m_steps.push_back({std::move(description), std::move(act), nullptr});
    return *this;
}

DialogAnswerer& DialogAnswerer::WaitForButton(const QString& caption)
{
    // The action does nothing. The ready test holds the step at the front until a matching dialog
    // is up, and other dialogs are left alone in the meantime.
    Add(QStringLiteral("wait for a dialog with \"%1\"").arg(caption), [](QWidget*) { return QString(); });
    m_steps.back().ready = [caption](QWidget* dialog) {
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible() && WithoutMnemonic(b->text()) == WithoutMnemonic(caption))
                return true;
        return false;
    };
    return *this;
}

DialogAnswerer& DialogAnswerer::WaitForDialog(const QString& objectName)
{
    Add(QStringLiteral("wait for the dialog \"%1\"").arg(objectName), [](QWidget*) { return QString(); });
    m_steps.back().ready = [objectName](QWidget* dialog) { return dialog->objectName() == objectName; };
    return *this;
}

DialogAnswerer& DialogAnswerer::Check(std::function<void(QWidget*)> look)
{
    return Add(QStringLiteral("look at the dialog"), [look](QWidget* dialog) {
        look(dialog);
        return QString();
    });
}

DialogAnswerer& DialogAnswerer::Press(const QString& caption)
{
    return Add(QStringLiteral("press \"%1\"").arg(caption), [caption](QWidget* dialog) {
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons) {
            if (!b->isVisible() || WithoutMnemonic(b->text()) != WithoutMnemonic(caption))
                continue;
            // The first visible button with the caption decides: if it is disabled, the step
            // fails, even if a later button matches and is enabled.
            if (!b->isEnabled())
                return QStringLiteral("the button \"%1\" is disabled").arg(caption);
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return QString();
        }
        return QStringLiteral("no button \"%1\" in the dialog").arg(caption);
    });
}

DialogAnswerer& DialogAnswerer::Type(const QString& text)
{
    return Add(QStringLiteral("type \"%1\"").arg(text), [text](QWidget* dialog) {
        QWidget* field = TextField(dialog);
        if (!field)
            return QStringLiteral("no field to type into");
        TypeInto(field, text);
        return QString();
    });
}

DialogAnswerer& DialogAnswerer::ClearField()
{
    return Add(QStringLiteral("clear the field"), [](QWidget* dialog) {
        QWidget* field = TextField(dialog);
        if (!field)
            return QStringLiteral("no field to clear");
        // Ctrl+A selects all of the field's text, so one Backspace removes it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        return QString();
    });
}

DialogAnswerer& DialogAnswerer::PressEnter()
{
    return Add(QStringLiteral("press Enter"), [](QWidget* dialog) {
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Return);
        return QString();
    });
}

DialogAnswerer& DialogAnswerer::PressEscape()
{
    return Add(QStringLiteral("press Escape"), [](QWidget* dialog) {
        QTest::keyClick(KeyTarget(dialog), Qt::Key_Escape);
        return QString();
    });
}

void DialogAnswerer::Fail(const QString& why, QWidget* dialog)
{
    if (m_failure.isEmpty())
        m_failure = why;
    m_steps.clear();
    if (dialog)
        QTest::keyClick(dialog, Qt::Key_Escape);
    if (dialog && dialog->isVisible())
        dialog->close();
}

void DialogAnswerer::Tick()
{
    QWidget* dialog = ActiveDialog();
    if (!dialog) {
        // Time counts only while steps remain; with no steps and no dialog, the answerer sits
        // idle.
        if (!m_steps.empty()) {
            m_waitedMs += kTickMs;
            if (m_waitedMs >= m_patienceMs)
                Fail(QStringLiteral("no dialog came up to %1").arg(m_steps.front().description), nullptr);
        }
        return;
    }
    if (m_steps.empty()) {
        // A dialog nobody answers would hold the test for ever.
        m_waitedMs += kTickMs;
        if (m_waitedMs >= m_patienceMs)
            Fail(QStringLiteral("a dialog came up with no answer left for it"), dialog);
        return;
    }
    // A dialog that is not the awaited one is left up, and the shared wait counter fails the step
    // once patience runs out.
    if (m_steps.front().ready && !m_steps.front().ready(dialog)) {
        m_waitedMs += kTickMs;
        if (m_waitedMs >= m_patienceMs)
            Fail(QStringLiteral("could not %1: another dialog stayed up").arg(m_steps.front().description), nullptr);
        return;
    }
    // The counter restarts whenever the front step can go, so each step gets its own full
    // patience.
    m_waitedMs = 0;
    // Only one step is queued at a time. The flag drops as soon as the queued call starts, so a
    // dialog that the step opens can still be answered by later ticks.
    if (m_stepQueued)
        return;
    // Carried out from the event queue rather than inside this tick: a step
    // that opens another modal dialog then leaves the timer free to answer it.
    m_stepQueued = true;
    // The guard turns null if the dialog is deleted before the queued call runs; the step then
    // stays at the front for a later tick.
    QPointer<QWidget> target(dialog);
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            m_stepQueued = false;
            if (!target || !target->isVisible() || m_steps.empty())
                return;
            // The step leaves the queue before it acts, so ticks inside a dialog it opens see the
            // next step; it counts as done only once act returns.
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            const QString failure = step.act(target);
            if (!failure.isEmpty()) {
                Fail(QStringLiteral("could not %1: %2").arg(step.description, failure), target);
                return;
            }
            ++m_stepsDone;
        },
        Qt::QueuedConnection);
}
