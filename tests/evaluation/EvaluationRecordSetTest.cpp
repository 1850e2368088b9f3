/*
 * Tests of EvaluationRecordSet against the database a TempProgramFolder provides. Each test first
 * stores FullEvaluation or writes rows by plain SQL, then loads by identifier and checks the
 * fields, the ordered entry lists, the goal and attribute libraries and the raw rows. Loaded,
 * Titles, Descriptions and FindGoal let whole lists be compared or searched in one step. The
 * record set calls take no folder, so each test creates its TempProgramFolder before making any of
 * them. The last test traces the statements run on an explicit CDbConnection to show when the
 * whole goal and attribute tables are read.
 */
#include "DbConnection.h"
#include "EvaluationDates.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "RecordClasses.h"
#include "TempProgramFolder.h"
#include "TextFunctions.h"

#include <QDate>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects each entry's title in list order, so a list's content and order can be checked with one
// vector comparison.
std::vector<std::string> Titles(const EntryList<GoalEntry>& entries)
{
    std::vector<std::string> titles;
    for (const GoalEntry& entry : entries)
        titles.push_back(entry.title);
    return titles;
}

// Same as Titles for attribute descriptions, so strengths and weaknesses can be compared in order.
std::vector<std::string> Descriptions(const EntryList<AttributeEntry>& entries)
{
    std::vector<std::string> texts;
    for (const AttributeEntry& entry : entries)
        texts.push_back(entry.description);
    return texts;
}

// Each call uses a fresh record set, so nothing from an earlier load or store carries over into
// what is checked.
EvaluationRecordSet Loaded(const std::string& id)
{
    EvaluationRecordSet evaluation;
    evaluation.LoadEvaluation(id);
    return evaluation;
}

// Linear search by id that returns a pointer into the list, or nullptr when no entry matches; the
// pointer is valid only while that list lives unchanged.
const GoalEntry* FindGoal(const EntryList<GoalEntry>& entries, const std::string& id)
{
    for (const GoalEntry& entry : entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

} // namespace

// The stored full evaluation only fills the goal and attribute tables, so the libraries have
// something to read while the unknown identifier matches no evaluation row.
TEST(EvaluationRecordSet, UnknownIdentifierGivesDefaultsAndStillFillsTheLibraries)
{
    TempProgramFolder folder;
    // The temporary is discarded; only the rows its store wrote are needed.
    FullEvaluation().StoreEvaluation();

    const std::string unknown = NewGuidString();
    EvaluationRecordSet evaluation = Loaded(unknown);
    EXPECT_EQ(evaluation.evaluationId, unknown);
    // With no row found, every field keeps its default: nullGuid for the person, empty texts,
    // today's date in all three dates and no entries in any list.
    EXPECT_EQ(evaluation.personId, nullGuid);
    for (const std::string* text : {&evaluation.personName, &evaluation.title, &evaluation.jobTitle,
                                    &evaluation.reportsTo, &evaluation.preparedBy, &evaluation.comments})
        EXPECT_EQ(*text, "");
    for (const QDateTime* date : {&evaluation.evaluationDate, &evaluation.periodFrom, &evaluation.periodTo})
        EXPECT_EQ(date->date(), QDate::currentDate());
    EXPECT_EQ(evaluation.responsibilities.count() + evaluation.goals.count() + evaluation.strengths.count() +
                  evaluation.weaknesses.count(),
              0);

    // Every goal and attribute row ever stored, as library entries, read when
    // first asked for.
    EXPECT_FALSE(evaluation.LibrariesLoaded());
    // Three goal rows (two responsibilities and one goal) and three attribute rows (one strength
    // and two weaknesses) come from FullEvaluation.
    ASSERT_EQ(evaluation.GoalLibrary().count(), 3);
    ASSERT_EQ(evaluation.AttributeLibrary().count(), 3);
    for (const GoalEntry& entry : evaluation.GoalLibrary()) {
        // Library entries carry only the shared row's data; the per-evaluation values stay at
        // their defaults (weight 0, rating 3, no results, nextPeriod false).
        EXPECT_FALSE(entry.isNew);
        EXPECT_EQ(entry.weight(), 0);
        EXPECT_EQ(entry.rating(), 3);
        EXPECT_EQ(entry.results, "");
        EXPECT_FALSE(entry.nextPeriod);
    }
    int weaknesses = 0;
    for (const AttributeEntry& entry : evaluation.AttributeLibrary()) {
        EXPECT_FALSE(entry.isNew);
        EXPECT_EQ(entry.plans, "");
        // The bool adds 0 or 1, so the sum counts weaknesses; 2 matches the two stored ones.
        weaknesses += entry.isWeakness;
    }
    EXPECT_EQ(weaknesses, 2);
    // The loop keeps the last entry with this title, and ASSERT_NE stops the test before a null
    // goal is dereferenced.
    const GoalEntry* goal = nullptr;
    for (const GoalEntry& entry : evaluation.GoalLibrary())
        if (entry.title == "Cut delivery times")
            goal = &entry;
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->successDescription, "Average delivery within five days");

    // An empty identifier reads no evaluation row at all.
    EXPECT_EQ(Loaded("").title, "");
}

