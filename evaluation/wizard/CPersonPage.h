#pragma once

#include "BizObjectCollection.h"
#include "CEvaluationPage.h"
#include "RecordClasses.h"

class CStyledComboBox;
class CTLButton;

// Chooses the person evaluated, by a search on parts of the name, and offers
// to take over an earlier evaluation of the same person.
class CPersonPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kCombo = 21011;
    static constexpr int kFindPlaceholder = 21012;
    static constexpr int kFindCommand = 21013;

    explicit CPersonPage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

    void Find();

protected:
    void BuildControls() override;
    bool event(QEvent* event) override;

private:
    bool HasChosenEntry() const;
    // Asks what to do without a chosen person; false to stay on the page.
    bool AskToContinue(const char* question);

    CStyledComboBox* m_combo = nullptr;
    CTLButton* m_findButton = nullptr;
    CBizObjectCollection<CPerson> m_results;
};
