/*
 * Runs the staff editing window. Start loads every person into m_staff and builds the search list,
 * the person form and the button row. A pick in the list goes through OnPicked and MayLeaveCurrent
 * to ShowPerson, which sets m_current and brings both panes into line; typing in the form goes
 * through OnEdited straight into m_staff. Button commands arrive as CommandEvents and OnCommand
 * dispatches them. Edits stay in m_staff until Save and Close stores them; Close then hides the
 * sheet and posts to the parent how it ended.
 */
#include "CStaffSheet.h"

#include "BusyIndicator.h"
#include "CPersonForm.h"
#include "CRichTextStatic.h"
#include "CStaffSearchList.h"
#include "CTLButton.h"
#include "ColorRef.h"
#include "CommandEvent.h"
#include "DbConnection.h"
#include "DialogUnits.h"
#include "ImageLibrary.h"
#include "MarkupEntities.h"
#include "OpenHelp.h"
#include "PeopleIds.h"
#include "ProgramFolder.h"
#include "RegisteredMessage.h"
#include "ShowMessageBox.h"
#include "StaffFileImport.h"
#include "WizardButtonRow.h"

#include <QPainter>

#include <algorithm>

namespace {

// Start pairs these entries with the created buttons by position, so m_buttons[i] belongs to
// kButtons[i], and Button relies on that order.
const std::vector<WizardButtonDescription> kButtons = {
    {"Add Person", "WIZRES\\user_add.png", PeopleIds::kAddPerson, 503060},
    {"Remove", "WIZRES\\user_delete.png", PeopleIds::kRemove, 503061},
    {"Import", "WIZRES\\table_import.png", PeopleIds::kImport, 503062},
    {"Help", "WIZRES\\help.png", PeopleIds::kHelp, 503063},
    {"Save and Close", "WIZRES\\disk_green.png", PeopleIds::kSaveAndClose, 503064},
    {"Cancel", "WIZRES\\delete2.png", PeopleIds::kCancel, 503065},
};

const char* const kCloseThisMessage = "Close this message box.";
const char* const kNameNeededText = "Please enter a first name or a last name for this person.";
const char* const kNobodyChosenText = "Please choose the person to remove from the list.";
const char* const kSaveFailedText =
    "Tellomir could not save the staff list: the database could not be written.  Nothing you typed has been lost, "
    "and the staff list is still open.  The file TL_DB_Log.txt in the program folder has the details.  You may "
    "press Save and Close again, or Cancel to leave without saving.";
const char* const kCountFailedText =
    "Tellomir could not find out which evaluations name this person: the database could not be read.  The person "
    "was not removed.  The file TL_DB_Log.txt in the program folder has the details.";
const char* const kCommandFailedText =
    "An error occurred while processing this data.  Nothing you typed has been lost.  You should verify your most "
    "recent changes.";

// Saving this many changes takes long enough to show that work goes on.
constexpr std::size_t kBusySaveThreshold = 2000;

// Example: 3 and "Jo Smith" give "3 evaluations name Jo Smith.  If you remove this person from the
// staff list, the evaluations stay, but they will show the person as \"Not Found\".  Remove Jo
// Smith?"; a count of 1 takes the singular forms. The caller escapes the name.
std::string RemoveQuestion(int evaluations, const std::string& name)
{
    const std::string count = evaluations == 1 ? "1 evaluation names " : std::to_string(evaluations) +
                                                                              " evaluations name ";
    return count + name + ".  If you remove this person from the staff list, " +
           (evaluations == 1 ? "the evaluation stays, but it" : "the evaluations stay, but they") +
           " will show the person as \"Not Found\".  Remove " + name + "?";
}

} // namespace

CStaffSheet::CStaffSheet(QWidget* parent)
    : QWidget(parent)
    , m_resourceLibrary(OpenImageLibrary())
    , m_endMessage(RegisterWindowMessage(QStringLiteral("TL_WIZARD_WIN_MSG")))
{
    setObjectName(QStringLiteral("StaffSheet"));
    setFont(DialogFont());
    resize(640, 630);
}

CStaffSheet::~CStaffSheet() = default;

