/*
 * Checks the database built for delivery. A test copy must hold the initial rows and each column
 * the record classes name, with names matched in any letter case. The build script runs as a
 * separate cmake process. It must create a database only where none exists and leave an existing
 * one byte for byte.
 */
#include "RecordClasses.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

bool makeDatabase(const QString& out)
{
    const QString source = QStringLiteral(TELLOMIR_SOURCE_DIR) + "/database/";
    // Runs the build script in cmake script mode with the sqlite3 program, the schema, the initial
    // rows and the output path; a zero exit code counts as success, and KEEP_EXISTING is what the
    // rebuild below relies on.
    return QProcess::execute(TELLOMIR_CMAKE_PROGRAM,
                             {"-DSQLITE3=" TELLOMIR_SQLITE3_PROGRAM, "-DSCHEMA=" + source + "schema.sql",
                              "-DROWS=" + source + "initial-rows.sql", "-DOUT=" + out, "-DKEEP_EXISTING=ON", "-P",
                              source + "MakeDatabase.cmake"}) == 0;
}

} // namespace

TEST(DeliveredDatabase, HoldsEveryTableAndTheInitialRows)
{
    TempProgramFolder folder;
    EXPECT_EQ(folder.dumpQuery("SELECT SettingNum, BitVal FROM Settings"), "9|1\n");
    EXPECT_EQ(folder.dumpQuery("SELECT COUNT(*) FROM SurveyQuestionType"), "4\n");
    // The record classes' columns, each by name.
    for (const TableDef* def : RecordTableDefs())
        for (const char* column : def->columns)
            EXPECT_NO_THROW(folder.dumpQuery(std::string("SELECT ") + column + " FROM " + def->table)) << column;
    // Names are matched regardless of case, as the family's modules write them.
    EXPECT_NO_THROW(folder.dumpQuery("SELECT personid FROM SurveyPersonXRef"));
    EXPECT_NO_THROW(folder.dumpQuery("SELECT GoalID, StrategyID FROM StrategyGoalXRef"));
    EXPECT_TRUE(QFile::exists(TELLOMIR_DELIVERED_DATABASE));
}

TEST(DeliveredDatabase, MadeOnlyWhereNoneIsThere)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/TEDB.vdb";
    ASSERT_TRUE(makeDatabase(path));
    ASSERT_TRUE(QFile::exists(path));
    // A successful build leaves no ".building" file next to the result.
    EXPECT_FALSE(QFile::exists(path + ".building"));

    // The user's data from then on: a second build leaves it byte for byte.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO Person (PersonID) VALUES ('mine')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The connection is closed before reading, so the snapshot includes the inserted row and the
    // comparison covers the user's data.
    const QByteArray before = file.readAll();
    file.close();

    ASSERT_TRUE(makeDatabase(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
