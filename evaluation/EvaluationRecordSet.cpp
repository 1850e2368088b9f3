/*
 * Holds one evaluation in memory, reads it from the database and writes it back in one
 * transaction. Loading resets every field, reads the evaluation row by identifier, looks up the
 * person's name, keeps each date's stored text, and then sorts the joined goal rows into
 * responsibilities or next-period goals and the attribute rows into strengths or weaknesses.
 * Storing updates or inserts the evaluation row, deletes this evaluation's cross-reference rows
 * and writes them again in list order, and updates or inserts the shared goal and attribute rows
 * through RowsById. The goal and attribute libraries are read only when first asked for. Texts are
 * read as stored and pass through TextForRecord before being written.
 */
#include "EvaluationRecordSet.h"

#include "DbConnection.h"
#include "EvaluationDates.h"
#include "Finders.h"
#include "PersonNames.h"
#include "RecordClasses.h"
#include "RecordQuery.h"
#include "StoredText.h"
#include "TableChain.h"
#include "TextFunctions.h"

#include <string>
#include <unordered_map>

namespace {

// Conditions are built as text, so every value goes through EscapeSqlText before it is placed
// between single quotes.
std::string Quoted(const std::string& value)
{
    return "'" + EscapeSqlText(value) + "'";
}

// "Column IN ('a', 'b', ...)" over the identifiers of the entries.
template <class Entries>
std::string IdentifierCondition(const char* column, const Entries& first, const Entries& second)
{
    // Walks the first list and then the second; ids "a" and "b" in the first and none in the
    // second give "GoalID IN ('a', 'b')". With both lists empty it returns an empty string, and
    // the caller then skips the query instead of sending "IN ()".
    std::string condition = std::string(column) + " IN (";
    bool any = false;
    for (const Entries* list : {&first, &second})
        for (const auto& entry : *list) {
            // The separator goes before every entry except the first.
            condition += (any ? ", " : "") + Quoted(entry.id);
            any = true;
        }
    return any ? condition + ")" : std::string();
}

// The rows of a table by key, the first row of each key, beside the records
// this store adds to the same collection.
template <class Record>
class RowsById
{
public:
    // Indexes every loaded row by its key. emplace keeps the first row of a repeated key, so a
    // later row with the same key stays in the collection but is never found.
    RowsById(CBizObjectCollection<Record>& rows, std::string (Record::*key)() const) : m_rows(rows)
    {
        for (Record* row : rows)
            m_byId.emplace((row->*key)(), row);
    }

    // Null when no loaded or added row has this identifier.
    Record* find(const std::string& id) const
    {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : found->second;
    }

    // The row joins both the collection that SaveTable writes and the index. A later entry with
    // the same identifier therefore updates this row instead of adding a second one.
    void add(const std::string& id, Record* row)
    {
        m_rows.add(row);
        m_byId.emplace(id, row);
    }

    // Changes a row through its setters and makes sure it is written: the
    // values compared by the setters are escaped differently from the values
    // read, so an unchanged comparison proves nothing. A row this store adds
    // stays one to insert.
    template <class Change>
    static void update(Record* row, Change&& change)
    {
        // Read before the change, so the final state depends only on how the row entered the
        // collection, not on what the setters do.
        const bool added = RecordStateOf(*row) == RecordNew;
        change(*row);
        row->setState(added ? RecordNew : RecordModified);
    }

private:
    CBizObjectCollection<Record>& m_rows;
    std::unordered_map<std::string, Record*> m_byId;
};

} // namespace

// All three dates start at the moment of construction, and personId starts as nullGuid.
EvaluationRecordSet::EvaluationRecordSet()
    : personId(nullGuid),
      evaluationDate(QDateTime::currentDateTime()),
      periodFrom(evaluationDate),
      periodTo(evaluationDate)
{
}

// Assigning a fresh object also empties both libraries and clears m_librariesLoaded, so the next
// library request reads them again. The dates are set to the current time.
void EvaluationRecordSet::reset()
{
    *this = EvaluationRecordSet();
}

