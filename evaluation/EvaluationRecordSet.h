#pragma once

#include "AttributeEntry.h"
#include "EntryList.h"
#include "GoalEntry.h"
#include "ItemList.h"

#include <QDateTime>

#include <list>
#include <string>

class CDbConnection;

// One staff evaluation while the wizard works on it. Every page reads and
// writes this object; nothing reaches the database before StoreEvaluation.
//
// Goal and attribute rows belong to no single evaluation: an entry refers to
// its row by identifier, and storing an entry's texts changes them for every
// evaluation that refers to the same row. Weight, rating, results, the
// next-period flag and plans live in this evaluation's cross-reference rows.
class EvaluationRecordSet
{
public:
    EvaluationRecordSet();

    std::string evaluationId;
    std::string personId; // nullGuid while no person is chosen
    std::string personName; // shown only, never stored
    std::string title;
    std::string jobTitle;
    std::string reportsTo; // kept as read; no page edits it
    std::string preparedBy;
    std::string comments;
    QDateTime evaluationDate; // the day the evaluation is given
    QDateTime periodFrom;
    QDateTime periodTo;
    bool goalsMode = false;      // the tree page works on goals for the next period
    bool weaknessesMode = false; // the strengths page works on areas needing improvement
    EntryList<GoalEntry> responsibilities;
    EntryList<GoalEntry> goals;
    EntryList<AttributeEntry> strengths;
    EntryList<AttributeEntry> weaknesses;
    std::list<ItemListEntry> evaluationSummaries; // filled by the person page

    // Starts over from the initial values, then reads the evaluation with this
    // identifier, if there is one. The libraries are read when first asked
    // for, so that opening an evaluation does not take longer as the database
    // grows. Always true; database failures are raised by the data layer.
    // The form without a connection opens its own; the other runs on the
    // caller's, inside whatever transaction the caller holds.
    bool LoadEvaluation(const std::string& id);
    bool LoadEvaluation(CDbConnection& connection, const std::string& id);

    // Writes the evaluation row, its goal and attribute rows and its
    // cross-reference rows in one transaction: should anything fail, the
    // database keeps the evaluation exactly as it was stored before. On the
    // caller's connection the transaction nests in the caller's, which then
    // decides whether it is committed together with the caller's own writes.
    bool StoreEvaluation();
    bool StoreEvaluation(CDbConnection& connection);

    // Takes over the person, titles, dates and every entry of another stored
    // evaluation, after the entries already here. The comments and the
    // identifier stay this evaluation's own. Needs no library.
    void CopyFromEvaluation(const std::string& otherId);
    void CopyFromEvaluation(CDbConnection& connection, const std::string& otherId);

    // Every stored goal row and every stored attribute row, as entries to
    // choose from. Read from the database on first use after a load.
    EntryList<GoalEntry>& GoalLibrary();
    EntryList<AttributeEntry>& AttributeLibrary();
    // Reads both libraries now (again, if they were read already).
    void LoadLibraries();
    void LoadLibraries(CDbConnection& connection);
    bool LibrariesLoaded() const { return m_librariesLoaded; }

private:
    // Each date's text as it was read. It is written back unchanged while
    // the date still says the same day, or while the date stays unset because
    // the text did not read as a date in this locale (written under another
    // one, or by another module): opening and saving an evaluation neither
    // loses its dates nor rewrites them.
    struct StoredDates {
        std::string evaluationDate;
        std::string periodFrom;
        std::string periodTo;
    };
    StoredDates m_storedDates;

    EntryList<GoalEntry> m_goalLibrary;
    EntryList<AttributeEntry> m_attributeLibrary;
    bool m_librariesLoaded = false;

    void reset();
    void loadEvaluationRow(CDbConnection& connection, const std::string& id);
    void loadEntries(CDbConnection& connection, const std::string& id);
    void storeEvaluationRow(CDbConnection& connection);
    void storeGoals(CDbConnection& connection);
    void storeAttributes(CDbConnection& connection);
};
