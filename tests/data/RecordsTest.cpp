/*
 * Checks that the record classes build exact SQL texts from their table definitions, that record
 * states follow setters, copies and collection calls, and that CSqlTableHandler turns those states
 * into UPDATE, DELETE and INSERT statements. Each database test creates a TempProgramFolder first
 * and only then connects a CDbConnection. It then compares the connection's trace text or the
 * folder's query dumps with the statements the records say they would write. A save that fails is
 * expected to throw FatalDbError and to leave the file and every record state as they were.
 */
#include "DbConnection.h"
#include "RecordClasses.h"
#include "SqlTableHandler.h"
#include "TableChain.h"
#include "TempProgramFolder.h"
#include "TraceTableHandler.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// One record with the four texts it must produce; the select text is built from the record's
// definition alone, not from its values.
struct StatementCase {
    const CRecord* record;
    const char* update;
    const char* insert;
    const char* remove;
    const char* select;
};

} // namespace

TEST(RecordStatements, ExactTextsForOneTwoAndThreeKeys)
{
    // The apostrophe in O'Brien must come out doubled wherever values appear, and the two spaces
    // before WHERE, FROM and the closing parenthesis are part of the expected text.
    const CPerson person("P", "F", "M", "O'Brien", "E", "H", "W", "O", "A1", "A2", "C", "S", "Z");
    const CEvalAttributeXref attributeLink("EV", "AT", "plan 'a'");
    const CWizardExitPoint exitPoint("U", "Evaluation", "3", "I", "S", "7");
    // StrVal is empty on purpose: it must come out as '' and not be left out of any statement.
    const CSetting setting("9", "d", "", "1", "0");

    // In the expected WHERE clauses the keys are in alphabetical order, not column order:
    // AttributeID before EvalID, and PrimaryID, SysUser, WizardName for the exit point.
    const StatementCase cases[] = {
        {&person,
         "UPDATE Person SET PersonID = 'P', FirstName = 'F', MiddleName = 'M', LastName = 'O''Brien', Email = 'E', "
         "HomePhone = 'H', WorkPhone = 'W', OtherPhone = 'O', Addr1 = 'A1', Addr2 = 'A2', City = 'C', State = 'S', "
         "Zip = 'Z'  WHERE PersonID = 'P' ",
         "INSERT INTO Person(PersonID, FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, OtherPhone, "
         "Addr1, Addr2, City, State, Zip  )VALUES ('P', 'F', 'M', 'O''Brien', 'E', 'H', 'W', 'O', 'A1', 'A2', 'C', "
         "'S', 'Z')",
         "DELETE FROM Person WHERE PersonID = 'P' ",
         "SELECT PersonID, FirstName, MiddleName, LastName, Email, HomePhone, WorkPhone, OtherPhone, Addr1, Addr2, "
         "City, State, Zip  FROM Person"},
        {&attributeLink,
         "UPDATE EvalAttributeXref SET EvalID = 'EV', AttributeID = 'AT', Plans = 'plan ''a'''  WHERE AttributeID "
         "= 'AT' AND EvalID = 'EV' ",
         "INSERT INTO EvalAttributeXref(EvalID, AttributeID, Plans  )VALUES ('EV', 'AT', 'plan ''a''')",
         "DELETE FROM EvalAttributeXref WHERE AttributeID = 'AT' AND EvalID = 'EV' ",
         "SELECT EvalID, AttributeID, Plans  FROM EvalAttributeXref"},
        {&exitPoint,
         "UPDATE WizardExitPoint SET SysUser = 'U', WizardName = 'Evaluation', PageId = '3', PrimaryID = 'I', "
         "SecondaryID = 'S', ItemNum = '7'  WHERE PrimaryID = 'I' AND SysUser = 'U' AND WizardName = 'Evaluation' ",
         "INSERT INTO WizardExitPoint(SysUser, WizardName, PageId, PrimaryID, SecondaryID, ItemNum  )VALUES ('U', "
         "'Evaluation', '3', 'I', 'S', '7')",
         "DELETE FROM WizardExitPoint WHERE PrimaryID = 'I' AND SysUser = 'U' AND WizardName = 'Evaluation' ",
         "SELECT SysUser, WizardName, PageId, PrimaryID, SecondaryID, ItemNum  FROM WizardExitPoint"},
        {&setting,
         "UPDATE Settings SET SettingNum = '9', Descr = 'd', StrVal = '', BitVal = '1', IntVal = '0'  WHERE "
         "SettingNum = '9' ",
         "INSERT INTO Settings(SettingNum, Descr, StrVal, BitVal, IntVal  )VALUES ('9', 'd', '', '1', '0')",
         "DELETE FROM Settings WHERE SettingNum = '9' ",
         "SELECT SettingNum, Descr, StrVal, BitVal, IntVal  FROM Settings"},
    };
    for (const auto& c : cases) {
        // Names the table of the failing case, since all four records share one set of checks.
        SCOPED_TRACE(c.record->definition().table);
        EXPECT_EQ(c.record->updateStatement(), c.update);
        EXPECT_EQ(c.record->insertStatement(), c.insert);
        EXPECT_EQ(c.record->deleteStatement(), c.remove);
        EXPECT_EQ(CRecord::selectStatement(c.record->definition()), c.select);
    }
}

