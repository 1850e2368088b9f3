/*
 * Gathers the evaluation title, the job title and the preparer's name into the shared record set.
 * On activation it fills the fields from the set, composing a default title from the person and
 * the review period when none exists yet. Leaving forward requires a non-blank title, saves all
 * three fields and jumps to the tree page by id; going back moves to the previous page in order.
 */
#include "CTitlePage.h"

#include "CStyledEdit.h"
#include "EvaluationRecordSet.h"
#include "ShowMessageBox.h"
#include "WizardIds.h"

namespace {

std::string PeriodDate(const QDateTime& date)
{
    // Renders only the date part as month-day-year with zero-padded two-digit month and day and a
    // four-digit year.
    return date.date().toString(QStringLiteral("MM-dd-yyyy")).toStdString();
}

} // namespace

CTitlePage::CTitlePage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kTitlePage, recordSet)
{
}

void CTitlePage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 38,
             "What is the title of this review?  (We suggest using the name of the person being reviewed and the work "
             "period).");
    m_title = new CStyledEdit(this);
    Place(m_title, kTitle, 7, 44, 376, 16);
    AddLabel(WizardIds::kLabel2, 7, 76, 376, 26, "Please enter a job title for the person being evaluated.");
    m_jobTitle = new CStyledEdit(this);
    Place(m_jobTitle, kJobTitle, 7, 104, 376, 16);
    AddLabel(WizardIds::kLabel1, 7, 136, 376, 38,
             "Please enter your name.  Your name will be saved as the preparer of this evaluation.");
    m_preparedBy = new CStyledEdit(this);
    Place(m_preparedBy, kPreparedBy, 7, 176, 376, 16);
    // Any edit of the title re-enables Next, undoing the Back-only state set when a default title
    // was just composed.
    connect(m_title, &QLineEdit::textEdited, this,
            [this] { SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag); });
}

bool CTitlePage::OnActivatePage()
{
    EvaluationRecordSet& set = RecordSet();
    if (set.title.empty()) {
        // The default reads like "<person> - Period: <from> to <to>" and is written into the set
        // at once. Next stays off until the user edits the title, so the proposed title has to be
        // touched before moving on.
        set.title = set.personName + " - Period: " + PeriodDate(set.periodFrom) + " to " + PeriodDate(set.periodTo);
        SetWizardButtons(WizardIds::kBackFlag);
    } else {
        SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    }
    m_title->SetText(set.title);
    m_jobTitle->SetText(set.jobTitle);
    m_preparedBy->SetText(set.preparedBy);
    m_title->setFocus();
    return true;
}

void CTitlePage::SaveEdits()
{
    EvaluationRecordSet& set = RecordSet();
    set.title = m_title->Text();
    set.jobTitle = m_jobTitle->Text();
    set.preparedBy = m_preparedBy->Text();
}

int CTitlePage::OnNextStep()
{
    // A title that is only whitespace counts as empty; the page stays and nothing is saved.
    if (m_title->text().trimmed().isEmpty()) {
        ShowMessageBox(this, "Please enter a title for this evaluation.", "Close this message box.");
        return WizardIds::kStay;
    }
    SaveEdits();
    // Forward goes straight to the tree page by id, not to the next page in the sheet's order.
    return WizardIds::kTreePage;
}

int CTitlePage::OnBackStep()
{
    // The sheet reads this answer as a step to the previous page in its order.
    return WizardIds::kNeighbour;
}

int CTitlePage::GetHelpTopic()
{
    return 1620;
}
