/*
 * Builds the page that edits one responsibility of the current period, with fields for its
 * description, accomplishments, weight and rating. The fields map to a GoalEntry in the record
 * set's responsibilities list, which shares its entry type with the goals. The base entry page
 * picks which entry is shown or stored; this file supplies the list, the layout and the copying
 * between fields and entry.
 */
#include "CResponsibilityPage.h"

#include "CStyledEdit.h"
#include "CStyledTextEdit.h"
#include "EvaluationRecordSet.h"
#include "WizardIds.h"

CResponsibilityPage::CResponsibilityPage(EvaluationRecordSet& recordSet)
    : CEntryPage(WizardIds::kResponsibilityPage, recordSet)
{
}

void CResponsibilityPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 50,
             "RESPONSIBILITIES FOR THE CURRENT EVALUATION PERIOD:  Enter a description, the accomplishments made "
             "towards this responsibility during this evaluation period, the weight and the rating.");
    AddLabel(WizardIds::kLabel1, 7, 56, 200, 14, "Responsibility");
    m_title = AddEntryField(kTitle, 7, 70, 376, 56);
    AddLabel(WizardIds::kLabel2, 7, 130, 200, 14, "Accomplishment");
    m_results = AddEntryField(kResults, 7, 144, 376, 78);
    AddLabel(WizardIds::kLabel3, 7, 234, 80, 14, "Weight (%)");
    m_weight = AddNumberField(kWeight, 80, 232, 40, 16);
    AddLabel(WizardIds::kLabel4, 150, 234, 130, 14, "Rating (from 1 to 5)");
    m_rating = AddNumberField(kRating, 282, 232, 40, 16);
}

EntryList<GoalEntry>& CResponsibilityPage::List() const
{
    return RecordSet().responsibilities;
}

void CResponsibilityPage::ShowEntry(const GoalEntry& entry)
{
    m_title->SetText(entry.title);
    m_results->SetText(entry.results);
    m_weight->SetText(std::to_string(entry.weight()));
    // Weight and rating are shown as decimal text.
    m_rating->SetText(std::to_string(entry.rating()));
}

void CResponsibilityPage::StoreFields(GoalEntry& entry)
{
    entry.title = m_title->Text();
    entry.results = m_results->Text();
    entry.setWeight(FieldNumber(m_weight));
    // Both numbers are parsed from the fields' text by FieldNumber before being stored.
    entry.setRating(FieldNumber(m_rating));
}

void CResponsibilityPage::ClearFields()
{
    // The text fields and the number fields have different types, so they are emptied in two
    // loops.
    for (CStyledTextEdit* field : {m_title, m_results})
        field->SetText("");
    for (CStyledEdit* field : {m_weight, m_rating})
        field->SetText("");
}

void CResponsibilityPage::SetTips()
{
    // The weight and rating fields both get tooltips; the rating tip lists what each value from 1
    // to 5 means.
    m_weight->SetTooltipText(kWeightTip, true);
    m_rating->SetTooltipText(kRatingTip, true);
}

int CResponsibilityPage::GetHelpTopic()
{
    return 1640;
}
