/*
 * Tests that storing an evaluation is all-or-nothing and that stored texts and dates survive byte
 * for byte. A SQL trigger aborts a chosen write partway through a store to check that every row is
 * rolled back and that the same store succeeds afterwards. Texts of every awkward kind go into
 * every field and must read back as typed, also after storing what was read. A forked child
 * storing two alternating versions is killed at varying moments to check that the data and its
 * resume point always match one whole version. Rows left by another writer must stay identical,
 * types and bytes included, after an open and save without edits.
 */
#include "EvaluationDates.h"
#include "EvaluationExitPoint.h"
#include "EvaluationFixtures.h"
#include "EvaluationRecordSet.h"
#include "FatalDbError.h"
#include "RecordClasses.h"
#include "TempProgramFolder.h"
#include "TextFunctions.h"

#include <QDate>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Each call uses a fresh record set, so no state from an earlier load or store carries over.
EvaluationRecordSet Loaded(const std::string& id)
{
    EvaluationRecordSet evaluation;
    evaluation.LoadEvaluation(id);
    return evaluation;
}

// Changes that give every table of a store something to write: the row
// itself, changed and new goal and attribute rows, and their links.
void ChangeEverything(EvaluationRecordSet& evaluation)
{
    // Relies on FullEvaluation's shape: at least two responsibilities, one goal, one strength and
    // two weaknesses, or the indexing goes out of range.
    evaluation.title = "Changed title";
    evaluation.comments = "Changed comments";
    evaluation.responsibilities[0].title = "Changed responsibility";
    evaluation.responsibilities[1].setWeight(15);
    evaluation.responsibilities.appendNew().title = "New responsibility";
    // Removing the goal and adding a new one makes the store both drop a link and insert a goal
    // row.
    evaluation.goals.removeLast();
    evaluation.goals.appendNew().title = "New goal";
    evaluation.strengths[0].description = "Changed strength";
    evaluation.strengths.appendNew().description = "New strength";
    evaluation.weaknesses[1].plans = "Changed plans";
}

} // namespace

TEST(EvaluationStoreSafety, FailedStoreLeavesEveryRowAsItWas)
{
    // table and event choose the trigger's target. With failAt 2 on EvaluationGoal INSERT, the
    // first insert goes in and the second aborts the store.
    struct Case {
        const char* table;
        const char* event;
        int failAt; // the how-manieth such write fails
    };
    // Counts follow ChangeEverything: 3 responsibilities plus 1 goal give 4 goal links, 2
    // strengths plus 2 weaknesses give 4 attribute links, the new responsibility and new goal give
    // 2 goal inserts, and the new strength gives 1 attribute insert.
    const std::vector<Case> cases{
        {"Evaluation", "UPDATE", 1},     {"EvaluationGoal", "UPDATE", 1}, {"EvaluationGoal", "INSERT", 2},
        {"EvalGoalXref", "INSERT", 2},   {"EvalGoalXref", "INSERT", 4},   {"Attribute", "INSERT", 1},
        {"EvalAttributeXref", "INSERT", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table + " #" + std::to_string(c.failAt));
        TempProgramFolder folder;
        EvaluationRecordSet first = FullEvaluation();
        first.StoreEvaluation();
        // A second stored evaluation shows the rollback touches no rows outside the failed store.
        EvaluationRecordSet other = FullEvaluation(); // rows of a second evaluation stay too
        other.StoreEvaluation();
        EvaluationRecordSet evaluation = Loaded(first.evaluationId);
        ChangeEverything(evaluation);

        // Taken before the trigger and counter exist, so it holds only the evaluation tables'
        // data.
        const std::string before = DumpEvaluationTables(folder);
        // The counter is raised on each matching write, and RAISE(ABORT) fails the statement once
        // it reaches failAt. A counter back at 0 afterwards shows the store's earlier writes were
        // undone together with it.
        folder.exec(std::string("CREATE TABLE WriteCount (n INTEGER); INSERT INTO WriteCount VALUES (0);") +
                    "CREATE TRIGGER FailHalfWay AFTER " + c.event + " ON " + c.table +
                    " BEGIN UPDATE WriteCount SET n = n + 1;"
                    " SELECT RAISE(ABORT, 'store cut short') WHERE (SELECT n FROM WriteCount) >= " +
                    std::to_string(c.failAt) + "; END;");
        // A failed write surfaces as FatalDbError, not as a false return.
        EXPECT_THROW(evaluation.StoreEvaluation(), FatalDbError);
        EXPECT_EQ(folder.dumpQuery("SELECT n FROM WriteCount"), "0\n") << "the count rolled back too";
        // Trigger and counter are removed before comparing, so the dump covers the same tables as
        // before.
        folder.exec("DROP TRIGGER FailHalfWay; DROP TABLE WriteCount;");
        EXPECT_EQ(DumpEvaluationTables(folder), before);
        // The abort message reaches the folder's log.
        EXPECT_NE(folder.readLog().find("store cut short"), std::string::npos);

        // Nothing is left half open: the same store goes through afterwards.
        ASSERT_TRUE(evaluation.StoreEvaluation());
        // The same in-memory record set stores fully after the failure: 3 responsibilities, weight
        // 15, the new goal, 2 strengths and the changed plans.
        const EvaluationRecordSet stored = Loaded(first.evaluationId);
        EXPECT_EQ(stored.title, "Changed title");
        EXPECT_EQ(stored.responsibilities.count(), 3);
        EXPECT_EQ(stored.responsibilities[1].weight(), 15);
        EXPECT_EQ(stored.goals[0].title, "New goal");
        EXPECT_EQ(stored.strengths.count(), 2);
        EXPECT_EQ(stored.weaknesses[1].plans, "Changed plans");
    }
}