TEST(RecordStatements, KeyValuesWithApostrophesAreEscapedInWhere)
{
    // Only the apostrophe is escaped; the braces of "{ID}" stay as they are in the key value.
    CWizardExitPoint exitPoint("o'neil", "Evaluation", "3", "{ID}", "S", "0");
    EXPECT_EQ(exitPoint.deleteStatement(),
              "DELETE FROM WizardExitPoint WHERE PrimaryID = '{ID}' AND SysUser = 'o''neil' AND WizardName = "
              "'Evaluation' ");
}

TEST(RecordStatements, EveryTableIsInTheDeliveredDatabase)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    // Pins the number of table definitions at 19, so any change to RecordTableDefs must update
    // this count too.
    ASSERT_EQ(RecordTableDefs().size(), 19u);
    // Any generated SELECT that throws against the delivered database fails the test and names its
    // table.
    for (const TableDef* def : RecordTableDefs())
        EXPECT_NO_THROW(RunStatement(db, CRecord::selectStatement(*def))) << def->table;
}

TEST(RecordState, SettersConstructorsAndCopies)
{
    CPerson person;
    // A default-constructed record starts in RecordNone, not RecordClean.
    EXPECT_EQ(RecordStateOf(person), RecordNone);
    person.setState(RecordClean);
    // Setting the value the field already holds leaves the state Clean; the next check shows that
    // a real change returns true and marks it Modified.
    person.setLastName("");
    EXPECT_EQ(RecordStateOf(person), RecordClean) << "the same value changes nothing";
    EXPECT_TRUE(person.setLastName("Lee"));
    EXPECT_EQ(RecordStateOf(person), RecordModified);
    // A column named State has its own accessors beside the record state.
    person.setState(std::string("OR"));
    EXPECT_EQ(person.getState(), "OR");
    EXPECT_EQ(RecordStateOf(person), RecordModified);

    person.setState(RecordDeleted);
    // The copy takes the values but not the state: a Deleted source gives a RecordNone copy.
    const CPerson copy(person);
    EXPECT_EQ(RecordStateOf(copy), RecordNone);
    EXPECT_EQ(copy.getLastName(), "Lee");

    CPerson other("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13");
    other.setState(RecordClean);
    // copyFrom overwrites every value, so Zip becomes the source's empty text, but the target
    // keeps its own Clean state, and clearValues below keeps it too.
    other.copyFrom(person);
    EXPECT_EQ(RecordStateOf(other), RecordClean);
    EXPECT_EQ(other.getLastName(), "Lee");
    EXPECT_EQ(other.getZip(), "");
    other.clearValues();
    EXPECT_EQ(other.getPersonID(), "");
    EXPECT_EQ(RecordStateOf(other), RecordClean);
}

