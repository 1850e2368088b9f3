/*
 * Tests the finder functions against a database seeded with five persons. It checks the exact
 * SELECT or DELETE text each one traces, the records or rows it returns, and how apostrophes in
 * the given values are doubled. The fixture gives each test one folder and one connection. run
 * records the trace length before a FindPersons call, so each case compares only its own
 * statements.
 */
#include "DbConnection.h"
#include "Finders.h"
#include "ItemList.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// The column list that FindPersons selects, including its double blank before FROM; each expected
// statement is this prefix followed by its WHERE part.
const std::string kPrefix = "SELECT PersonID, FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, "
                            "OtherPhone, Addr1, Addr2, City, State, Zip  FROM Person";

class Finders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.exec("INSERT INTO Person (PersonID, FirstName, LastName, State) VALUES "
                    "('p1', 'Ann', 'Smith', 'OR'), ('p2', 'Andrew', 'Smythe', ''), ('p3', 'Bob', 'Ames', ''),"
                    "('p4', 'Sean', 'O''Neil', ''), ('p5', 'Smithy', 'Jones', '')");
        db.connect();
    }

    // Returns the found ids, each followed by a blank, and keeps in statements only the text
    // traced during this call; each call starts from an empty collection.
    std::string run(const std::string& first, const std::string& last, const std::string& id)
    {
        CBizObjectCollection<CPerson> persons;
        const size_t before = db.traceText().size();
        EXPECT_TRUE(FindPersons(db, persons, first, last, id));
        statements = db.traceText().substr(before);
        std::string ids;
        for (const CPerson* p : persons)
            ids += p->getPersonID() + " ";
        return ids;
    }

    TempProgramFolder folder;
    CDbConnection db;
    std::string statements;
};

} // namespace

TEST_F(Finders, FindPersonsStatementsAndResults)
{
    struct Case {
        const char* first;
        const char* last;
        const char* id;
        std::string statement;
        const char* found;
    };
    // A given id wins over the names, so with p3 the names Zed and Sm are ignored. A first name
    // alone is put in parentheses, a last name alone is not, and with nothing given only a blank
    // follows the prefix. "Se'" becomes 'Se''%' and matches no one.
    const Case cases[] = {
        {"An", "Sm", "", kPrefix + "  WHERE (FirstName like 'An%') AND ( LastName like 'Sm%')", "p1 p2 "},
        {"An", "", "", kPrefix + "  WHERE (FirstName like 'An%')", "p1 p2 "},
        {"", "Sm", "", kPrefix + "  WHERE LastName like 'Sm%'", "p1 p2 "},
        {"", "", "", kPrefix + " ", "p1 p2 p3 p4 p5 "},
        {"Zed", "Sm", "p3", kPrefix + " WHERE PersonID = 'p3'", "p3 "},
        {"", "O'N", "", kPrefix + "  WHERE LastName like 'O''N%'", "p4 "},
        {"Se'", "", "", kPrefix + "  WHERE (FirstName like 'Se''%')", ""},
        // A last name that matches no last name is tried as a first name.
        {"", "Bo", "", kPrefix + "  WHERE LastName like 'Bo%'" + kPrefix + "  WHERE FirstName like 'Bo%'", "p3 "},
        // No retry when a first name was given.
        {"Bo", "Bo", "", kPrefix + "  WHERE (FirstName like 'Bo%') AND ( LastName like 'Bo%')", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.last + "/" + c.id);
        EXPECT_EQ(run(c.first, c.last, c.id), c.found);
        EXPECT_EQ(statements, c.statement);
    }
}

TEST_F(Finders, FindPersonsAppendsAndLoadsCleanRecords)
{
    // The second call appends to the same collection instead of replacing it, and each loaded
    // record reports RecordClean.
    CBizObjectCollection<CPerson> persons;
    FindPersons(db, persons, "Ann", "", "");
    FindPersons(db, persons, "Bob", "", "");
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons.at(0)->getLastName(), "Smith");
    EXPECT_EQ(persons.at(0)->getState(), "OR");
    EXPECT_EQ(RecordStateOf(*persons.at(0)), RecordClean);
    EXPECT_EQ(persons.at(1)->getPersonID(), "p3");
}

