/*
 * Wraps one SQLite connection to the program's database. connect opens the existing file and sets
 * its options, and execute prepares one statement, steps it and, for a SELECT, copies the text of
 * every value into a CResultTable. Each engine failure goes through failWith, which rolls back an
 * open transaction, writes the log and throws FatalDbError. CDbTransaction scopes share a depth
 * counter and an aborted flag on the connection: the outermost scope issues BEGIN IMMEDIATE and
 * COMMIT, and after any rollback each enclosing scope can only fail.
 */
#include "DbConnection.h"

#include "ErrorLog.h"
#include "ProgramFolder.h"
#include "ResultTable.h"

#include <sqlite3.h>

#include <cctype>
#include <exception>
#include <memory>
#include <strings.h>
#include <vector>

namespace {

const char* const kLogFile = "TL_DB_Log.txt";
const char* const kDatabaseFile = "TEDB.vdb";
// A writer in another process (a module, a second window) holds its lock for
// one short operation; waiting that long beats failing the user's work.
const int kBusyTimeoutMs = 1000;

// Printed as unsigned hex: extended code 517 appears as 205.
std::string hexCode(int code)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(code));
    return buffer;
}

std::string engineErrorParts(int code, const std::string& description)
{
    const char* message = sqlite3_errstr(code);
    return "HRESULT = " + hexCode(code) + ".  Description: " + description + ".  Error Msg: " +
           (message ? message : "");
}

std::string describe(sqlite3* engine)
{
    const char* text = engine ? sqlite3_errmsg(engine) : nullptr;
    return text ? text : "";
}

// Only a literal leading SELECT counts; a statement starting with a blank or with WITH is run as a
// non-query and its rows are dropped.
bool isQuery(const std::string& sql)
{
    return sql.size() >= 6 && strncasecmp(sql.c_str(), "SELECT", 6) == 0;
}

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// NULL and empty text both come back as an empty string. The byte count is read after
// sqlite3_column_text, the order in which it matches the converted text, so embedded zero bytes
// are kept.
std::string columnText(sqlite3_stmt* stmt, int column)
{
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return std::string();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text)
        return std::string();
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

// Values are fetched by column name: where a query names a column twice,
// both positions read the first column of that name.
std::vector<int> sourceColumnsByName(sqlite3_stmt* stmt, int columns)
{
    std::vector<int> source(static_cast<size_t>(columns));
    for (int j = 0; j < columns; ++j) {
        const char* name = sqlite3_column_name(stmt, j);
        source[static_cast<size_t>(j)] = j;
        // Names compare without case: for SELECT x AS Name, y AS NAME the map is {0, 0}, and both
        // positions read x.
        for (int k = 0; k < j && name; ++k) {
            const char* earlier = sqlite3_column_name(stmt, k);
            if (earlier && strcasecmp(earlier, name) == 0) {
                source[static_cast<size_t>(j)] = k;
                break;
            }
        }
    }
    return source;
}

} // namespace

CDbConnection::CDbConnection() = default;

// sqlite3_close fails, typically with SQLITE_BUSY, while statements are still unfinalized;
// sqlite3_close_v2 then frees the handle once they are gone, so the pointer is cleared in both
// cases.
CDbConnection::~CDbConnection()
{
    if (!m_engine)
        return;
    const int rc = sqlite3_close(m_engine);
    if (rc == SQLITE_OK) {
        m_engine = nullptr;
        return;
    }
    // The message is taken before sqlite3_close_v2, after which the handle may no longer be used.
    const std::string line = "Caught COM Error in destructor().  " + engineErrorParts(rc, describe(m_engine));
    sqlite3_close_v2(m_engine);
    m_engine = nullptr;
    // Logged, not raised: a destructor that throws ends the program whenever
    // it runs while another error unwinds, and every owner of a connection
    // (windows included) would have to allow for it. The file is consistent
    // either way: whatever was committed stays, an open transaction is gone.
    WriteLogEntry(kLogFile, line);
}

// A second call closes the earlier handle first. Returns true or throws; without
// SQLITE_OPEN_CREATE a missing file is an open error.
bool CDbConnection::connect()
{
    if (m_engine) {
        sqlite3_close_v2(m_engine);
        m_engine = nullptr;
    }
    const std::string path = ProgramFolderPath() + kDatabaseFile;
    sqlite3* engine = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &engine, SQLITE_OPEN_READWRITE, nullptr);
    // sqlite3_open_v2 leaves the handle null only when it cannot allocate one, so there is no
    // engine message to log.
    if (!engine) {
        WriteLogEntry(kLogFile, "Exception caught in connect()");
        throw FatalDbError();
    }
    if (rc != SQLITE_OK) {
        const int code = sqlite3_extended_errcode(engine);
        const std::string line = "Caught COM Error in connect().  " + engineErrorParts(code, describe(engine));
        sqlite3_close(engine);
        WriteLogEntry(kLogFile, line);
        throw FatalDbError();
    }
    // Extended codes make the logged HRESULT more specific; lookaside gives 500 slots of 1200
    // bytes for small allocations; FULL synchronous syncs at each commit so committed work
    // survives a crash of the machine.
    sqlite3_extended_result_codes(engine, 1);
    sqlite3_db_config(engine, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 1200, 500);
    sqlite3_busy_timeout(engine, kBusyTimeoutMs);
    sqlite3_exec(engine, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    m_engine = engine;
    return true;
}

