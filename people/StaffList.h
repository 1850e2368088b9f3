#pragma once

#include "RecordClasses.h"
#include "StaffSearchIndex.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class CDbConnection;

// The 13 columns of one Person, in column order, as the user typed them.
using PersonValues = std::array<std::string, CPerson::ColumnCount>;

// The staff as the staff module edits it: every stored person read as
// stored, with the changes made since, none of them written until Store.
// Entries are never taken out, so an index names the same person for the
// list's whole life; a removed person is only marked.
class StaffList
{
public:
    // Every row of Person, values byte for byte as stored. Raises FatalDbError.
    void Load(CDbConnection& connection);

    // Every entry, removed ones included.
    std::size_t Size() const { return m_entries.size(); }
    const PersonValues& Values(std::size_t index) const { return m_entries.at(index).values; }
    const std::string& Value(std::size_t index, CPerson::Column column) const;
    // Changes one column; the identifier is not changed this way.
    void SetValue(std::size_t index, CPerson::Column column, const std::string& text);

    // A new person with a fresh NewGuidString identifier and the given values
    // (identifier ignored); its index.
    std::size_t Add(const PersonValues& values = PersonValues());
    void Remove(std::size_t index);
    bool IsRemoved(std::size_t index) const { return m_entries.at(index).change == Change::Removed; }
    bool IsNew(std::size_t index) const { return m_entries.at(index).stored == false; }
    bool HasChanges() const;

    // The entries not removed whose first, middle or last name, whole name
    // ("First Last", "Last, First") or e-mail contains the search text in any
    // letter case; every one for an empty search. Sorted by last name, then
    // first name, then middle name, ignoring letter case.
    std::vector<std::size_t> Matching(const std::string& search) const;

    // Writes every change in one transaction: the Person rows through CPerson
    // and its table handlers, and for each removed person its SurveyPersonXref
    // links. Afterwards the list holds no changes. Raises FatalDbError when
    // the database refuses; then nothing is written and every change stays.
    void Store(CDbConnection& connection);

private:
    enum class Change { None, Edited, Removed };
    struct Entry {
        PersonValues values;
        bool stored = false; // the row exists in the database
        Change change = Change::None;
    };
    std::vector<Entry> m_entries;
    // Kept up to date on the way into Matching; a cache, not a change.
    mutable StaffSearchIndex m_search;
};

// Whether the person has a first or a last name with more than blanks in it:
// the one thing every stored person needs.
bool HasFirstOrLastName(const PersonValues& values);

// How the list shows a person: "Last, First Middle", without the parts that
// are empty; "(no name)" when all three are.
std::string StaffListName(const PersonValues& values);

// How many evaluations name the person. Raises FatalDbError.
int CountEvaluationsNaming(CDbConnection& connection, const std::string& personId);
