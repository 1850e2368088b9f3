/*
 * Holds the staff as they are edited in memory and writes them back. Load reads every Person row;
 * SetValue, Add and Remove then set per-entry flags; Matching filters and orders the entries
 * through the search index; Store writes the changes in one transaction. Each entry records
 * whether its row exists in the database and whether it was edited or removed, and Store uses
 * these two flags to choose an insert, an update or a delete. Edits to searched columns mark that
 * entry stale in the index, so the next Matching refolds only those entries. Free helpers build a
 * display name, test for a usable name and count the evaluations that name a person.
 */
#include "StaffList.h"

#include "BizObjectCollection.h"
#include "DbConnection.h"
#include "SqlCommand.h"
#include "TableChain.h"
#include "TextFunctions.h"

#include <algorithm>
#include <memory>

namespace {

// Only these four columns feed the search index, so only edits to them need to invalidate it.
bool IsSearched(CPerson::Column column)
{
    return column == CPerson::col_FirstName || column == CPerson::col_MiddleName || column == CPerson::col_LastName ||
           column == CPerson::col_Email;
}

// The record statements take a run of two apostrophes for one escaped
// apostrophe, so every apostrophe the user typed goes in doubled; then the
// database holds exactly what was typed.
std::string DoubledQuotes(std::string text)
{
    EscapeQuotes(text);
    return text;
}

// CPerson receives every value with its apostrophes doubled, as its record statements require.
std::unique_ptr<CPerson> RecordOf(const PersonValues& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const std::string& value : values)
        texts.push_back(DoubledQuotes(value));
    return std::make_unique<CPerson>(std::move(texts));
}

// A quoted SQL literal holding exactly the given text.
std::string SqlLiteral(const std::string& text)
{
    // Apostrophes are doubled before EscapeSqlText sees the text, and the result is then wrapped
    // in single quotes.
    return "'" + EscapeSqlText(DoubledQuotes(text)) + "'";
}

} // namespace

void StaffList::Load(CDbConnection& connection)
{
    // The rows are built in a local vector and swapped in at the end, so a statement that raises
    // leaves the current entries untouched.
    std::vector<Entry> entries;
    CResultTable table = RunStatement(connection, CRecord::selectStatement(CPerson::tableDef()));
    entries.reserve(table.rowCount());
    ForEachRow(table, [&entries](CResultTable& row) {
        // As stored: the usual CR LF reading would write changed bytes back.
        std::vector<std::string> values = RowValues(row, CPerson::ColumnCount, LineBreaks::AsStored);
        Entry entry;
        std::move(values.begin(), values.end(), entry.values.begin());
        // Every loaded entry starts as stored with no change, so a fresh Load leaves HasChanges
        // false.
        entry.stored = true;
        entries.push_back(std::move(entry));
    });
    m_entries.swap(entries);
    // After a reload an index may name a different person, so the whole search index is rebuilt on
    // the next Matching.
    m_search.InvalidateAll();
}

const std::string& StaffList::Value(std::size_t index, CPerson::Column column) const
{
    return m_entries.at(index).values.at(static_cast<std::size_t>(column));
}

void StaffList::SetValue(std::size_t index, CPerson::Column column, const std::string& text)
{
    Entry& entry = m_entries.at(index);
    // The identifier is fixed once an entry exists, and any write to it is silently ignored.
    if (column == CPerson::col_PersonID)
        return;
    std::string& value = entry.values.at(static_cast<std::size_t>(column));
    // Setting the same text is no change, so the entry is not marked Edited.
    if (value == text)
        return;
    value = text;
    // Editing a removed entry does not clear Removed; Removed always wins over Edited.
    if (entry.change == Change::None)
        entry.change = Change::Edited;
    if (IsSearched(column))
        m_search.Invalidate(index);
}

std::size_t StaffList::Add(const PersonValues& values)
{
    Entry entry;
    entry.values = values;
    // Any identifier in the given values is overwritten. The entry starts as not stored and
    // unchanged, so Store inserts it, and Refresh treats an index past its count as new.
    entry.values[CPerson::col_PersonID] = NewGuidString();
    m_entries.push_back(std::move(entry));
    return m_entries.size() - 1;
}

void StaffList::Remove(std::size_t index)
{
    // The entry stays in the vector, so every other index keeps naming the same person.
    m_entries.at(index).change = Change::Removed;
}

bool StaffList::HasChanges() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& entry) {
        // Removing a stored entry is a change. Removing an entry that was never stored cancels its
        // Add, so Add followed by Remove leaves HasChanges false.
        if (entry.change == Change::Removed)
            return entry.stored;
        return !entry.stored || entry.change == Change::Edited;
    });
}