TEST_F(Finders, EvaluationGoalsAndAttributesThroughTheirJoins)
{
    // The rows have no column lists, so values follow each table's column order; the expectations
    // below read EvalGoalXref as EvalID, GoalID, Weight, NextPeriod, ResultsDesc,
    // PerformanceRating.
    folder.exec("INSERT INTO EvaluationGoal VALUES ('g1', 'Sell', 'more', 'numbers'), ('g2', 'Lead', '', '');"
                "INSERT INTO EvalGoalXref VALUES ('e1', 'g1', '60', '0', 'did it', '4'),"
                "('e1', 'g2', '40x', 'true', '', ''), ('e2', 'g1', '100', '1', '', '5');"
                "INSERT INTO Attribute VALUES ('a1', 'Calm', '1', 'steady'), ('a2', 'Late', '-1', '');"
                "INSERT INTO EvalAttributeXref VALUES ('e1', 'a1', 'keep'), ('e1', 'a2', 'alarm clock');");
    std::list<EvalGoalRow> goals;
    const size_t before = db.traceText().size();
    LoadEvaluationGoals(db, goals, "e1");
    EXPECT_EQ(db.traceText().substr(before),
              "SELECT g.GoalID, g.Title, g.GoalDesc, g.SuccessDesc,  x.Weight, x.NextPeriod, x.ResultsDesc, "
              "x.PerformanceRating FROM EvalGoalXref x INNER JOIN EvaluationGoal g ON x.GoalID = g.GoalID WHERE "
              "x.EvalID = 'e1' ");
    ASSERT_EQ(goals.size(), 2u);
    const EvalGoalRow& first = goals.front();
    EXPECT_EQ(first.GoalID, "g1");
    EXPECT_EQ(first.SuccessDesc, "numbers");
    EXPECT_EQ(first.ResultsDesc, "did it");
    EXPECT_EQ(first.Weight, 60);
    EXPECT_EQ(first.PerformanceRating, 4);
    EXPECT_FALSE(first.NextPeriod);
    // Leading digits make the number; only exactly "1" is true.
    EXPECT_EQ(goals.back().Weight, 40);
    // An empty rating reads as 0.
    EXPECT_EQ(goals.back().PerformanceRating, 0);
    EXPECT_FALSE(goals.back().NextPeriod);

    std::list<EvalAttributeRow> attributes;
    LoadEvaluationAttributes(db, attributes, "e1");
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes.front().Title, "Calm");
    EXPECT_EQ(attributes.front().AttDesc, "steady");
    EXPECT_EQ(attributes.front().Plans, "keep");
    // IsWeakness follows the attribute's third column: '1' gives true, '-1' false.
    EXPECT_TRUE(attributes.front().IsWeakness);
    EXPECT_FALSE(attributes.back().IsWeakness);
    EXPECT_EQ(attributes.back().Plans, "alarm clock");
}

TEST_F(Finders, AnEvaluationsLinksComeBackInTheOrderWritten)
{
    // Sorted, the ids would come out A, M, Z; e1's links are written Z, A, M and must come back in
    // that order, and e0's link must not appear.
    folder.exec("INSERT INTO EvaluationGoal (GoalID) VALUES ('{A}'), ('{M}'), ('{Z}');"
                "INSERT INTO Attribute (AttributeID) VALUES ('{A}'), ('{Z}');"
                "INSERT INTO EvalGoalXref (EvalID, GoalID) VALUES ('e0', '{A}'), ('e1', '{Z}'), ('e1', '{A}'),"
                "('e1', '{M}');"
                "INSERT INTO EvalAttributeXref (EvalID, AttributeID) VALUES ('e1', '{Z}'), ('e1', '{A}')");
    std::list<EvalGoalRow> goals;
    LoadEvaluationGoals(db, goals, "e1");
    std::string order;
    for (const auto& goal : goals)
        order += goal.GoalID;
    EXPECT_EQ(order, "{Z}{A}{M}");
    std::list<EvalAttributeRow> attributes;
    LoadEvaluationAttributes(db, attributes, "e1");
    order.clear();
    for (const auto& attribute : attributes)
        order += attribute.AttributeID;
    EXPECT_EQ(order, "{Z}{A}");
}

