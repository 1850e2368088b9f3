// Storing and loading one evaluation in databases of 100, 1,000 and 10,000
// stored evaluations, beside a raw SQLite write and read of the same rows.
// Opening an evaluation must not take longer as the database grows; reading
// the goal and attribute libraries, which hold every row, is measured apart.
#include "BenchSupport.h"

#include "EvaluationRecordSet.h"
#include "ProgramFolder.h"
#include "TextFunctions.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kTables[] = {"Evaluation", "EvaluationGoal", "EvalGoalXref", "Attribute", "EvalAttributeXref"};
const std::string kPersonId = "{0E0E0E0E-1111-2222-3333-444444444444}";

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
    Inserter(Sqlite& db, const char* sql) : m_stmt(db.prepare(sql)) {}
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
        : evaluation(db, "INSERT INTO Evaluation VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          goal(db, "INSERT INTO EvaluationGoal VALUES (?, ?, ?, ?)"),
          goalLink(db, "INSERT INTO EvalGoalXref VALUES (?, ?, ?, ?, ?, ?)"),
          attribute(db, "INSERT INTO Attribute VALUES (?, ?, ?, ?)"),
          attributeLink(db, "INSERT INTO EvalAttributeXref VALUES (?, ?, ?)")
    {
    }
    // The rows of one evaluation with the given numbers of entries.
    void evaluationRows(int responsibilities, int goals, int strengths, int weaknesses)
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
        for (int i = 0; i < count; ++i)
            rows.evaluationRows(10, 10, 2, 2);
        db.exec("COMMIT");
        for (const char* table : kTables)
            m_baseRowids[table] = db.maxRowid(table);
    }

    std::string path() const { return m_folder.databasePath(); }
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
    BenchProgramFolder m_folder;
    std::map<std::string, long long> m_baseRowids;
};

// The evaluation measured: 20 responsibilities, 20 goals, 3 strengths and 3 weaknesses, all new.
EvaluationRecordSet NewEvaluation()
{
    EvaluationRecordSet evaluation;
    evaluation.evaluationId = NewGuidString();
    evaluation.personId = kPersonId;
    evaluation.title = "Measured evaluation";
    evaluation.jobTitle = "Buyer";
    evaluation.preparedBy = "Sam";
    evaluation.comments = "Comments";
    for (int i = 0; i < 20; ++i) {
        GoalEntry& r = evaluation.responsibilities.appendNew();
        r.title = "Responsibility " + std::to_string(i);
        r.results = "Results";
        r.setWeight(5);
        GoalEntry& g = evaluation.goals.appendNew();
        g.title = "Goal " + std::to_string(i);
        g.successDescription = "Success";
        g.nextPeriod = true;
    }
    for (int i = 0; i < 3; ++i) {
        evaluation.strengths.appendNew().description = "Strength";
        AttributeEntry& w = evaluation.weaknesses.appendNew();
        w.description = "Weakness";
        w.isWeakness = true;
    }
    return evaluation;
}

// Mean time per iteration of each benchmark, in milliseconds, for the summary.
std::map<std::string, double>& Means()
{
    static std::map<std::string, double> means;
    return means;
}

using Clock = std::chrono::steady_clock;

// Processor time of the whole process, in milliseconds: the part of a store
// that is not spent waiting for the disk.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Record(benchmark::State& state, const std::string& what, Clock::duration total, double cpu)
{
    if (state.iterations() > 0) {
        const std::string key = what + "/" + std::to_string(state.range(0));
        const double n = static_cast<double>(state.iterations());
        Means()[key] = std::chrono::duration<double, std::milli>(total).count() / n;
        Means()["cpu " + key] = cpu / n;
    }
}

void BM_StoreEvaluation(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    Clock::duration total{};
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.restore();
        EvaluationRecordSet evaluation = NewEvaluation();
        state.ResumeTiming();
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        evaluation.StoreEvaluation();
        cpu += CpuMs() - cpuStart;
        total += Clock::now() - start;
    }
    db.restore();
    Record(state, "store", total, cpu);
}

void BM_LoadEvaluation(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    db.restore();
    EvaluationRecordSet stored = NewEvaluation();
    stored.StoreEvaluation();
    Clock::duration total{};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        EvaluationRecordSet evaluation;
        evaluation.LoadEvaluation(stored.evaluationId);
        benchmark::DoNotOptimize(evaluation.responsibilities.count());
        cpu += CpuMs() - cpuStart;
        total += Clock::now() - start;
    }
    db.restore();
    Record(state, "load", total, cpu);
}

