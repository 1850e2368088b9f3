/*
 * Runs the evaluation interview over one EvaluationRecordSet shared by all eleven pages.
 * StartInterview builds every page, adds them in the order a user walks through them, creates the
 * buttons, then loads the evaluation and shows either the first page or the page saved as this
 * user's exit point. Finishing deletes the exit point, and Save and Close writes it along with the
 * data. Page modes restored from the jump dialog or the exit point become two flags on the record
 * set.
 */
#include "EvaluationInterviewSheet.h"

#include "CAllGoalsPage.h"
#include "CCommentsPage.h"
#include "CDatesPage.h"
#include "CFinishPage.h"
#include "CGoalPage.h"
#include "CPersonPage.h"
#include "CPrevEvalsPage.h"
#include "CResponsibilityPage.h"
#include "CResponsibilityTreePage.h"
#include "CSandWPage.h"
#include "CTitlePage.h"
#include "DbConnection.h"
#include "EvaluationExitPoint.h"
#include "EvaluationPageDescription.h"
#include "Finders.h"
#include "RecordClasses.h"
#include "StoredText.h"
#include "SystemUserName.h"
#include "TextFunctions.h"
#include "WizardIds.h"

#include <map>

EvaluationInterviewSheet::EvaluationInterviewSheet(QWidget* parent) : CWizardSheet(parent)
{
    setObjectName(QStringLiteral("EvaluationInterviewSheet"));
}

EvaluationInterviewSheet::~EvaluationInterviewSheet() = default;

void EvaluationInterviewSheet::StartInterview(const std::string& evaluationId)
{
    // Created in the order of their templates' numbers as the dialogs were
    // made; kept in the order a user goes through them.
    std::map<int, CWizardPage*> byTemplate;
    for (CWizardPage* page : std::initializer_list<CWizardPage*>{
             new CPersonPage(m_recordSet), new CDatesPage(m_recordSet), new CTitlePage(m_recordSet),
             new CPrevEvalsPage(m_recordSet), new CResponsibilityPage(m_recordSet), new CGoalPage(m_recordSet),
             new CResponsibilityTreePage(m_recordSet), new CAllGoalsPage(m_recordSet), new CSandWPage(m_recordSet),
             new CCommentsPage(m_recordSet), new CFinishPage(m_recordSet)}) {
        page->Create(this);
        // Each page is created with its controls built before the map indexes it by template id.
        byTemplate[page->TemplateId()] = page;
    }
    // The order here, not the creation order, drives Next and Back; for example, the tree page
    // comes before the responsibility page. Every id must be in the map, or at() throws.
    for (int id : {WizardIds::kPersonPage, WizardIds::kDatesPage, WizardIds::kTitlePage, WizardIds::kPrevEvalsPage,
                   WizardIds::kTreePage, WizardIds::kResponsibilityPage, WizardIds::kAllGoalsPage, WizardIds::kGoalPage,
                   WizardIds::kStrengthsPage, WizardIds::kCommentsPage, WizardIds::kFinishPage})
        AddPage(byTemplate.at(id));
    CreateButtons();

    // An empty id starts a new evaluation under a fresh GUID, with no exit point to look for.
    if (evaluationId.empty()) {
        m_recordSet.LoadEvaluation(NewGuidString());
        ShowPageById(WizardIds::kPersonPage);
        return;
    }
    m_recordSet.LoadEvaluation(evaluationId);
    CDbConnection connection;
    connection.connect();
    CWizardExitPoint exitPoint;
    // Exit points are keyed by system user, wizard name and evaluation id. The restored mode flag
    // is always false here, and an unknown page id falls through to the first page.
    if (LoadExitPoint(connection, SystemUserName(), GetWizardName(), evaluationId, exitPoint)) {
        const int pageId = TextToInt(exitPoint.getPageId());
        RestorePageMode(pageId, false, TextFromDatabase(exitPoint.getSecondaryID()));
        if (ShowPageById(pageId))
            return;
    }
    ShowPageById(WizardIds::kPersonPage);
}

void EvaluationInterviewSheet::CloseSheet()
{
    // The object stays until the host frees it; only the window goes.
    hide();
    setEnabled(false);
}

void EvaluationInterviewSheet::FinishAndClose()
{
    CDbConnection connection;
    connection.connect();
    // Removing the exit point makes a finished evaluation reopen at the first page.
    DeleteExitPoint(connection, SystemUserName(), GetWizardName(), m_recordSet.evaluationId);
    CloseSheet();
}

std::string EvaluationInterviewSheet::GetWizardName() const
{
    // The name is part of the exit-point key, so changing it orphans the saved resume points.
    return "Evaluation";
}

void EvaluationInterviewSheet::WriteExitPointAndData(int pageId)
{
    // The resume point names this evaluation, no second item and no item
    // number; the store joins its transaction.
    StoreWithExitPoint(m_recordSet, GetWizardName(), std::to_string(pageId), SystemUserName());
}

std::string EvaluationInterviewSheet::DescribePages()
{
    return DescribeEvaluationPages(m_recordSet);
}

void EvaluationInterviewSheet::RestorePageMode(int pageId, bool flag, const std::string&)
{
    // Only the tree page and the strengths page have a mode, and the guid is not used; other page
    // ids change nothing.
    if (pageId == WizardIds::kTreePage)
        m_recordSet.goalsMode = flag;
    else if (pageId == WizardIds::kStrengthsPage)
        m_recordSet.weaknessesMode = flag;
}