bool EvaluationRecordSet::LoadEvaluation(const std::string& id)
{
    // This overload opens its own connection for the length of the call.
    CDbConnection connection;
    connection.connect();
    return LoadEvaluation(connection, id);
}

bool EvaluationRecordSet::LoadEvaluation(CDbConnection& connection, const std::string& id)
{
    // reset runs before the identifier is checked, so an empty id leaves a blank evaluation with
    // an empty evaluationId and the current dates.
    reset();
    evaluationId = id;
    if (!id.empty()) {
        loadEvaluationRow(connection, id);
        loadEntries(connection, id);
    }
    return true;
}

void EvaluationRecordSet::loadEvaluationRow(CDbConnection& connection, const std::string& id)
{
    CBizObjectCollection<CEvaluation> rows;
    // Every text as stored, so that storing it again writes the same bytes.
    LoadRecordsWhere(connection, rows, "EvalID = " + Quoted(id), LineBreaks::AsStored);
    // Among the rows returned, the first one whose identifier matches exactly is taken.
    const CEvaluation* row = nullptr;
    for (const CEvaluation* candidate : rows)
        if (candidate->getEvalID() == id) {
            row = candidate;
            break;
        }
    // With no matching row every field keeps its reset value, and personName stays empty.
    if (!row)
        return;

    title = row->getTitle();
    jobTitle = row->getJobTitle();
    personId = row->getPersonID();
    reportsTo = row->getReportsTo();
    preparedBy = row->getEvaluatedBy();
    comments = row->getComments();

    // An empty identifier would make the finder return every person.
    CBizObjectCollection<CPerson> persons;
    if (!personId.empty())
        FindPersons(connection, persons, "", "", personId);
    // An empty person id or no matching person shows "Not Found". When several persons match, the
    // first one's name is used.
    if (persons.empty()) {
        personName = "Not Found";
    } else {
        const CPerson* person = persons.at(0);
        // Only the displayed name goes through TextFromDatabase; the fields that are written back
        // are kept as stored.
        personName = FormatPersonName(TextFromDatabase(person->getFirstName()),
                                      TextFromDatabase(person->getMiddleName()),
                                      TextFromDatabase(person->getLastName()), false);
    }

    // Each date is parsed for use on the pages, and its raw text is kept in m_storedDates.
    // DateTextToStore later compares against that text when the evaluation is stored.
    auto read = [](const std::string& stored, QDateTime& date, std::string& storedText) {
        date = ParseEvaluationDate(stored);
        storedText = stored;
    };
    read(row->getEvalDate(), evaluationDate, m_storedDates.evaluationDate);
    read(row->getEvalFrom(), periodFrom, m_storedDates.periodFrom);
    read(row->getEvalTo(), periodTo, m_storedDates.periodTo);
}

void EvaluationRecordSet::loadEntries(CDbConnection& connection, const std::string& id)
{
    // Each joined row becomes one entry. A NextPeriod row becomes a goal with its success
    // description; any other becomes a responsibility with a rating and results.
    std::list<EvalGoalRow> goalRows;
    LoadEvaluationGoals(connection, goalRows, id, LineBreaks::AsStored);
    for (const EvalGoalRow& row : goalRows) {
        GoalEntry entry(row.GoalID);
        entry.title = row.Title;
        entry.description = row.GoalDesc;
        // A stored weight outside 0..100 reads as 0. setRating likewise turns anything outside
        // 1..5 into 3, so a stored rating of 0 shows as 3.
        entry.setWeight(row.Weight);
        entry.nextPeriod = row.NextPeriod;
        // Marks the goal row as existing, so storing updates it and never inserts it again.
        entry.isNew = false;
        if (row.NextPeriod) {
            entry.successDescription = row.SuccessDesc;
            goals.append(std::move(entry));
        } else {
            entry.setRating(row.PerformanceRating);
            entry.results = row.ResultsDesc;
            responsibilities.append(std::move(entry));
        }
    }

    std::list<EvalAttributeRow> attributeRows;
    LoadEvaluationAttributes(connection, attributeRows, id, LineBreaks::AsStored);
    // Each attribute goes to weaknesses or strengths according to its IsWeakness flag.
    for (const EvalAttributeRow& row : attributeRows) {
        AttributeEntry entry(row.AttributeID);
        entry.title = row.Title;
        entry.description = row.AttDesc;
        entry.plans = row.Plans;
        entry.isWeakness = row.IsWeakness;
        entry.isNew = false;
        (row.IsWeakness ? weaknesses : strengths).append(std::move(entry));
    }
}