TEST(EvaluationStoreSafety, EveryTextOfEveryFieldReadsBackAsTyped)
{
    // Covers quote doubling, every mix of CR and LF, tabs, non-ASCII text, SQL-looking text,
    // wildcard and backslash characters, surrounding blanks and a long mixed text.
    const std::vector<std::string> texts{
        "",
        "'",
        "''",
        "'''",
        "''''",
        "a''b''''c'''''d",
        "'leading and trailing'",
        "It's O'Neil''s",
        "\"quoted\" and \"\"doubled\"\"",
        "line one\nline two",
        "\n",
        "\n\n\nafter three breaks\n",
        "typed on another system\r\nwith CR LF",
        "a lone\rcarriage return",
        // Reading values the usual way would make one CR of these two, an LF
        // of LF CR and CR LF LF of the last.
        "a\r\rb",
        "a\n\rb",
        "a\r\n\r\nb",
        "\r\r\n\n\r\r",
        "tab\there\t\tand there\t",
        "\xC3\x9Cn\xC3\xAF\x63\xC3\xB6\x64\xC3\xA9 \xE2\x80\x93 \xE2\x82\xAC \xE2\x84\xA2 \xE2\x80\xA2 "
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xF0\x9F\x98\x80",
        "'); DELETE FROM Evaluation; --",
        "100% _under_ back\\slash ;",
        "  blanks around  ",
        std::string(300, 'x') + "'\n\"\t" + std::string(300, 'y'),
    };
    // One folder for all texts; each text gets its own evaluation id, so the earlier rows stay in
    // the file beside it.
    TempProgramFolder folder;
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EvaluationRecordSet typed;
        typed.evaluationId = NewGuidString();
        // Every text field, personId included, gets the same text, and so does each text of one
        // entry in every list.
        for (std::string* field : {&typed.personId, &typed.title, &typed.jobTitle, &typed.reportsTo,
                                   &typed.preparedBy, &typed.comments})
            *field = text;
        GoalEntry& responsibility = typed.responsibilities.appendNew();
        responsibility.title = responsibility.description = responsibility.results = text;
        GoalEntry& goal = typed.goals.appendNew();
        goal.title = goal.description = goal.successDescription = text;
        goal.nextPeriod = true;
        for (auto* list : {&typed.strengths, &typed.weaknesses}) {
            AttributeEntry& attribute = list->appendNew();
            attribute.title = attribute.description = attribute.plans = text;
            // Comparing list addresses sets isWeakness only for the entry in the weaknesses list.
            attribute.isWeakness = list == &typed.weaknesses;
        }
        typed.StoreEvaluation();
        // The file holds what was typed, for the family's other modules too.
        EXPECT_EQ(folder.dumpQuery("SELECT Title FROM Evaluation WHERE EvalID = '" + typed.evaluationId + "'"),
                  text + "\n");

        // Read back, and once more after a store of what was read.
        EvaluationRecordSet loaded = Loaded(typed.evaluationId);
        // The second pass checks the state after storing the loaded set and loading it again, so a
        // store of read values must not change them.
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "first load" : "after storing the loaded evaluation");
            for (const std::string* field : {&loaded.personId, &loaded.title, &loaded.jobTitle, &loaded.reportsTo,
                                             &loaded.preparedBy, &loaded.comments})
                EXPECT_EQ(*field, text);
            ASSERT_EQ(loaded.responsibilities.count(), 1);
            EXPECT_EQ(loaded.responsibilities[0].title, text);
            EXPECT_EQ(loaded.responsibilities[0].description, text);
            EXPECT_EQ(loaded.responsibilities[0].results, text);
            ASSERT_EQ(loaded.goals.count(), 1);
            EXPECT_EQ(loaded.goals[0].title, text);
            EXPECT_EQ(loaded.goals[0].description, text);
            EXPECT_EQ(loaded.goals[0].successDescription, text);
            for (const auto* list : {&loaded.strengths, &loaded.weaknesses}) {
                ASSERT_EQ(list->count(), 1);
                EXPECT_EQ((*list)[0].title, text);
                EXPECT_EQ((*list)[0].description, text);
                EXPECT_EQ((*list)[0].plans, text);
            }
            loaded.StoreEvaluation();
            loaded = Loaded(typed.evaluationId);
        }
    }
}