void CStaffSheet::Start()
{
    {
        // The connection lives only inside this block, so it is closed before the window is built.
        CDbConnection connection;
        connection.connect();
        m_staff.Load(connection);
    }
    auto* heading = new CRichTextStatic(this);
    heading->setObjectName(QStringLiteral("Heading"));
    heading->SetBackgroundColor(FromQColor(Qt::white));
    heading->SetWindowText("Add the people you evaluate, or choose a person in the list to change or remove.  Import "
                           "reads a staff list that a spreadsheet or address book saved as a CSV file.");
    heading->setGeometry(12, 8, 616, 36);
    m_list = new CStaffSearchList(this, m_staff);
    m_list->setGeometry(12, 52, 226, 466);
    m_form = new CPersonForm(this);
    m_form->setGeometry(256, 52, 372, 466);
    m_buttons = CreateWizardButtonRow(this, m_resourceLibrary, kButtons);
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setObjectName(QString::number(kButtons[i].commandNumber));
    connect(m_list, &CStaffSearchList::picked, this, &CStaffSheet::OnPicked);
    connect(m_form, &CPersonForm::edited, this, &CStaffSheet::OnEdited);

    m_list->Refill(-1);
    const std::vector<std::size_t>& listed = m_list->Listed();
    // The sheet opens on the first listed person, or on nobody when no one is listed.
    ShowPerson(listed.empty() ? -1 : static_cast<int>(listed.front()));
    // Children created on a widget that is already visible stay hidden until they are shown, so
    // each direct child is shown here.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->show();
}

CTLButton* CStaffSheet::Button(int command) const
{
    // Linear search over the pairs; an unknown command gives nullptr.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (kButtons[i].commandNumber == command)
            return m_buttons[i];
    return nullptr;
}

void CStaffSheet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

bool CStaffSheet::event(QEvent* event)
{
    // Command events are consumed here; every other event goes to QWidget.
    if (event->type() == CommandEvent::eventType()) {
        OnCommand(static_cast<CommandEvent*>(event)->commandId());
        return true;
    }
    return QWidget::event(event);
}

void CStaffSheet::OnCommand(int command)
{
    // Nothing thrown here may reach the event loop; every change stays in
    // the list, unwritten, for the user to check.
    try {
        switch (command) {
        case PeopleIds::kAddPerson: OnAddPerson(); break;
        case PeopleIds::kRemove: OnRemove(); break;
        case PeopleIds::kImport: OnImport(); break;
        case PeopleIds::kHelp: OnHelp(); break;
        case PeopleIds::kSaveAndClose: OnSaveAndClose(); break;
        case PeopleIds::kCancel: OnCancel(); break;
        default: break;
        }
    } catch (...) {
        ShowMessageBox(this, kCommandFailedText, kCloseThisMessage);
    }
}

bool CStaffSheet::MayLeaveCurrent()
{
    // Having nobody shown, or a person already removed, never blocks leaving.
    if (m_current < 0 || m_staff.IsRemoved(static_cast<std::size_t>(m_current)) ||
        HasFirstOrLastName(m_staff.Values(static_cast<std::size_t>(m_current))))
        return true;
    ShowMessageBox(this, kNameNeededText, kCloseThisMessage);
    // The user has just selected another entry, so the list is put back on the current person;
    // Select emits no picked, so this does not loop.
    m_list->Select(m_current);
    m_form->FocusFirstName();
    return false;
}

void CStaffSheet::ShowPerson(int index)
{
    m_current = index;
    if (index < 0)
        m_form->ShowNobody();
    else
        m_form->ShowPerson(m_staff.Values(static_cast<std::size_t>(index)));
    // Select moves the list onto the shown person without emitting picked.
    m_list->Select(index);
}

void CStaffSheet::OnPicked(int index)
{
    // Picking the person already shown again does nothing, so no check and no reload happen.
    if (index == m_current)
        return;
    if (!MayLeaveCurrent())
        return;
    ShowPerson(index);
}

void CStaffSheet::OnEdited(int column, const std::string& text)
{
    // An edit made while nobody is shown is dropped.
    if (m_current < 0)
        return;
    const auto index = static_cast<std::size_t>(m_current);
    m_staff.SetValue(index, static_cast<CPerson::Column>(column), text);
    // Only an edit to a name column refreshes the list entry.
    if (column == CPerson::col_FirstName || column == CPerson::col_MiddleName || column == CPerson::col_LastName)
        m_list->Rename(index);
}