// The first request reads both libraries at once. A reset or a load clears the flag, so the
// request after that reads them again.
EntryList<GoalEntry>& EvaluationRecordSet::GoalLibrary()
{
    if (!m_librariesLoaded)
        LoadLibraries();
    return m_goalLibrary;
}

EntryList<AttributeEntry>& EvaluationRecordSet::AttributeLibrary()
{
    if (!m_librariesLoaded)
        LoadLibraries();
    return m_attributeLibrary;
}

void EvaluationRecordSet::LoadLibraries()
{
    CDbConnection connection;
    connection.connect();
    LoadLibraries(connection);
}

// Both libraries are built in locals and assigned only after both reads finish. A read that throws
// therefore leaves the previous libraries and the flag as they were.
void EvaluationRecordSet::LoadLibraries(CDbConnection& connection)
{
    // A library entry chosen into an evaluation is stored with its texts, so
    // they are read as stored, like the evaluation's own.
    EntryList<GoalEntry> goalLibrary;
    CBizObjectCollection<CEvaluationGoal> goalRows;
    LoadRecordsWhere(connection, goalRows, "", LineBreaks::AsStored);
    for (const CEvaluationGoal* row : goalRows) {
        GoalEntry entry(row->getGoalID());
        entry.title = row->getTitle();
        entry.description = row->getGoalDesc();
        entry.successDescription = row->getSuccessDesc();
        // Library goals start at weight 0 rather than the constructor's 20; their rating keeps the
        // default of 3.
        entry.setWeight(0);
        entry.isNew = false;
        goalLibrary.append(std::move(entry));
    }

    EntryList<AttributeEntry> attributeLibrary;
    CBizObjectCollection<CAttribute> attributeRows;
    LoadRecordsWhere(connection, attributeRows, "", LineBreaks::AsStored);
    for (const CAttribute* row : attributeRows) {
        AttributeEntry entry(row->getAttributeID());
        entry.title = row->getTitle();
        entry.description = row->getAttDesc();
        // The flag is text, and only "1" counts as a weakness.
        entry.isWeakness = row->getIsWeakness() == "1";
        entry.isNew = false;
        attributeLibrary.append(std::move(entry));
    }

    m_goalLibrary = std::move(goalLibrary);
    m_attributeLibrary = std::move(attributeLibrary);
    m_librariesLoaded = true;
}

bool EvaluationRecordSet::StoreEvaluation()
{
    CDbConnection connection;
    connection.connect();
    return StoreEvaluation(connection);
}

// Writes the evaluation row, then the goals, then the attributes. If any step throws, commit is
// never reached. The result is true only once commit has returned.
bool EvaluationRecordSet::StoreEvaluation(CDbConnection& connection)
{
    CDbTransaction transaction(connection);
    storeEvaluationRow(connection);
    storeGoals(connection);
    storeAttributes(connection);
    transaction.commit();
    return true;
}

