#pragma once

#include "CEvaluationPage.h"

class QPlainTextEdit;

// The whole review for a last look; Finish offers it as a text file and
// stores the evaluation.
class CFinishPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kReview = 21007;

    explicit CFinishPage(EvaluationRecordSet& recordSet);

    int OnFinishStep() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    QPlainTextEdit* m_review = nullptr;
    std::string m_reviewText;
};
