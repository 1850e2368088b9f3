/*
 * One page serves two modes, switched by goalsMode: first the period's responsibilities, then the
 * goals for the next period. Each activation rebuilds a tree from the matching list. The tree
 * holds a caption, one node per entry with weight and maybe rating, a detail line under each, and
 * two action nodes. Each node's kind carries the entry's index or a negative marker. The wizard's
 * Next button, relabelled Add/Edit, opens the entry page. Finish, relabelled Next Step, moves from
 * responsibilities to goals on this page and then on to strengths, refused while the weights sum
 * past 100.
 */
#include "CResponsibilityTreePage.h"

#include "CItemTree.h"
#include "CTLButton.h"
#include "CWizardSheet.h"
#include "CommandEvent.h"
#include "EvaluationRecordSet.h"
#include "ShowMessageBox.h"
#include "WizardIds.h"

namespace {

const char* const kGoalsInstruction =
    "Select your choice below and press the Add/Edit button until you have added all the goals for the next "
    "period.  Then press the Next Step button.";
const char* const kResponsibilitiesInstruction =
    "Select your choice below and press the Add/Edit button until you have added all the responsibilities.  Then "
    "press the Next Step button.";
const char* const kOverHundredText =
    "The sum of the weights of these responsibilities exceeds 100%.  The weight of a given responsibility "
    "communicates to the interviewee how much of his or her time should be spent towards that responsibility.  "
    "Please adjust the weights so that the total is equal to or less than 100%";

} // namespace

CResponsibilityTreePage::CResponsibilityTreePage(EvaluationRecordSet& recordSet)
    : CEvaluationPage(WizardIds::kTreePage, recordSet)
{
}

void CResponsibilityTreePage::BuildControls()
{
    AddLabel(WizardIds::kLabel0, 7, 4, 376, 44);
    m_treeHost = new QWidget(this);
    Place(m_treeHost, kTreeHost, 10, 51, 375, 193);
    AddLabel(WizardIds::kLabel1, 10, 250, 270, 16);
    QWidget* placeholder = AddPlaceholder(kRemovePlaceholder, 290, 246, 92, 24);
    m_removeButton = new CTLButton(Sheet()->ResourceLibrary(), kRemoveCommand, WizardIds::kPageButtonWindowId,
                                   WizardIds::kPageButtonPictureSize, QStringLiteral("WIZRES\\delete2_24.png"),
                                   QStringLiteral("Remove"), this, placeholder);
    m_removeButton->setObjectName(QString::number(kRemoveCommand));
    m_removeButton->Enable(false);
    m_removeButton->show();
}

EntryList<GoalEntry>& CResponsibilityTreePage::TargetList() const
{
    EvaluationRecordSet& set = RecordSet();
    return set.goalsMode ? set.goals : set.responsibilities;
}

std::string CResponsibilityTreePage::FlattenLineBreaks(const std::string& text)
{
    std::string flat;
    flat.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            flat += c;
            continue;
        }
        // Past the end, next is '\0', so a break at the very end is dropped. For example,
        // "a\r\nb\nc" gives "a bc".
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) {
            flat += ' ';
            ++i;
        }
    }
    return flat;
}

bool CResponsibilityTreePage::OnActivatePage()
{
    // The instruction is chosen again on each activation, because the same page serves both modes.
    SetLabelText(WizardIds::kLabel0, RecordSet().goalsMode ? kGoalsInstruction : kResponsibilitiesInstruction);
    RebuildTree();
    CWizardSheet* sheet = Sheet();
    // Next and Finish are relabelled here. OnFinishStep and OnBackStep restore them when the
    // wizard leaves the page.
    sheet->SetButtonLook(WizardIds::kNext, QStringLiteral("Add/Edit"), QStringLiteral("WIZRES\\redo.png"));
    sheet->SetButtonLook(WizardIds::kFinish, QStringLiteral("Next Step"),
                         QStringLiteral("WIZRES\\arrow_right_green.png"));
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag | WizardIds::kFinishFlag);
    return true;
}

