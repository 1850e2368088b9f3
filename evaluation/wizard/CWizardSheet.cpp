/*
 * Hosts the wizard pages one at a time, with m_current indexing the page vector and seven image
 * buttons whose order follows kButtons. Button commands arrive as posted command events and are
 * routed by OnCommand. For Next, Back and Finish the current page returns kStay, kNeighbour or a
 * template id, which the sheet resolves to a page and switches to with a fade. Finish, Save and
 * Close, and Cancel close the sheet and post the registered end message to the parent widget, with
 * 1, 2 or 3 as the final argument. Subclasses supply closing, saving and the wizard's name.
 */
#include "CWizardSheet.h"

#include "BusyIndicator.h"
#include "CFadeOutWindow.h"
#include "CPageTreeDialog.h"
#include "CTLButton.h"
#include "CWizardPage.h"
#include "CommandEvent.h"
#include "ImageLibrary.h"
#include "OpenHelp.h"
#include "ProgramFolder.h"
#include "RegisteredMessage.h"
#include "SaveFailedMessage.h"
#include "ShowMessageBox.h"
#include "WizardButtonRow.h"
#include "WizardIds.h"

#include <QCoreApplication>

namespace {

// Pairs the command a button sends with its caption, picture and two numbers passed on to the
// button row.
struct ButtonDescription {
    int command;
    WizardButtonDescription look;
};

// Left to right.
const ButtonDescription kButtons[CWizardSheet::kButtonCount] = {
    {WizardIds::kBack, {"Back", "WIZRES\\arrow_left_green.png", 502041, 502051}},
    {WizardIds::kNext, {"Next", "WIZRES\\arrow_right_green.png", 502040, 502050}},
    {WizardIds::kFinish, {"Finish", "WIZRES\\document_ok.png", 502042, 502052}},
    {WizardIds::kHelp, {"Help", "WIZRES\\help.png", 502044, 502054}},
    {WizardIds::kJump, {"Jump", "WIZRES\\branch_element.png", 502045, 502055}},
    {WizardIds::kSaveAndClose, {"Save and Close", "WIZRES\\disk_green.png", 502046, 502056}},
    {WizardIds::kCancel, {"Cancel", "WIZRES\\delete2.png", 502043, 502053}},
};

constexpr int kShortFadeMs = 100;
constexpr int kLongFadeMs = 2000;

const char* const kNextErrorText =
    "An error occurred while processing this data.  Please use the Brenlo support page to report the steps which "
    "caused this error.  Tellomir will move to the next page.  You should verify your most recent changes.";
const char* const kBackErrorText =
    "An error occurred while processing this data.  Please use the Brenlo support page to report the steps which "
    "caused this error.  Tellomir will move to the previous page.  You should verify your most recent changes.";
const char* const kFinishErrorText =
    "An error occurred while processing this data.  Please use the Brenlo support page to report the steps which "
    "caused this error.  You should verify your most recent changes.";
const char* const kCloseThisMessage = "Close This Message";

} // namespace

// The end message is registered by name, so the host can register the same name and recognise it.
CWizardSheet::CWizardSheet(QWidget* parent)
    : QWidget(parent)
    , m_resourceLibrary(OpenImageLibrary())
    , m_endMessage(RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG")))
    , m_helpFile(ProgramFolderPath() + "TE_Help.chm")
{
}

CWizardSheet::~CWizardSheet() = default;

std::string CWizardSheet::DescribePages()
{
    return std::string();
}

void CWizardSheet::RestorePageMode(int, bool, const std::string&)
{
}

void CWizardSheet::AddPage(CWizardPage* page)
{
    // The first page added becomes current, so CurrentPage works before any navigation.
    m_pages.push_back(page);
    if (m_current < 0)
        m_current = 0;
}

void CWizardSheet::CreateButtons()
{
    std::vector<WizardButtonDescription> looks;
    for (const ButtonDescription& d : kButtons)
        looks.push_back(d.look);
    m_buttons = CreateWizardButtonRow(this, m_resourceLibrary, looks);
    // Buttons are named by their command number; m_buttons is assumed to come back in the order of
    // kButtons.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setObjectName(QString::number(kButtons[i].command));
}

CTLButton* CWizardSheet::Button(int command) const
{
    // The index into kButtons is also the index into m_buttons, which is why the two must keep the
    // same order.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (kButtons[i].command == command)
            return m_buttons[i];
    return nullptr;
}

CWizardPage* CWizardSheet::CurrentPage() const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_pages.size()))
        return nullptr;
    return m_pages[static_cast<size_t>(m_current)];
}