TEST(Collection, AddLoadClearAndTheirTrace)
{
    CBizObjectCollection<CAttribute> attributes;
    // add marks the record New and load marks it Clean; the trace must show both calls and the
    // clear.
    attributes.add(new CAttribute("a", "t", "0", "d"));
    attributes.load(new CAttribute("b", "t", "1", "d"));
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(RecordStateOf(*attributes.at(0)), RecordNew);
    EXPECT_EQ(RecordStateOf(*attributes.at(1)), RecordClean);
    attributes.at(0)->setTitle("changed");
    EXPECT_EQ(RecordStateOf(*attributes.at(0)), RecordModified) << "new and then changed becomes modified";
    attributes.clear();
    EXPECT_TRUE(attributes.empty());
    // The trace text joins the method names with no separator.
    EXPECT_EQ(attributes.traceText(),
              "CBizObjectCollection::add()CBizObjectCollection::load()CBizObjectCollection::clear()");
}

TEST(TableHandlers, SaveWritesByStateAndLeavesAllClean)
{
    TempProgramFolder folder;
    folder.exec("INSERT INTO Person (PersonID, LastName) VALUES ('p1', 'One'), ('p2', 'Two'), ('p3', 'Three')");
    CDbConnection db;
    db.connect();
    CBizObjectCollection<CPerson> persons;
    std::ostringstream trace;
    // The trace handler passed as first argument gets nullptr in the same place; the trace checked
    // below shows it sees both the load and the save.
    CSqlTableHandler<CPerson> handler(new CTraceTableHandler<CPerson>(nullptr, &trace, &persons), &db, &persons);
    ASSERT_TRUE(handler.load());
    ASSERT_EQ(persons.size(), 3u);

    persons.at(1)->setLastName("Zwei");
    persons.at(2)->setState(RecordDeleted);
    persons.add(new CPerson("p4", "", "", "Four", "", "", "", "", "", "", "", "", ""));
    // The load has already written to the connection trace, so only the text after this point
    // belongs to the save.
    const std::string before = db.traceText();
    ASSERT_TRUE(handler.save());
    const std::string written = db.traceText().substr(before.size());
    // Index 1 is Modified, 2 Deleted and 3 New, so each writes one statement in collection order;
    // the unchanged p1 writes nothing.
    EXPECT_EQ(written, persons.at(1)->updateStatement() + persons.at(2)->deleteStatement() +
                           persons.at(3)->insertStatement());
    // After a save every record is Clean, even the one whose row was deleted.
    for (const CPerson* p : persons)
        EXPECT_EQ(RecordStateOf(*p), RecordClean);
    EXPECT_EQ(persons.size(), 4u) << "a deleted record stays in the collection";
    EXPECT_EQ(folder.dumpQuery("SELECT PersonID, LastName FROM Person ORDER BY PersonID"), "p1|One\np2|Zwei\np4|Four\n");

    // The trace shows the keys as they were before each operation.
    EXPECT_EQ(trace.str(), "CCoreValue::load() \nCCoreValue::save() \nPersonID = p1\nPersonID = p2\n"
                           "PersonID = p3\nPersonID = p4\n");
    // This handler answers false to both dump and validate.
    EXPECT_FALSE(handler.dump());
    EXPECT_FALSE(handler.validate());
}

TEST(TableHandlers, AddedThenChangedIsSavedAsUpdate)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    CBizObjectCollection<CSurvey> surveys;
    // add makes the record New, and the setter below turns it into Modified, so the save writes an
    // UPDATE that matches no row and the table stays empty.
    surveys.add(new CSurvey("s1", "Title", "", ""));
    surveys.at(0)->setSurveyGreeting("Hello");
    SaveTable(db, surveys);
    EXPECT_EQ(db.traceText(), surveys.at(0)->updateStatement());
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Survey"), "0\n");
}

