/*
 * Tests StaffList against a real SQLite database in a temporary program folder: loading, editing,
 * storing only what changed, failing stores, removal of linked rows, evaluation counts, display
 * names and search. Fixed persons with fixed braced identifiers let stored rows be compared
 * exactly. Helpers count Person writes with triggers, store through a fresh CDbConnection and
 * snapshot the list's values and new/removed flags. Most tests run in the same order:
 * InsertPersons seeds the file, LoadedStaff loads it, the list is changed, Store writes it, and
 * StoredPersons reads the rows back to check them.
 */
#include "StaffList.h"

#include "StoredPersons.h"

#include "DbConnection.h"
#include "FatalDbError.h"
#include "TempProgramFolder.h"

#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Takes the values by copy and returns them with the identifier replaced.
PersonValues WithId(PersonValues values, const std::string& id)
{
    values[CPerson::col_PersonID] = id;
    return values;
}

// Person derives phones and address from the names, so these three persons differ in most columns.
const PersonValues kAnn =
    WithId(Person("Ann", "B", "Lee", "ann@example.com"), "{A0000000-0000-0000-0000-000000000001}");
const PersonValues kBo = WithId(Person("Bo", "", "Diaz", "bo@example.com"), "{B0000000-0000-0000-0000-000000000002}");
const PersonValues kCy = WithId(Person("Cy", "", "Young", "cy@example.com"), "{C0000000-0000-0000-0000-000000000003}");

// Every write to Person, by kind, as the database saw it.
void CountPersonWrites(const TempProgramFolder& folder)
{
    // SQLite triggers fire once per affected row, so Writes gets one row per Person row written.
    // This must run after the seeding inserts, or they would be counted as well.
    folder.exec("CREATE TABLE Writes (kind TEXT);"
                "CREATE TRIGGER CountInsert AFTER INSERT ON Person BEGIN INSERT INTO Writes VALUES ('insert'); END;"
                "CREATE TRIGGER CountUpdate AFTER UPDATE ON Person BEGIN INSERT INTO Writes VALUES ('update'); END;"
                "CREATE TRIGGER CountDelete AFTER DELETE ON Person BEGIN INSERT INTO Writes VALUES ('delete'); END;");
}

std::string PersonWrites(const TempProgramFolder& folder)
{
    // Gives one "kind|count" line per kind, sorted by kind, as in
    // "delete|1\ninsert|1\nupdate|1\n".
    return folder.dumpQuery("SELECT kind, COUNT(*) FROM Writes GROUP BY kind ORDER BY kind");
}

// A fresh connection per store, as LoadedStaff uses for each load.
void Store(StaffList& staff)
{
    CDbConnection connection;
    connection.connect();
    staff.Store(connection);
}

// The list's values by index, removed entries included.
std::vector<PersonValues> ListValues(const StaffList& staff)
{
    std::vector<PersonValues> values;
    for (std::size_t i = 0; i < staff.Size(); ++i)
        values.push_back(staff.Values(i));
    return values;
}

// What the list holds about every entry.
std::vector<std::tuple<PersonValues, bool, bool>> ListState(const StaffList& staff)
{
    std::vector<std::tuple<PersonValues, bool, bool>> state;
    for (std::size_t i = 0; i < staff.Size(); ++i)
        state.emplace_back(staff.Values(i), staff.IsNew(i), staff.IsRemoved(i));
    return state;
}

// Display names of the entries at the given indexes, in the order given, to check what Matching
// returns.
std::vector<std::string> Names(const StaffList& staff, const std::vector<std::size_t>& indexes)
{
    std::vector<std::string> names;
    for (std::size_t i : indexes)
        names.push_back(StaffListName(staff.Values(i)));
    return names;
}

} // namespace