void EvaluationRecordSet::storeEvaluationRow(CDbConnection& connection)
{
    CBizObjectCollection<CEvaluation> rows;
    // The stored row is read first so that RowsById can tell an update from an insert. Without
    // one, the evaluation is inserted under evaluationId.
    LoadRecordsWhere(connection, rows, "EvalID = " + Quoted(evaluationId), LineBreaks::AsStored);
    RowsById<CEvaluation> byId(rows, &CEvaluation::getEvalID);

    // Each date is passed with its stored text, so a day left unchanged can be written back as the
    // text originally read.
    const std::string date = DateTextToStore(evaluationDate, m_storedDates.evaluationDate);
    const std::string from = DateTextToStore(periodFrom, m_storedDates.periodFrom);
    const std::string to = DateTextToStore(periodTo, m_storedDates.periodTo);

    // update marks the row as modified even when every value equals the stored one.
    if (CEvaluation* row = byId.find(evaluationId)) {
        RowsById<CEvaluation>::update(row, [&](CEvaluation& r) {
            r.setPersonID(TextForRecord(personId));
            r.setTitle(TextForRecord(title));
            r.setJobTitle(TextForRecord(jobTitle));
            r.setReportsTo(TextForRecord(reportsTo));
            r.setEvaluatedBy(TextForRecord(preparedBy));
            r.setComments(TextForRecord(comments));
            r.setEvalDate(TextForRecord(date));
            r.setEvalFrom(TextForRecord(from));
            r.setEvalTo(TextForRecord(to));
        });
    } else {
        byId.add(evaluationId,
                 new CEvaluation(evaluationId, TextForRecord(personId), TextForRecord(title), TextForRecord(jobTitle),
                                 TextForRecord(reportsTo), TextForRecord(preparedBy), TextForRecord(comments),
                                 TextForRecord(date), TextForRecord(from), TextForRecord(to)));
    }
    // Writes the collection, including a row inserted through byId.add.
    SaveTable(connection, rows);
}

void EvaluationRecordSet::storeGoals(CDbConnection& connection)
{
    // Every link of this evaluation is deleted and then rebuilt from the lists, so a removed entry
    // loses its link. New links get rowids in list order, the order LoadEvaluationGoalsInOrder
    // reads them back in.
    DeleteRows(connection, "EvalGoalXref", "EvalID", evaluationId);

    CBizObjectCollection<CEvaluationGoal> goalRows;
    // Only goal rows referenced by some entry are read, with one query covering both lists.
    const std::string condition = IdentifierCondition("GoalID", responsibilities, goals);
    if (!condition.empty())
        LoadRecordsWhere(connection, goalRows, condition, LineBreaks::AsStored);
    RowsById<CEvaluationGoal> byId(goalRows, &CEvaluationGoal::getGoalID);
    CBizObjectCollection<CEvalGoalXref> links;

    // A found goal row is updated, and a missing one is added only for a new entry. Every entry
    // gets a link row either way.
    auto store = [&](const GoalEntry& entry, const char* nextPeriod) {
        // Each text goes through TextForRecord once per entry. The link carries weight and rating
        // as decimal text, so weight 20 becomes "20".
        const std::string entryTitle = TextForRecord(entry.title);
        const std::string description = TextForRecord(entry.description);
        const std::string success = TextForRecord(entry.successDescription);
        if (CEvaluationGoal* row = byId.find(entry.id)) {
            // Also a new entry whose row an earlier store of this evaluation
            // wrote: it is updated, never inserted twice.
            RowsById<CEvaluationGoal>::update(row, [&](CEvaluationGoal& r) {
                r.setTitle(entryTitle);
                r.setGoalDesc(description);
                r.setSuccessDesc(success);
            });
        } else if (entry.isNew) {
            byId.add(entry.id, new CEvaluationGoal(entry.id, entryTitle, description, success));
        }
        // A row that vanished is not made again, but the link is kept.
        links.add(new CEvalGoalXref(evaluationId, entry.id, std::to_string(entry.weight()), nextPeriod,
                                    TextForRecord(entry.results), std::to_string(entry.rating())));
    };
    // Responsibilities are linked with NextPeriod "0" and goals with "1". Responsibilities come
    // first, so their links get the lower rowids.
    for (const GoalEntry& entry : responsibilities)
        store(entry, "0");
    for (const GoalEntry& entry : goals)
        store(entry, "1");

    // Goal rows are saved before the links that refer to them.
    SaveTable(connection, goalRows);
    SaveTable(connection, links);
}

