/*
 * Checks the database file in four steps and stops at the first fault: the file exists, it opens
 * read-only, the engine's quick check reports only ok, and the process may read and write it. Each
 * fault passes through Fail, which logs the technical detail and returns the text meant for the
 * user.
 */
#include "DatabaseCheck.h"

#include "ErrorLog.h"
#include "ProgramFolder.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kLogFile = "TL_DB_Log.txt";

// Logs the technical text under the function's name and hands back the user's text, so each
// failure is a single assignment or return.
std::string Fail(const std::string& forUser, const std::string& forLog)
{
    WriteLogEntry(kLogFile, "CheckDatabaseFile(): " + forLog);
    return forUser;
}

} // namespace

std::string CheckDatabaseFile()
{
    const std::string path = ProgramFolderPath() + "TEDB.vdb";
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return Fail("The database file TEDB.vdb is missing from the program folder.", path + " is missing.");

    sqlite3* db = nullptr;
    // Read-only for the check: a damaged file must not be written to.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // The engine usually returns a handle even when opening fails, carrying the reason; it
        // still has to be closed, and sqlite3_close accepts a null handle.
        const std::string why = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return Fail("The database file TEDB.vdb cannot be opened.", path + ": " + why);
    }
    sqlite3_busy_timeout(db, 1000);
    std::string result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        result = Fail("The database file TEDB.vdb cannot be read.", path + ": " + sqlite3_errmsg(db));
    } else {
        std::string findings;
        int code = SQLITE_ROW;
        // A sound file yields one row reading ok; otherwise there is one row per problem, joined
        // with newlines so the log shows all of them.
        while ((code = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            findings += text ? reinterpret_cast<const char*>(text) : "";
            findings += "\n";
        }
        if (code != SQLITE_DONE)
            result = Fail("The database file TEDB.vdb cannot be read; it may be damaged.",
                          path + ": " + sqlite3_errmsg(db));
        else if (findings != "ok\n")
            result = Fail("The database file TEDB.vdb is damaged.", path + ": " + findings);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // Writability is tested only once the integrity check has passed, so the first fault found is
    // the one reported.
    if (result.empty() && access(path.c_str(), R_OK | W_OK) != 0)
        result = Fail("The database file TEDB.vdb cannot be written.", path + " is not writable.");
    return result;
}
