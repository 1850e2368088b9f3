#pragma once

#include "CEvaluationPage.h"

class AttributeEntry;
class CStyledTextEdit;
template <class Entry>
class EntryList;

// One strength with the plans to build on it, then one area needing
// improvement with its action plans.
class CSandWPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kDescription = 21006;
    static constexpr int kPlans = 21007;

    explicit CSandWPage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    int GetHelpTopic() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

protected:
    void BuildControls() override;

private:
    EntryList<AttributeEntry>& TargetList() const;

    CStyledTextEdit* m_description = nullptr;
    CStyledTextEdit* m_plans = nullptr;
    // The entry the fields show.
    const AttributeEntry* m_edited = nullptr;
};
