/*
 * Checks CascadeDelete against a fixture in which each table involved holds a row for the deleted
 * item X and rows that must survive. For each kind, the test compares the exact SQL the connection
 * traced, the number of rows that vanished across all listed tables, and the absence of each
 * expected row. Further tests cover unknown kinds, a failure forced part way through by a trigger,
 * a dropped table and an identifier that contains an apostrophe. Each failure must throw
 * FatalDbError and leave the data as it was.
 */
#include "CascadeDelete.h"
#include "DbConnection.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Two of everything: X, the item deleted, and Y, which must stay.
const char* const kFixture =
    "INSERT INTO CoreValueCollection VALUES ('X'), ('Y'); INSERT INTO CoreValueXref VALUES ('X'), ('Y');"
    "INSERT INTO Vision VALUES ('X'), ('Y'); INSERT INTO VisionFunctionalAreaXref VALUES ('X'), ('Y');"
    "INSERT INTO StrategyVisionXref VALUES ('X', 'S1'), ('Y', 'X');"
    "INSERT INTO Strategy VALUES ('X'), ('S1');"
    "INSERT INTO StrategyGoalXref VALUES ('X', 'G1'), ('X', 'G2'), ('S1', 'G2'), ('S1', 'G3');"
    "INSERT INTO SMARTGoal VALUES ('G1'), ('G2'), ('G3');"
    "INSERT INTO SMARTGoalPlanXref VALUES ('G1'), ('G3'); INSERT INTO SMARTGoalResourceXref VALUES ('G2'), ('G3');"
    "INSERT INTO StrategyGoalStatusResponse VALUES ('G1', 'R1'), ('G3', 'R3');"
    "INSERT INTO StrategyGoalStatusReply VALUES ('X', 'R1'), ('S1', 'R3');"
    "INSERT INTO Survey (SurveyID) VALUES ('X'), ('Y'); INSERT INTO SurveyReply (ReplyID, SurveyID) VALUES "
    "('R1', 'X'), ('R2', 'Y'); INSERT INTO SurveyResponse (ResponseID, ReplyID) VALUES ('A', 'R1'), ('B', 'R2');"
    "INSERT INTO SurveyOtherEmail (SurveyOtherEmailID, SurveyID) VALUES ('m', 'X'), ('n', 'Y');"
    "INSERT INTO SurveyPersonXref VALUES ('X', 'P1'), ('Y', 'P1'); INSERT INTO Person (PersonID) VALUES ('P1');"
    "INSERT INTO SurveyQuestionXref VALUES ('X', 'Q1'), ('Y', 'Q1'); INSERT INTO SurveyQuestion "
    "(SurveyQuestionID) VALUES ('Q1');"
    "INSERT INTO Hiring VALUES ('X'), ('Y'); INSERT INTO HiringQuestionXref VALUES ('X'), ('Y');"
    "INSERT INTO HiringAttributeXref VALUES ('X'), ('Y');"
    "INSERT INTO Evaluation (EvalID) VALUES ('X'), ('Y'); INSERT INTO EvalGoalXref (EvalID, GoalID) VALUES "
    "('X', 'g'), ('Y', 'g'); INSERT INTO EvaluationGoal (GoalID) VALUES ('g');"
    "INSERT INTO EvalAttributeXref (EvalID, AttributeID) VALUES ('X', 'a'), ('Y', 'a');"
    "INSERT INTO Attribute (AttributeID) VALUES ('a');"
    "INSERT INTO WizardExitPoint (SysUser, PrimaryID) VALUES ('u', 'X');";

// The tables that snapshot walks; the fixture fills each of them, so a row removed from any one of
// them changes the row count.
const char* const kTables[] = {
    "CoreValueCollection", "CoreValueXref", "Vision", "VisionFunctionalAreaXref", "StrategyVisionXref", "Strategy",
    "StrategyGoalXref", "SMARTGoal", "SMARTGoalPlanXref", "SMARTGoalResourceXref", "StrategyGoalStatusResponse",
    "StrategyGoalStatusReply", "Survey", "SurveyReply", "SurveyResponse", "SurveyOtherEmail", "SurveyPersonXref",
    "Person", "SurveyQuestionXref", "SurveyQuestion", "Hiring", "HiringQuestionXref", "HiringAttributeXref",
    "Evaluation", "EvalGoalXref", "EvaluationGoal", "EvalAttributeXref", "Attribute", "WizardExitPoint"};

// Every row of every table above, for comparing what a deletion left.
std::string snapshot(const TempProgramFolder& folder)
{
    std::string all;
    for (const char* table : kTables)
        all += std::string(table) + ":\n" + folder.dumpQuery(std::string("SELECT * FROM ") + table + " ORDER BY 1, rowid");
    return all;
}

