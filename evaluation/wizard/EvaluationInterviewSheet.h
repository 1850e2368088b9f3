#pragma once

#include "CWizardSheet.h"
#include "EvaluationRecordSet.h"

// The evaluation interview: eleven pages over one evaluation record set.
// The object may outlive its window (the host frees it later); MakeCopy and
// PrintInterview use it without any window, only for its record set.
class EvaluationInterviewSheet : public CWizardSheet
{
    Q_OBJECT
public:
    explicit EvaluationInterviewSheet(QWidget* parent = nullptr);
    ~EvaluationInterviewSheet() override;

    EvaluationRecordSet& RecordSet() { return m_recordSet; }

    // Creates the pages and buttons and shows the first page, or the page
    // the user left this evaluation on.
    void StartInterview(const std::string& evaluationId);

    void CloseSheet() override;
    void FinishAndClose() override;
    std::string GetWizardName() const override;
    std::string DescribePages() override;
    void RestorePageMode(int pageId, bool flag, const std::string& guid) override;

protected:
    void WriteExitPointAndData(int pageId) override;

private:
    EvaluationRecordSet m_recordSet;
};
