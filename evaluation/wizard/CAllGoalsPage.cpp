#include "CAllGoalsPage.h"

#include "CStyledListBox.h"
#include "EvaluationRecordSet.h"
#include "ShowMessageBox.h"
#include "WizardIds.h"

CAllGoalsPage::CAllGoalsPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kAllGoalsPage, recordSet)
{
}

void CAllGoalsPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 44,
             "Select a goal or responsibility from the list.  Click Next to add it.  Click Back if you do not wish "
             "to add a goal or responsibility.");
    m_list = new CStyledListBox(this);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(m_list, kList, 7, 52, 376, 212);
}

bool CAllGoalsPage::OnActivatePage()
{
    m_list->clear();
    EvaluationRecordSet& set = RecordSet();
    EntryList<GoalEntry>& library = set.GoalLibrary();
    // Sorted once at the end: a sorted list fed item by item sorts each time.
    // The list scrolls sideways as far as its widest title by itself.
    m_list->setSortingEnabled(false);
    for (int i = 0; i < library.count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(library[i].title));
        item->setData(Qt::UserRole, i);
        m_list->addItem(item);
    }
    m_list->setSortingEnabled(true);
    m_list->sortItems();
    return true;
}

bool CAllGoalsPage::IsDuplicate(int libraryIndex) const
{
    EvaluationRecordSet& set = RecordSet();
    const std::string& id = set.GoalLibrary()[libraryIndex].id;
    for (const GoalEntry& entry : set.goalsMode ? set.goals : set.responsibilities)
        if (entry.id == id)
            return true;
    return false;
}

void CAllGoalsPage::TakeOver()
{
    const int chosen = m_list->SelectedData();
    EvaluationRecordSet& set = RecordSet();
    if (chosen < 0 || chosen >= set.GoalLibrary().count() || IsDuplicate(chosen))
        return;
    const GoalEntry& source = set.GoalLibrary()[chosen];
    GoalEntry& entry = (set.goalsMode ? set.goals : set.responsibilities).appendNew();
    entry.id = source.id;
    entry.successDescription = source.successDescription;
    entry.description = source.description;
    entry.title = source.title;
    entry.results = source.results;
    entry.setWeight(source.weight());
    entry.isNew = false;
    entry.nextPeriod = false;
}

int CAllGoalsPage::OnNextStep()
{
    const int chosen = m_list->SelectedData();
    if (chosen >= 0 && chosen < RecordSet().GoalLibrary().count() && IsDuplicate(chosen)) {
        ShowMessageBox(this,
                       RecordSet().goalsMode ? "\n\r\n\r\n\rThis goal is already part of this evaluation."
                                             : "\n\r\n\r\n\rThis responsibility is already part of this evaluation.",
                       "Close Message Box");
        return WizardIds::kStay;
    }
    TakeOver();
    return WizardIds::kTreePage;
}

int CAllGoalsPage::OnBackStep()
{
    return WizardIds::kTreePage;
}

void CAllGoalsPage::SaveEdits()
{
    TakeOver();
}