bool CDbConnection::execute(const std::string& sql, CResultTable* result)
{
    trace(sql);
    // Once the transaction has been rolled back, nothing more may run in it; the call fails like
    // an engine error.
    if (!m_engine || (m_transactionAborted && m_transactionDepth > 0))
        failWith("An error occurred in the execute (with result set) method.  SQL: " + sql);

    try {
        sqlite3_stmt* raw = nullptr;
        // Only the first statement of the text is prepared; anything after it is ignored.
        int rc = sqlite3_prepare_v2(m_engine, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
        Statement stmt(raw);
        if (rc != SQLITE_OK)
            failWithEngineError(sql, sqlite3_extended_errcode(m_engine));
        if (!stmt) // only blanks or a comment: nothing to run
            return true;

        if (!isQuery(sql)) {
            while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                failWithEngineError(sql, sqlite3_extended_errcode(m_engine));
            return true;
        }

        const int columns = sqlite3_column_count(stmt.get());
        const std::vector<int> source = sourceColumnsByName(stmt.get(), columns);
        // All rows are gathered before the result table is touched, so a step that fails half way
        // throws and leaves the caller's table as it was.
        std::vector<std::string> values;
        std::int32_t rows = 0;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            for (int j = 0; j < columns; ++j)
                values.push_back(columnText(stmt.get(), source[static_cast<size_t>(j)]));
            ++rows;
        }
        if (rc != SQLITE_DONE)
            failWithEngineError(sql, sqlite3_extended_errcode(m_engine));

        CResultTable scratch;
        // With no table given, the rows are still read and then dropped, so errors that appear
        // while stepping are still reported.
        CResultTable& table = result ? *result : scratch;
        table.clear();
        table.setReportedCounts(rows, columns);
        auto value = values.begin();
        for (std::int32_t i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j)
                table.addValue(*value++);
            table.endRow();
        }
        return true;
    } catch (const FatalDbError&) {
        throw;
    } catch (const std::exception&) {
        failWith("An error occurred in the execute (with result set) method.  SQL: " + sql);
    }
}

void CDbConnection::failWithEngineError(const std::string& sql, int code)
{
    failWith("Caught COM error in the execute (with result set) method.  SQL: " + sql + ".  " +
             engineErrorParts(code, describe(m_engine)));
}

// Rolls back once per transaction. The autocommit test skips ROLLBACK when the engine has already
// ended the transaction itself after an error, because ROLLBACK with no transaction open would
// fail.
void CDbConnection::failWith(const std::string& logLine)
{
    // Undo the whole operation before anything is reported.
    if (m_transactionDepth > 0 && !m_transactionAborted) {
        m_transactionAborted = true;
        if (m_engine && !sqlite3_get_autocommit(m_engine))
            sqlite3_exec(m_engine, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteLogEntry(kLogFile, logLine);
    throw FatalDbError();
}

void CDbConnection::runControlStatement(const char* sql)
{
    if (!m_engine)
        failWith(std::string("An error occurred in the execute (with result set) method.  SQL: ") + sql);
    if (sqlite3_exec(m_engine, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        failWithEngineError(sql, sqlite3_extended_errcode(m_engine));
}

// BEGIN IMMEDIATE takes the write lock up front, so a busy wait happens here rather than part way
// through the writes. If it fails, the depth is not raised, and since the CDbTransaction
// constructor then throws, no destructor runs to lower it.
void CDbConnection::beginTransaction()
{
    if (m_transactionDepth == 0) {
        m_transactionAborted = false;
        runControlStatement("BEGIN IMMEDIATE");
    }
    ++m_transactionDepth;
}

// Inner scopes only count down. The outermost refuses to commit an aborted transaction, and a
// failing COMMIT is rolled back through failWith; both throw before the depth is lowered, and
// CDbTransaction::commit restores the balance with abandonTransaction.
void CDbConnection::commitTransaction()
{
    if (m_transactionDepth == 1) {
        if (m_transactionAborted)
            failWith("An error occurred in the execute (with result set) method.  SQL: COMMIT");
        runControlStatement("COMMIT");
    }
    --m_transactionDepth;
}

// Example: outer scope at depth 1, inner at depth 2. The inner one ends without commit: ROLLBACK,
// aborted, depth 1. The outer commit() then fails in commitTransaction, its catch abandons, the
// depth reaches 0 and the flag is cleared for the next transaction.
void CDbConnection::abandonTransaction()
{
    // Leaving any scope without its commit undoes the whole outermost
    // transaction at once; the scopes around it can then only fail.
    if (m_engine && !sqlite3_get_autocommit(m_engine))
        sqlite3_exec(m_engine, "ROLLBACK", nullptr, nullptr, nullptr);
    m_transactionAborted = true;
    if (--m_transactionDepth == 0)
        m_transactionAborted = false;
}

CDbTransaction::CDbTransaction(CDbConnection& connection) : m_connection(connection)
{
    m_connection.beginTransaction();
}

CDbTransaction::~CDbTransaction()
{
    if (m_open)
        m_connection.abandonTransaction();
}

void CDbTransaction::commit()
{
    if (!m_open)
        return;
    // Cleared first so that the destructor does not abandon a second time after the catch below
    // has already done so.
    m_open = false;
    try {
        m_connection.commitTransaction();
    } catch (...) {
        // A failed commit has rolled back; the scope is closed either way.
        m_connection.abandonTransaction();
        throw;
    }
}
