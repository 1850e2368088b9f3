/*
 * Reads one evaluation's goal and attribute entries by joining each cross-reference table to its
 * shared row table. Rows are ordered by the cross-reference rowid, so entries come back in the
 * order their links were inserted. Each result row is copied into a plain row struct and appended
 * to the caller's list.
 */
#include "EvaluationRows.h"

#include "DbConnection.h"
#include "SqlCommand.h"
#include "TextFunctions.h"

bool LoadEvaluationGoalsInOrder(CDbConnection& connection, std::list<EvalGoalRow>& rows, const std::string& evalId)
{
    // The evaluation identifier is escaped and quoted into the statement text.
    CResultTable table = RunStatement(
        connection, "SELECT g.GoalID, g.Title, g.GoalDesc, g.SuccessDesc,  x.Weight, x.NextPeriod, x.ResultsDesc, "
                    "x.PerformanceRating FROM EvalGoalXref x INNER JOIN EvaluationGoal g ON x.GoalID = g.GoalID "
                    "WHERE x.EvalID = '" +
                        EscapeSqlText(evalId) + "' ORDER BY x.rowid");
    ForEachRow(table, [&](CResultTable& row) {
        EvalGoalRow goal;
        // Columns are read by position, from 1 to 8 in the order of the select list.
        goal.GoalID = row.getValue(1);
        goal.Title = row.getValue(2);
        goal.GoalDesc = row.getValue(3);
        goal.SuccessDesc = row.getValue(4);
        // Weight and rating are turned from text into numbers by TextToInt. NextPeriod is true
        // only for the text "1".
        goal.Weight = TextToInt(row.getValue(5));
        goal.NextPeriod = row.getValue(6) == "1";
        goal.ResultsDesc = row.getValue(7);
        goal.PerformanceRating = TextToInt(row.getValue(8));
        rows.push_back(std::move(goal));
    });
    // The list is never cleared, so the rows are appended after any already in it.
    return true;
}

bool LoadEvaluationAttributesInOrder(CDbConnection& connection, std::list<EvalAttributeRow>& rows,
                                     const std::string& evalId)
{
    CResultTable table =
        RunStatement(connection, "SELECT a.AttributeID, a.Title, a.AttDesc, a.IsWeakness, x.Plans FROM "
                                 "EvalAttributeXref x INNER JOIN Attribute a ON x.AttributeID = a.AttributeID "
                                 "WHERE x.EvalID = '" +
                                     EscapeSqlText(evalId) + "' ORDER BY x.rowid");
    ForEachRow(table, [&](CResultTable& row) {
        EvalAttributeRow attribute;
        attribute.AttributeID = row.getValue(1);
        attribute.Title = row.getValue(2);
        attribute.AttDesc = row.getValue(3);
        // Like NextPeriod, IsWeakness is true only for "1".
        attribute.IsWeakness = row.getValue(4) == "1";
        attribute.Plans = row.getValue(5);
        rows.push_back(std::move(attribute));
    });
    return true;
}