TEST(TableHandlers, LoadTwiceKeepsOnlyTheSecondSet)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    CBizObjectCollection<CSurveyQuestionType> types;
    // The second load replaces the first set rather than appending to it, leaving the four rows of
    // the delivered table.
    LoadTable(db, types);
    LoadTable(db, types);
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types.at(0)->getQuestionType(), "1");
    EXPECT_EQ(types.at(3)->getQuestionTypeDesc(), "Free text");

    // With no collection to fill, load returns false.
    CSqlTableHandler<CSurveyQuestionType> withoutCollection(nullptr, &db, nullptr);
    EXPECT_FALSE(withoutCollection.load());
}

TEST(TableHandlers, ChangedUserInExitPointUpdatesNothing)
{
    TempProgramFolder folder;
    folder.exec("INSERT INTO WizardExitPoint VALUES ('ann', 'Evaluation', '3', 'I', 'S', '0')");
    CDbConnection db;
    db.connect();
    CBizObjectCollection<CWizardExitPoint> points;
    LoadTable(db, points);
    // SysUser is a key column, so the UPDATE's WHERE uses the new value 'bob', matches no row, and
    // the file keeps 'ann'.
    points.at(0)->setSysUser("bob");
    SaveTable(db, points);
    EXPECT_EQ(folder.dumpQuery("SELECT SysUser FROM WizardExitPoint"), "ann\n");
}

TEST(TableHandlers, FailedSaveLeavesFileAndStatesAsBefore)
{
    TempProgramFolder folder;
    folder.exec("INSERT INTO Person (PersonID, LastName) VALUES ('p1', 'One')");
    // The third insert of the save fails.
    folder.exec("CREATE TRIGGER refuse BEFORE INSERT ON Person WHEN NEW.PersonID = 'p4' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    CDbConnection db;
    db.connect();
    CBizObjectCollection<CPerson> persons;
    LoadTable(db, persons);
    persons.at(0)->setLastName("Uno");
    for (const char* id : {"p2", "p3", "p4", "p5"})
        persons.add(new CPerson(id, "", "", "New", "", "", "", "", "", "", "", "", ""));
    // The save runs the update of p1 and the inserts of p2 and p3 before the refused p4, and then
    // throws.
    EXPECT_THROW(SaveTable(db, persons), FatalDbError);

    // The file still holds only the original row, so none of the writes made before the failure
    // remain.
    EXPECT_EQ(folder.dumpQuery("SELECT PersonID, LastName FROM Person"), "p1|One\n");
    // States are left as before the save, so the same collection can be saved again once the cause
    // is gone.
    EXPECT_EQ(RecordStateOf(*persons.at(0)), RecordModified);
    for (size_t i = 1; i < persons.size(); ++i)
        EXPECT_EQ(RecordStateOf(*persons.at(i)), RecordNew);
    // The database's message text appears in the program log.
    EXPECT_NE(folder.readLog().find("Description: refused."), std::string::npos);

    // Once the cause is gone the same save goes through.
    folder.exec("DROP TRIGGER refuse");
    SaveTable(db, persons);
    // One loaded row plus four added ones gives 5.
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Person"), "5\n");
}

TEST(TableHandlers, TypedTextRoundTripsThroughSaveAndLoad)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    // Each text tests one thing: an apostrophe, percent and underscore signs, non-ASCII UTF-8, a
    // tab, a double quote, and a 5000-character value.
    const std::string texts[] = {"O'Neil", "100% _done_", "Ünïcødé ✓ 日本", "tab\there", "quote \" mark",
                                 std::string(5000, 'x')};
    CBizObjectCollection<CSurveyMultipleChoiceAnswer> answers;
    int n = 0;
    for (const auto& text : texts)
        answers.add(new CSurveyMultipleChoiceAnswer("a" + std::to_string(n++), text));
    SaveTable(db, answers);
    // The load replaces the collection; the check compares by index, so it relies on the rows
    // coming back in the order a0 to a5.
    LoadTable(db, answers);
    ASSERT_EQ(answers.size(), std::size(texts));
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers.at(i)->getAnswerDesc(), texts[i]);
}
