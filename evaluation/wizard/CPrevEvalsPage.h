#pragma once

#include "CEvaluationPage.h"

class CStyledListBox;

// The other evaluations of the person, one of which may be taken over as the
// background of this one.
class CPrevEvalsPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kList = 21008;

    explicit CPrevEvalsPage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    CStyledListBox* m_list = nullptr;
};
