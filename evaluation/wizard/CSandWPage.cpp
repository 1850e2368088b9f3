/*
 * One page edits the first strength and then the first weakness, switched by weaknessesMode.
 * Activation shows the first entry of the matching list, or appends a new one marked by mode, and
 * m_edited points at it. SaveEdits finds that entry in the list by address, and either stores the
 * two fields into it or removes it when its description is empty. Next and Back save first, then
 * switch mode on this page or leave it: after weaknesses for the comments page, before strengths
 * for the tree page.
 */
#include "CSandWPage.h"

#include "CStyledTextEdit.h"
#include "EvaluationRecordSet.h"
#include "WizardIds.h"

namespace {

struct ModeTexts {
    const char* instruction;
    const char* firstCaption;
    const char* secondCaption;
};

const ModeTexts kStrengthTexts = {
    "Describe specific strengths and how you plan to maximize and enhance these assets.",
    "Strengths",
    "Plans to Cultivate these strengths",
};
const ModeTexts kWeaknessTexts = {
    "Describe areas for improvement and plans to strengthen those areas.  Plans may include internal or external "
    "training, seminars, books or projects.",
    "Areas for Improvement",
    "Action Plans for the next evaluation period",
};

} // namespace

CSandWPage::CSandWPage(EvaluationRecordSet& recordSet) : CEvaluationPage(WizardIds::kStrengthsPage, recordSet)
{
}

void CSandWPage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 0, 0, 390, 31);
    AddLabel(WizardIds::kLabel1, 5, 36, 380, 16);
    m_description = new CStyledTextEdit(this);
    Place(m_description, kDescription, 5, 54, 380, 90);
    AddLabel(WizardIds::kLabel2, 4, 159, 380, 16);
    m_plans = new CStyledTextEdit(this);
    Place(m_plans, kPlans, 4, 176, 380, 90);
}

EntryList<AttributeEntry>& CSandWPage::TargetList() const
{
    EvaluationRecordSet& set = RecordSet();
    return set.weaknessesMode ? set.weaknesses : set.strengths;
}

bool CSandWPage::OnActivatePage()
{
    const bool weaknesses = RecordSet().weaknessesMode;
    // The labels are set again on each activation, because the same controls serve both modes.
    const ModeTexts& texts = weaknesses ? kWeaknessTexts : kStrengthTexts;
    SetLabelText(WizardIds::kLabel0, texts.instruction);
    SetLabelText(WizardIds::kLabel1, texts.firstCaption);
    SetLabelText(WizardIds::kLabel2, texts.secondCaption);

    EntryList<AttributeEntry>& list = TargetList();
    // With an entry in the list, the one first() leaves current is edited. Otherwise a new entry
    // is appended, and it is flagged as a weakness only in weaknesses mode.
    if (list.first()) {
        m_edited = list.current();
        m_description->SetText(m_edited->description);
        m_plans->SetText(m_edited->plans);
    } else {
        AttributeEntry& entry = list.appendNew();
        entry.isWeakness = weaknesses;
        m_edited = &entry;
        m_description->SetText("");
        m_plans->SetText("");
    }
    m_description->setFocus();
    return true;
}

void CSandWPage::SaveEdits()
{
    EntryList<AttributeEntry>& list = TargetList();
    int index = 0;
    AttributeEntry* edited = nullptr;
    // The edited entry is looked up by address, so a null m_edited, or an entry no longer in the
    // list, saves nothing.
    for (AttributeEntry& entry : list) {
        if (&entry == m_edited) {
            edited = &entry;
            break;
        }
        ++index;
    }
    if (!edited)
        return;
    const std::string description = m_description->Text();
    if (description.empty()) {
        // An entry left empty was never meant: only the one the fields show
        // goes, and a stored one only when the user emptied it.
        list.removeAt(index);
        m_edited = nullptr;
        return;
    }
    edited->description = description;
    edited->plans = m_plans->Text();
    list.at(index);
}

int CSandWPage::OnNextStep()
{
    SaveEdits();
    EvaluationRecordSet& set = RecordSet();
    if (set.weaknessesMode)
        return WizardIds::kCommentsPage;
    // Next on strengths saves them and shows weaknesses on the same page; Next on weaknesses goes
    // on to the comments page.
    set.weaknessesMode = true;
    OnActivatePage();
    return WizardIds::kStay;
}

int CSandWPage::OnBackStep()
{
    SaveEdits();
    EvaluationRecordSet& set = RecordSet();
    if (!set.weaknessesMode)
        return WizardIds::kTreePage;
    // Back on weaknesses returns to strengths on this page; Back on strengths goes to the tree
    // page.
    set.weaknessesMode = false;
    OnActivatePage();
    return WizardIds::kStay;
}

int CSandWPage::GetHelpTopic()
{
    // The help topic follows the current mode.
    return RecordSet().weaknessesMode ? 1680 : 1670;
}
