/*
 * Declares the responsibility entry page: the overrides its base calls to build, fill, read and
 * clear four fields, the ids of those fields and the tooltip text for the rating.
 */
#pragma once

#include "CEntryPage.h"

// One responsibility of the period: what it was, what was accomplished,
// its weight and its rating.
class CResponsibilityPage : public CEntryPage
{
    Q_OBJECT
public:
    static constexpr int kTitle = 21020;
    static constexpr int kResults = 21021;
    static constexpr int kRating = 21023;
    // SetTips shows this text as the rating field's tooltip.
    static constexpr const char* kRatingTip =
        "5 - Far Exceeded Expectations, 4 = Consistently Exceeded Expectations, 3 = Met and Exceeded Expectations, "
        "2 = Partially Met Expectations, 1 = Did Not Meet Expectations";

    explicit CResponsibilityPage(EvaluationRecordSet& recordSet);

    int GetHelpTopic() override;

protected:
    void BuildControls() override;
    EntryList<GoalEntry>& List() const override;
    void ShowEntry(const GoalEntry& entry) override;
    void StoreFields(GoalEntry& entry) override;
    void ClearFields() override;
    void SetTips() override;
    // Hands the base page the field that holds the responsibility's title.
    CStyledTextEdit* TitleField() const override { return m_title; }

private:
    CStyledTextEdit* m_title = nullptr;
    CStyledTextEdit* m_results = nullptr;
    CStyledEdit* m_weight = nullptr;
    CStyledEdit* m_rating = nullptr;
};
