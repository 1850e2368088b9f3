/*
 * Lists the person's other evaluations, read from the summaries the person page loaded. On Next
 * the picked evaluation is copied into the record set before the wizard goes to the dates page.
 */
#include "CPrevEvalsPage.h"

#include "CStyledListBox.h"
#include "EvaluationRecordSet.h"
#include "WizardIds.h"

#include <iterator>

CPrevEvalsPage::CPrevEvalsPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kPrevEvalsPage, recordSet)
{
}

void CPrevEvalsPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 56,
             "These are the other evaluations for this same person.  Pick the evaluation to use as background for "
             "the current evaluation.   ");
    m_list = new CStyledListBox(this);
    Place(m_list, kList, 7, 65, 376, 198);
}

bool CPrevEvalsPage::OnActivatePage()
{
    m_list->clear();
    const EvaluationRecordSet& set = RecordSet();
    // The index counts every summary, skipped ones included, so a row's data is its position in
    // evaluationSummaries; if summary 0 is skipped, the first row holds 1.
    int index = 0;
    for (const ItemListEntry& summary : set.evaluationSummaries) {
        if (summary.secondaryId == set.personId && summary.identifier != set.evaluationId)
            m_list->AddEntry(summary.title, index);
        ++index;
    }
    return true;
}

int CPrevEvalsPage::OnNextStep()
{
    EvaluationRecordSet& set = RecordSet();
    const int chosen = m_list->SelectedData();
    // No selection or an out-of-range value leaves the record set unchanged, and Next still goes
    // on to the dates page.
    if (chosen >= 0 && chosen < static_cast<int>(set.evaluationSummaries.size())) {
        const ItemListEntry& summary = *std::next(set.evaluationSummaries.begin(), chosen);
        set.CopyFromEvaluation(summary.identifier);
        // The title is cleared after the copy so the earlier evaluation's title is not kept.
        set.title.clear();
    }
    return WizardIds::kDatesPage;
}

int CPrevEvalsPage::OnBackStep()
{
    return WizardIds::kNeighbour;
}