// kind and second go straight to CascadeDelete with "X" as the item; statements is the traced
// text, in which the statements follow each other with no separator.
struct CascadeCase {
    int kind;
    const char* second;
    std::string statements;
    // Rows that must be gone, as "Table:value of column 1" (or "Table:c1|c2").
    std::vector<std::string> removed;
};

// Counts newlines: one per table header plus one per row, so the headers cancel when two snapshots
// of the same tables are subtracted.
size_t countRows(const std::string& snap)
{
    size_t n = 0;
    for (char c : snap)
        n += c == '\n';
    return n;
}

} // namespace

TEST(CascadeDelete, StatementsInOrderAndWhatTheyLeave)
{
    // The subquery that picks the goals linked to strategy X, shared by the statements of the
    // strategy case.
    const std::string in = "( SELECT GoalID FROM StrategyGoalXRef WHERE StrategyID = 'X')";
    // Kind 2 with a second identifier deletes just that goal; with an empty one it deletes
    // strategy X and every goal linked to it. The statuses are removed through a subquery on
    // responses, and the survey responses through a subquery on replies, so in both the dependent
    // rows go first; in the reverse order the subquery would find nothing. Person P1, question Q1,
    // goal G3 and strategy S1 stay.
    const CascadeCase cases[] = {
        {0, "",
         "DELETE FROM CoreValueCollection WHERE CVCollectionID = 'X'DELETE FROM CoreValueXref WHERE CVCollectionID = 'X'",
         {"CoreValueCollection:X", "CoreValueXref:X"}},
        {1, "",
         "DELETE FROM VisionFunctionalAreaXref WHERE VisionID = 'X'DELETE FROM StrategyVisionXref WHERE VisionID = "
         "'X'DELETE FROM Vision WHERE VisionID = 'X'",
         {"Vision:X", "VisionFunctionalAreaXref:X", "StrategyVisionXref:X|S1"}},
        {2, "",
         "DELETE FROM SMARTGoal WHERE GoalID IN " + in + "DELETE FROM SMARTGoalPlanXref WHERE GoalID IN " + in +
             "DELETE FROM SMARTGoalResourceXref WHERE GoalID IN " + in +
             "DELETE FROM StrategyGoalStatusResponse WHERE GoalID IN " + in +
             "DELETE FROM StrategyGoalXref WHERE GoalID IN " + in +
             "DELETE FROM StrategyGoalStatusReply WHERE StrategyID = 'X'DELETE FROM StrategyVisionXref WHERE "
             "StrategyID = 'X'DELETE FROM Strategy WHERE StrategyID = 'X'",
         // Goal G2 is also tied to S1: its link to S1 goes too.
         {"Strategy:X", "SMARTGoal:G1", "SMARTGoal:G2", "SMARTGoalPlanXref:G1", "SMARTGoalResourceXref:G2",
          "StrategyGoalStatusResponse:G1|R1", "StrategyGoalXref:X|G1", "StrategyGoalXref:X|G2",
          "StrategyGoalXref:S1|G2", "StrategyGoalStatusReply:X|R1", "StrategyVisionXref:Y|X"}},
        {2, "G3",
         "DELETE FROM SMARTGoal WHERE GoalID = 'G3'DELETE FROM SMARTGoalPlanXref WHERE GoalID = 'G3'DELETE FROM "
         "SMARTGoalResourceXref WHERE GoalID = 'G3'DELETE FROM StrategyGoalXref WHERE GoalID = 'G3'DELETE FROM "
         "StrategyGoalStatusReply WHERE ReplyID in (SELECT ReplyID FROM StrategyGoalStatusResponse WHERE GoalID = "
         "'G3')DELETE FROM StrategyGoalStatusResponse WHERE GoalID = 'G3'",
         {"SMARTGoal:G3", "SMARTGoalPlanXref:G3", "SMARTGoalResourceXref:G3", "StrategyGoalXref:S1|G3",
          "StrategyGoalStatusReply:S1|R3", "StrategyGoalStatusResponse:G3|R3"}},
        {3, "",
         "DELETE FROM SurveyResponse WHERE ReplyID in (SELECT ReplyID FROM SurveyReply WHERE SurveyID = 'X')DELETE "
         "FROM SurveyReply WHERE SurveyID = 'X'DELETE FROM SurveyOtherEmail WHERE SurveyID = 'X'DELETE FROM "
         "SurveyPersonXref WHERE SurveyID = 'X'DELETE FROM SurveyQuestionXref WHERE SurveyID = 'X'DELETE FROM "
         "Survey WHERE SurveyID = 'X'",
         {"Survey:X", "SurveyReply:R1", "SurveyResponse:A", "SurveyOtherEmail:m", "SurveyPersonXref:X|P1",
          "SurveyQuestionXref:X|Q1"}},
        {4, "",
         "DELETE FROM HiringQuestionXref WHERE HiringID = 'X'DELETE FROM HiringAttributeXref WHERE HiringID = "
         "'X'DELETE FROM Hiring WHERE HiringID = 'X'",
         {"Hiring:X", "HiringQuestionXref:X", "HiringAttributeXref:X"}},
        {5, "",
         "DELETE FROM EvalGoalXref WHERE EvalID = 'X'DELETE FROM EvalAttributeXref WHERE EvalID = 'X'DELETE FROM "
         "Evaluation WHERE EvalID = 'X'",
         {"Evaluation:X", "EvalGoalXref:X|g", "EvalAttributeXref:X|a"}},
    };
    // Each case gets a fresh folder and connection, so the trace holds only this case's statements
    // and the counts start from the same fixture.
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " " + c.second);
        TempProgramFolder folder;
        folder.exec(kFixture);
        const std::string before = snapshot(folder);
        CDbConnection db;
        db.connect();
        EXPECT_TRUE(CascadeDelete(db, c.kind, "X", c.second));
        EXPECT_EQ(db.traceText(), c.statements);
        const std::string after = snapshot(folder);
        // The count catches extra deletions that the per-row checks miss: for kind 1, exactly the
        // three listed rows may disappear.
        EXPECT_EQ(countRows(before) - countRows(after), c.removed.size()) << after;
        for (const auto& row : c.removed) {
            const auto colon = row.find(':');
            const std::string table = row.substr(0, colon), values = row.substr(colon + 1);
            const std::string rows = folder.dumpQuery("SELECT * FROM " + table);
            // A newline is added in front so the search matches whole lines only; a removed value
            // "X" cannot then match inside a remaining line such as "X|S1".
            EXPECT_EQ(("\n" + rows).find("\n" + values + "\n"), std::string::npos) << table << " still has " << values;
        }
    }
}

