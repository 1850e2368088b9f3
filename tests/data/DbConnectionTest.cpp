/*
 * Tests the data layer's connection, result tables and transactions against a temporary program
 * folder. It covers how values are read back and their line breaks converted, which statements
 * count as queries, and the statement trace. It checks what each kind of failure writes to the
 * error log and how nested transactions commit or give up. It also covers the log entry frame, the
 * shared SQLite library and where the test program folder is kept.
 */
#include "DbConnection.h"
#include "ErrorLog.h"
#include "LogMatchers.h"
#include "ProgramFolder.h"
#include "ResultTable.h"
#include "SqlCommand.h"
#include "TempProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Walks every row with ForEachRow and reads columns 1 to columnCount; columns are numbered from 1.
std::vector<std::vector<std::string>> readAll(CResultTable& table)
{
    std::vector<std::vector<std::string>> rows;
    ForEachRow(table, [&](CResultTable& t) {
        std::vector<std::string> row;
        for (int c = 1; c <= t.columnCount(); ++c)
            row.push_back(t.getValue(c));
        rows.push_back(row);
    });
    return rows;
}

} // namespace

TEST(DbConnection, QueryReadsEveryValueAsText)
{
    TempProgramFolder folder;
    folder.exec("INSERT INTO Settings VALUES ('12', NULL, 'a\nb', 'x\r\ny', '')");
    CDbConnection db;
    ASSERT_TRUE(db.connect());
    CResultTable table = RunStatement(db, "select SettingNum, Descr, StrVal, BitVal, IntVal FROM Settings "
                                          "WHERE SettingNum = '12'");
    EXPECT_EQ(table.reportedRowCount(), 1);
    EXPECT_EQ(table.columnCount(), 5);
    const auto rows = readAll(table);
    ASSERT_EQ(rows.size(), 1u);
    // NULL and empty read alike; a bare LF comes back as CR LF, CR LF as CR CR LF.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"12", "", "a\r\nb", "x\r\r\ny", ""}));
    // After all rows have been read, moveFirst rewinds to the single row and returns 0 for
    // success.
    ASSERT_EQ(table.moveFirst(), 0);
    // A column number past the last one reads as an empty string instead of failing.
    EXPECT_EQ(table.getValue(6), "");
}

TEST(DbConnection, ValuesAskedForAsStoredKeepEveryByte)
{
    // The conversion to CR LF cannot be undone for these; a reader that writes
    // values back asks for them as stored.
    const struct {
        // Each pair holds the stored text and what the default CR LF reading gives; for example,
        // "a\r\rb" reads as "a\rb" and "a\n\rb" as "a\r\nb", so different stored values can read
        // alike.
        const char* stored;
        const char* crLf;
    } cases[] = {
        {"a\nb", "a\r\nb"},       {"a\r\nb", "a\r\r\nb"},       {"a\r\rb", "a\rb"},
        {"a\n\rb", "a\r\nb"},     {"a\r\n\r\nb", "a\r\r\n\r\nb"}, {"\r", "\r"},
        {"", ""},
    };
    TempProgramFolder folder;
    CDbConnection db;
    ASSERT_TRUE(db.connect());
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.stored)));
        // Each case replaces the single row 12, so the SELECT below finds only this case's value.
        db.execute("DELETE FROM Settings WHERE SettingNum = '12'", nullptr);
        db.execute(std::string("INSERT INTO Settings (SettingNum, StrVal) VALUES ('12', '") + c.stored + "')", nullptr);
        CResultTable table = RunStatement(db, "SELECT StrVal FROM Settings WHERE SettingNum = '12'");
        ASSERT_EQ(table.moveFirst(), 0);
        EXPECT_EQ(table.getValue(1), c.crLf);
        EXPECT_EQ(table.getValue(1, LineBreaks::AsStored), c.stored);
        // RowValues gives the row as a vector, here of one column, and follows the same line-break
        // choice as getValue.
        EXPECT_EQ(RowValues(table, 1, LineBreaks::AsStored), std::vector<std::string>{c.stored});
        EXPECT_EQ(RowValues(table, 1), std::vector<std::string>{c.crLf});
    }
}

TEST(DbConnection, EmptyResultEndsTheReaderLoopAtOnce)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    CResultTable table = RunStatement(db, "SELECT PersonID FROM Person");
    // On an empty result both moves report end of rowset rather than an error.
    EXPECT_EQ(table.moveFirst(), DB_S_ENDOFROWSET);
    EXPECT_EQ(table.moveNext(), DB_S_ENDOFROWSET);
    EXPECT_TRUE(readAll(table).empty());
    EXPECT_EQ(DB_S_ENDOFROWSET, 265926);
}

