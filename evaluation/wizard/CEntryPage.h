#pragma once

#include "CEvaluationPage.h"

#include <string>

class CStyledEdit;
class CStyledTextEdit;
class GoalEntry;
template <class Entry>
class EntryList;

// What the two entry pages share: one entry of a list, chosen on the tree
// page, edited in its fields and handed back to the tree page. An entry
// whose text is left empty is dropped, but only the entry being edited.
class CEntryPage : public CEvaluationPage
{
    Q_OBJECT
public:
    static constexpr int kWeight = 21022;
    static constexpr const char* kWeightTip =
        "The weight is a percentage which represents the portion of work time which should have been spent in "
        "regards to this responsibility during this evaluation period.";

    CEntryPage(int templateId, EvaluationRecordSet& recordSet);

    int OnNextStep() override;
    int OnBackStep() override;
    void SaveEdits() override;
    bool OnActivatePage() override;

    // The leading decimal number of a field's text, 0 when there is none.
    static int FieldNumber(const CStyledEdit* field);

protected:
    virtual EntryList<GoalEntry>& List() const = 0;
    virtual void ShowEntry(const GoalEntry& entry) = 0;
    virtual void StoreFields(GoalEntry& entry) = 0;
    virtual void ClearFields() = 0;
    virtual void SetTips() = 0;
    // The text field whose emptiness means "no entry".
    virtual CStyledTextEdit* TitleField() const = 0;

    CStyledTextEdit* AddEntryField(int id, int x, int y, int width, int height);
    CStyledEdit* AddNumberField(int id, int x, int y, int width, int height);

private:
    GoalEntry* EditedEntry() const;
    // Drops the edited entry; on Back only while it is the new, unfinished one.
    void DropEditedEntry(bool onlyUnfinished);

    const GoalEntry* m_edited = nullptr;
    bool m_editedWasUnfinished = false;
};