// Round trip of FullEvaluation with a stored person, checking every field, the order of each list
// and the raw link rows.
TEST(EvaluationRecordSet, StoredEvaluationLoadsBackInOrderWithThePersonsName)
{
    TempProgramFolder folder;
    EvaluationRecordSet stored = FullEvaluation();
    // The person row must exist before loading so the name can be filled; the loaded name joins
    // first, middle and last with single spaces.
    InsertPerson(folder, stored.personId, "Ann", "Marie", "Lee");
    ASSERT_TRUE(stored.StoreEvaluation());

    const EvaluationRecordSet loaded = Loaded(stored.evaluationId);
    EXPECT_EQ(loaded.personId, stored.personId);
    EXPECT_EQ(loaded.personName, "Ann Marie Lee");
    EXPECT_EQ(loaded.title, stored.title);
    EXPECT_EQ(loaded.jobTitle, "Buyer");
    EXPECT_EQ(loaded.reportsTo, "Head of Purchasing");
    EXPECT_EQ(loaded.preparedBy, "Sam Ortiz");
    EXPECT_EQ(loaded.comments, "A good year.");
    // The evaluation date is compared as a full QDateTime at midnight; the period dates only by
    // day.
    EXPECT_EQ(loaded.evaluationDate, QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
    EXPECT_EQ(loaded.periodFrom.date(), QDate(2025, 1, 1));
    EXPECT_EQ(loaded.periodTo.date(), QDate(2025, 12, 31));
    EXPECT_FALSE(loaded.goalsMode);
    EXPECT_FALSE(loaded.weaknessesMode);

    EXPECT_EQ(Titles(loaded.responsibilities), (std::vector<std::string>{"Plan budget", "Review suppliers"}));
    // A reference into the const loaded set, which stays alive and unchanged for the rest of the
    // test.
    const GoalEntry& budget = loaded.responsibilities[0];
    EXPECT_EQ(budget.id, stored.responsibilities[0].id);
    EXPECT_EQ(budget.description, "Yearly purchasing budget");
    EXPECT_EQ(budget.results, "Budget met within 2%");
    EXPECT_EQ(budget.weight(), 40);
    EXPECT_EQ(budget.rating(), 4);
    EXPECT_FALSE(budget.nextPeriod);
    EXPECT_FALSE(budget.isNew);
    EXPECT_EQ(loaded.responsibilities[1].rating(), 5);

    ASSERT_EQ(loaded.goals.count(), 1);
    const GoalEntry& goal = loaded.goals[0];
    EXPECT_EQ(goal.title, "Cut delivery times");
    EXPECT_EQ(goal.successDescription, "Average delivery within five days");
    EXPECT_EQ(goal.weight(), 100);
    EXPECT_EQ(goal.rating(), 3) << "a goal's rating is not read";
    EXPECT_TRUE(goal.nextPeriod);

    EXPECT_EQ(Descriptions(loaded.strengths), (std::vector<std::string>{"Negotiates well"}));
    EXPECT_EQ(loaded.strengths[0].plans, "Lead the next contract round");
    EXPECT_FALSE(loaded.strengths[0].isWeakness);
    EXPECT_EQ(Descriptions(loaded.weaknesses), (std::vector<std::string>{"Reports come late", "Rarely delegates"}));
    EXPECT_EQ(loaded.weaknesses[1].plans, "Hand two projects to the team");
    EXPECT_TRUE(loaded.weaknesses[1].isWeakness);
    EXPECT_FALSE(loaded.weaknesses[1].isNew);

    // The rows as written: flags "1"/"0", numbers in decimal, dates in the
    // locale's short form with a four-digit year.
    EXPECT_EQ(folder.dumpQuery("SELECT Weight, NextPeriod, PerformanceRating FROM EvalGoalXref ORDER BY rowid"),
              "40|0|4\n60|0|5\n100|1|3\n");
    EXPECT_EQ(folder.dumpQuery("SELECT EvalDate FROM Evaluation"),
              FormatEvaluationDate(stored.evaluationDate) + "\n");
    // Searching for the year works whatever field order the locale uses.
    EXPECT_NE(FormatEvaluationDate(stored.evaluationDate).find("2026"), std::string::npos);
}

// Each identifier tried differs from the one person row inserted, and the stored evaluation then
// loads with the name "Not Found".
TEST(EvaluationRecordSet, PersonWhoIsNotStoredIsNotFound)
{
    TempProgramFolder folder;
    for (const std::string& personId : {std::string(nullGuid), std::string("{00000000-0000-0000-0000-000000000000}"),
                                        std::string()}) {
        // A person row exists each round, so "Not Found" comes from a failed match, not from an
        // empty person table.
        InsertPerson(folder, "{99999999-9999-9999-9999-999999999999}", "Someone", "", "Else");
        EvaluationRecordSet evaluation = FullEvaluation();
        evaluation.personId = personId;
        evaluation.StoreEvaluation();
        EXPECT_EQ(Loaded(evaluation.evaluationId).personName, "Not Found") << personId;
    }
}

// Starts from a row inserted directly, with reportsTo holding a doubled SQL apostrophe and
// char(10), then stores it repeatedly.
TEST(EvaluationRecordSet, StoringTwiceKeepsOneSetOfLinksAndRowsWrittenBackUnchanged)
{
    TempProgramFolder folder;
    const std::string id = NewGuidString();
    // A row as another module of the family may leave it: a reports-to text
    // no page edits, with an apostrophe and a line break.
    folder.exec("INSERT INTO Evaluation VALUES ('" + id + "', '" + nullGuid +
                "', 'Old title', 'Clerk', 'Dana O''Neil' || char(10) || 'Finance', 'Sam', '', '', '', '')");
    // Loading the raw row gives reportsTo with one apostrophe and the line break intact.
    EvaluationRecordSet evaluation = Loaded(id);
    EXPECT_EQ(evaluation.reportsTo, "Dana O'Neil\nFinance");
    // One new responsibility and one new strength, so exactly one goal link and one attribute link
    // belong to this evaluation.
    evaluation.responsibilities.appendNew().title = "File invoices";
    evaluation.strengths.appendNew().description = "Careful";
    evaluation.StoreEvaluation();

    // Two more load-and-store cycles through fresh objects; the links are replaced, not added, so
    // each count stays 1.
    for (int i = 0; i < 2; ++i) {
        EvaluationRecordSet again = Loaded(id);
        again.StoreEvaluation();
    }
    EXPECT_EQ(CountRows(folder, "EvalGoalXref", "EvalID = '" + id + "'"), 1);
    EXPECT_EQ(CountRows(folder, "EvalAttributeXref", "EvalID = '" + id + "'"), 1);
    EXPECT_EQ(CountRows(folder, "Evaluation"), 1);
    // reportsTo is never edited here and is written back byte for byte.
    EXPECT_EQ(folder.dumpQuery("SELECT ReportsTo FROM Evaluation"), "Dana O'Neil\nFinance\n");
    EXPECT_EQ(Loaded(id).reportsTo, "Dana O'Neil\nFinance");

    // A new entry stored a second time by the same record set is updated,
    // not inserted again.
    evaluation.responsibilities[0].title = "File all invoices";
    // The first record set still holds the entries it created; its second store updates the goal
    // row, so EvaluationGoal keeps a single row with the new title.
    evaluation.StoreEvaluation();
    EXPECT_EQ(CountRows(folder, "EvaluationGoal"), 1);
    EXPECT_EQ(CountRows(folder, "Attribute"), 1);
    EXPECT_EQ(folder.dumpQuery("SELECT Title FROM EvaluationGoal"), "File all invoices\n");
}

// Dates are kept as locale text; the test switches the default locale between storing and loading.
TEST(EvaluationRecordSet, DatesThisLocaleCannotReadAreWrittenBackUnchanged)
{
    TempProgramFolder folder;
    // Holds the current default locale so it can be restored at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EvaluationRecordSet written = FullEvaluation();
    written.evaluationDate = QDateTime(QDate(2024, 1, 2), QTime(0, 0));
    written.periodFrom = QDateTime(QDate(2023, 7, 1), QTime(0, 0));
    written.StoreEvaluation();
    const std::string stored = folder.dumpQuery("SELECT EvalDate, EvalFrom, EvalTo FROM Evaluation");
    // The first 18 characters cover EvalDate and EvalFrom in the en_US short form ("1/2/2024" and
    // "7/1/2023") with their separators.
    EXPECT_EQ(stored.substr(0, 18), "1/2/2024|7/1/2023|");

    // Opened and saved where dates read differently: nothing is lost.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // Under de_DE the stored text does not parse, so evaluationDate is invalid, yet storing it
    // leaves all three columns exactly as before.
    EvaluationRecordSet reopened = Loaded(written.evaluationId);
    EXPECT_FALSE(reopened.evaluationDate.isValid());
    reopened.StoreEvaluation();
    EXPECT_EQ(folder.dumpQuery("SELECT EvalDate, EvalFrom, EvalTo FROM Evaluation"), stored);

    // A date set anew is written in this locale's form; the others stay.
    reopened.periodFrom = QDateTime(QDate(2023, 8, 1), QTime(0, 0));
    reopened.StoreEvaluation();
    // Only the reassigned periodFrom is rewritten, in de_DE form with zero padding; EvalDate keeps
    // its en_US text.
    EXPECT_EQ(folder.dumpQuery("SELECT EvalDate, EvalFrom FROM Evaluation"), "1/2/2024|01.08.2023\n");

    // A copy keeps them too.
    EvaluationRecordSet copy;
    // Loading an unknown id gives a defaulted set with a new identifier; copying then takes over
    // the source's unparsed date texts, so two rows hold '1/2/2024'.
    copy.LoadEvaluation(NewGuidString());
    copy.CopyFromEvaluation(written.evaluationId);
    copy.StoreEvaluation();
    EXPECT_EQ(CountRows(folder, "Evaluation", "EvalDate = '1/2/2024'"), 2);
    QLocale::setDefault(saved);
}

// The apostrophes are stored single in the row; the doubled quote in the count query is only SQL
// literal syntax.
TEST(EvaluationRecordSet, TitleWithApostropheIsStoredOnceAndReadsBackWithOne)
{
    TempProgramFolder folder;
    EvaluationRecordSet evaluation = FullEvaluation();
    evaluation.title = "O'Brien's review";
    evaluation.responsibilities[0].title = "Sort the owner's mail";
    evaluation.StoreEvaluation();
    EXPECT_EQ(folder.dumpQuery("SELECT Title FROM Evaluation"), "O'Brien's review\n");
    EXPECT_EQ(folder.dumpQuery("SELECT count(*) FROM EvaluationGoal WHERE Title = 'Sort the owner''s mail'"), "1\n");
    const EvaluationRecordSet loaded = Loaded(evaluation.evaluationId);
    EXPECT_EQ(loaded.title, "O'Brien's review");
    EXPECT_EQ(loaded.responsibilities[0].title, "Sort the owner's mail");
}

// Removing an entry from a list drops only this evaluation's link; the goal row survives and still
// appears in the library, and all 3 attribute rows remain.
TEST(EvaluationRecordSet, RemovingAnEntryRemovesOnlyItsLink)
{
    TempProgramFolder folder;
    EvaluationRecordSet stored = FullEvaluation();
    stored.StoreEvaluation();
    EvaluationRecordSet evaluation = Loaded(stored.evaluationId);
    const std::string removedId = evaluation.responsibilities[0].id;
    evaluation.responsibilities.removeAt(0);
    evaluation.weaknesses.removeLast();
    evaluation.StoreEvaluation();

    EvaluationRecordSet loaded = Loaded(stored.evaluationId);
    EXPECT_EQ(Titles(loaded.responsibilities), (std::vector<std::string>{"Review suppliers"}));
    EXPECT_EQ(Descriptions(loaded.weaknesses), (std::vector<std::string>{"Reports come late"}));
    EXPECT_EQ(CountRows(folder, "EvaluationGoal", "GoalID = '" + removedId + "'"), 1);
    EXPECT_NE(FindGoal(loaded.GoalLibrary(), removedId), nullptr);
    EXPECT_EQ(CountRows(folder, "Attribute"), 3);
}

// The goal row is deleted behind the record set's back. The next store keeps the link for the
// entry but neither re-inserts the row nor writes the changed title anywhere.
TEST(EvaluationRecordSet, EntryWhoseRowVanishedKeepsItsLinkButIsNotMadeAgain)
{
    TempProgramFolder folder;
    EvaluationRecordSet stored = FullEvaluation();
    stored.StoreEvaluation();
    EvaluationRecordSet evaluation = Loaded(stored.evaluationId);
    const std::string goneId = evaluation.responsibilities[1].id;
    folder.exec("DELETE FROM EvaluationGoal WHERE GoalID = '" + goneId + "'");
    evaluation.responsibilities[1].title = "Changed after the row went";
    evaluation.StoreEvaluation();
    EXPECT_EQ(CountRows(folder, "EvaluationGoal", "GoalID = '" + goneId + "'"), 0);
    EXPECT_EQ(CountRows(folder, "EvalGoalXref", "GoalID = '" + goneId + "'"), 1);
}

// The source is stored with a named person; the copy starts with its own id, comments, modes and
// new entries, so the test shows what CopyFromEvaluation replaces and what it keeps.
TEST(EvaluationRecordSet, CopyTakesOverEntriesInOrderAndSharesTheirRows)
{
    TempProgramFolder folder;
    EvaluationRecordSet source = FullEvaluation();
    InsertPerson(folder, source.personId, "Ann", "", "Lee");
    source.StoreEvaluation();
    const std::string goalId = source.goals[0].id;
    const std::string budgetId = source.responsibilities[0].id;

    EvaluationRecordSet copy;
    copy.evaluationId = NewGuidString();
    copy.comments = "Own comments";
    copy.goalsMode = true;
    copy.weaknessesMode = true;
    GoalEntry& own = copy.responsibilities.appendNew();
    own.title = "Own responsibility";
    copy.weaknesses.appendNew().description = "Own weakness";
    copy.CopyFromEvaluation(source.evaluationId);

    // Taken from the source: person, name, title, job, reports-to, prepared-by and all three
    // dates; kept: the copy's own id and comments; both modes end up false.
    EXPECT_EQ(copy.personId, source.personId);
    EXPECT_EQ(copy.personName, "Ann Lee");
    EXPECT_EQ(copy.title, source.title);
    EXPECT_EQ(copy.jobTitle, "Buyer");
    EXPECT_EQ(copy.reportsTo, "Head of Purchasing");
    EXPECT_EQ(copy.preparedBy, "Sam Ortiz");
    EXPECT_EQ(copy.comments, "Own comments");
    EXPECT_NE(copy.evaluationId, source.evaluationId);
    EXPECT_EQ(copy.periodFrom.date(), QDate(2025, 1, 1));
    EXPECT_EQ(copy.periodTo.date(), QDate(2025, 12, 31));
    EXPECT_EQ(copy.evaluationDate.date(), QDate(2026, 1, 15));
    EXPECT_FALSE(copy.goalsMode);
    EXPECT_FALSE(copy.weaknessesMode);

    // Entries already here first, then the other's responsibilities and its
    // goals turned responsibilities.
    EXPECT_EQ(Titles(copy.responsibilities),
              (std::vector<std::string>{"Own responsibility", "Plan budget", "Review suppliers",
                                        "Cut delivery times - Average delivery within five days"}));
    EXPECT_EQ(copy.goals.count(), 0);
    // Copied entries keep the source's ids, so they share its goal rows. They keep weight and
    // rating, drop results and are not new.
    const GoalEntry& budget = copy.responsibilities[1];
    EXPECT_EQ(budget.id, budgetId);
    EXPECT_EQ(budget.results, "");
    EXPECT_EQ(budget.weight(), 40);
    EXPECT_EQ(budget.rating(), 4);
    EXPECT_FALSE(budget.isNew);
    const GoalEntry& former = copy.responsibilities[3];
    EXPECT_EQ(former.id, goalId);
    EXPECT_EQ(former.results, "");
    EXPECT_EQ(former.weight(), 100);
    EXPECT_EQ(former.rating(), 3);
    EXPECT_FALSE(former.nextPeriod);
    EXPECT_FALSE(former.isNew);
    EXPECT_TRUE(copy.responsibilities[0].isNew);

    // Weaknesses first, then strengths, each after what was there.
    EXPECT_EQ(Descriptions(copy.weaknesses),
              (std::vector<std::string>{"Own weakness", "Reports come late", "Rarely delegates"}));
    EXPECT_EQ(Descriptions(copy.strengths), (std::vector<std::string>{"Negotiates well"}));
    // This is the source's first weakness ("Reports come late") with the plans FullEvaluation gave
    // it, sharing the same attribute row.
    EXPECT_EQ(copy.weaknesses[1].plans, "Weekly reminder");
    EXPECT_EQ(copy.weaknesses[1].id, source.weaknesses[0].id);
    EXPECT_FALSE(copy.weaknesses[1].isNew);

    // Storing the copy renames the shared goal row for both evaluations,
    // while weights and ratings stay each evaluation's own.
    copy.responsibilities[1].setWeight(10);
    copy.StoreEvaluation();
    // Four goal rows: the source's three plus the copy's own new responsibility; the shared
    // entries made no new rows.
    EXPECT_EQ(CountRows(folder, "EvaluationGoal"), 4);
    // The copy's store wrote the combined title into the shared row, so the source's goal now
    // loads with it too.
    EXPECT_EQ(folder.dumpQuery("SELECT Title, SuccessDesc FROM EvaluationGoal WHERE GoalID = '" + goalId + "'"),
              "Cut delivery times - Average delivery within five days|Average delivery within five days\n");
    const EvaluationRecordSet sourceAgain = Loaded(source.evaluationId);
    EXPECT_EQ(sourceAgain.goals[0].title, "Cut delivery times - Average delivery within five days");
    EXPECT_EQ(sourceAgain.responsibilities[0].weight(), 40);
    const EvaluationRecordSet copyAgain = Loaded(copy.evaluationId);
    EXPECT_EQ(Titles(copyAgain.responsibilities), Titles(copy.responsibilities));
    EXPECT_EQ(copyAgain.responsibilities[1].weight(), 10);
    EXPECT_EQ(copyAgain.comments, "Own comments");
}

namespace {

// How often the statements a connection ran read a whole table of this record class.
template <class Record>
int WholeTableReads(const CDbConnection& connection)
{
    // The bare SELECT for the record class's table, searched for in the text of every statement
    // run on the connection.
    const std::string select = CRecord::selectStatement(Record::tableDef());
    const std::string& trace = connection.traceText();
    int reads = 0;
    for (size_t at = trace.find(select); at != std::string::npos; at = trace.find(select, at + 1))
        reads += trace.compare(at + select.size(), 6, " WHERE") != 0;
    return reads;
}

} // namespace

// Uses the overloads that take a connection, so the statements of load, copy and store can all be
// found in one trace.
TEST(EvaluationRecordSet, OpeningAndCopyingReadNoLibraryUntilOneIsAskedFor)
{
    TempProgramFolder folder;
    EvaluationRecordSet source = FullEvaluation();
    source.StoreEvaluation();

    CDbConnection connection;
    connection.connect();
    EvaluationRecordSet evaluation;
    evaluation.LoadEvaluation(connection, source.evaluationId);
    evaluation.CopyFromEvaluation(connection, source.evaluationId);
    evaluation.StoreEvaluation(connection);
    // After load, copy and store, no library is loaded and neither table was read whole on this
    // connection.
    EXPECT_FALSE(evaluation.LibrariesLoaded());
    EXPECT_EQ(WholeTableReads<CEvaluationGoal>(connection), 0);
    EXPECT_EQ(WholeTableReads<CAttribute>(connection), 0);

    // Asking for either library reads both.
    EXPECT_EQ(evaluation.AttributeLibrary().count(), 3);
    EXPECT_TRUE(evaluation.LibrariesLoaded());
    EXPECT_EQ(evaluation.GoalLibrary().count(), 3);
    EXPECT_EQ(FindGoal(evaluation.GoalLibrary(), source.goals[0].id)->successDescription,
              "Average delivery within five days");

    // A new load starts over: the libraries are read again when next asked for.
    folder.exec("INSERT INTO EvaluationGoal (GoalID, Title) VALUES ('{later}', 'Written meanwhile')");
    // A new load clears the loaded state, so the next GoalLibrary call sees the row inserted after
    // the first read.
    evaluation.LoadEvaluation(connection, source.evaluationId);
    EXPECT_FALSE(evaluation.LibrariesLoaded());
    EXPECT_NE(FindGoal(evaluation.GoalLibrary(), "{later}"), nullptr);
    EXPECT_EQ(WholeTableReads<CEvaluationGoal>(connection), 0) << "read on a connection of their own";
}