std::vector<std::size_t> StaffList::Matching(const std::string& search) const
{
    // Refreshing first makes the index cover entries added or edited since the last search.
    m_search.Refresh(m_entries.size(), [this](std::size_t i) {
        const PersonValues& v = m_entries[i].values;
        return StaffSearchIndex::NameParts{&v[CPerson::col_FirstName], &v[CPerson::col_MiddleName],
                                           &v[CPerson::col_LastName], &v[CPerson::col_Email]};
    });
    const std::string folded = StaffSearchIndex::Folded(search);
    std::vector<char> shown;
    // A search that folds to nothing shows every entry.
    if (folded.empty())
        shown.assign(m_entries.size(), 1);
    else
        m_search.FindAll(folded, shown);
    // Entries are visited in index order, the order in memory; the list
    // order then only reads these flags.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].change == Change::Removed)
            shown[i] = 0;
    std::vector<std::size_t> found;
    // The index's order supplies the sorting; the flags only filter it.
    for (const std::size_t i : m_search.Order())
        if (shown[i])
            found.push_back(i);
    return found;
}

void StaffList::Store(CDbConnection& connection)
{
    CBizObjectCollection<CPerson> persons;
    std::vector<const std::string*> removedIds;
    // Removed and stored entries are deleted, entries never stored are added, and stored edited
    // entries are updated. Every other entry is skipped.
    for (const Entry& entry : m_entries) {
        if (entry.change == Change::Removed) {
            // An entry added and then removed has no row to delete.
            if (!entry.stored)
                continue;
            persons.load(RecordOf(entry.values).release());
            // Through the base: CPerson's own setState writes the State column.
            static_cast<CBizObject*>(persons.at(persons.size() - 1))->setState(RecordDeleted);
            // This pointer into m_entries stays valid because m_entries is not touched until after
            // the commit.
            removedIds.push_back(&entry.values[CPerson::col_PersonID]);
        } else if (!entry.stored) {
            persons.add(RecordOf(entry.values).release());
        } else if (entry.change == Change::Edited) {
            persons.load(RecordOf(entry.values).release());
            static_cast<CBizObject*>(persons.at(persons.size() - 1))->setState(RecordModified);
        }
    }
    // When nothing changed, no transaction is opened.
    if (persons.empty())
        return;

    // If anything raises before commit, the flag updates below never run, so every change remains
    // for a later Store.
    CDbTransaction transaction(connection);
    SaveTable(connection, persons);
    // The cross-reference rows of removed persons are deleted in the same transaction as the
    // Person rows.
    for (const std::string* id : removedIds)
        RunStatement(connection, "DELETE FROM SurveyPersonXref WHERE PersonID = " + SqlLiteral(*id));
    transaction.commit();

    // Written: what the list holds is now what the database holds. A removed
    // person stays marked, as a person no longer stored.
    for (Entry& entry : m_entries) {
        if (entry.change == Change::Removed) {
            // Marking a removed entry as not stored makes later Store calls and HasChanges skip
            // it.
            entry.stored = false;
        } else {
            entry.stored = true;
            entry.change = Change::None;
        }
    }
}

bool HasFirstOrLastName(const PersonValues& values)
{
    const auto filled = [](const std::string& text) {
        // A field of only whitespace counts as empty, so " \t" is not a name.
        return text.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
    };
    return filled(values[CPerson::col_FirstName]) || filled(values[CPerson::col_LastName]);
}

std::string StaffListName(const PersonValues& values)
{
    const std::string& first = values[CPerson::col_FirstName];
    const std::string& middle = values[CPerson::col_MiddleName];
    const std::string& last = values[CPerson::col_LastName];
    std::string given = first;
    // A space joins the middle name only when there is a first name before it.
    if (!middle.empty())
        given += (given.empty() ? "" : " ") + middle;
    if (last.empty())
        return given.empty() ? "(no name)" : given;
    // For example, first "Ann" and last "Lee" give "Lee, Ann"; a lone middle "B" gives "B"; all
    // three empty give "(no name)".
    return given.empty() ? last : last + ", " + given;
}

int CountEvaluationsNaming(CDbConnection& connection, const std::string& personId)
{
    CResultTable table =
        RunStatement(connection, "SELECT COUNT(*) FROM Evaluation WHERE PersonID = " + SqlLiteral(personId));
    // A result with no row counts as zero evaluations.
    if (table.moveFirst() < 0 || table.rowCount() == 0)
        return 0;
    // The count is the single value of the result row; std::stoi raises if that value is not a
    // number.
    return std::stoi(table.getValue(1));
}
