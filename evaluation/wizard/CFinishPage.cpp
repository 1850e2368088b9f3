/*
 * The last page of the interview. It builds the review text from the record set and shows it
 * read-only. On Finish it writes the text to a file and then stores the evaluation; if storing
 * fails, a message is shown and the page stays open.
 */
#include "CFinishPage.h"

#include "CWizardSheet.h"
#include "EvaluationRecordSet.h"
#include "ReviewText.h"
#include "SaveFailedMessage.h"
#include "SaveTextFile.h"
#include "WizardIds.h"

#include <QPlainTextEdit>

CFinishPage::CFinishPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kFinishPage, recordSet)
{
}

void CFinishPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 1, 4, 388, 56,
             "Please review this evaluation.  Use the Jump button or Back button to make changes.  Once you are "
             "satisfied with the contents, print a hard copy and schedule the evaluation with your staff person.");
    m_review = AddTextEdit(kReview, 1, 63, 388, 206);
    m_review->setReadOnly(true);
}

bool CFinishPage::OnActivatePage()
{
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kFinishFlag);
    // Save and close is disabled here, so Finish is the only way to store from this page.
    Sheet()->EnableButton(WizardIds::kSaveAndClose, false);
    // The built text is kept so that Finish saves exactly what was shown.
    m_reviewText = BuildReviewText(RecordSet());
    m_review->setPlainText(QString::fromStdString(m_reviewText));
    QTextCursor cursor = m_review->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_review->setTextCursor(cursor);
    return true;
}

int CFinishPage::OnFinishStep()
{
    // The file holds the review as built, byte for byte: what the control
    // shows has its line ends made its own.
    SaveTextFile(RecordSet().title, m_reviewText, this);
    try {
        RecordSet().StoreEvaluation();
    } catch (...) {
        ShowSaveFailedMessage(this, "Finish");
        return WizardIds::kStay;
    }
    return WizardIds::kNeighbour;
}
