#pragma once

#include "CEvaluationPage.h"

#include <string>

class CItemTree;
class CTLButton;
class GoalEntry;
template <class Entry>
class EntryList;

// The responsibilities of the period, then the goals for the next one, as a
// tree with their weights and the running total. Entries are added and
// edited on the entry pages; the total may not pass 100 percent.
class CResponsibilityTreePage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kTreeHost = 21002;
    static constexpr int kRemovePlaceholder = 21902;
    static constexpr int kRemoveCommand = 21901;
    static constexpr int kTreeId = 21910;

    // Numbers the tree's nodes carry besides an entry's index.
    static constexpr int kCaptionNode = -99;
    static constexpr int kArchiveNode = -2;
    static constexpr int kCreateNewNode = -1;

    explicit CResponsibilityTreePage(EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    int OnFinishStep() override;
    int GetHelpTopic() override;
    bool OnActivatePage() override;

    CItemTree* Tree() const { return m_tree; }
    int TotalWeight() const { return m_total; }

    // Lines of text as the tree shows them: each CR LF or LF CR pair one
    // space, any other CR or LF dropped.
    static std::string FlattenLineBreaks(const std::string& text);

protected:
    void BuildControls() override;
    bool event(QEvent* event) override;

private:
    EntryList<GoalEntry>& TargetList() const;
    void RebuildTree();
    int SelectedNumber(bool& any) const;
    void OnNodeClicked();
    void OnRemove();

    QWidget* m_treeHost = nullptr;
    CItemTree* m_tree = nullptr;
    CTLButton* m_removeButton = nullptr;
    int m_total = 0;
};
