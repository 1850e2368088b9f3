/*
 * Declares the goal entry page: the overrides the entry page base calls to build, fill, read and
 * clear its fields, and the field pointers those overrides share.
 */
#pragma once

#include "CEntryPage.h"

// One goal for the next period: its title, the accomplishments desired and
// its weight.
class CGoalPage : public CEntryPage
{
    Q_OBJECT
public:
    static constexpr int kTitle = 21005;
    static constexpr int kDescription = 21004;

    explicit CGoalPage(EvaluationRecordSet& recordSet);

    int GetHelpTopic() override;

protected:
    void BuildControls() override;
    EntryList<GoalEntry>& List() const override;
    void ShowEntry(const GoalEntry& entry) override;
    void StoreFields(GoalEntry& entry) override;
    void ClearFields() override;
    void SetTips() override;
    // Hands the base page the field that holds the goal's title.
    CStyledTextEdit* TitleField() const override { return m_title; }

private:
    CStyledTextEdit* m_title = nullptr;
    CStyledTextEdit* m_description = nullptr;
    CStyledEdit* m_weight = nullptr;
};
