/*
 * Lets the user find the evaluated person by typing parts of a name. Find searches the database
 * and fills the combo's list with "Last, First" rows, or with one "No Names Matched" row. On Next
 * the page asks whether to go on without a person, stores the name and person id in the record
 * set, then counts the person's other evaluations. It offers to copy a single one, or to show the
 * previous-evaluations page when there are several.
 */
#include "CPersonPage.h"

#include "CStyledComboBox.h"
#include "CStyledListBox.h"
#include "CTLButton.h"
#include "CWizardSheet.h"
#include "CommandEvent.h"
#include "DbConnection.h"
#include "EvaluationRecordSet.h"
#include "Finders.h"
#include "PersonNames.h"
#include "ShowMessageBox.h"
#include "StoredText.h"
#include "TextFunctions.h"
#include "WizardIds.h"

#include <QLineEdit>

namespace {

const char* const kFindHint =
    "Type in any part of the first name and any part of the last name, then hit the Find button.  For example, type "
    "in \"J J\" to find everyone who's first and last name start with J.  Type in \"San\" to find everyone who's last "
    "name starts with the letters \"San\".";

const char* const kNoPersonQuestion =
    "You have not chosen a person to evaluate.  In order to use all the features of this product, you should choose "
    "a person.  What would you like to do?";
const char* const kNoMatchQuestion =
    "You have typed in a name which either does not match anyone stored in Tellomir, or which matched more than one "
    "person.  In order to use all the features of this product, you should choose a person.  What would you like to "
    "do?";
const char* const kOneOtherQuestion =
    "Another evaluation was found for this person.  Would you like to copy information from the other evaluation to "
    "this one?";
const char* const kSeveralOthersQuestion =
    "Multiple evaluations were found for this person.  Would you like to view the other evaluations?  You may wish "
    "to choose one from which to copy information.";

// This is the data of the "No Names Matched" row and the value HasChosenEntry and SaveEdits pass
// to SelectedData; both read it as no person chosen.
constexpr int kNoMatchData = -1;

} // namespace

CPersonPage::CPersonPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kPersonPage, recordSet)
{
}

void CPersonPage::BuildControls()
{
    AddLabel(WizardIds::kLabel2, 7, 4, 376, 26, "Use the Find button to locate the person whom you are evaluating.");
    m_combo = new CStyledComboBox(this);
    Place(m_combo, kCombo, 7, 32, 262, 140);
    QWidget* placeholder = AddPlaceholder(kFindPlaceholder, 276, 29, 92, 28);
    m_findButton = new CTLButton(Sheet()->ResourceLibrary(), kFindCommand, WizardIds::kPageButtonWindowId,
                                 WizardIds::kPageButtonPictureSize, QStringLiteral("WIZRES\\businessman_find.png"),
                                 QStringLiteral("Find"), this, placeholder);
    m_findButton->setObjectName(QString::number(kFindCommand));
    m_findButton->show();
    AddLabel(WizardIds::kLabel0, 7, 176, 376, 62, kFindHint);
    AddLabel(WizardIds::kLabel1, 7, 240, 376, 28,
             "If more than one name is returned, select the name you wish from the list.");
    // Back and Next are enabled only once a row holding a real person is selected.
    connect(m_combo, &CStyledComboBox::selectionChanged, this, [this] {
        if (HasChosenEntry())
            SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    });
    // Pressing Return in the edit runs the same search as the Find button.
    connect(m_combo->Edit(), &QLineEdit::returnPressed, this, &CPersonPage::Find);
}

bool CPersonPage::event(QEvent* event)
{
    if (event->type() == CommandEvent::eventType()) {
        if (static_cast<CommandEvent*>(event)->commandId() == kFindCommand)
            Find();
        return true;
    }
    return CEvaluationPage::event(event);
}

bool CPersonPage::OnActivatePage()
{
    // A stored name is put back into the edit. With no stored name, Back and Next are enabled at
    // once.
    if (!RecordSet().personName.empty())
        m_combo->SetEditText(RecordSet().personName);
    else
        SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    m_combo->setFocus();
    return true;
}