// Makes one edit, one removal of a stored person, one new person and one new person removed again,
// then counts what reaches Person.
TEST(StaffList, StoreWritesExactlyTheChanges)
{
    TempProgramFolder folder;
    InsertPersons(folder.databasePath(), {kAnn, kBo, kCy});
    StaffList staff = LoadedStaff();
    ASSERT_EQ(ListValues(staff), (std::vector<PersonValues>{kAnn, kBo, kCy}));
    EXPECT_FALSE(staff.HasChanges());
    EXPECT_FALSE(staff.IsNew(0));

    staff.SetValue(1, CPerson::col_Email, "bo.diaz@example.com");
    staff.Remove(2);
    const std::size_t di = staff.Add(Person("Di", "", "Ng", "di@example.com"));
    staff.Remove(staff.Add(Person("Never", "", "Stored")));
    // A new person gets an identifier at once, with the shape of the fixed ones: 38 characters
    // starting with a brace.
    const std::string diId = staff.Value(di, CPerson::col_PersonID);
    EXPECT_EQ(diId.size(), 38u);
    EXPECT_EQ(diId.front(), '{');
    EXPECT_TRUE(staff.IsNew(di));

    // Installed after loading so only the store's writes are counted.
    CountPersonWrites(folder);
    Store(staff);

    // The unchanged person is not written again, the removed new one not at all.
    EXPECT_EQ(PersonWrites(folder), "delete|1\ninsert|1\nupdate|1\n");
    PersonValues bo = kBo;
    bo[CPerson::col_Email] = "bo.diaz@example.com";
    const std::vector<PersonValues> expected{kAnn, bo, WithId(Person("Di", "", "Ng", "di@example.com"), diId)};
    EXPECT_EQ(StoredPersons(folder.databasePath()), expected);
    // After a store the list has no changes, the added person no longer counts as new, and the
    // removed entry stays in the list, still marked removed, so indexes do not shift.
    EXPECT_FALSE(staff.HasChanges());
    EXPECT_FALSE(staff.IsNew(di));
    EXPECT_TRUE(staff.IsRemoved(2));
    EXPECT_EQ(ListValues(LoadedStaff()), expected);

    Store(staff);
    EXPECT_EQ(PersonWrites(folder), "delete|1\ninsert|1\nupdate|1\n") << "a second store has nothing to write";
}

// Stores texts with quotes, apostrophes, CR and LF mixes, non-ASCII letters, padding and the empty
// string, as inserts, updates and deletes, and expects each to come back unchanged.
TEST(StaffList, TextsTravelByteForByte)
{
    const std::vector<std::string> texts{
        "O'Brien",  "a''b",      "'''",           "''",         "'",     "say \"hi\"", "two\r\nlines", "two\nlines",
        "lone\rcr", "lf cr\n\r", "Zoë Ĳssel € 😀", "  padded  ", "\ttab", "",
    };
    // Every column but the identifier, at index 0, gets the text; Add supplies the identifier.
    const auto filled = [](const std::string& text) {
        PersonValues values;
        std::fill(values.begin() + 1, values.end(), text);
        return values;
    };
    TempProgramFolder folder;

    // Written as new persons.
    StaffList staff;
    for (const std::string& text : texts)
        staff.Add(filled(text));
    Store(staff);
    // Compared with the list's values, generated identifiers included.
    ASSERT_EQ(StoredPersons(folder.databasePath()), ListValues(staff));

    // Read back, then every row updated with one column changed: the others
    // are written again and must come out as they went in.
    StaffList loaded = LoadedStaff();
    ASSERT_EQ(ListValues(loaded), ListValues(staff));
    for (std::size_t i = 0; i < loaded.Size(); ++i)
        loaded.SetValue(i, CPerson::col_City, texts[i] + "'" + texts[i]);
    Store(loaded);
    EXPECT_EQ(StoredPersons(folder.databasePath()), ListValues(loaded));
    EXPECT_EQ(ListValues(LoadedStaff()), ListValues(loaded));

    // Rows whose identifiers hold the texts are found again to be removed.
    std::vector<PersonValues> odd;
    // Identifiers such as "id'" and "id''" check that a removal finds the row whose identifier
    // holds quote characters.
    for (const std::string& text : texts)
        odd.push_back(WithId(filled("odd"), "id" + text));
    folder.exec("DELETE FROM Person");
    InsertPersons(folder.databasePath(), odd);
    InsertPersons(folder.databasePath(), {kAnn});
    StaffList removing = LoadedStaff();
    // Removes every entry but the last, which is the kAnn row inserted last, so only it may
    // survive the store.
    for (std::size_t i = 0; i + 1 < removing.Size(); ++i)
        removing.Remove(i);
    Store(removing);
    EXPECT_EQ(StoredPersons(folder.databasePath()), std::vector<PersonValues>{kAnn});
}

