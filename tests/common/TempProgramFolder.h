#pragma once

#include <QTemporaryDir>

#include <string>

// A program folder of its own for one test, holding a fresh copy of the
// delivered database; the process's program folder points at it while it lives.
class TempProgramFolder
{
public:
    explicit TempProgramFolder(bool withDatabase = true);
    ~TempProgramFolder();

    std::string path() const;             // with a trailing "/"
    std::string databasePath() const;     // .../TEDB.vdb
    std::string readLog() const;          // TL_DB_Log.txt, empty if absent
    bool logExists() const;

    // Runs SQL straight on the file, beside the program's own connections.
    void exec(const std::string& sql) const;
    // The rows of a query as "a|b|c" lines, for checking what a file holds.
    std::string dumpQuery(const std::string& sql) const;

private:
    QTemporaryDir m_dir;
};