void CPersonPage::Find()
{
    const NameQuery query = SplitNameQuery(m_combo->EditText());
    // The results and the list are both emptied first so that row data stays equal to the index in
    // m_results.
    m_results.clear();
    CStyledListBox* list = m_combo->List();
    list->clear();
    bool found = false;
    try {
        CDbConnection connection;
        connection.connect();
        // The search counts as found only when FindPersons reports success and at least one person
        // came back.
        found = FindPersons(connection, m_results, query.first, query.last, "") && !m_results.empty();
    } catch (...) {
        // A failed search is shown as a search that found nobody.
        m_results.clear();
        found = false;
    }
    if (!found) {
        list->AddEntry("No Names Matched", kNoMatchData);
        SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
        return;
    }
    // Each row's data is its index in m_results, which SaveEdits uses to pick the person id; for
    // example, two matches give rows with data 0 and 1.
    for (int i = 0; i < static_cast<int>(m_results.size()); ++i) {
        const CPerson* person = m_results.at(static_cast<size_t>(i));
        list->AddEntry(TextFromDatabase(person->getLastName()) + ", " + TextFromDatabase(person->getFirstName()), i);
    }
    // A single match is preselected, so HasChosenEntry holds without a click.
    if (m_results.size() == 1)
        list->item(0)->setSelected(true);
}

bool CPersonPage::HasChosenEntry() const
{
    return m_combo->List()->SelectedData(kNoMatchData) != kNoMatchData;
}

bool CPersonPage::AskToContinue(const char* question)
{
    // Only a result of 2 lets the wizard go on; any other answer keeps the user on the page.
    if (ShowMessageBox(this, question, "Choose a Person", "Continue On") != 2)
        return false;
    // Clearing the selection makes SaveEdits store the null id together with the name
    // "Unassigned".
    m_combo->List()->clearSelection();
    m_combo->SetEditText("Unassigned");
    return true;
}

void CPersonPage::SaveEdits()
{
    EvaluationRecordSet& set = RecordSet();
    set.personName = m_combo->EditText();
    const int chosen = m_combo->List()->SelectedData(kNoMatchData);
    // No selection, the no-match row or an index outside the current results all store nullGuid as
    // the person id.
    if (chosen == kNoMatchData || chosen >= static_cast<int>(m_results.size()))
        set.personId = nullGuid;
    else
        set.personId = TextFromDatabase(m_results.at(static_cast<size_t>(chosen))->getPersonID());
}

int CPersonPage::OnNextStep()
{
    // There are three cases. An empty name asks at once. A typed but unpicked name is searched
    // first and asks only if no row ends up chosen, so a single match passes without a question. A
    // picked row goes straight on.
    if (m_combo->EditText().empty()) {
        if (!AskToContinue(kNoPersonQuestion))
            return WizardIds::kStay;
    } else if (!HasChosenEntry()) {
        Find();
        if (!HasChosenEntry() && !AskToContinue(kNoMatchQuestion))
            return WizardIds::kStay;
    }
    SaveEdits();

    EvaluationRecordSet& set = RecordSet();
    // The summaries are reloaded on every Next. The loop counts those of this person other than
    // the evaluation being edited, and remembers the first.
    LoadItemList(set.evaluationSummaries, ItemListEvaluations);
    const ItemListEntry* first = nullptr;
    int others = 0;
    for (const ItemListEntry& summary : set.evaluationSummaries) {
        if (summary.secondaryId != set.personId || summary.identifier == set.evaluationId)
            continue;
        if (!first)
            first = &summary;
        ++others;
    }
    // With exactly one other evaluation, the copy is offered. The copied title is cleared so that
    // the other evaluation's title is not kept.
    if (others == 1) {
        if (ShowMessageBox(this, kOneOtherQuestion, "Yes, Copy Information", "No, Do Not Copy") == 1) {
            set.CopyFromEvaluation(first->identifier);
            set.title.clear();
        }
        return WizardIds::kNeighbour;
    }
    // With several others, choosing to view them goes to the previous-evaluations page. Declining,
    // or having none, goes to the neighbouring page.
    if (others > 1 && ShowMessageBox(this, kSeveralOthersQuestion, "Yes, View Evaluations", "No, Do Not View") == 1)
        return WizardIds::kPrevEvalsPage;
    return WizardIds::kNeighbour;
}

int CPersonPage::OnBackStep()
{
    return WizardIds::kNeighbour;
}
