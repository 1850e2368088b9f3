/*
 * Shared logic of the entry pages. On activation a page edits the list's current entry, creating
 * one if the list is empty, and remembers it by address and by whether it was new and untitled.
 * Next with a title stores the fields; Next without one drops the entry. Back drops an untitled
 * entry only if it started out new and untitled. Subclasses supply the list, the fields and the
 * tips.
 */
#include "CEntryPage.h"

#include "CStyledEdit.h"
#include "CStyledTextEdit.h"
#include "EntryList.h"
#include "EvaluationRecordSet.h"
#include "GoalEntry.h"
#include "ParsePageDescription.h"
#include "WizardIds.h"

#include <QRegularExpressionValidator>

CEntryPage::CEntryPage(int templateId, EvaluationRecordSet& recordSet) : CEvaluationPage(templateId, recordSet)
{
}

CStyledTextEdit* CEntryPage::AddEntryField(int id, int x, int y, int width, int height)
{
    auto* field = new CStyledTextEdit(this);
    Place(field, id, x, y, width, height);
    return field;
}

CStyledEdit* CEntryPage::AddNumberField(int id, int x, int y, int width, int height)
{
    auto* field = new CStyledEdit(this);
    // Only digits are accepted, and an empty field is allowed.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    Place(field, id, x, y, width, height);
    return field;
}

int CEntryPage::FieldNumber(const CStyledEdit* field)
{
    // An empty field gives 0.
    return LeadingNumber(field->text().toStdString());
}

GoalEntry* CEntryPage::EditedEntry() const
{
    EntryList<GoalEntry>& list = List();
    // The entry is found by address in the list rather than dereferenced. The result is null once
    // the entry has left the list.
    for (GoalEntry& entry : list)
        if (&entry == m_edited)
            return &entry;
    return nullptr;
}

bool CEntryPage::OnActivatePage()
{
    EntryList<GoalEntry>& list = List();
    // An empty list gets a new entry, so there is always one to edit.
    if (list.count() == 0)
        list.appendNew();
    if (!list.current())
        list.last();
    GoalEntry* entry = list.current();
    m_edited = entry;
    // Only an entry that was new and had no title on arrival may be dropped on Back.
    m_editedWasUnfinished = entry->isNew && entry->title.empty();
    ShowEntry(*entry);
    TitleField()->setFocus();
    SetWizardButtons(WizardIds::kBackFlag | WizardIds::kNextFlag);
    SetTips();
    return true;
}

void CEntryPage::SaveEdits()
{
    GoalEntry* entry = EditedEntry();
    // With an empty title nothing is stored, and the entry keeps its earlier values.
    if (!entry || TitleField()->Text().empty())
        return;
    StoreFields(*entry);
}

void CEntryPage::DropEditedEntry(bool onlyUnfinished)
{
    if (onlyUnfinished && !m_editedWasUnfinished)
        return;
    EntryList<GoalEntry>& list = List();
    int index = 0;
    for (GoalEntry& entry : list) {
        if (&entry == m_edited) {
            list.removeAt(index);
            break;
        }
        ++index;
    }
    m_edited = nullptr;
}

int CEntryPage::OnNextStep()
{
    if (TitleField()->Text().empty()) {
        // Next with an empty title drops the edited entry, even one that existed before.
        DropEditedEntry(false);
    } else {
        SaveEdits();
        ClearFields();
    }
    return WizardIds::kTreePage;
}

int CEntryPage::OnBackStep()
{
    if (TitleField()->Text().empty())
        DropEditedEntry(true);
    return WizardIds::kTreePage;
}
