// Saving and loading 500 persons through the handler chain, beside raw SQLite
// doing the same rows in one transaction with prepared statements.
//   bench_DataLayerBench --one-save   runs a single save and exits (for counting fsyncs)
#include "BenchSupport.h"

#include "DbConnection.h"
#include "RecordClasses.h"
#include "TableChain.h"
#include "TextFunctions.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The number of rows in every save and load. The items-processed counts multiply iterations by it.
constexpr int kPersons = 500;

// Each call makes new GUIDs. The 13 strings follow the Person columns in table order, as rawInsert
// binds them by position; the apostrophe in the surname means any statement text built from these
// values has to quote it.
std::vector<std::vector<std::string>> personRows()
{
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < kPersons; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({NewGuidString(), "First" + n, "M", "O'Last" + n, "p" + n + "@example.org", "555-0100",
                        "555-0101", "", "1 Main Street", "Suite " + n, "Portland", "OR", "97201"});
    }
    return rows;
}

void fillCollection(CBizObjectCollection<CPerson>& persons, const std::vector<std::vector<std::string>>& rows)
{
    for (const auto& row : rows)
        persons.add(new CPerson(row));
}

// Opens without SQLITE_OPEN_CREATE, so the database copied by BenchProgramFolder must already
// exist. exec ignores every result.
struct RawDb {
    sqlite3* db = nullptr;
    explicit RawDb(const std::string& path)
    {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("open");
    }
    ~RawDb() { sqlite3_close(db); }
    void exec(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

void rawInsert(RawDb& raw, const std::vector<std::vector<std::string>>& rows)
{
    sqlite3_stmt* stmt = nullptr;
    // Prepared once and reused for every row. reset keeps the bindings, and the next row's values
    // replace them.
    sqlite3_prepare_v2(raw.db, "INSERT INTO Person VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &stmt, nullptr);
    raw.exec("BEGIN IMMEDIATE");
    for (const auto& row : rows) {
        for (int c = 0; c < 13; ++c)
            sqlite3_bind_text(stmt, c + 1, row[c].c_str(), static_cast<int>(row[c].size()), SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    raw.exec("COMMIT");
    sqlite3_finalize(stmt);
}

void HandlerSave(benchmark::State& state)
{
    BenchProgramFolder folder;
    const auto rows = personRows();
    RawDb raw(folder.databasePath());
    for (auto _ : state) {
        // Clearing the table and building the records are kept out of the timing, so only
        // connecting, saving and closing are measured.
        state.PauseTiming();
        raw.exec("DELETE FROM Person");
        auto persons = std::make_unique<CBizObjectCollection<CPerson>>();
        fillCollection(*persons, rows);
        state.ResumeTiming();
        {
            CDbConnection db;
            db.connect();
            SaveTable(db, *persons);
        }
        // Dropping the records is not part of saving them.
        state.PauseTiming();
        persons.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
}

void RawSave(benchmark::State& state)
{
    BenchProgramFolder folder;
    const auto rows = personRows();
    // A separate connection only for the untimed DELETE; the timed connection is opened anew each
    // pass, as CDbConnection is in HandlerSave.
    RawDb cleaner(folder.databasePath());
    for (auto _ : state) {
        state.PauseTiming();
        cleaner.exec("DELETE FROM Person");
        state.ResumeTiming();
        RawDb raw(folder.databasePath());
        rawInsert(raw, rows);
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
}

// The same statement texts the records write, run straight on the engine in
// one transaction: what parsing the literal SQL costs by itself.
void RawLiteralSave(benchmark::State& state)
{
    BenchProgramFolder folder;
    std::vector<std::string> statements;
    {
        // The statement texts are built once, before timing, and the collection is dropped before
        // the loop.
        CBizObjectCollection<CPerson> persons;
        fillCollection(persons, personRows());
        for (const CPerson* person : persons)
            statements.push_back(person->insertStatement());
    }
    RawDb cleaner(folder.databasePath());
    for (auto _ : state) {
        state.PauseTiming();
        cleaner.exec("DELETE FROM Person");
        state.ResumeTiming();
        RawDb raw(folder.databasePath());
        raw.exec("BEGIN IMMEDIATE");
        for (const auto& sql : statements)
            raw.exec(sql.c_str());
        raw.exec("COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
}

void HandlerLoad(benchmark::State& state)
{
    BenchProgramFolder folder;
    RawDb raw(folder.databasePath());
    // The rows are inserted once; every pass loads the same 500.
    rawInsert(raw, personRows());
    for (auto _ : state) {
        CDbConnection db;
        db.connect();
        CBizObjectCollection<CPerson> persons;
        LoadTable(db, persons);
        if (persons.size() != kPersons)
            state.SkipWithError("wrong count");
        // Using the first record keeps the load from being optimised away.
        benchmark::DoNotOptimize(persons.at(0));
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
}

void RawLoad(benchmark::State& state)
{
    BenchProgramFolder folder;
    {
        RawDb raw(folder.databasePath());
        rawInsert(raw, personRows());
    }
    for (auto _ : state) {
        RawDb raw(folder.databasePath());
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw.db, "SELECT * FROM Person", -1, &stmt, nullptr);
        std::vector<std::vector<std::string>> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row(13);
            for (int c = 0; c < 13; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                // NULL columns come back as null pointers and are read as empty strings.
                row[c] = text ? text : "";
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        if (rows.size() != kPersons)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kPersons);
}

// UseRealTime adds the "/real_time" suffix, which the names given to ReportRatio in main match.
BENCHMARK(HandlerSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawLiteralSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HandlerLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// One save outside the benchmark library, so a tool watching the process sees the system calls of
// a single save only.
int oneSave()
{
    BenchProgramFolder folder;
    CBizObjectCollection<CPerson> persons;
    fillCollection(persons, personRows());
    CDbConnection db;
    db.connect();
    SaveTable(db, persons);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Checked before RunBenchmarks, so this flag never reaches the benchmark library's own
    // argument parsing.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--one-save") == 0) {
            SilenceTraces();
            return oneSave();
        }
    // Registered before the run; RatioReporter prints them after its report.
    ReportRatio("HandlerSave/real_time", "RawSave/real_time");
    ReportRatio("RawLiteralSave/real_time", "RawSave/real_time");
    ReportRatio("HandlerLoad/real_time", "RawLoad/real_time");
    return RunBenchmarks(argc, argv);
}
