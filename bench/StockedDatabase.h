#pragma once

// A database stocked with many stored evaluations for the benchmarks that
// measure how the evaluation's work grows with the file, and the plain SQLite
// it is compared with.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "ProgramFolder.h"
#include "TextFunctions.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

inline const char* const kTables[] = {"Evaluation", "EvaluationGoal", "EvalGoalXref", "Attribute", "EvalAttributeXref"};
inline const std::string kPersonId = "{0E0E0E0E-1111-2222-3333-444444444444}";

class Sqlite
{
public:
    explicit Sqlite(const std::string& path, bool durable)
    {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        // Set-up and clean-up are not measured; only the measured writes sync.
        exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    }
    ~Sqlite() { sqlite3_close(m_db); }
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in " + sql);
        }
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        return stmt;
    }
    long long maxRowid(const char* table)
    {
        sqlite3_stmt* stmt = prepare((std::string("SELECT coalesce(max(rowid), 0) FROM ") + table).c_str());
        sqlite3_step(stmt);
        const long long value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

// Inserts rows with prepared statements, one text per column.
class Inserter
{
public:
    Inserter(Sqlite& db, const char* sql) : m_stmt(db.prepare(sql)) { }
    ~Inserter() { sqlite3_finalize(m_stmt); }
    void insert(std::initializer_list<std::string> values)
    {
        int i = 1;
        for (const std::string& v : values)
            sqlite3_bind_text(m_stmt, i++, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(m_stmt) != SQLITE_DONE)
            throw std::runtime_error("insert failed");
        sqlite3_reset(m_stmt);
    }

private:
    sqlite3_stmt* m_stmt;
};

struct Inserters {
    explicit Inserters(Sqlite& db)
        : evaluation(db, "INSERT INTO Evaluation VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        , goal(db, "INSERT INTO EvaluationGoal VALUES (?, ?, ?, ?)")
        , goalLink(db, "INSERT INTO EvalGoalXref VALUES (?, ?, ?, ?, ?, ?)")
        , attribute(db, "INSERT INTO Attribute VALUES (?, ?, ?, ?)")
        , attributeLink(db, "INSERT INTO EvalAttributeXref VALUES (?, ?, ?)")
    {
    }
    // The rows of one evaluation with the given numbers of entries.
    std::string evaluationRows(int responsibilities, int goals, int strengths, int weaknesses)
    {
        const std::string id = NewGuidString();
        evaluation.insert({id, kPersonId, "Title of " + id, "Job", "Boss", "Preparer", "Comments on the year",
                           "1/15/2026", "1/1/2025", "12/31/2025"});
        for (int i = 0; i < responsibilities + goals; ++i) {
            const std::string goalId = NewGuidString();
            const bool next = i >= responsibilities;
            goal.insert({goalId, "Goal title " + std::to_string(i), "Goal description", next ? "Success" : ""});
            goalLink.insert({id, goalId, "10", next ? "1" : "0", next ? "" : "Results of the period", "4"});
        }
        for (int i = 0; i < strengths + weaknesses; ++i) {
            const std::string attributeId = NewGuidString();
            const bool weak = i >= strengths;
            attribute.insert({attributeId, "", weak ? "1" : "0", "Attribute description"});
            attributeLink.insert({id, attributeId, "Plans for it"});
        }
        return id;
    }
    Inserter evaluation, goal, goalLink, attribute, attributeLink;
};

// A database holding `count` evaluations, made once per size and kept for
// every benchmark of that size.
class StockedDatabase
{
public:
    explicit StockedDatabase(int count)
    {
        Sqlite db(m_folder.databasePath(), false);
        db.exec("BEGIN");
        db.exec("INSERT INTO Person (PersonID, FirstName, MiddleName, LastName) VALUES ('" + kPersonId +
                "', 'Ann', '', 'Lee')");
        Inserters rows(db);
        for (int i = 0; i < count; ++i) {
            const std::string id = rows.evaluationRows(10, 10, 2, 2);
            if (m_firstEvaluationId.empty())
                m_firstEvaluationId = id;
        }
        db.exec("COMMIT");
        for (const char* table : kTables)
            m_baseRowids[table] = db.maxRowid(table);
        flush();
    }

    std::string path() const { return m_folder.databasePath(); }
    std::string folder() const { return path().substr(0, path().rfind('/') + 1); }
    // One of the stocked evaluations: ten responsibilities, ten goals, two
    // strengths, two weaknesses.
    const std::string& firstEvaluationId() const { return m_firstEvaluationId; }
    void pointProgramFolderHere() const
    {
        const std::string db = path();
        SetProgramFolderForTesting(db.substr(0, db.rfind('/')));
    }
    // Takes away whatever the measured runs added.
    void restore() const
    {
        Sqlite db(path(), false);
        db.exec("BEGIN");
        for (const auto& [table, rowid] : m_baseRowids)
            db.exec("DELETE FROM " + table + " WHERE rowid > " + std::to_string(rowid));
        db.exec("COMMIT");
        flush();
    }

    static const StockedDatabase& ofSize(int count)
    {
        static std::map<int, std::unique_ptr<StockedDatabase>> made;
        auto& db = made[count];
        if (!db)
            db = std::make_unique<StockedDatabase>(count);
        db->pointProgramFolderHere();
        return *db;
    }

private:
    // The set-up writes without waiting for the disk; what it left in the
    // cache is written out here, so that no measured sync pays for it.
    void flush() const
    {
        const int fd = ::open(path().c_str(), O_RDONLY);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }

    BenchProgramFolder m_folder;
    std::map<std::string, long long> m_baseRowids;
    std::string m_firstEvaluationId;
};

// The rows of one evaluation read straight: open, the evaluation row, its
// person and the two joins as prepared statements, every column as text,
// close. Returns how many values were read.
inline size_t RawLoad(const std::string& path, const std::string& evaluationId)
{
    const char* const queries[] = {
        "SELECT EvalID, PersonID, Title, JobTitle, ReportsTo, EvaluatedBy, Comments, EvalDate, EvalFrom, EvalTo "
        "FROM Evaluation WHERE EvalID = ?",
        "SELECT PersonID, FirstName, MiddleName, LastName FROM Person WHERE PersonID = ?",
        "SELECT g.GoalID, g.Title, g.GoalDesc, g.SuccessDesc, x.Weight, x.NextPeriod, x.ResultsDesc, "
        "x.PerformanceRating FROM EvalGoalXref x INNER JOIN EvaluationGoal g ON x.GoalID = g.GoalID "
        "WHERE x.EvalID = ?",
        "SELECT a.AttributeID, a.Title, a.AttDesc, a.IsWeakness, x.Plans FROM EvalAttributeXref x "
        "INNER JOIN Attribute a ON x.AttributeID = a.AttributeID WHERE x.EvalID = ?",
    };
    Sqlite raw(path, false);
    std::vector<std::string> values;
    for (const char* query : queries) {
        sqlite3_stmt* stmt = raw.prepare(query);
        const std::string& key = query == queries[1] ? kPersonId : evaluationId;
        sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                const unsigned char* text = sqlite3_column_text(stmt, c);
                values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        sqlite3_finalize(stmt);
    }
    return values.size();
}

// Mean time per iteration of each benchmark, in milliseconds, for the summary.
inline std::map<std::string, double>& Means()
{
    static std::map<std::string, double> means;
    return means;
}

using Clock = std::chrono::steady_clock;

// Processor time of the whole process, in milliseconds: the part of a store
// that is not spent waiting for the disk.
inline double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline void Record(benchmark::State& state, const std::string& what, Clock::duration total, double cpu)
{
    if (state.iterations() > 0) {
        const std::string key = what + "/" + std::to_string(state.range(0));
        const double n = static_cast<double>(state.iterations());
        Means()[key] = std::chrono::duration<double, std::milli>(total).count() / n;
        Means()["cpu " + key] = cpu / n;
    }
}

// Runs the body once an iteration, what `prepare` does before it left out of
// the measured time, and records the mean wall and processor time under
// `what` for the summary.
template <class Prepare, class Body>
void TimedLoop(benchmark::State& state, const std::string& what, Prepare prepare, Body body)
{
    Clock::duration total{};
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        body();
        cpu += CpuMs() - cpuStart;
        total += Clock::now() - start;
    }
    Record(state, what, total, cpu);
}

template <class Body>
void TimedLoop(benchmark::State& state, const std::string& what, Body body)
{
    TimedLoop(
        state, what, [] {}, body);
}