TEST(DbConnection, OnlyALeadingSelectIsAQuery)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    CResultTable table;
    // Settings holds one delivered row, so this query fills the table with exactly one row.
    db.execute("SELECT SettingNum FROM Settings", &table);
    ASSERT_EQ(table.rowCount(), 1u);
    // A blank before SELECT makes it a non-query: the table keeps its rows.
    db.execute(" SELECT QuestionType FROM SurveyQuestionType", &table);
    EXPECT_EQ(table.rowCount(), 1u);
    ASSERT_EQ(table.moveFirst(), 0);
    // Still the Settings row read by the first query, not a question type.
    EXPECT_EQ(table.getValue(1), "9");
    // A later query through the same table replaces its rows.
    db.execute("sElEcT QuestionType FROM SurveyQuestionType", &table);
    EXPECT_EQ(table.rowCount(), 4u);
}

TEST(DbConnection, TraceCollectsEveryStatement)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    RunStatement(db, "SELECT 1");
    RunStatement(db, "DELETE FROM Person");
    // Statements are appended to the trace in the order they ran, with nothing between them.
    EXPECT_EQ(db.traceText(), "SELECT 1DELETE FROM Person");
}

TEST(DbConnection, MissingDatabaseIsLoggedAndCreatesNothing)
{
    // false: no database is copied, so connect finds no file.
    TempProgramFolder folder(false);
    CDbConnection db;
    try {
        db.connect();
        FAIL() << "connect must raise";
    } catch (const FatalDbError& e) {
        EXPECT_STREQ(e.what(), "Fatal Corvane DB error.");
    }
    // The failed connect must not leave a new, empty database behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.databasePath())));
    EXPECT_EQ(LogWithoutTimes(folder.readLog()),
              ExpectedEntry("Caught COM Error in connect().  HRESULT = e.  Description: unable to open database "
                            "file.  Error Msg: unable to open database file"));
}

TEST(DbConnection, FailingStatementIsLoggedWordForWord)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    // The doubled quote, the CR LF and the trailing blank must all reach the log unchanged.
    const std::string sql = "UPDATE NoSuchTable SET A = 'it''s\r\nhere' ";
    EXPECT_THROW(RunStatement(db, sql), FatalDbError);
    EXPECT_EQ(LogWithoutTimes(folder.readLog()),
              ExpectedEntry("Caught COM error in the execute (with result set) method.  SQL: " + sql +
                            ".  HRESULT = 1.  Description: no such table: NoSuchTable.  Error Msg: SQL logic error"));
    // A second failure appends its own entry.
    EXPECT_THROW(RunStatement(db, "SELECT Nope FROM Person"), FatalDbError);
    EXPECT_EQ(LogWithoutTimes(folder.readLog()),
              ExpectedEntry("Caught COM error in the execute (with result set) method.  SQL: " + sql +
                            ".  HRESULT = 1.  Description: no such table: NoSuchTable.  Error Msg: SQL logic error") +
                  ExpectedEntry("Caught COM error in the execute (with result set) method.  SQL: SELECT Nope FROM "
                                "Person.  HRESULT = 1.  Description: no such column: Nope.  Error Msg: SQL logic error"));
}

TEST(DbConnection, ExecuteWithoutConnectionIsAnOtherError)
{
    TempProgramFolder folder;
    CDbConnection db;
    // connect was never called, so the log gets the other-error wording with just the SQL and no
    // SQLite code or message.
    EXPECT_THROW(RunStatement(db, "SELECT 1"), FatalDbError);
    EXPECT_EQ(LogWithoutTimes(folder.readLog()),
              ExpectedEntry("An error occurred in the execute (with result set) method.  SQL: SELECT 1"));
}

TEST(DbConnection, WriteLockedByAnotherConnectionFailsAndWritesNothing)
{
    TempProgramFolder folder;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder.databasePath().c_str(), &other), SQLITE_OK);
    // A second connection that holds an exclusive transaction makes the delete fail with SQLite's
    // busy code, 5.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    CDbConnection db;
    db.connect();
    EXPECT_THROW(RunStatement(db, "DELETE FROM Settings"), FatalDbError);
    EXPECT_NE(folder.readLog().find("SQL: DELETE FROM Settings.  HRESULT = 5.  Description: database is locked."
                                    "  Error Msg: database is locked"),
              std::string::npos)
        << folder.readLog();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the other connection lets go, Settings still has its one row.
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Settings"), "1\n");
}

