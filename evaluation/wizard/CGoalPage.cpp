/*
 * Builds the page that edits one goal for the next period, with fields for its title, its desired
 * accomplishments and its weight. Each field maps to a member of a GoalEntry in the record set's
 * goals list. The base entry page decides which entry is shown or stored. This file supplies the
 * list, the field layout and the copying in both directions.
 */
#include "CGoalPage.h"

#include "CStyledEdit.h"
#include "CStyledTextEdit.h"
#include "EvaluationRecordSet.h"
#include "WizardIds.h"

CGoalPage::CGoalPage(EvaluationRecordSet& recordSet) : CEntryPage(WizardIds::kGoalPage, recordSet)
{
}

void CGoalPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 50,
             "GOALS FOR THE NEXT EVALUATION PERIOD:  Enter the title of this goal, the description of desired "
             "accomplishments to be made towards this goal, and the weight.");
    AddLabel(WizardIds::kLabel1, 7, 56, 200, 14, "Goal Title");
    m_title = AddEntryField(kTitle, 7, 70, 376, 56);
    AddLabel(WizardIds::kLabel2, 7, 130, 200, 14, "Description");
    m_description = AddEntryField(kDescription, 7, 144, 376, 78);
    AddLabel(WizardIds::kLabel3, 7, 234, 80, 14, "Weight (%)");
    m_weight = AddNumberField(kWeight, 80, 232, 40, 16);
}

EntryList<GoalEntry>& CGoalPage::List() const
{
    return RecordSet().goals;
}

// The description field shows successDescription, and the weight is shown as its decimal text.
void CGoalPage::ShowEntry(const GoalEntry& entry)
{
    m_title->SetText(entry.title);
    m_description->SetText(entry.successDescription);
    m_weight->SetText(std::to_string(entry.weight()));
}

void CGoalPage::StoreFields(GoalEntry& entry)
{
    entry.title = m_title->Text();
    entry.successDescription = m_description->Text();
    // The weight is parsed from the field's text by FieldNumber before it is stored through
    // setWeight.
    entry.setWeight(FieldNumber(m_weight));
}

void CGoalPage::ClearFields()
{
    m_title->SetText("");
    m_description->SetText("");
    m_weight->SetText("");
}

void CGoalPage::SetTips()
{
    // Only the weight field gets a tooltip on this page.
    m_weight->SetTooltipText(kWeightTip, true);
}

int CGoalPage::GetHelpTopic()
{
    return 1650;
}
