/*
 * Gives each test its own temporary folder and, by default, a copy of the database template in it.
 * While the object lives, the process's program folder points at that folder, and the destructor
 * clears the setting again. The path helpers build the database and log locations from the folder.
 * exec and dumpQuery each open their own short-lived SQLite connection on the database file, so
 * they run beside any connections the code under test holds. Both turn a failing statement into a
 * runtime_error that carries SQLite's message and the SQL.
 */
#include "TempProgramFolder.h"

#include "ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

TempProgramFolder::TempProgramFolder(bool withDatabase)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    // The temporary folder is new, so the copy never meets an existing file; if the copy fails,
    // construction stops before the program folder is changed.
    if (withDatabase && !QFile::copy(QString::fromUtf8(TELLOMIR_DATABASE_TEMPLATE),
                                     QString::fromStdString(databasePath())))
        throw std::runtime_error("cannot copy the database template");
    // Done last, so a constructor that throws never leaves the process pointing at a folder that
    // is about to vanish.
    SetProgramFolderForTesting(path());
}

TempProgramFolder::~TempProgramFolder()
{
    // Passing an empty path undoes the setting the constructor made.
    SetProgramFolderForTesting(std::string());
}

std::string TempProgramFolder::path() const
{
    return m_dir.path().toStdString() + "/";
}

std::string TempProgramFolder::databasePath() const
{
    return path() + "TEDB.vdb";
}

bool TempProgramFolder::logExists() const
{
    return QFile::exists(QString::fromStdString(path() + "TL_DB_Log.txt"));
}

std::string TempProgramFolder::readLog() const
{
    // When the log is absent the stream fails to open, its buffer yields no characters, and the
    // result is an empty string.
    std::ifstream in(path() + "TL_DB_Log.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// Opens read-write without the create flag, so a missing database file raises an error instead of
// producing an empty database; the destructor closes the handle even when a statement throws.
struct Db {
    sqlite3* handle = nullptr;
    explicit Db(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~Db() { sqlite3_close(handle); }
};

} // namespace

void TempProgramFolder::exec(const std::string& sql) const
{
    Db db(databasePath());
    char* error = nullptr;
    // SQLite allocates the error text, which must be released with sqlite3_free; it can be null,
    // hence the "?" fallback.
    if (sqlite3_exec(db.handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + sql);
    }
}

std::string TempProgramFolder::dumpQuery(const std::string& sql) const
{
    Db db(databasePath());
    std::string out;
    // Called once per result row: it joins the values with "|", writes NULL for null values and
    // ends the row with a newline, so a row ('9', 1) becomes "9|1\n"; returning 0 lets the query
    // go on, and a query with no rows yields "".
    auto collect = [](void* target, int n, char** values, char**) {
        auto& text = *static_cast<std::string*>(target);
        for (int i = 0; i < n; ++i)
            text += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        text += "\n";
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db.handle, sql.c_str(), collect, &out, &error) != SQLITE_OK) {
        std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + sql);
    }
    return out;
}