// Only Back, Next and Finish are affected; Help, Jump, Save and Close, and Cancel keep their
// state.
void CWizardSheet::SetWizardButtons(int flags)
{
    EnableButton(WizardIds::kBack, flags & WizardIds::kBackFlag);
    EnableButton(WizardIds::kNext, flags & WizardIds::kNextFlag);
    EnableButton(WizardIds::kFinish, flags & WizardIds::kFinishFlag);
}

void CWizardSheet::SetButtonLook(int command, const QString& caption, const QString& pictureName)
{
    if (CTLButton* button = Button(command))
        button->SetLibraryPictures(m_resourceLibrary, pictureName, caption);
}

void CWizardSheet::RestoreButtonLook(int command)
{
    if (CTLButton* button = Button(command))
        button->Reset();
}

void CWizardSheet::EnableButton(int command, bool enabled)
{
    if (CTLButton* button = Button(command))
        button->Enable(enabled);
}

void CWizardSheet::PostNext()
{
    PostCommand(this, static_cast<std::uint16_t>(WizardIds::kNext), 0);
}

// The first page whose template id matches becomes current. oldPosition is written only on
// success, so callers start it at -1.
bool CWizardSheet::FindPageById(int id, int& oldPosition)
{
    const int remembered = m_current;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i]->TemplateId() == id) {
            m_current = static_cast<int>(i);
            oldPosition = remembered;
            return true;
        }
    }
    m_current = remembered;
    return false;
}

void CWizardSheet::EnterCurrent()
{
    // Buttons are reset before OnActivatePage so that a page calling SetWizardButtons or
    // SetButtonLook while activating overrides these defaults.
    RestoreButtonLook(WizardIds::kNext);
    RestoreButtonLook(WizardIds::kFinish);
    EnableButton(WizardIds::kBack, true);
    EnableButton(WizardIds::kNext, true);
    EnableButton(WizardIds::kFinish, false);
    CWizardPage* page = CurrentPage();
    if (!page)
        return;
    page->show();
    page->OnActivatePage();
    // Help is then taken from the page just entered; OnHelp refreshes it again.
    m_helpTopic = page->GetHelpTopic();
}

void CWizardSheet::Leave(int position, int fadeMs)
{
    if (position < 0 || position >= static_cast<int>(m_pages.size()))
        return;
    CWizardPage* page = m_pages[static_cast<size_t>(position)];
    // Only a visible page gets a fade-out window; a hidden one is just hidden again.
    if (page->isVisible())
        new CFadeOutWindow(page, false, fadeMs);
    page->hide();
}

void CWizardSheet::SwitchTo(int oldPosition, int fadeMs)
{
    Leave(oldPosition, fadeMs);
    EnterCurrent();
}

void CWizardSheet::MoveBy(int step, int fadeMs)
{
    Leave(m_current, fadeMs);
    m_current += step;
    // A step below the first page stays at index 0; for example, index 0 with a step of -1
    // re-enters page 0.
    if (m_current < 0)
        m_current = 0;
    if (CurrentPage())
        EnterCurrent();
}

bool CWizardSheet::ShowPageById(int id)
{
    int old = -1;
    if (!FindPageById(id, old))
        return false;
    SwitchTo(old, kShortFadeMs);
    return true;
}

bool CWizardSheet::event(QEvent* event)
{
    if (event->type() == CommandEvent::eventType()) {
        OnCommand(static_cast<CommandEvent*>(event)->commandId());
        return true;
    }
    return QWidget::event(event);
}

void CWizardSheet::OnCommand(int command)
{
    // Nothing thrown here may reach the event loop: a failure the commands
    // do not answer themselves is shown and the sheet stays as it is.
    try {
        switch (command) {
        case WizardIds::kNext:
            OnNext();
            break;
        case WizardIds::kBack:
            OnBack();
            break;
        case WizardIds::kFinish:
            OnFinish();
            break;
        case WizardIds::kCancel:
            Cancel();
            break;
        case WizardIds::kHelp:
            OnHelp();
            break;
        case WizardIds::kJump:
            OnJump();
            break;
        case WizardIds::kSaveAndClose:
            OnSaveAndClose();
            break;
        default:
            break;
        }
    } catch (...) {
        ShowMessageBox(CurrentPage(), kFinishErrorText, kCloseThisMessage);
    }
}