// Each case makes a store fail at a different point; afterwards neither the database nor the list
// may have changed, and a retry once unblocked must write everything.
TEST(StaffList, FailedStoreKeepsEveryChangeAndWritesNothing)
{
    struct Case {
        const char* what;
        const char* block;   // SQL run on the file before the store
        const char* unblock; // and after it
        bool lock;           // a second connection holds the file meanwhile
    };
    const Case cases[] = {
        {"a new person refused",
         "CREATE TRIGGER Refuse BEFORE INSERT ON Person BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "DROP TRIGGER Refuse", false},
        {"survey links refused after the persons were written",
         "CREATE TRIGGER Refuse BEFORE DELETE ON SurveyPersonXref BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "DROP TRIGGER Refuse", false},
        {"the file locked", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempProgramFolder folder;
        InsertPersons(folder.databasePath(), {kAnn, kBo, kCy});
        // Links kCy, which is removed below, to a survey, so the store has a survey link to
        // delete.
        folder.exec("INSERT INTO SurveyPersonXref VALUES ('S1', '" + kCy[0] + "')");
        StaffList staff = LoadedStaff();
        staff.SetValue(0, CPerson::col_LastName, "Lee-Smith");
        staff.Remove(2);
        staff.Add(Person("Di", "", "Ng"));
        // Snapshot of values and flags to check the failed store left the list exactly as it was.
        const auto changed = ListState(staff);

        // The lock case runs an empty string here.
        folder.exec(c.block);
        sqlite3* other = nullptr;
        if (c.lock) {
            ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
            // BEGIN EXCLUSIVE on a second connection keeps the store's connection from writing
            // until the rollback below.
            ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        EXPECT_THROW(Store(staff), FatalDbError);
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        // The Person rows and the survey link are as before, even when the refusal comes after the
        // person writes, so the store's writes are undone together on failure.
        EXPECT_EQ(StoredPersons(folder.databasePath()), (std::vector<PersonValues>{kAnn, kBo, kCy}));
        EXPECT_EQ(folder.dumpQuery("SELECT SurveyID FROM SurveyPersonXref"), "S1\n");
        EXPECT_EQ(ListState(staff), changed);
        EXPECT_TRUE(staff.HasChanges());
        EXPECT_TRUE(folder.logExists());

        // After unblocking, the kept changes are enough for a store to write them all.
        folder.exec(c.unblock);
        Store(staff);
        PersonValues ann = kAnn;
        ann[CPerson::col_LastName] = "Lee-Smith";
        EXPECT_EQ(StoredPersons(folder.databasePath()),
                  (std::vector<PersonValues>{ann, kBo, WithId(Person("Di", "", "Ng"), staff.Values(3)[0])}));
        // The removed kCy's link is gone once the store succeeds.
        EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM SurveyPersonXref"), "0\n");
        EXPECT_FALSE(staff.HasChanges());
    }
}

TEST(StaffList, RemovingAPersonTakesItsSurveyLinksButNotItsEvaluations)
{
    TempProgramFolder folder;
    // An identifier with two apostrophes; the SQL literal 'it''''s' below stores that same text,
    // so this link must be found and removed.
    const PersonValues quoted = WithId(Person("Di", "", "Ng"), "it''s");
    InsertPersons(folder.databasePath(), {kAnn, kBo, quoted});
    folder.exec("INSERT INTO SurveyPersonXref VALUES ('S1', '" + kAnn[0] + "'), ('S2', '" + kAnn[0] + "'), ('S1', '" +
                kBo[0] +
                "'), ('S3', 'it''''s');"
                "INSERT INTO Evaluation (EvalID, PersonID, Title) VALUES ('E1', '" +
                kAnn[0] + "', 'Year one');");
    StaffList staff = LoadedStaff();
    staff.Remove(0);
    staff.Remove(2);
    Store(staff);
    // Removing a person deletes its SurveyPersonXref rows, while its Evaluation row stays, still
    // naming the removed identifier.
    EXPECT_EQ(StoredPersons(folder.databasePath()), std::vector<PersonValues>{kBo});
    EXPECT_EQ(folder.dumpQuery("SELECT SurveyID, PersonID FROM SurveyPersonXref"), "S1|" + kBo[0] + "\n");
    EXPECT_EQ(folder.dumpQuery("SELECT EvalID, PersonID FROM Evaluation"), "E1|" + kAnn[0] + "\n");
}

TEST(StaffList, CountEvaluationsNamingCountsOnlyThatPerson)
{
    TempProgramFolder folder;
    // The SQL literals store o'neil and a''b, each with the quotes shown in the cases below.
    folder.exec("INSERT INTO Evaluation (EvalID, PersonID) VALUES ('E1', 'p1'), ('E2', 'p1'), ('E3', 'p2'),"
                " ('E4', 'o''neil'), ('E5', 'a''''b');");
    CDbConnection connection;
    connection.connect();
    // Counts only exact matches: "a'b" finds nothing although a''b is stored, and the empty
    // identifier finds nothing.
    const std::pair<std::string, int> cases[] = {
        {"p1", 2}, {"p2", 1}, {"p3", 0}, {"", 0}, {"o'neil", 1}, {"a''b", 1}, {"a'b", 0},
    };
    for (const auto& [id, count] : cases)
        EXPECT_EQ(CountEvaluationsNaming(connection, id), count) << id;
}

TEST(StaffList, MissingDatabaseRaises)
{
    // With the folder made this way, connect throws FatalDbError, and Load on that never-connected
    // connection throws too.
    TempProgramFolder folder(false);
    CDbConnection connection;
    EXPECT_THROW(connection.connect(), FatalDbError);
    StaffList staff;
    EXPECT_THROW(staff.Load(connection), FatalDbError);
}

// HasChanges is true only when Store would write something: setting a value to what it already is,
// or adding a person and removing it again, is no change.
TEST(StaffList, HasChangesOnlyForWhatWouldBeWritten)
{
    struct Case {
        const char* what;
        std::function<void(StaffList&)> change;
        bool changes;
    };
    const Case cases[] = {
        {"nothing", [](StaffList&) {}, false},
        {"the same value again", [](StaffList& s) { s.SetValue(0, CPerson::col_FirstName, "Ann"); }, false},
        {"the identifier", [](StaffList& s) { s.SetValue(0, CPerson::col_PersonID, "{other}"); }, false},
        {"a different value", [](StaffList& s) { s.SetValue(1, CPerson::col_Zip, "62702"); }, true},
        {"a value cleared", [](StaffList& s) { s.SetValue(0, CPerson::col_MiddleName, ""); }, true},
        {"a new person", [](StaffList& s) { s.Add(); }, true},
        {"a new person removed again", [](StaffList& s) { s.Remove(s.Add(Person("X", "", "Y"))); }, false},
        {"a stored person removed", [](StaffList& s) { s.Remove(1); }, true},
    };
    TempProgramFolder folder;
    InsertPersons(folder.databasePath(), {kAnn, kBo});
    for (const Case& c : cases) {
        StaffList staff = LoadedStaff();
        c.change(staff);
        EXPECT_EQ(staff.HasChanges(), c.changes) << c.what;
        // The identifier stays as loaded in every case, so SetValue on the identifier column
        // leaves it as it was.
        EXPECT_EQ(staff.Value(0, CPerson::col_PersonID), kAnn[0]) << c.what;
    }
}

TEST(StaffList, NameAsTheListShowsIt)
{
    // Shown as "Last, First Middle", dropping empty parts with their separators; "(no name)" when
    // all three are empty.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"Ann", "B", "Lee", "Lee, Ann B"},
        {"Ann", "", "Lee", "Lee, Ann"},
        {"", "B", "Lee", "Lee, B"},
        {"", "", "Lee", "Lee"},
        {"Ann", "B", "", "Ann B"},
        {"Ann", "", "", "Ann"},
        {"", "B", "", "B"},
        {"", "", "", "(no name)"},
    };
    for (const auto& [first, middle, last, shown] : cases)
        EXPECT_EQ(StaffListName(Person(first, middle, last)), shown);
}

TEST(StaffList, MatchingSearchesNamesAndEmailInAnyCase)
{
    // A search finds live entries whose first, middle or last name, "first last", "last, first" or
    // e-mail contains it, ignoring case, sorted by last, first, then middle name, ignoring case.
    StaffList staff;
    staff.Add(Person("Ann", "Beth", "Lee", "ann.lee@north.example"));
    staff.Add(Person("Émile", "", "Zola", "ez@south.example"));
    staff.Add(Person("bo", "", "de la Cruz", "bo@north.example"));
    staff.Add(Person("Cy", "Ann", "Adams", "cy@west.example"));
    staff.Add(Person("ann", "", "lee", "other.ann@west.example"));
    staff.Add(Person("Gone", "", "Lee", "gone@north.example"));
    staff.Remove(5);

    // "emile" misses "Émile", so accented letters are not folded, and "ann beth" finds nothing
    // because first and middle name are never joined.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        // Equal last and first names: the one without a middle name first.
        {"", {"Adams, Cy Ann", "de la Cruz, bo", "lee, ann", "Lee, Ann Beth", "Zola, Émile"}},
        {"ann", {"Adams, Cy Ann", "lee, ann", "Lee, Ann Beth"}},
        {"LEE", {"lee, ann", "Lee, Ann Beth"}},
        {"ann lee", {"lee, ann", "Lee, Ann Beth"}},
        {"lee, ann", {"lee, ann", "Lee, Ann Beth"}},
        {"beth", {"Lee, Ann Beth"}},
        {"north.example", {"de la Cruz, bo", "Lee, Ann Beth"}},
        {"é", {"Zola, Émile"}},
        {"ÉMILE", {"Zola, Émile"}},
        {"emile", {}},
        {"gone", {}},
        {"ann beth", {}},
    };
    for (const auto& [search, names] : cases)
        EXPECT_EQ(Names(staff, staff.Matching(search)), names) << search;
}

TEST(StaffList, MatchingStaysRightThroughEditsAddsAndLoads)
{
    // What a search should find, worked out afresh each time the slow and
    // obvious way.
    const auto expected = [](const StaffList& staff, const std::string& search) {
        const QString text = QString::fromStdString(search);
        const auto part = [&](std::size_t i, CPerson::Column c) { return QString::fromStdString(staff.Value(i, c)); };
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < staff.Size(); ++i) {
            const QString first = part(i, CPerson::col_FirstName), last = part(i, CPerson::col_LastName);
            const QString forms[] = {first,
                                     part(i, CPerson::col_MiddleName),
                                     last,
                                     first + " " + last,
                                     last + ", " + first,
                                     part(i, CPerson::col_Email)};
            if (!staff.IsRemoved(i) && std::any_of(std::begin(forms), std::end(forms), [&](const QString& form) {
                    return form.contains(text, Qt::CaseInsensitive);
                }))
                order.push_back(i);
        }
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            for (CPerson::Column c : {CPerson::col_LastName, CPerson::col_FirstName, CPerson::col_MiddleName}) {
                const int order = QString::compare(part(a, c), part(b, c), Qt::CaseInsensitive);
                if (order != 0)
                    return order < 0;
            }
            return false;
        });
        return order;
    };
    // Searches include accented letters, text spanning first and last name ("n l") and the "last,
    // first" form ("e, e").
    const char* const searches[] = {"", "a", "ann", "LEE", "ö", "n l", "e, e", "x7@", "Ödegaard, Émile", "zz"};
    const char* const lasts[] = {"Lee", "lee", "Adams", "Ödegaard", "adams", "Zhu", "", "O'Neil"};
    const char* const firsts[] = {"Ann", "ann", "Bo", "", "Émile", "emile"};
    // A fixed seed: the same edits on every run.
    std::minstd_rand random(7);
    // A value in [0, n) from the seeded generator.
    const auto next = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
    // Long e-mails make every change leave much text behind in the index,
    // enough for it to be compacted now and then.
    const auto email = [&next] { return std::string(1500, 'x') + std::to_string(next(10)) + "@example.com"; };
    // ASSERT stops the round at the first search that disagrees.
    const auto check = [&](const StaffList& staff) {
        for (const char* search : searches)
            ASSERT_EQ(staff.Matching(search), expected(staff, search)) << search;
    };

    TempProgramFolder folder;
    StaffList staff;
    // Sixty starting entries with random names, so many share names and test the ordering ties.
    for (int i = 0; i < 60; ++i)
        staff.Add(Person(firsts[next(6)], firsts[next(6)], lasts[next(8)], email()));
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        check(staff);
        // Every fifth round makes 40 edits, the others up to 3, so both small and large batches of
        // edits run between checks.
        const unsigned edits = round % 5 == 0 ? 40 : next(4);
        for (unsigned e = 0; e < edits; ++e) {
            // The entry is picked before the kind of edit, so removals and edits can hit removed
            // entries too.
            const std::size_t i = next(static_cast<unsigned>(staff.Size()));
            switch (next(6)) {
            case 0:
                staff.SetValue(i, CPerson::col_LastName, lasts[next(8)]);
                break;
            case 1:
                staff.SetValue(i, CPerson::col_FirstName, firsts[next(6)]);
                break;
            case 2:
                staff.SetValue(i, CPerson::col_MiddleName, firsts[next(6)]);
                break;
            case 3:
                staff.SetValue(i, CPerson::col_Email, email());
                break;
            case 4:
                staff.Add(Person(firsts[next(6)], "", lasts[next(8)], email()));
                break;
            default:
                staff.Remove(i);
                break;
            }
        }
        // Halfway, the list is stored and reloaded, so later rounds search a loaded list, which
        // leaves out the removed entries.
        if (round == 12) {
            Store(staff);
            staff = LoadedStaff();
        }
        if (round >= 25) // most entries changed at once
            for (std::size_t i = 0; i < staff.Size(); ++i)
                if ((i + round) % 3 != 0)
                    staff.SetValue(i, CPerson::col_LastName, lasts[next(8)] + std::string(round % 2 ? "s" : ""));
    }
}