namespace {

// Two versions of one evaluation that differ in every table.
void MakeVersion(EvaluationRecordSet& evaluation, const std::string& tag)
{
    // Version A has 2 responsibilities and B has 3; entries are appended or removed to reach that
    // count. Responsibilities and weaknesses get tagged texts, while goals and strengths are left
    // as they are.
    evaluation.title = tag;
    const int responsibilities = tag == "A" ? 2 : 3;
    while (evaluation.responsibilities.count() < responsibilities)
        evaluation.responsibilities.appendNew();
    while (evaluation.responsibilities.count() > responsibilities)
        evaluation.responsibilities.removeLast();
    for (GoalEntry& entry : evaluation.responsibilities) {
        entry.title = tag + " responsibility";
        entry.results = tag + " results";
    }
    for (AttributeEntry& entry : evaluation.weaknesses)
        entry.plans = tag + " plans";
}

void ExpectOneWholeVersion(const EvaluationRecordSet& evaluation)
{
    // The title decides which version this is, and every other checked value must come from that
    // same version, so a store cut in half fails here.
    const std::string tag = evaluation.title;
    ASSERT_TRUE(tag == "A" || tag == "B") << tag;
    EXPECT_EQ(evaluation.responsibilities.count(), tag == "A" ? 2 : 3);
    for (const GoalEntry& entry : evaluation.responsibilities) {
        EXPECT_EQ(entry.title, tag + " responsibility");
        EXPECT_EQ(entry.results, tag + " results");
    }
    EXPECT_EQ(evaluation.weaknesses.count(), 2);
    for (const AttributeEntry& entry : evaluation.weaknesses)
        EXPECT_EQ(entry.plans, tag + " plans");
    EXPECT_EQ(evaluation.goals.count(), 1);
    EXPECT_EQ(evaluation.strengths.count(), 1);
}

} // namespace

// Save and Close writes the resume point with the evaluation: after a kill
// the page it names belongs to the version stored, A on the title page and
// B on the tree page.
static std::string PageOf(const std::string& version)
{
    return version == "A" ? "21000" : "21900";
}

