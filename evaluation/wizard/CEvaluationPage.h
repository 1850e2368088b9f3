#pragma once

#include "CWizardPage.h"

class EvaluationRecordSet;

// A page of the evaluation interview, working on the sheet's record set.
class CEvaluationPage : public CWizardPage
{
    Q_OBJECT
public:
    static constexpr int kDefaultHelpTopic = 1600;

    CEvaluationPage(int templateId, EvaluationRecordSet& recordSet);

    int GetHelpTopic() override;

protected:
    EvaluationRecordSet& RecordSet() const { return m_recordSet; }

private:
    EvaluationRecordSet& m_recordSet;
};
