/*
 * Runs one module call per RunWizard, in the mode SetRun stored, and relays the module's traffic
 * to the owner view. RunWizard loads the module of the wizard kind. It then deletes a survey,
 * copies an item, shows survey results or creates an interview window sized to the holder, passing
 * itself as the parent. event forwards the registered wizard message with wParam 1, and command
 * notifications 1 and 2, to the view by posting them.
 */
#include "CWizardContainerHolder.h"

#include "CommandEvent.h"
#include "HostIds.h"
#include "ModuleContract.h"
#include "ModuleTable.h"
#include "RegisteredMessage.h"

#include <QApplication>
#include <QMessageBox>

namespace {

const char* const kLoadFailedText = "Failed to load the Wizard DLL - is the DLL in the client path?\n";
const char* const kCreateFailedText =
    "Failed to create the Interview Wizard - the pointer returned from the Interview DLL was invalid.\n";

void ShowStandardBox(QWidget* owner, const char* text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tellomir"), QString::fromLatin1(text), QMessageBox::Ok,
                    owner);
    box.exec();
}

// The wait cursor for as long as a module builds its window.
class WaitCursor
{
public:
    // The destructor restores the cursor when the scope ends, however the module call inside it
    // returns.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

CWizardContainerHolder::CWizardContainerHolder(QWidget* container, QWidget* ownerView)
    : QWidget(container)
    , m_wizardMessage(RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG")))
    , m_ownerView(ownerView)
{
    setObjectName(QStringLiteral("WizardContainerHolder"));
    setWindowTitle(QStringLiteral("WizardContainerHolder"));
    setGeometry(kX, kY, kWidth, kHeight);
    show();
}

void CWizardContainerHolder::SetRun(int mode, int wizardKind, const std::string& itemId, const std::string& secondKey)
{
    m_mode = mode;
    m_wizardKind = wizardKind;
    m_itemId = itemId;
    m_secondKey = secondKey;
}

bool CWizardContainerHolder::RunWizard()
{
    // Each wizard kind gets its own control id: kind 7 gives 21301 + 7 = 21308.
    const std::uint32_t controlId = static_cast<std::uint32_t>(HostIds::kFirstWizardControl + m_wizardKind);
    update();
    // Show-only mode just repaints; no module is loaded.
    if (m_mode == kShowOnly)
        return true;
    show();
    m_module = ModuleTable::Load(ModuleTable::FileNameOf(m_wizardKind));
    if (!m_module) {
        ShowStandardBox(this, kLoadFailedText);
        return false;
    }
    if (m_mode == kClose) {
        if (auto deleteSurvey = ModuleTable::Resolve<ModuleContract::DeleteSurveyFn>(m_module, "DeleteSurvey"))
            deleteSurvey();
        // Only this pointer is dropped; ModuleTable keeps the library loaded.
        m_module = nullptr;
        return true;
    }
    if (m_mode == kCopy) {
        if (auto makeCopy = ModuleTable::Resolve<ModuleContract::MakeCopyFn>(m_module, "MakeCopy"))
            makeCopy(m_itemId.c_str(), m_secondKey.c_str());
        m_module = nullptr;
        return true;
    }
    // The module's window fills the holder, 640 by 630 at the declared size.
    const ModuleContract::Rect rect {0, 0, width(), height()};
    // Kind 8 is the survey-results display, which is opened through ShowSurveyResults instead of
    // CreateInterview. A missing export still returns true.
    if (m_wizardKind == 8) {
        if (auto show = ModuleTable::Resolve<ModuleContract::ShowSurveyResultsFn>(m_module, "ShowSurveyResults")) {
            WaitCursor wait;
            show(m_itemId.c_str(), &rect, this, controlId);
        }
        return true;
    }
    auto create = ModuleTable::Resolve<ModuleContract::CreateInterviewFn>(m_module, "CreateInterview");
    if (!create) {
        ShowStandardBox(this, kCreateFailedText);
        return false;
    }
    WaitCursor wait;
    create(m_itemId.c_str(), m_secondKey.c_str(), &rect, this, controlId);
    // Repaints the container around the module's new window.
    if (parentWidget())
        parentWidget()->update();
    return true;
}

bool CWizardContainerHolder::event(QEvent* event)
{
    if (m_wizardMessage != QEvent::None && event->type() == m_wizardMessage) {
        const auto* message = static_cast<RegisteredMessageEvent*>(event);
        // Only wParam 1 is relayed and consumed; other values fall through to QWidget::event.
        if (message->wParam() == 1) {
            if (parentWidget())
                parentWidget()->update();
            PostRegisteredMessage(m_ownerView, m_wizardMessage, message->wParam(), message->lParam());
            return true;
        }
    } else if (event->type() == CommandEvent::eventType()) {
        const auto* command = static_cast<CommandEvent*>(event);
        // Notification codes 1 and 2 are posted on to the view, and the event still goes to
        // QWidget::event afterwards.
        if (command->notificationCode() == 1 || command->notificationCode() == 2)
            PostCommand(m_ownerView, command->commandId(), command->notificationCode());
    }
    return QWidget::event(event);
}