TEST(EvaluationStoreSafety, ProcessKilledWhileSavingLeavesTheOldOrTheNewEvaluationAndResumePoint)
{
    TempProgramFolder folder;
    EvaluationRecordSet start = FullEvaluation();
    MakeVersion(start, "A");
    // The starting point is version A, written together with its resume point.
    StoreWithExitPoint(start, "Evaluation", PageOf("A"), "ann");
    const std::string id = start.evaluationId;

    int stores = 0;
    int interrupted = 0;
    // Each of 16 rounds forks a child that stores until killed; the parent chooses when to kill.
    for (int round = 0; round < 16; ++round) {
        int pipeEnds[2] = {-1, -1};
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child flips between A and B, storing each with its matching page, and writes one
        // byte to the pipe after each store. Exit codes 2 and 3 mark a pipe failure or an
        // exception, which the parent reports as ending by itself.
        if (child == 0) {
            // Stores the two versions in turn until it is killed.
            close(pipeEnds[0]);
            // The child's standard output goes to /dev/null, so it does not mix with the parent's.
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            try {
                for (int i = 0;; ++i) {
                    EvaluationRecordSet evaluation = Loaded(id);
                    const std::string version = evaluation.title == "A" ? "B" : "A";
                    MakeVersion(evaluation, version);
                    StoreWithExitPoint(evaluation, "Evaluation", PageOf(version), "ann");
                    if (write(pipeEnds[1], "s", 1) != 1)
                        _exit(2);
                }
            } catch (...) {
                _exit(3);
            }
        }
        // Closing the parent's write end lets read return 0 once the child is gone, instead of
        // blocking.
        close(pipeEnds[1]);
        // Let it store twice, then kill it at a point that moves through the
        // time one store takes, round by round.
        char done;
        // cycle becomes the time between the two signals, about one load and store.
        auto lastStore = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration cycle{};
        for (int i = 0; i < 2; ++i)
            if (read(pipeEnds[0], &done, 1) == 1) {
                ++stores;
                const auto now = std::chrono::steady_clock::now();
                cycle = now - lastStore;
                lastStore = now;
            }
        // The fraction is ((round * 7) % 16) / 16. Rounds 0, 1, 2, 3 give 0, 7, 14 and 5
        // sixteenths; since 7 and 16 share no factor, the 16 rounds hit each sixteenth once.
        std::this_thread::sleep_for(cycle * ((round * 7) % 16) / 16);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the storing process ended by itself: " << WEXITSTATUS(status);

        // A journal left behind means the kill came inside a store's write.
        if (access((folder.databasePath() + "-journal").c_str(), F_OK) == 0)
            ++interrupted;

        SCOPED_TRACE("round " + std::to_string(round));
        // This first load after the kill must find one whole version. SQLite rolls back a leftover
        // journal when the file is next opened.
        const EvaluationRecordSet found = Loaded(id);
        ExpectOneWholeVersion(found);
        // The resume page matches the version found, so the evaluation and its exit point were
        // committed together.
        EXPECT_EQ(folder.dumpQuery("SELECT PageId FROM WizardExitPoint"), PageOf(found.title) + "\n");
    }
    // Two signals are read in each of the 16 rounds.
    EXPECT_GE(stores, 32);
    std::printf("stores interrupted by the kill: %d of 16\n", interrupted);
    // Without at least one kill inside a write, the rounds would not have tested an interrupted
    // store.
    EXPECT_GT(interrupted, 0) << "no kill came while a store was writing";
}

