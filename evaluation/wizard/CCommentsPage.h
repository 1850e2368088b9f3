/*
 * Declares the comments page: a wizard page with one multi-line text control, under the id
 * kComments, bound to the record set's comments.
 */
#pragma once

#include "CEvaluationPage.h"

class CStyledTextEdit;

// Free closing comments.
class CCommentsPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kComments = 21009;

    explicit CCommentsPage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    CStyledTextEdit* m_comments = nullptr;
};
