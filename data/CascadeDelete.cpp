/*
 * Turns a delete request into a fixed, ordered list of DELETE statements and runs them in one
 * transaction. statementsFor maps the kind (and, for strategies, whether a second identifier was
 * given) to a static list of statement halves. CascadeDelete escapes the chosen identifier, places
 * it between each prefix and suffix, and passes each result to RunStatement inside a
 * CDbTransaction. Within each list, rows that are found through other rows are deleted before
 * those other rows.
 */
#include "CascadeDelete.h"

#include "DbConnection.h"
#include "SqlCommand.h"
#include "TextFunctions.h"

#include <vector>

namespace {

// Each statement is a prefix followed by the quoted identifier and a suffix.
struct CascadeStatement {
    // Text up to and including the opening apostrophe; after closes the apostrophe and, for
    // statements with a subquery, its parenthesis.
    const char* before;
    const char* after;
};

// Picks the statement list for a kind; only CascadeStrategy looks at the flag, choosing one SMART
// goal's rows or a whole strategy. The lists are function statics built on the first call, so the
// returned pointer stays valid for the rest of the run. Unknown kinds give nullptr.
const std::vector<CascadeStatement>* statementsFor(int kind, bool smartGoal)
{
    static const std::vector<CascadeStatement> coreValues{
        {"DELETE FROM CoreValueCollection WHERE CVCollectionID = '", "'"},
        {"DELETE FROM CoreValueXref WHERE CVCollectionID = '", "'"},
    };
    static const std::vector<CascadeStatement> vision{
        {"DELETE FROM VisionFunctionalAreaXref WHERE VisionID = '", "'"},
        {"DELETE FROM StrategyVisionXref WHERE VisionID = '", "'"},
        {"DELETE FROM Vision WHERE VisionID = '", "'"},
    };
    // The goals are found through the cross-reference rows, so those go last.
    static const std::vector<CascadeStatement> strategy{
        {"DELETE FROM SMARTGoal WHERE GoalID IN ( SELECT GoalID FROM StrategyGoalXRef WHERE StrategyID = '", "')"},
        {"DELETE FROM SMARTGoalPlanXref WHERE GoalID IN ( SELECT GoalID FROM StrategyGoalXRef WHERE StrategyID = '",
         "')"},
        {"DELETE FROM SMARTGoalResourceXref WHERE GoalID IN ( SELECT GoalID FROM StrategyGoalXRef WHERE "
         "StrategyID = '",
         "')"},
        {"DELETE FROM StrategyGoalStatusResponse WHERE GoalID IN ( SELECT GoalID FROM StrategyGoalXRef WHERE "
         "StrategyID = '",
         "')"},
        {"DELETE FROM StrategyGoalXref WHERE GoalID IN ( SELECT GoalID FROM StrategyGoalXRef WHERE StrategyID = '",
         "')"},
        {"DELETE FROM StrategyGoalStatusReply WHERE StrategyID = '", "'"},
        {"DELETE FROM StrategyVisionXref WHERE StrategyID = '", "'"},
        {"DELETE FROM Strategy WHERE StrategyID = '", "'"},
    };
    // Rows of one goal, keyed by the goal identifier. The reply rows are found through the
    // response rows, so they are deleted before the responses.
    static const std::vector<CascadeStatement> smartGoalRows{
        {"DELETE FROM SMARTGoal WHERE GoalID = '", "'"},
        {"DELETE FROM SMARTGoalPlanXref WHERE GoalID = '", "'"},
        {"DELETE FROM SMARTGoalResourceXref WHERE GoalID = '", "'"},
        {"DELETE FROM StrategyGoalXref WHERE GoalID = '", "'"},
        {"DELETE FROM StrategyGoalStatusReply WHERE ReplyID in (SELECT ReplyID FROM StrategyGoalStatusResponse "
         "WHERE GoalID = '",
         "')"},
        {"DELETE FROM StrategyGoalStatusResponse WHERE GoalID = '", "'"},
    };
    // SurveyResponse rows are found through SurveyReply, so they go first; the Survey row itself
    // goes last.
    static const std::vector<CascadeStatement> survey{
        {"DELETE FROM SurveyResponse WHERE ReplyID in (SELECT ReplyID FROM SurveyReply WHERE SurveyID = '", "')"},
        {"DELETE FROM SurveyReply WHERE SurveyID = '", "'"},
        {"DELETE FROM SurveyOtherEmail WHERE SurveyID = '", "'"},
        {"DELETE FROM SurveyPersonXref WHERE SurveyID = '", "'"},
        {"DELETE FROM SurveyQuestionXref WHERE SurveyID = '", "'"},
        {"DELETE FROM Survey WHERE SurveyID = '", "'"},
    };
    static const std::vector<CascadeStatement> hiring{
        {"DELETE FROM HiringQuestionXref WHERE HiringID = '", "'"},
        {"DELETE FROM HiringAttributeXref WHERE HiringID = '", "'"},
        {"DELETE FROM Hiring WHERE HiringID = '", "'"},
    };
    static const std::vector<CascadeStatement> evaluation{
        {"DELETE FROM EvalGoalXref WHERE EvalID = '", "'"},
        {"DELETE FROM EvalAttributeXref WHERE EvalID = '", "'"},
        {"DELETE FROM Evaluation WHERE EvalID = '", "'"},
    };
    switch (kind) {
    case CascadeCoreValues:
        return &coreValues;
    case CascadeVision:
        return &vision;
    case CascadeStrategy:
        return smartGoal ? &smartGoalRows : &strategy;
    case CascadeSurvey:
        return &survey;
    case CascadeHiring:
        return &hiring;
    case CascadeEvaluation:
        return &evaluation;
    default:
        return nullptr;
    }
}

} // namespace

bool CascadeDelete(CDbConnection& connection, int kind, const std::string& itemId, const std::string& secondId)
{
    // A non-empty second identifier only changes the outcome for CascadeStrategy; other kinds use
    // itemId whatever it holds.
    const bool smartGoal = !secondId.empty();
    const auto* statements = statementsFor(kind, smartGoal);
    if (!statements)
        return false;
    // An apostrophe in an identifier must not break the statements.
    const std::string id = EscapeSqlText(kind == CascadeStrategy && smartGoal ? secondId : itemId);
    // If a statement leaves by an exception, the destructor of this uncommitted scope rolls back
    // the deletes already made, so the item is not left half deleted.
    CDbTransaction transaction(connection);
    for (const auto& statement : *statements)
        RunStatement(connection, statement.before + id + statement.after);
    transaction.commit();
    return true;
}
