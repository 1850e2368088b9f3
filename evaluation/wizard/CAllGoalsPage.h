#pragma once

#include "CEvaluationPage.h"

class CStyledListBox;

// Every goal and responsibility ever stored, one of which is taken over
// into the list the tree page works on.
class CAllGoalsPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kList = 21003;

    explicit CAllGoalsPage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    bool IsDuplicate(int libraryIndex) const;
    void TakeOver();

    CStyledListBox* m_list = nullptr;
};