void CResponsibilityTreePage::RebuildTree()
{
    // The tree is deleted and created anew on every rebuild, so a pointer taken from Tree() before
    // a rebuild no longer refers to the shown tree.
    delete m_tree;
    m_tree = new CItemTree(m_treeHost);
    m_tree->Create(QStringLiteral("TellomirTree"), m_treeHost->rect(), m_treeHost, kTreeId);
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->SetFont(12, false, false, QStringLiteral("Tahoma"));
    m_tree->SetTextColor(QColor(0, 64, 128));
    m_tree->SetNotificationId(kTreeId);
    // Tree notifications come to this page as command events with kTreeId, which event handles.
    m_tree->SetNotificationTarget(this);
    m_tree->show();
    // The total is reset on each rebuild, so it sums only the current list's weights.
    m_total = 0;

    const bool goals = RecordSet().goalsMode;
    ItemTreeNode* caption = m_tree->InsertNode(CItemTree::RootMarker(), goals ? "GOALS" : "RESPONSIBILITIES");
    caption->expanded = true;
    caption->kind = kCaptionNode;

    EntryList<GoalEntry>& list = TargetList();
    for (int i = list.count() - 1; i >= 0; --i) {
        const GoalEntry& entry = list[i];
        std::string text = entry.title + " - WEIGHT(" + std::to_string(entry.weight()) + "%)";
        if (!goals)
            text += ", RATING(" + std::to_string(entry.rating()) + ")";
        m_total += entry.weight();
        ItemTreeNode* node = m_tree->InsertNode(caption, FlattenLineBreaks(text));
        // Both an entry's node and its detail line carry the entry's index, so selecting either
        // one picks that entry.
        node->kind = i;
        const std::string detail = goals ? "EXPECTATIONS - " + entry.successDescription : "RESULTS - " + entry.results;
        ItemTreeNode* line = m_tree->InsertNode(node, FlattenLineBreaks(detail));
        line->kind = i;
    }
    m_tree->InsertNode(caption, "(VIEW ARCHIVED GOALS AND RESPONSIBILITIES)")->kind = kArchiveNode;
    m_tree->InsertNode(caption, "(CREATE NEW)")->kind = kCreateNewNode;

    // For example, weights 40 and 70 show "Total Percentage: 110", and OnFinishStep then refuses
    // to go on.
    SetLabelText(WizardIds::kLabel1,
                 std::string(goals ? "GOALS" : "RESPONSIBILITIES") + " - Total Percentage: " + std::to_string(m_total));
    m_tree->update();
}

int CResponsibilityTreePage::SelectedNumber(bool& any) const
{
    // With no tree or no selection, any is false and the create-new marker is returned.
    const ItemTreeNode* selected = m_tree ? m_tree->SelectedNode() : nullptr;
    any = selected != nullptr;
    return selected ? selected->kind : kCreateNewNode;
}

bool CResponsibilityTreePage::event(QEvent* event)
{
    if (event->type() == CommandEvent::eventType()) {
        const auto* command = static_cast<CommandEvent*>(event);
        // Only notification code 1 from the tree is acted on.
        if (command->commandId() == kTreeId && command->notificationCode() == 1)
            OnNodeClicked();
        else if (command->commandId() == kRemoveCommand)
            OnRemove();
        return true;
    }
    return CEvaluationPage::event(event);
}

void CResponsibilityTreePage::OnNodeClicked()
{
    bool any = false;
    const int number = SelectedNumber(any);
    // A click on "create new" or "archive" posts Next at once, so one click opens the entry or
    // archive page. Any other node, the caption included, just enables Remove.
    if (any && (number == kCreateNewNode || number == kArchiveNode)) {
        m_removeButton->Enable(false);
        Sheet()->PostNext();
    } else if (any) {
        m_removeButton->Enable(true);
    }
}

void CResponsibilityTreePage::OnRemove()
{
    bool any = false;
    const int number = SelectedNumber(any);
    // The caption and action nodes carry negative numbers, so Remove ignores them.
    if (!any || number < 0)
        return;
    TargetList().removeAt(number);
    RebuildTree();
    m_removeButton->Enable(false);
}

int CResponsibilityTreePage::OnNextStep()
{
    bool any = false;
    const int number = SelectedNumber(any);
    EntryList<GoalEntry>& list = TargetList();
    // An entry node opens its entry, and the archive node goes to the all-goals page. No
    // selection, the caption or "create new" appends a new entry before the entry page opens.
    if (any && number >= 0) {
        list.at(number);
    } else if (any && number == kArchiveNode) {
        return WizardIds::kAllGoalsPage;
    } else {
        list.appendNew();
    }
    return RecordSet().goalsMode ? WizardIds::kGoalPage : WizardIds::kResponsibilityPage;
}

int CResponsibilityTreePage::OnFinishStep()
{
    // A total of exactly 100 is allowed; anything above it keeps the user on this page.
    if (m_total > 100) {
        ShowMessageBox(this, kOverHundredText, "Close This Message Box");
        return WizardIds::kStay;
    }
    CWizardSheet* sheet = Sheet();
    sheet->RestoreButtonLook(WizardIds::kNext);
    sheet->RestoreButtonLook(WizardIds::kFinish);
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    EvaluationRecordSet& set = RecordSet();
    // Leaving goals mode clears weaknessesMode so that the next page starts with strengths.
    if (set.goalsMode) {
        set.weaknessesMode = false;
        return WizardIds::kStrengthsPage;
    }
    // In responsibilities mode the page switches to goals and stays. OnActivatePage relabels the
    // buttons that were just restored.
    set.goalsMode = true;
    OnActivatePage();
    return WizardIds::kStay;
}

int CResponsibilityTreePage::OnBackStep()
{
    EvaluationRecordSet& set = RecordSet();
    // Back in goals mode returns to responsibilities on this same page. Back in responsibilities
    // mode leaves for the title page.
    if (set.goalsMode) {
        set.goalsMode = false;
        OnActivatePage();
        return WizardIds::kStay;
    }
    CWizardSheet* sheet = Sheet();
    sheet->RestoreButtonLook(WizardIds::kNext);
    sheet->RestoreButtonLook(WizardIds::kFinish);
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    return WizardIds::kTitlePage;
}

int CResponsibilityTreePage::GetHelpTopic()
{
    // The help topic follows the current mode.
    return RecordSet().goalsMode ? 1660 : 1630;
}