void EvaluationRecordSet::storeAttributes(CDbConnection& connection)
{
    // Follows the same steps as storeGoals for attributes: delete the links, read the referenced
    // rows, update or insert them, and relink in list order.
    DeleteRows(connection, "EvalAttributeXref", "EvalID", evaluationId);

    CBizObjectCollection<CAttribute> attributeRows;
    const std::string condition = IdentifierCondition("AttributeID", strengths, weaknesses);
    if (!condition.empty())
        LoadRecordsWhere(connection, attributeRows, condition, LineBreaks::AsStored);
    RowsById<CAttribute> byId(attributeRows, &CAttribute::getAttributeID);
    CBizObjectCollection<CEvalAttributeXref> links;

    auto store = [&](const AttributeEntry& entry) {
        const std::string description = TextForRecord(entry.description);
        const std::string entryTitle = TextForRecord(entry.title);
        // Stored as "1" or "0", which matches the "1" test when the row is read back.
        const std::string isWeakness = entry.isWeakness ? "1" : "0";
        if (CAttribute* row = byId.find(entry.id)) {
            RowsById<CAttribute>::update(row, [&](CAttribute& r) {
                r.setTitle(entryTitle);
                r.setAttDesc(description);
                r.setIsWeakness(isWeakness);
            });
        } else if (entry.isNew) {
            byId.add(entry.id, new CAttribute(entry.id, entryTitle, isWeakness, description));
        }
        // The attribute link holds only the plans, besides the two identifiers.
        links.add(new CEvalAttributeXref(evaluationId, entry.id, TextForRecord(entry.plans)));
    };
    // Strengths are linked before weaknesses, so a reload in rowid order lists them first.
    for (const AttributeEntry& entry : strengths)
        store(entry);
    for (const AttributeEntry& entry : weaknesses)
        store(entry);

    // Attribute rows are saved before their links.
    SaveTable(connection, attributeRows);
    SaveTable(connection, links);
}

void EvaluationRecordSet::CopyFromEvaluation(const std::string& otherId)
{
    CDbConnection connection;
    connection.connect();
    CopyFromEvaluation(connection, otherId);
}

// The other evaluation is loaded into a separate record set, leaving this one's identifier,
// comments and existing entries untouched. An unknown or empty otherId copies reset values: a
// nullGuid person, empty titles and the current dates.
void EvaluationRecordSet::CopyFromEvaluation(CDbConnection& connection, const std::string& otherId)
{
    EvaluationRecordSet other;
    other.LoadEvaluation(connection, otherId);

    personId = other.personId;
    personName = other.personName;
    title = other.title;
    jobTitle = other.jobTitle;
    reportsTo = other.reportsTo;
    preparedBy = other.preparedBy;
    evaluationDate = other.evaluationDate;
    periodFrom = other.periodFrom;
    periodTo = other.periodTo;
    // The stored date texts travel with the dates, so the other evaluation's date texts are
    // written back unchanged while the days stay the same.
    m_storedDates = other.m_storedDates;
    // Both pages start over in their first mode, responsibilities and strengths.
    goalsMode = false;
    weaknessesMode = false;

    for (const AttributeEntry& source : other.weaknesses) {
        AttributeEntry copy = source;
        // Copies keep the source's identifiers and are marked not new. Storing then updates the
        // shared rows and links to them instead of creating new rows.
        copy.isNew = false;
        weaknesses.append(std::move(copy));
    }
    for (const AttributeEntry& source : other.strengths) {
        AttributeEntry copy = source;
        copy.isNew = false;
        strengths.append(std::move(copy));
    }

    // Last period's responsibilities and goals are this period's
    // responsibilities, with nothing accomplished yet. A goal brings its
    // description of success into its title; a responsibility, read without
    // one, keeps its title as it is.
    for (const GoalEntry& source : other.responsibilities) {
        GoalEntry copy = source;
        copy.isNew = false;
        copy.nextPeriod = false;
        copy.results.clear();
        responsibilities.append(std::move(copy));
    }
    for (const GoalEntry& source : other.goals) {
        GoalEntry copy = source;
        copy.isNew = false;
        copy.nextPeriod = false;
        // A goal titled "Sales" with success "Grow 10%" becomes the responsibility "Sales - Grow
        // 10%". Its weight and rating are carried over from the source.
        copy.title = source.title + " - " + source.successDescription;
        copy.results.clear();
        responsibilities.append(std::move(copy));
    }
}