// What the tree pages ask for on first use: every goal and attribute row.
void BM_LoadLibraries(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    Clock::duration total{};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        EvaluationRecordSet evaluation;
        benchmark::DoNotOptimize(evaluation.GoalLibrary().count());
        cpu += CpuMs() - cpuStart;
        total += Clock::now() - start;
    }
    Record(state, "libraries", total, cpu);
}

// The rows of one evaluation read straight: open, the evaluation row and the
// two joins as prepared statements, every column as text, close.
void BM_RawSqliteLoad(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    db.restore();
    EvaluationRecordSet stored = NewEvaluation();
    stored.StoreEvaluation();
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
    Clock::duration total{};
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        {
            Sqlite raw(db.path(), false);
            std::vector<std::string> values;
            for (const char* query : queries) {
                sqlite3_stmt* stmt = raw.prepare(query);
                const std::string& key = query == queries[1] ? kPersonId : stored.evaluationId;
                sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                while (sqlite3_step(stmt) == SQLITE_ROW)
                    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                        const unsigned char* text = sqlite3_column_text(stmt, c);
                        values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
                    }
                sqlite3_finalize(stmt);
            }
            benchmark::DoNotOptimize(values.data());
        }
        cpu += CpuMs() - cpuStart;
        total += Clock::now() - start;
    }
    db.restore();
    Record(state, "raw load", total, cpu);
}

// The same rows written straight: open, one transaction, prepared inserts, close.
void BM_RawSqliteStore(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    Clock::duration total{};
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        db.restore();
        state.ResumeTiming();
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        {
            Sqlite raw(db.path(), true);
            raw.exec("BEGIN IMMEDIATE");
            {
                Inserters rows(raw);
                rows.evaluationRows(20, 20, 3, 3);
            }
            raw.exec("COMMIT");
        }
        cpu += CpuMs() - cpuStart;
        total += Clock::now() - start;
    }
    db.restore();
    Record(state, "raw", total, cpu);
}

void BM_Summary(benchmark::State& state)
{
    for (auto _ : state) {
    }
    std::ostream& out = BenchReportStream();
    char line[300];
    out << "\nsummary: mean per call in ms, wall clock (processor time in brackets)\n";
    std::snprintf(line, sizeof line, "%-12s %20s %20s %16s %14s\n", "evaluations", "store", "raw baseline",
                  "store/raw", "store vs 100");
    out << line;
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    auto& m = Means();
    for (int n : {100, 1000, 10000}) {
        const std::string key = "/" + std::to_string(n);
        const double store = m["store" + key], raw = m["raw" + key];
        const double storeCpu = m["cpu store" + key], rawCpu = m["cpu raw" + key];
        std::snprintf(line, sizeof line, "%-12d %9.2f (%7.2f) %9.2f (%7.2f) %6.2f (%6.2f) %6.2f (%5.2f)\n", n, store,
                      storeCpu, raw, rawCpu, ratio(store, raw), ratio(storeCpu, rawCpu), ratio(store, m["store/100"]),
                      ratio(storeCpu, m["cpu store/100"]));
        out << line;
    }
    std::snprintf(line, sizeof line, "%-12s %20s %20s %16s %14s %22s\n", "evaluations", "load", "raw baseline",
                  "load/raw", "load vs 100", "libraries");
    out << line;
    for (int n : {100, 1000, 10000}) {
        const std::string key = "/" + std::to_string(n);
        const double load = m["load" + key], raw = m["raw load" + key], libraries = m["libraries" + key];
        const double loadCpu = m["cpu load" + key], rawCpu = m["cpu raw load" + key];
        std::snprintf(line, sizeof line, "%-12d %9.3f (%7.3f) %9.3f (%7.3f) %6.2f (%6.2f) %6.2f (%5.2f) %9.2f (%9.2f)\n",
                      n, load, loadCpu, raw, rawCpu, ratio(load, raw), ratio(loadCpu, rawCpu),
                      ratio(load, m["load/100"]), ratio(loadCpu, m["cpu load/100"]), libraries,
                      m["cpu libraries" + key]);
        out << line;
    }
}

} // namespace

BENCHMARK(BM_StoreEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_RawSqliteStore)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_LoadEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLibraries)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary)->Iterations(1);

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
