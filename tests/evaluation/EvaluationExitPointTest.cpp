/*
 * Checks that StoreWithExitPoint stores an evaluation and replaces only the given user's resume
 * point for it in WizardExitPoint. Each failing case uses a trigger to abort one statement, then
 * expects FatalDbError, unchanged tables and an unchanged resume point. After the trigger is
 * dropped, the same call succeeds. ResumePage reads a resume point back through its own new
 * connection.
 */
#include "DbConnection.h"
#include "EvaluationExitPoint.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "FatalDbError.h"
#include "Finders.h"
#include "RecordClasses.h"
#include "TempProgramFolder.h"
#include "TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rowid order keeps the dump stable, so two dumps can be compared as text.
std::string ExitPoints(const TempProgramFolder& folder)
{
    return folder.dumpQuery("SELECT * FROM WizardExitPoint ORDER BY rowid");
}

// Opens a new connection, loads the "Evaluation" exit point of the user for the evaluation, and
// returns its page id.
std::string ResumePage(const std::string& user, const std::string& evaluationId)
{
    CDbConnection connection;
    connection.connect();
    CWizardExitPoint point;
    LoadExitPoint(connection, user, "Evaluation", evaluationId, point);
    return point.getPageId();
}

} // namespace

TEST(EvaluationExitPoint, SaveAndCloseReplacesTheResumePointAndStoresTheEvaluation)
{
    TempProgramFolder folder;
    EvaluationRecordSet evaluation = FullEvaluation();
    // The doubled apostrophe makes the stored user o'neil, matching the name the store is called
    // with.
    folder.exec("INSERT INTO WizardExitPoint VALUES ('o''neil', 'Evaluation', '21010', '" + evaluation.evaluationId +
                "', '', ''), ('ann', 'Evaluation', '21020', '" + evaluation.evaluationId + "', '', '')");

    ASSERT_TRUE(StoreWithExitPoint(evaluation, "Evaluation", "21050", "o'neil"));
    EXPECT_EQ(ResumePage("o'neil", evaluation.evaluationId), "21050");
    EXPECT_EQ(ResumePage("ann", evaluation.evaluationId), "21020") << "another user's resume point stays";
    // Two rows remain: o'neil's row was replaced, not joined by a second one.
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 2);
    // The stored row gets nullGuid as SecondaryID and an empty ItemNum.
    EXPECT_EQ(folder.dumpQuery("SELECT SysUser, WizardName, PageId, PrimaryID, SecondaryID, ItemNum FROM "
                               "WizardExitPoint WHERE PageId = '21050'"),
              "o'neil|Evaluation|21050|" + evaluation.evaluationId + "|" + nullGuid + "|\n");

    EvaluationRecordSet stored;
    stored.LoadEvaluation(evaluation.evaluationId);
    EXPECT_EQ(stored.title, evaluation.title);
    EXPECT_EQ(stored.responsibilities.count(), 2);

    // Saving and closing again at another page keeps one resume point.
    evaluation.comments = "Later";
    ASSERT_TRUE(StoreWithExitPoint(evaluation, "Evaluation", "21090", "o'neil"));
    EXPECT_EQ(ResumePage("o'neil", evaluation.evaluationId), "21090");
    EXPECT_EQ(CountRows(folder, "WizardExitPoint"), 2);
}

TEST(EvaluationExitPoint, FailedStoreKeepsTheOldResumePointAndTheOldEvaluation)
{
    // Each case aborts a different statement: the insert of a new evaluation, the update of one
    // already stored, and the insert of an attribute link.
    struct Case {
        const char* table;
        const char* event;
        bool storedBefore; // the evaluation was stored once already
    };
    const std::vector<Case> cases{
        {"Evaluation", "INSERT", false},
        {"Evaluation", "UPDATE", true},
        {"EvalAttributeXref", "INSERT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table);
        TempProgramFolder folder;
        EvaluationRecordSet evaluation = FullEvaluation();
        if (c.storedBefore)
            evaluation.StoreEvaluation();
        folder.exec("INSERT INTO WizardExitPoint VALUES ('ann', 'Evaluation', '21010', '" + evaluation.evaluationId +
                    "', '" + nullGuid + "', '')");
        evaluation.title = "Changed title";
        // The snapshot is taken after the title change, which so far exists only in memory.
        const std::string before = DumpEvaluationTables(folder) + ExitPoints(folder);

        folder.exec(std::string("CREATE TRIGGER Refuse AFTER ") + c.event + " ON " + c.table +
                    " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
        EXPECT_THROW(StoreWithExitPoint(evaluation, "Evaluation", "21050", "ann"), FatalDbError);
        // Both the evaluation tables and the exit points must be exactly as they were before the
        // call.
        EXPECT_EQ(DumpEvaluationTables(folder) + ExitPoints(folder), before);
        EXPECT_EQ(ResumePage("ann", evaluation.evaluationId), "21010");
        EXPECT_NE(folder.readLog().find("refused by the test"), std::string::npos);

        folder.exec("DROP TRIGGER Refuse");
        ASSERT_TRUE(StoreWithExitPoint(evaluation, "Evaluation", "21050", "ann"));
        EXPECT_EQ(ResumePage("ann", evaluation.evaluationId), "21050");
        EvaluationRecordSet stored;
        stored.LoadEvaluation(evaluation.evaluationId);
        EXPECT_EQ(stored.title, "Changed title");
    }
}
