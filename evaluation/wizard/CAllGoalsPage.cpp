/*
 * Lists every goal library entry, sorted by title, and copies the chosen one into the goals or the
 * responsibilities, as goalsMode selects. Each list item carries its library index, so the display
 * order does not break the link to the library. Next reports an entry whose id is already in the
 * target list and stays on the page. Otherwise Next, like SaveEdits, takes over the selection and
 * returns to the tree page.
 */
#include "CAllGoalsPage.h"

#include "CStyledListBox.h"
#include "EvaluationRecordSet.h"
#include "ShowMessageBox.h"
#include "WizardIds.h"

#include <algorithm>
#include <numeric>
#include <vector>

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
    // The list is rebuilt on every activation, so it always follows the library as it is now.
    m_list->clear();
    EvaluationRecordSet& set = RecordSet();
    EntryList<GoalEntry>& library = set.GoalLibrary();
    // Put in already in order: a sorted list fed one by one, or sorted
    // afterwards, compares through its items and takes seconds for the
    // hundreds of thousands of titles a long-used database holds. The list
    // sideways scrolls as far as its widest title by itself.
    std::vector<QString> titles;
    titles.reserve(static_cast<size_t>(library.count()));
    for (const GoalEntry& entry : library)
        titles.push_back(QString::fromStdString(entry.title));
    std::vector<int> order(titles.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted instead of items, and the sort is stable, so equal titles keep their
    // library order. QString's < compares character codes and does not follow the locale.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return titles[a] < titles[b]; });
    // With sorting off, the widget keeps the order the items are added in.
    m_list->setSortingEnabled(false);
    m_list->setUpdatesEnabled(false);
    for (int i : order) {
        auto* item = new QListWidgetItem(titles[static_cast<size_t>(i)]);
        // The library index is stored with the item, which lets a sorted row lead back to its
        // library entry.
        item->setData(Qt::UserRole, i);
        m_list->addItem(item);
    }
    m_list->setUpdatesEnabled(true);
    return true;
}

bool CAllGoalsPage::IsDuplicate(int libraryIndex) const
{
    EvaluationRecordSet& set = RecordSet();
    // Duplicates are matched by id, not by title.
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
    // If the index is out of range, for example negative when nothing is selected, or the entry is
    // a duplicate, nothing is appended.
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
    // The copy is an existing library entry, so it is not marked new. It is also not marked for
    // the next period.
    entry.isNew = false;
    entry.nextPeriod = false;
}

int CAllGoalsPage::OnNextStep()
{
    const int chosen = m_list->SelectedData();
    // The range check comes before IsDuplicate, because IsDuplicate indexes the library without
    // checking.
    if (chosen >= 0 && chosen < RecordSet().GoalLibrary().count() && IsDuplicate(chosen)) {
        ShowMessageBox(this,
                       RecordSet().goalsMode ? "\n\r\n\r\n\rThis goal is already part of this evaluation."
                                             : "\n\r\n\r\n\rThis responsibility is already part of this evaluation.",
                       "Close Message Box");
        return WizardIds::kStay;
    }
    // TakeOver checks again, so Next with no selection simply returns to the tree page.
    TakeOver();
    return WizardIds::kTreePage;
}

int CAllGoalsPage::OnBackStep()
{
    return WizardIds::kTreePage;
}

void CAllGoalsPage::SaveEdits()
{
    // The same checks apply here, but a duplicate is skipped silently instead of reported.
    TakeOver();
}
