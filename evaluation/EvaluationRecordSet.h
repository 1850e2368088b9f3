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
    EntryList<GoalEntry> goalLibrary;             // every stored goal row
    EntryList<AttributeEntry> attributeLibrary;   // every stored attribute row

    // Starts over from the initial values, then reads the evaluation with this
    // identifier, if there is one, and always both libraries. Always true;
    // database failures are raised by the data layer.
    bool LoadEvaluation(const std::string& id);

    // Writes the evaluation row, its goal and attribute rows and its
    // cross-reference rows in one transaction: should anything fail, the
    // database keeps the evaluation exactly as it was stored before.
    bool StoreEvaluation();
    bool StoreEvaluation(CDbConnection& connection);

    EntryList<GoalEntry>& GoalLibrary() { return goalLibrary; }

    // Takes over the person, titles, dates and every entry of another stored
    // evaluation, after the entries already here. The comments and the
    // identifier stay this evaluation's own.
    void CopyFromEvaluation(const std::string& otherId);

private:
    // The stored text of each date that did not read as a date in this
    // locale (written under another one, or by another module). It is written
    // back unchanged while the date stays unset, so opening and saving an
    // evaluation never loses its dates.
    struct UnreadDates {
        std::string evaluationDate;
        std::string periodFrom;
        std::string periodTo;
    };
    UnreadDates m_unreadDates;

    void reset();
    void loadEvaluationRow(CDbConnection& connection, const std::string& id);
    void loadEntries(CDbConnection& connection, const std::string& id);
    void loadLibraries(CDbConnection& connection);
    void storeEvaluationRow(CDbConnection& connection);
    void storeGoals(CDbConnection& connection);
    void storeAttributes(CDbConnection& connection);
};
