// Storing and loading one evaluation in databases of 100, 1,000 and 10,000
// stored evaluations, beside a raw SQLite write and read of the same rows.
// Opening an evaluation must not take longer as the database grows; reading
// the goal and attribute libraries, which hold every row, is measured apart.
#include "BenchSupport.h"
#include "StockedDatabase.h"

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

// The evaluation measured: 20 responsibilities, 20 goals, 3 strengths and 3 weaknesses, all new.
EvaluationRecordSet NewEvaluation()
{
    // A new GUID on each call, so every store writes an evaluation the database does not hold yet.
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

void BM_StoreEvaluation(benchmark::State& state)
{
    // range(0) is the size given by Arg: 100, 1,000 or 10,000 stored evaluations.
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    EvaluationRecordSet evaluation;
    // The label is the key BM_Summary later reads from Means(), followed by "/" and the size, as
    // in "store/100".
    TimedLoop(
        state, "store",
        [&] {
            // The first lambda restores the database and builds a fresh evaluation with a new id;
            // the second makes only the store call.
            db.restore();
            evaluation = NewEvaluation();
        },
        [&] { evaluation.StoreEvaluation(); });
    // Restored once more after the loop, as the other benchmarks that store do.
    db.restore();
}

void BM_LoadEvaluation(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    db.restore();
    EvaluationRecordSet stored = NewEvaluation();
    // Stored once before the loop; every pass loads the same id into a new record set.
    stored.StoreEvaluation();
    TimedLoop(state, "load", [&] {
        EvaluationRecordSet evaluation;
        evaluation.LoadEvaluation(stored.evaluationId);
        // Reading the count keeps the load from being optimised away.
        benchmark::DoNotOptimize(evaluation.responsibilities.count());
    });
    db.restore();
}

// What the tree pages ask for on first use: every goal and attribute row.
void BM_LoadLibraries(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    TimedLoop(state, "libraries", [&] {
        EvaluationRecordSet evaluation;
        // A new record set is made on each pass, and GoalLibrary is called on it.
        benchmark::DoNotOptimize(evaluation.GoalLibrary().count());
    });
}

// The rows of one evaluation read straight: open, the evaluation row and the
// two joins as prepared statements, every column as text, close.
void BM_RawSqliteLoad(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    db.restore();
    EvaluationRecordSet stored = NewEvaluation();
    stored.StoreEvaluation();
    TimedLoop(state, "raw load", [&] {
        // RawLoad's result is passed to DoNotOptimize so the read is not dropped.
        benchmark::DoNotOptimize(RawLoad(db.path(), stored.evaluationId));
    });
    db.restore();
}

// The same rows written straight: open, one transaction, prepared inserts, close.
void BM_RawSqliteStore(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    TimedLoop(
        state, "raw",
        [&] { db.restore(); },
        [&] {
            {
                Sqlite raw(db.path(), true);
                raw.exec("BEGIN IMMEDIATE");
                {
                    Inserters rows(raw);
                    // The same counts NewEvaluation makes: 20 responsibilities, 20 goals, 3
                    // strengths and 3 weaknesses.
                    rows.evaluationRows(20, 20, 3, 3);
                }
                raw.exec("COMMIT");
            }
        });
    db.restore();
}

void BM_Summary(benchmark::State& state)
{
    // The empty loop satisfies the library. The table is printed after it, once, because of
    // Iterations(1). Being registered last, it runs after the others when no filter is given.
    for (auto _ : state) {
    }
    std::ostream& out = BenchReportStream();
    char line[300];
    out << "\nsummary: mean per call in ms, wall clock (processor time in brackets)\n";
    std::snprintf(line, sizeof line, "%-12s %20s %20s %16s %14s\n", "evaluations", "store", "raw baseline",
                  "store/raw", "store vs 100");
    out << line;
    // A zero baseline gives 0 instead of dividing. Example: store 12.0 against raw 3.0 prints
    // 4.00.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    auto& m = Means();
    for (int n : {100, 1000, 10000}) {
        const std::string key = "/" + std::to_string(n);
        // operator[] gives 0 for a key never recorded, so a benchmark that did not run shows 0 and
        // 0 ratios.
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

// The store benchmarks run exactly 50 passes. The load benchmarks let the library choose their
// count.
BENCHMARK(BM_StoreEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_RawSqliteStore)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_LoadEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteLoad)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLibraries)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Summary)->Iterations(1);

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
