/*
 * Builds the data shared by the evaluation tests: a Person row, a fully filled
 * EvaluationRecordSet, a text dump of the evaluation tables and a row count. The dump and the
 * count read through the folder's dumpQuery, so they see what is in the file.
 */
#include "EvaluationFixtures.h"

#include "TempProgramFolder.h"
#include "TextFunctions.h"

#include <QDate>

void InsertPerson(const TempProgramFolder& folder, const std::string& id, const std::string& first,
                  const std::string& middle, const std::string& last)
{
    // The values go into the statement as given, so any apostrophe in them must already be
    // doubled.
    folder.exec("INSERT INTO Person (PersonID, FirstName, MiddleName, LastName) VALUES ('" + id + "', '" + first +
                "', '" + middle + "', '" + last + "')");
}

EvaluationRecordSet FullEvaluation()
{
    EvaluationRecordSet evaluation;
    // A new GUID on each call, so each fixture's evaluation has its own id.
    evaluation.evaluationId = NewGuidString();
    evaluation.personId = "{11111111-2222-3333-4444-555555555555}";
    evaluation.personName = "Ann Lee";
    evaluation.title = "Ann Lee - Period: 01-01-2025 to 12-31-2025";
    evaluation.jobTitle = "Buyer";
    evaluation.reportsTo = "Head of Purchasing";
    evaluation.preparedBy = "Sam Ortiz";
    evaluation.comments = "A good year.";
    // The evaluation date carries a time of day, while both period bounds are at midnight.
    evaluation.evaluationDate = QDateTime(QDate(2026, 1, 15), QTime(9, 30));
    evaluation.periodFrom = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    evaluation.periodTo = QDateTime(QDate(2025, 12, 31), QTime(0, 0));

    GoalEntry& budget = evaluation.responsibilities.appendNew();
    budget.title = "Plan budget";
    budget.description = "Yearly purchasing budget";
    budget.results = "Budget met within 2%";
    // The two responsibility weights, 40 and 60, add up to 100, and both ratings lie within 1 to
    // 5, so they are kept.
    budget.setWeight(40);
    budget.setRating(4);
    GoalEntry& suppliers = evaluation.responsibilities.appendNew();
    suppliers.title = "Review suppliers";
    suppliers.results = "Three suppliers replaced";
    suppliers.setWeight(60);
    suppliers.setRating(5);

    GoalEntry& goal = evaluation.goals.appendNew();
    goal.title = "Cut delivery times";
    goal.successDescription = "Average delivery within five days";
    // The single goal carries the whole weight of 100 and is marked for the next period.
    goal.setWeight(100);
    goal.nextPeriod = true;

    AttributeEntry& strength = evaluation.strengths.appendNew();
    strength.description = "Negotiates well";
    strength.plans = "Lead the next contract round";

    AttributeEntry& weakness = evaluation.weaknesses.appendNew();
    weakness.description = "Reports come late";
    weakness.plans = "Weekly reminder";
    // Both entries of the second attribute list set the flag to true; the single strength keeps
    // the default false.
    weakness.isWeakness = true;
    AttributeEntry& second = evaluation.weaknesses.appendNew();
    second.description = "Rarely delegates";
    second.plans = "Hand two projects to the team";
    second.isWeakness = true;
    return evaluation;
}

std::string DumpEvaluationTables(const TempProgramFolder& folder)
{
    std::string dump;
    for (const char* query :
         {"SELECT rowid, * FROM Evaluation ORDER BY rowid", "SELECT rowid, * FROM EvaluationGoal ORDER BY rowid",
          "SELECT rowid, * FROM EvalGoalXref ORDER BY rowid", "SELECT rowid, * FROM Attribute ORDER BY rowid",
          "SELECT rowid, * FROM EvalAttributeXref ORDER BY rowid"})
        dump += std::string(query) + "\n" + folder.dumpQuery(query);
    return dump;
}

int CountRows(const TempProgramFolder& folder, const std::string& table, const std::string& where)
{
    // An empty condition counts the whole table.
    const std::string rows =
        folder.dumpQuery("SELECT count(*) FROM " + table + (where.empty() ? "" : " WHERE " + where));
    // The dump ends with a newline, which std::stoi stops at: "5\n" gives 5.
    return std::stoi(rows);
}