void CStaffSheet::OnAddPerson()
{
    if (!MayLeaveCurrent())
        return;
    // Add returns the new person's staff index, and Refill then selects that person.
    const auto index = static_cast<int>(m_staff.Add());
    // A new person has no name yet, so no search would list it.
    m_list->ClearSearch();
    m_list->Refill(index);
    ShowPerson(index);
    m_form->FocusFirstName();
}

void CStaffSheet::OnRemove()
{
    if (m_current < 0) {
        ShowMessageBox(this, kNobodyChosenText, kCloseThisMessage);
        return;
    }
    const auto index = static_cast<std::size_t>(m_current);
    // A person for whom IsNew holds skips the evaluation count, so the database is read only for
    // the others.
    if (!m_staff.IsNew(index)) {
        int evaluations = 0;
        try {
            CDbConnection connection;
            connection.connect();
            evaluations = CountEvaluationsNaming(connection, m_staff.Value(index, CPerson::col_PersonID));
        } catch (...) {
            ShowMessageBox(this, kCountFailedText, kCloseThisMessage);
            return;
        }
        // If no evaluation names the person, removal goes ahead without asking; otherwise it goes
        // on only when the box returns 1, the "Remove" button.
        if (evaluations > 0 &&
            ShowMessageBox(this, RemoveQuestion(evaluations, MarkupEntities::Escape(StaffListName(m_staff.Values(index)))), "Remove",
                           "Keep") != 1)
            return;
    }
    // The next person in the list's order takes the removed one's place.
    const std::vector<std::size_t>& listed = m_list->Listed();
    // The neighbour is found before Remove and Refill, because Refill rebuilds the m_listed that
    // this reference points into. Example: with listed {4, 9, 2}, removing 9 moves to 2 and
    // removing 2 moves to 9; removing the only one, or a person the search hides, leaves nobody.
    const auto at = std::find(listed.begin(), listed.end(), index);
    int next = -1;
    if (at != listed.end() && at + 1 != listed.end())
        next = static_cast<int>(*(at + 1));
    else if (at != listed.end() && at != listed.begin())
        next = static_cast<int>(*(at - 1));
    m_staff.Remove(index);
    m_list->Refill(next);
    ShowPerson(next);
}

void CStaffSheet::OnImport()
{
    if (!MayLeaveCurrent())
        return;
    // If nothing was added, the list is left as it was.
    if (ImportStaffFile(this, m_staff) == 0)
        return;
    // The form keeps showing the current person; only the list is rebuilt to take in the new
    // people.
    m_list->Refill(m_current);
}

void CStaffSheet::OnHelp()
{
    OpenHelp(this, ProgramFolderPath() + "TE_Help.chm", HH_HELP_CONTEXT, PeopleIds::kHelpTopic);
}

void CStaffSheet::OnSaveAndClose()
{
    if (!MayLeaveCurrent())
        return;
    // With no changes there is nothing to write, and the sheet closes at once.
    if (m_staff.HasChanges()) {
        BusyIndicator busy;
        // The threshold is compared with the size of the whole list.
        if (m_staff.Size() >= kBusySaveThreshold)
            busy.Start(nullptr);
        try {
            CDbConnection connection;
            connection.connect();
            m_staff.Store(connection);
        } catch (...) {
            // The failure is in the log; every change is still in the list.
            busy.Stop();
            ShowMessageBox(this, kSaveFailedText, kCloseThisMessage);
            return;
        }
        // Stop runs on both paths; on failure it runs before the message box.
        busy.Stop();
    }
    // End code 2 marks a close after saving; Cancel uses 3.
    Close(2);
}

void CStaffSheet::OnCancel()
{
    // Only unsaved changes bring up the question; a reply of 1 means "Leave Without Saving".
    if (m_staff.HasChanges() &&
        ShowMessageBox(this,
                       "Leave the staff list without saving?  Every change made since it was opened will be lost.",
                       "Leave Without Saving", "Keep Editing") != 1)
        return;
    Cancel();
}

void CStaffSheet::Cancel()
{
    Close(3);
}

void CStaffSheet::Close(long endCode)
{
    // The parent is read before hiding. The end message is posted, with 1 and the end code, only
    // when the message was registered and there is a parent.
    QWidget* host = parentWidget();
    hide();
    if (m_endMessage != QEvent::None && host)
        PostRegisteredMessage(host, m_endMessage, 1, endCode);
}
