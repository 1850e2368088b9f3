#pragma once

#include "BizBase.h"
#include "FatalDbError.h"

#include <string>

class CResultTable;
struct sqlite3;

// One connection to TEDB.vdb in the program folder, for one data operation.
// Engine failures are written to TL_DB_Log.txt and raised as FatalDbError.
class CDbConnection : public CBizBase
{
public:
    CDbConnection();
    // Closes the engine connection; a failure to close is logged.
    ~CDbConnection() override;
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    // Opens the existing database file; never creates one.
    bool connect();
    // Runs one statement. Only a statement whose first six characters read
    // SELECT (in any case) is a query; its rows replace those of the result
    // table. Any other statement leaves the result table untouched.
    bool execute(const std::string& sql, CResultTable* result);

    bool inTransaction() const { return m_transactionDepth > 0; }

private:
    friend class CDbTransaction;
    void beginTransaction();
    void commitTransaction();
    void abandonTransaction();
    void runControlStatement(const char* sql);
    [[noreturn]] void failWithEngineError(const std::string& sql, int code);
    [[noreturn]] void failWith(const std::string& logLine);

    sqlite3* m_engine = nullptr;
    int m_transactionDepth = 0;
    // Set once a statement inside the transaction failed and it was rolled
    // back: nothing more may run in it, or it would be committed piecemeal.
    bool m_transactionAborted = false;
};

// A scope in which every statement on the connection is one atomic write.
// Scopes nest; only the outermost begins (BEGIN IMMEDIATE) and commits. A
// scope left without commit() rolls everything back.
class CDbTransaction
{
public:
    explicit CDbTransaction(CDbConnection& connection);
    ~CDbTransaction();
    CDbTransaction(const CDbTransaction&) = delete;
    CDbTransaction& operator=(const CDbTransaction&) = delete;

    void commit();

private:
    CDbConnection& m_connection;
    bool m_open = true;
};
