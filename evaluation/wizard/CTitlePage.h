/*
 * Declares the title page, whose three single-line fields are named by the control numbers below.
 */
#pragma once

#include "CEvaluationPage.h"

class CStyledEdit;

// The evaluation's title, the job title of the person and the preparer.
class CTitlePage : public CEvaluationPage
{
    Q_OBJECT
public:
    // The numbers become the object names of the fields, so Control(id) can find them.
    static constexpr int kTitle = 21001;
    static constexpr int kPreparedBy = 21002;
    static constexpr int kJobTitle = 21003;

    explicit CTitlePage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    int GetHelpTopic() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    CStyledEdit* m_title = nullptr;
    CStyledEdit* m_jobTitle = nullptr;
    CStyledEdit* m_preparedBy = nullptr;
};