TEST_F(Finders, ExitPointsAreFoundByUserWizardAndItem)
{
    folder.exec("INSERT INTO WizardExitPoint VALUES ('ann', 'Survey', '2', 'i1', 's', '0'),"
                "('ann', 'Evaluation', '5', 'i2', 's2', '3'), ('o''neil', 'Evaluation', '7', 'i1', 's', '1')");
    // Every field starts as "x", so the failed load below can be seen to clear all of them.
    CWizardExitPoint point("x", "x", "x", "x", "x", "x");
    EXPECT_TRUE(LoadExitPoint(db, "ann", "Evaluation", "i2", point));
    EXPECT_EQ(point.getPageId(), "5");
    EXPECT_EQ(point.getSecondaryID(), "s2");
    EXPECT_EQ(point.getItemNum(), "3");

    // Only other wizards' rows: every field empty.
    EXPECT_FALSE(LoadExitPoint(db, "ann", "Evaluation", "i1", point));
    for (const std::string& v : {point.getSysUser(), point.getWizardName(), point.getPageId(), point.getPrimaryID(),
                                 point.getSecondaryID(), point.getItemNum()})
        EXPECT_EQ(v, "");

    // The user name is passed with a single apostrophe and must find the row written with it
    // doubled in SQL.
    EXPECT_TRUE(LoadExitPoint(db, "o'neil", "Evaluation", "i1", point));
    EXPECT_EQ(point.getPageId(), "7");

    const size_t before = db.traceText().size();
    EXPECT_TRUE(DeleteExitPoint(db, "o'neil", "Evaluation", "i1"));
    EXPECT_EQ(db.traceText().substr(before), "DELETE FROM WizardExitPoint WHERE (SysUser = 'o''neil') AND "
                                             "(WizardName = 'Evaluation') AND (PrimaryID = 'i1')");
    // Only the matching exit point goes; the other two stay.
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM WizardExitPoint"), "2\n");
}

TEST_F(Finders, DeleteRowsStatement)
{
    const size_t before = db.traceText().size();
    EXPECT_TRUE(DeleteRows(db, "Person", "PersonID", "p3"));
    // The table, key column and value appear in the statement just as given.
    EXPECT_EQ(db.traceText().substr(before), "DELETE FROM Person WHERE PersonID = 'p3'");
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Person"), "4\n");
}

TEST(ItemList, SurveysAndEvaluationsInDatabaseOrder)
{
    TempProgramFolder folder;
    folder.exec("INSERT INTO Survey VALUES ('s1', 'Team climate', 'Hello', ''), ('s2', 'Tools', 'Hi', '');"
                "INSERT INTO Evaluation (EvalID, PersonID, Title) VALUES ('e2', 'p9', 'Second'), ('e1', 'p8', 'First')");
    // A stale entry is put in first to show that LoadItemList replaces the list instead of
    // appending to it.
    std::list<ItemListEntry> entries{{7, "stale", "", "", ""}};
    ASSERT_TRUE(LoadItemList(entries, 1));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().listType, 1);
    EXPECT_EQ(entries.front().identifier, "s1");
    EXPECT_EQ(entries.front().secondaryId, "");
    EXPECT_EQ(entries.front().title, "Team climate");
    EXPECT_EQ(entries.front().extraText, "Hello");

    ASSERT_TRUE(LoadItemList(entries, 2));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().identifier, "e2");
    EXPECT_EQ(entries.front().secondaryId, "p9");
    EXPECT_EQ(entries.front().title, "Second");
    // For evaluations the person id goes into secondaryId and extraText holds the fixed word
    // Evaluation; rows come in insertion order, so e2 comes before e1.
    EXPECT_EQ(entries.front().extraText, "Evaluation");

    // An unknown list type returns false and leaves the list as it was.
    EXPECT_FALSE(LoadItemList(entries, 3));
    EXPECT_EQ(entries.size(), 2u);
}