// Kinds 6, -1 and 99 each return false without running a single statement, so both the trace and
// the data stay unchanged.
TEST(CascadeDelete, UnknownKindDeletesNothing)
{
    TempProgramFolder folder;
    folder.exec(kFixture);
    const std::string before = snapshot(folder);
    CDbConnection db;
    db.connect();
    for (int kind : {6, -1, 99})
        EXPECT_FALSE(CascadeDelete(db, kind, "X", ""));
    EXPECT_EQ(db.traceText(), "");
    EXPECT_EQ(snapshot(folder), before);
}

TEST(CascadeDelete, FailureHalfWayLeavesEverythingAsBefore)
{
    TempProgramFolder folder;
    folder.exec(kFixture);
    // The trigger aborts any delete on Evaluation, which kind 5 reaches only as its third
    // statement; the unchanged snapshot shows that the two xref deletes before it were undone as
    // well.
    folder.exec("CREATE TRIGGER refuse BEFORE DELETE ON Evaluation BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const std::string before = snapshot(folder);
    CDbConnection db;
    db.connect();
    EXPECT_THROW(CascadeDelete(db, 5, "X", ""), FatalDbError);
    EXPECT_EQ(snapshot(folder), before);
    EXPECT_NE(folder.readLog().find("SQL: DELETE FROM Evaluation WHERE EvalID = 'X'.  HRESULT = 713.  Description: "
                                    "kept.  Error Msg: constraint failed"),
              std::string::npos)
        << folder.readLog();
}

TEST(CascadeDelete, MissingTableOfAnotherModuleFailsCleanly)
{
    TempProgramFolder folder;
    folder.exec(kFixture);
    // Dropping Hiring makes the last of kind 4's three statements fail; the HiringQuestionXref
    // rows must still be there, so the earlier delete did not persist.
    folder.exec("DROP TABLE Hiring");
    const std::string rest = folder.dumpQuery("SELECT * FROM HiringQuestionXref");
    CDbConnection db;
    db.connect();
    EXPECT_THROW(CascadeDelete(db, 4, "X", ""), FatalDbError);
    EXPECT_EQ(folder.dumpQuery("SELECT * FROM HiringQuestionXref"), rest);
}

TEST(CascadeDelete, IdentifierWithApostropheIsQuotedSafely)
{
    TempProgramFolder folder;
    // The apostrophe is doubled only in this SQL text; CascadeDelete receives the raw "it's" and
    // must double it itself to reach exactly that row and its link.
    folder.exec("INSERT INTO Evaluation (EvalID) VALUES ('it''s'), ('other');"
                "INSERT INTO EvalGoalXref (EvalID, GoalID) VALUES ('it''s', 'g')");
    CDbConnection db;
    db.connect();
    EXPECT_TRUE(CascadeDelete(db, 5, "it's", ""));
    EXPECT_EQ(folder.dumpQuery("SELECT EvalID FROM Evaluation"), "other\n");
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM EvalGoalXref"), "0\n");
}
