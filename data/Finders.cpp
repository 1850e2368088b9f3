/*
 * Builds SQL text for person searches, an evaluation's goals and attributes, and wizard resume
 * points, runs it on the caller's connection through RunStatement, and copies the rows into
 * records or plain structs. Identifier values pass through EscapeSqlText and name texts through
 * EscapeQuotes before being spliced in. The evaluation loaders and LoadExitPoint read columns by
 * number in the order of their SELECT lists, so a column list and its getValue numbers have to
 * change together.
 */
#include "Finders.h"

#include "DbConnection.h"
#include "SqlCommand.h"
#include "TextFunctions.h"

#include <cstdlib>

namespace {

const char* const kPersonQuery = "SELECT PersonID, FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, "
                                 "OtherPhone, Addr1, Addr2, City, State, Zip  FROM Person";

} // namespace

// atoi skips leading blanks and takes a sign: " -7x" gives -7.
int TextToInt(const std::string& text)
{
    return std::atoi(text.c_str());
}

bool FindPersons(CDbConnection& connection, CBizObjectCollection<CPerson>& persons, std::string firstName,
                 std::string lastName, std::string personId)
{
    EscapeQuotes(firstName);
    EscapeQuotes(lastName);

    std::string sql = kPersonQuery;
    // An identifier takes precedence; the names are used only when it is empty.
    if (!personId.empty()) {
        // Identifiers hold no apostrophe; escaping keeps any other text harmless.
        sql += " WHERE PersonID = '" + EscapeSqlText(personId) + "'";
    } else {
        // With first name Ann and last name Lee the text ends WHERE (FirstName like 'Ann%') AND (
        // LastName like 'Lee%'); with both empty there is no WHERE and every person is read.
        sql += " ";
        if (!firstName.empty())
            sql += " WHERE (FirstName like '" + firstName + "%')";
        if (!lastName.empty()) {
            sql += firstName.empty() ? " WHERE" : " AND (";
            sql += " LastName like '" + lastName + "%'";
            if (!firstName.empty())
                sql += ")";
        }
    }

    CResultTable table = RunStatement(connection, sql);
    // The retry uses the last name as already escaped; with both names empty and no persons found,
    // it runs with an empty prefix.
    if (table.rowCount() == 0 && firstName.empty() && personId.empty()) {
        table = RunStatement(connection, std::string(kPersonQuery) + "  WHERE FirstName like '" + lastName + "%'");
    }
    // Each row becomes one CPerson built from its first CPerson::ColumnCount values; the
    // collection is not cleared first.
    ForEachRow(table, [&](CResultTable& row) { persons.load(new CPerson(RowValues(row, CPerson::ColumnCount))); });
    return true;
}

bool LoadEvaluationGoals(CDbConnection& connection, std::list<EvalGoalRow>& rows, std::string evalId,
                         LineBreaks lineBreaks)
{
    CResultTable table = RunStatement(
        connection, "SELECT g.GoalID, g.Title, g.GoalDesc, g.SuccessDesc,  x.Weight, x.NextPeriod, x.ResultsDesc, "
                    "x.PerformanceRating FROM EvalGoalXref x INNER JOIN EvaluationGoal g ON x.GoalID = g.GoalID "
                    "WHERE x.EvalID = '" +
                        EscapeSqlText(evalId) + "' ");
    ForEachRow(table, [&](CResultTable& row) {
        EvalGoalRow goal;
        goal.GoalID = row.getValue(1, lineBreaks);
        goal.Title = row.getValue(2, lineBreaks);
        goal.GoalDesc = row.getValue(3, lineBreaks);
        goal.SuccessDesc = row.getValue(4, lineBreaks);
        // getValue counts columns from 1, matching the eight selected columns in order. Numbers go
        // through TextToInt, so an empty value becomes 0, and NextPeriod is true only for the
        // exact text 1.
        goal.Weight = TextToInt(row.getValue(5));
        goal.NextPeriod = row.getValue(6) == "1";
        goal.ResultsDesc = row.getValue(7, lineBreaks);
        goal.PerformanceRating = TextToInt(row.getValue(8));
        rows.push_back(std::move(goal));
    });
    return true;
}

bool LoadEvaluationAttributes(CDbConnection& connection, std::list<EvalAttributeRow>& rows, std::string evalId,
                              LineBreaks lineBreaks)
{
    CResultTable table =
        RunStatement(connection, "SELECT a.AttributeID, a.Title, a.AttDesc, a.IsWeakness, x.Plans FROM "
                                 "EvalAttributeXref x INNER JOIN Attribute a ON x.AttributeID = a.AttributeID "
                                 "WHERE x.EvalID = '" +
                                     EscapeSqlText(evalId) + "' ");
    ForEachRow(table, [&](CResultTable& row) {
        EvalAttributeRow attribute;
        attribute.AttributeID = row.getValue(1, lineBreaks);
        attribute.Title = row.getValue(2, lineBreaks);
        attribute.AttDesc = row.getValue(3, lineBreaks);
        attribute.IsWeakness = row.getValue(4) == "1";
        attribute.Plans = row.getValue(5, lineBreaks);
        rows.push_back(std::move(attribute));
    });
    return true;
}

bool LoadExitPoint(CDbConnection& connection, std::string userName, std::string wizardName, std::string itemId,
                   CWizardExitPoint& exitPoint)
{
    // Rows hold the wizard name as it was given, so compare with that.
    const std::string wantedWizard = wizardName;
    EscapeQuotes(userName);
    // Only the user is filtered in SQL; wizard and item are compared below as exact text, and the
    // first row matching both is taken.
    CResultTable table = RunStatement(
        connection, "SELECT SysUser, WizardName, PageId, PrimaryID, SecondaryID, ItemNum  FROM WizardExitPoint "
                    "WHERE SysUser = '" +
                        userName + "'");

    bool matched = false;
    // The walk stops at the first negative status or at DB_S_ENDOFROWSET.
    for (std::int32_t status = table.moveFirst(); status >= 0 && status != DB_S_ENDOFROWSET;
         status = table.moveNext()) {
        if (table.getValue(2) == wantedWizard && table.getValue(4) == itemId) {
            exitPoint.setSysUser(table.getValue(1));
            exitPoint.setWizardName(table.getValue(2));
            exitPoint.setPageId(table.getValue(3));
            exitPoint.setPrimaryID(table.getValue(4));
            exitPoint.setSecondaryID(table.getValue(5));
            exitPoint.setItemNum(table.getValue(6));
            matched = true;
            break;
        }
    }
    if (!matched) {
        exitPoint.setSysUser("");
        exitPoint.setWizardName("");
        exitPoint.setPageId("");
        exitPoint.setPrimaryID("");
        exitPoint.setSecondaryID("");
        exitPoint.setItemNum("");
    }
    return matched;
}

bool DeleteExitPoint(CDbConnection& connection, std::string userName, std::string wizardName, std::string itemId)
{
    // A user name such as o'neil must not break the statement.
    RunStatement(connection, "DELETE FROM WizardExitPoint WHERE (SysUser = '" + EscapeSqlText(userName) +
                                 "') AND (WizardName = '" + EscapeSqlText(wizardName) + "') AND (PrimaryID = '" +
                                 EscapeSqlText(itemId) + "')");
    return true;
}

bool DeleteRows(CDbConnection& connection, std::string table, std::string column, std::string value)
{
    // Only the value is escaped; the table and column are inserted as given, so they must be plain
    // identifiers.
    RunStatement(connection, "DELETE FROM " + table + " WHERE " + column + " = '" + EscapeSqlText(value) + "'");
    return true;
}