namespace {

// Builds a SQL string literal by doubling each apostrophe, so "It's" becomes 'It''s'. Every other
// byte, CR and LF included, passes unchanged.
std::string Literal(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// Every column of every row of the tables an evaluation is stored in, with
// its type and bytes, in the order written. Each store writes an evaluation's
// cross-reference rows anew, after those of every other evaluation, so they
// are listed by evaluation.
std::string ExactRows(const TempProgramFolder& folder)
{
    // typeof and hex show each value's storage class and exact bytes, so a number written back as
    // another type, or a changed line ending, makes the dump differ.
    std::string dump;
    for (const TableDef* table : {&CEvaluation::tableDef(), &CEvaluationGoal::tableDef(), &CEvalGoalXref::tableDef(),
                                  &CAttribute::tableDef(), &CEvalAttributeXref::tableDef()}) {
        std::string columns;
        for (const char* column : table->columns)
            columns += std::string(columns.empty() ? "" : " || '|' || ") + "typeof(" + column + ") || ':' || hex(" +
                       column + ")";
        // Link tables (first column EvalID, other than Evaluation itself) are ordered by
        // evaluation and then rowid, because a store writes an evaluation's links anew after all
        // others; other tables are ordered by rowid.
        const bool links = table->columns[0] == std::string("EvalID") && table != &CEvaluation::tableDef();
        const std::string query =
            "SELECT " + columns + " FROM " + table->table + (links ? " ORDER BY EvalID, rowid" : " ORDER BY rowid");
        dump += std::string(table->table) + "\n" + folder.dumpQuery(query);
    }
    return dump;
}

} // namespace

TEST(EvaluationStoreSafety, OpeningAndSavingWithoutEditsChangesNoByte)
{
    TempProgramFolder folder;
    // One of ours, stored the usual way, beside rows another writer put in
    // with line breaks of every kind and dates as it writes them.
    EvaluationRecordSet ours = FullEvaluation();
    // A CR CR text in a field of an evaluation stored the usual way.
    ours.comments = "two\r\rcarriage returns";
    ours.StoreEvaluation();

    const std::string theirs = "{AAAAAAAA-0000-0000-0000-000000000001}";
    const std::string crCr = "first\r\rsecond", lfCr = "first\n\rsecond", crLfTwice = "one\r\n\r\ntwo";
    const std::string day = FormatEvaluationDate(QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    // Adds another writer's evaluation: its row, three goal rows with {G3} linked to nothing, goal
    // links to {G1}, to one of our responsibility rows and to {G2} as a goal, and two attributes
    // with links. Numbers are given as text literals.
    folder.exec("INSERT INTO Evaluation VALUES (" + Literal(theirs) + ", '{P}', " + Literal(crCr) + ", " +
                Literal(lfCr) + ", " + Literal("It's\r\n\r\nme") + ", " + Literal(crLfTwice) + ", " +
                Literal("\n\r\n\r") + ", " + Literal(day) + ", '2025-01-01', 'sometime in spring');"
                "INSERT INTO EvaluationGoal VALUES ('{G1}', " + Literal(crCr) + ", " + Literal(lfCr) + ", ''),"
                "('{G2}', " + Literal(crLfTwice) + ", '', " + Literal("success\r\r\n") + "),"
                "('{G3}', 'Not linked', " + Literal("\r\r") + ", " + Literal("\n\r") + ");"
                // Responsibilities before goals, as every store writes them.
                "INSERT INTO EvalGoalXref VALUES (" + Literal(theirs) + ", '{G1}', '40', '0', " + Literal(lfCr) +
                ", '4'), (" + Literal(theirs) + ", '" + ours.responsibilities[0].id + "', '60', '0', " +
                Literal(crCr) + ", '2'), (" + Literal(theirs) + ", '{G2}', '100', '1', '', '3');"
                "INSERT INTO Attribute VALUES ('{A1}', " + Literal(lfCr) + ", '0', " + Literal(crCr) + "),"
                "('{A2}', '', '1', " + Literal(crLfTwice) + ");"
                "INSERT INTO EvalAttributeXref VALUES (" + Literal(theirs) + ", '{A1}', " + Literal(crLfTwice) +
                "), (" + Literal(theirs) + ", '{A2}', " + Literal("plans\n\r\n\r") + ");");

    // The exact state before any open and save without edits.
    const std::string before = ExactRows(folder);
    // Both evaluations, ours and the other writer's, are opened and stored without edits, and
    // every byte, type and row order must stay the same.
    for (const std::string& id : {theirs, ours.evaluationId}) {
        SCOPED_TRACE(id);
        EvaluationRecordSet evaluation;
        evaluation.LoadEvaluation(id);
        // Six goal rows: our three plus {G1}, {G2} and the unlinked {G3}, which the library lists
        // too.
        EXPECT_EQ(evaluation.GoalLibrary().count(), 6);
        ASSERT_TRUE(evaluation.StoreEvaluation());
        EXPECT_EQ(ExactRows(folder), before);
    }

    // What was read is what is stored, CR CR and LF CR included.
    EvaluationRecordSet evaluation;
    evaluation.LoadEvaluation(theirs);
    EXPECT_EQ(evaluation.title, crCr);
    EXPECT_EQ(evaluation.jobTitle, lfCr);
    EXPECT_EQ(evaluation.preparedBy, crLfTwice);
    // Two responsibilities come from {G1} and our shared row; {G2} loads as the one goal.
    ASSERT_EQ(evaluation.responsibilities.count(), 2);
    EXPECT_EQ(evaluation.responsibilities[0].description, lfCr);
    EXPECT_EQ(evaluation.responsibilities[1].results, crCr);
    ASSERT_EQ(evaluation.goals.count(), 1);
    EXPECT_EQ(evaluation.goals[0].successDescription, "success\r\r\n");
    // The weakness comes from {A2}'s link and the strength from {A1}, each text kept as stored.
    ASSERT_EQ(evaluation.weaknesses.count(), 1);
    EXPECT_EQ(evaluation.weaknesses[0].plans, "plans\n\r\n\r");
    EXPECT_EQ(evaluation.strengths[0].description, crCr);

    // An edited date is written in this locale's form; the others stay as stored.
    evaluation.periodFrom = QDateTime(QDate(2025, 2, 1), QTime(0, 0));
    // Only the edited periodFrom is rewritten, in this locale's form; EvalDate and the unparsed
    // EvalTo text stay exactly as stored.
    evaluation.StoreEvaluation();
    EXPECT_EQ(folder.dumpQuery("SELECT EvalDate, EvalFrom, EvalTo FROM Evaluation WHERE EvalID = '" + theirs + "'"),
              day + "|" + FormatEvaluationDate(evaluation.periodFrom) + "|sometime in spring\n");
}
