/*
 * Edits the record set's closing comments. The text is shown on activation and written back by
 * SaveEdits, which Next calls. Back leaves without saving.
 */
#include "CCommentsPage.h"

#include "CStyledTextEdit.h"
#include "EvaluationRecordSet.h"
#include "WizardIds.h"

CCommentsPage::CCommentsPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kCommentsPage, recordSet)
{
}

void CCommentsPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 1, 4, 388, 40, "Please type in any additional comments here.");
    m_comments = new CStyledTextEdit(this);
    Place(m_comments, kComments, 1, 50, 388, 219);
}

bool CCommentsPage::OnActivatePage()
{
    // Reloading on each activation shows any change made to the comments elsewhere.
    m_comments->SetText(RecordSet().comments);
    m_comments->setFocus();
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    return true;
}

void CCommentsPage::SaveEdits()
{
    RecordSet().comments = m_comments->Text();
}

int CCommentsPage::OnNextStep()
{
    SaveEdits();
    return WizardIds::kNeighbour;
}

int CCommentsPage::OnBackStep()
{
    return WizardIds::kNeighbour;
}