TEST(DbConnection, TransactionCommitsOnceAndRollsBackOnFailure)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    {
        // Both scopes share the connection; the inner commit alone writes nothing, and only the
        // outer commit makes 'a' and 'b' visible to other connections.
        CDbTransaction outer(db);
        RunStatement(db, "INSERT INTO Hiring VALUES ('a')");
        {
            CDbTransaction inner(db);
            RunStatement(db, "INSERT INTO Hiring VALUES ('b')");
            inner.commit();
        }
        // Not committed yet: another connection still sees nothing.
        EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Hiring"), "0\n");
        outer.commit();
    }
    EXPECT_EQ(folder.dumpQuery("SELECT HiringID FROM Hiring ORDER BY 1"), "a\nb\n");

    // Here the inner scope fails; the throw unwinds both scopes without a commit, so 'c' is rolled
    // back too and the connection leaves the transaction.
    try {
        CDbTransaction outer(db);
        RunStatement(db, "INSERT INTO Hiring VALUES ('c')");
        CDbTransaction inner(db);
        RunStatement(db, "INSERT INTO Nowhere VALUES ('d')");
        FAIL();
    } catch (const FatalDbError&) {
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(folder.dumpQuery("SELECT HiringID FROM Hiring ORDER BY 1"), "a\nb\n");
    // The connection is usable again afterwards.
    RunStatement(db, "INSERT INTO Hiring VALUES ('e')");
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Hiring"), "3\n");
}

TEST(DbConnection, InnerScopeLeftWithoutCommitSpoilsTheOuter)
{
    TempProgramFolder folder;
    CDbConnection db;
    db.connect();
    // The inner scope ends without commit, which gives up the whole transaction: the later insert
    // and the outer commit both throw, and 'a' is rolled back.
    CDbTransaction outer(db);
    RunStatement(db, "INSERT INTO Hiring VALUES ('a')");
    {
        CDbTransaction inner(db);
    }
    // Nothing may run piecemeal in a transaction that was given up.
    EXPECT_THROW(RunStatement(db, "INSERT INTO Hiring VALUES ('b')"), FatalDbError);
    EXPECT_THROW(outer.commit(), FatalDbError);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM Hiring"), "0\n");
}

TEST(ErrorLog, EntryFrame)
{
    // The expected entry is two CR LF, a rule of 64 '=', one CR LF, the prefix and text, a CR LF,
    // and the rule again; the prefix carries its own leading line breaks.
    EXPECT_EQ(FormatLogEntry("\r\n\r\n12-11-2026   09:05  - ", "text"),
              "\r\n\r\n" + std::string(64, '=') + "\r\n\r\n\r\n12-11-2026   09:05  - text\r\n" +
                  std::string(64, '=') + "\r\n");
    TempProgramFolder folder(false);
    // A bare file name lands in the program folder, here the test folder, and each call appends
    // another entry.
    EXPECT_TRUE(WriteLogEntry("TL_DB_Log.txt", "first"));
    EXPECT_TRUE(WriteLogEntry("TL_DB_Log.txt", "second"));
    EXPECT_EQ(LogWithoutTimes(folder.readLog()), ExpectedEntry("first") + ExpectedEntry("second"));
    // A folder that does not exist makes the write report false instead of throwing.
    EXPECT_FALSE(WriteLogEntry("no/such/folder/log.txt", "lost"));
}

TEST(DbConnection, UsesTheSystemsSharedSqlite)
{
    // One copy of SQLite per process: host and modules must not each carry
    // their own, or their locks would not see each other.
    Dl_info info{};
    // dladdr names the shared object that holds the sqlite3_open_v2 linked into this test program.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&sqlite3_open_v2), &info), 0);
    EXPECT_NE(std::string(info.dli_fname).find("libsqlite3.so"), std::string::npos) << info.dli_fname;
}

TEST(ProgramFolder, TestFolderIsKeptOnTheApplicationObject)
{
    TempProgramFolder folder(false);
    // The path comes back exactly as the folder gives it, trailing slash included.
    EXPECT_EQ(ProgramFolderPath(), folder.path());
    // Another copy of the data library in the process reads the same property.
    const QVariant shared = qApp->property("tellomir.programFolderForTesting");
    EXPECT_EQ(shared.toString().toStdString(), folder.path());
}