void CWizardSheet::OnNext()
{
    CWizardPage* page = CurrentPage();
    if (!page)
        return;
    try {
        const int answer = page->OnNextStep();
        // kStay keeps the page, kNeighbour steps one place forward in page order, and any other
        // value is taken as a template id. An id that matches no page leaves everything as it is.
        if (answer == WizardIds::kStay)
            return;
        if (answer == WizardIds::kNeighbour) {
            MoveBy(1, kShortFadeMs);
            return;
        }
        int old = -1;
        if (FindPageById(answer, old))
            SwitchTo(old, kShortFadeMs);
    } catch (...) {
        // After a failure the wizard still advances, but only when there is a later page.
        ShowMessageBox(CurrentPage(), kNextErrorText, kCloseThisMessage);
        if (m_current < static_cast<int>(m_pages.size()) - 1)
            MoveBy(1, kShortFadeMs);
    }
}

void CWizardSheet::OnBack()
{
    CWizardPage* page = CurrentPage();
    // On the first page Back does nothing, and the page is not asked.
    if (!page || m_current == 0)
        return;
    try {
        const int answer = page->OnBackStep();
        if (answer == WizardIds::kStay)
            return;
        if (answer == WizardIds::kNeighbour) {
            // Stepping back uses the long 2000 ms fade, stepping forward the short 100 ms one.
            MoveBy(-1, kLongFadeMs);
            return;
        }
        int old = -1;
        if (FindPageById(answer, old))
            SwitchTo(old, kShortFadeMs);
    } catch (...) {
        ShowMessageBox(CurrentPage(), kBackErrorText, kCloseThisMessage);
        if (m_current > 0)
            MoveBy(-1, kLongFadeMs);
    }
}

void CWizardSheet::OnFinish()
{
    CWizardPage* page = CurrentPage();
    if (!page)
        return;
    try {
        const int answer = page->OnFinishStep();
        // For Finish the meaning is reversed: kNeighbour means finish, and every other answer is
        // read as a page id to switch to.
        if (answer != WizardIds::kNeighbour) {
            int old = -1;
            if (FindPageById(answer, old))
                SwitchTo(old, kShortFadeMs);
            return;
        }
        // The parent is read before the sheet closes, so the end message still reaches the host
        // afterwards.
        QWidget* host = parentWidget();
        FinishAndClose();
        PostEndMessage(host, 1);
    } catch (...) {
        ShowMessageBox(CurrentPage(), kFinishErrorText, kCloseThisMessage);
    }
}

void CWizardSheet::Cancel()
{
    QWidget* host = parentWidget();
    CloseSheet();
    PostEndMessage(host, 3);
}

void CWizardSheet::OnHelp()
{
    // The topic comes from the page shown now, falling back to the last stored topic when there is
    // none.
    if (CWizardPage* page = CurrentPage())
        m_helpTopic = page->GetHelpTopic();
    OpenHelp(this, m_helpFile, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(m_helpTopic));
}

void CWizardSheet::OnJump()
{
    // Edits are saved first, so the page description built for the dialog includes what has just
    // been typed.
    if (CWizardPage* page = CurrentPage())
        page->SaveEdits();
    CPageTreeDialog dialog(this);
    dialog.SetBackgroundColor(QColor(41, 120, 200));
    dialog.SetDescription(DescribePages());
    if (CWizardPage* page = CurrentPage())
        dialog.SetCurrentPage(page->TemplateId());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PageNode chosen = dialog.Chosen();
    // The page's mode is restored before switching, so the page sees it when OnActivatePage runs.
    RestorePageMode(chosen.pageId, chosen.item != 0, chosen.guid);
    int old = -1;
    if (FindPageById(chosen.pageId, old))
        SwitchTo(old, kShortFadeMs);
}

void CWizardSheet::OnSaveAndClose()
{
    CWizardPage* page = CurrentPage();
    BusyIndicator busy;
    busy.Start(nullptr);
    // With no current page the resume point is written as page 0.
    const int pageId = page ? page->TemplateId() : 0;
    try {
        if (page)
            page->SaveEdits();
        WriteExitPointAndData(pageId);
    } catch (...) {
        // The database refused the save: the failure is in the log, the
        // interview stays open with everything typed, and the user decides.
        busy.Stop();
        // The busy indicator is stopped before the message box, and the sheet stays open with the
        // page's contents intact.
        ShowSaveFailedMessage(page, "Save and Close");
        return;
    }
    // As in OnFinish, the parent is taken before CloseSheet, and the end message is posted last.
    QWidget* host = parentWidget();
    CloseSheet();
    busy.Stop();
    PostEndMessage(host, 2);
}

void CWizardSheet::PostEndMessage(QWidget* host, long lParam)
{
    // Posting is skipped when the message could not be registered or there is no host; the third
    // argument is always 1.
    if (m_endMessage != QEvent::None && host)
        PostRegisteredMessage(host, m_endMessage, 1, lParam);
}
