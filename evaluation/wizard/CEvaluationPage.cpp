/*
 * Binds a wizard page to the shared record set and supplies the default help topic.
 */
#include "CEvaluationPage.h"

CEvaluationPage::CEvaluationPage(int templateId, EvaluationRecordSet& recordSet)
    : CWizardPage(templateId)
    , m_recordSet(recordSet)
{
}

int CEvaluationPage::GetHelpTopic()
{
    return kDefaultHelpTopic;
}
