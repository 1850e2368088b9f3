// The evaluation wizard in databases of 100, 1,000 and 10,000 stored
// evaluations: opening a stored evaluation through the module until its first
// page shows, beside a raw read of its rows; the goal list page filled from
// the library of every stored goal, beside a plain sorted list filled in one
// call; Save and Close, beside raw SQLite writing the same rows.
//
// `bench_WizardBench --one-save-and-close` (or `--one-raw-save`) stores once
// at 10,000 and exits, for counting the syncs and writes with strace.
#include "BenchSupport.h"
#include "StockedDatabase.h"

#include "CAllGoalsPage.h"
#include "EvaluationExitPoint.h"
#include "EvaluationInterviewSheet.h"
#include "EvaluationRecordSet.h"
#include "ModuleContract.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QListWidget>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

// The image library beside the stocked database, as in an installed folder.
void LinkImageLibrary(const StockedDatabase& db)
{
    QFile::link(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/TLResource.so"),
                QString::fromStdString(db.folder()) + QStringLiteral("TLResource.so"));
}

void BM_CreateInterview(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    LinkImageLibrary(db);
    const BenchModule& module = LoadBenchModule("TEEvaluation.so");
    QWidget holder;
    holder.resize(640, 630);
    const ModuleContract::Rect rect{0, 0, 640, 630};
    // The sheet of the run before goes outside the measured time.
    TimedLoop(
        state, "open", [&] { module.destroy(); },
        [&] { module.create(db.firstEvaluationId().c_str(), "", &rect, &holder, 21316); });
    module.destroy();
}

void BM_RawOpenBaseline(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    TimedLoop(state, "raw open", [&] { benchmark::DoNotOptimize(RawLoad(db.path(), db.firstEvaluationId())); });
}

// The page's activation once the library is read (the first use reads it:
// the libraries figure of bench_EvaluationStoreBench).
void BM_GoalListActivation(benchmark::State& state)
{
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    EvaluationInterviewSheet sheet;
    auto* page = new CAllGoalsPage(sheet.RecordSet());
    page->Create(&sheet);
    sheet.RecordSet().GoalLibrary();
    TimedLoop(state, "goal list", [&] { page->OnActivatePage(); });
}

void BM_SortedListBaseline(benchmark::State& state)
{
    StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    EvaluationRecordSet recordSet;
    QStringList titles;
    for (const GoalEntry& entry : recordSet.GoalLibrary())
        titles << QString::fromStdString(entry.title);
    QListWidget list;
    list.setSortingEnabled(true);
    TimedLoop(state, "sorted list", [&] {
        list.clear();
        list.addItems(titles);
    });
}

// What Save and Close writes: the resume point and the evaluation, in one
// transaction, for an evaluation as stocked (ten responsibilities, ten goals,
// two strengths, two weaknesses), new.
EvaluationRecordSet StockedSizeEvaluation()
{
    EvaluationRecordSet evaluation;
    evaluation.evaluationId = NewGuidString();
    evaluation.personId = kPersonId;
    evaluation.title = "Measured evaluation";
    for (int i = 0; i < 10; ++i) {
        GoalEntry& r = evaluation.responsibilities.appendNew();
        r.title = "Responsibility " + std::to_string(i);
        r.results = "Results of the period";
        GoalEntry& g = evaluation.goals.appendNew();
        g.title = "Goal " + std::to_string(i);
        g.successDescription = "Success";
        g.nextPeriod = true;
    }
    for (int i = 0; i < 2; ++i) {
        evaluation.strengths.appendNew().description = "Strength";
        AttributeEntry& w = evaluation.weaknesses.appendNew();
        w.description = "Weakness";
        w.isWeakness = true;
    }
    return evaluation;
}

void BM_SaveAndClose(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    EvaluationRecordSet evaluation;
    TimedLoop(
        state, "save and close",
        [&] {
            db.restore();
            evaluation = StockedSizeEvaluation();
        },
        [&] { StoreWithExitPoint(evaluation, "Evaluation", "21900", "bench"); });
    db.restore();
}

// The same rows written straight: open, one transaction, the resume point
// replaced, prepared inserts, close.
void RawSave(const StockedDatabase& db)
{
    Sqlite raw(db.path(), true);
    raw.exec("BEGIN IMMEDIATE");
    raw.exec("DELETE FROM WizardExitPoint WHERE SysUser = 'bench'");
    {
        Inserter exitPoint(raw, "INSERT INTO WizardExitPoint VALUES (?, ?, ?, ?, ?, ?)");
        exitPoint.insert({"bench", "Evaluation", "21900", NewGuidString(), "x", ""});
        Inserters rows(raw);
        rows.evaluationRows(10, 10, 2, 2);
    }
    raw.exec("COMMIT");
}

void BM_RawSaveBaseline(benchmark::State& state)
{
    const StockedDatabase& db = StockedDatabase::ofSize(static_cast<int>(state.range(0)));
    TimedLoop(state, "raw save", [&] { db.restore(); }, [&] { RawSave(db); });
    db.restore();
}

void BM_Summary(benchmark::State& state)
{
    for (auto _ : state) {
    }
    std::ostream& out = BenchReportStream();
    auto& m = Means();
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    char line[300];
    out << "\nsummary: mean per call in ms, wall clock (processor time in brackets)\n";
    std::snprintf(line, sizeof line, "%-12s %20s %20s %12s %12s\n", "evaluations", "CreateInterview",
                  "raw read baseline", "open/raw", "vs 100");
    out << line;
    for (int n : {100, 1000, 10000}) {
        const std::string key = "/" + std::to_string(n);
        std::snprintf(line, sizeof line, "%-12d %9.2f (%7.2f) %9.3f (%7.3f) %12.1f %12.2f\n", n, m["open" + key],
                      m["cpu open" + key], m["raw open" + key], m["cpu raw open" + key],
                      ratio(m["open" + key], m["raw open" + key]), ratio(m["open" + key], m["open/100"]));
        out << line;
    }
    std::snprintf(line, sizeof line, "goal list page at 10000: %.1f ms, sorted list in one call %.1f ms, ratio %.2f\n",
                  m["goal list/10000"], m["sorted list/10000"], ratio(m["goal list/10000"], m["sorted list/10000"]));
    out << line;
    std::snprintf(line, sizeof line, "Save and Close at 10000: %.2f ms (%.2f), raw %.2f ms (%.2f), ratio %.2f\n",
                  m["save and close/10000"], m["cpu save and close/10000"], m["raw save/10000"],
                  m["cpu raw save/10000"], ratio(m["save and close/10000"], m["raw save/10000"]));
    out << line;
}

} // namespace

BENCHMARK(BM_CreateInterview)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_RawOpenBaseline)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GoalListActivation)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SortedListBaseline)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RawSaveBaseline)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SaveAndClose)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_Summary)->Iterations(1);

int main(int argc, char** argv)
{
    const bool saveOnce = argc > 1 && std::strcmp(argv[1], "--one-save-and-close") == 0;
    const bool rawOnce = argc > 1 && std::strcmp(argv[1], "--one-raw-save") == 0;
    if (saveOnce || rawOnce) {
        QApplication app(argc, argv);
        SilenceTraces();
        const StockedDatabase& db = StockedDatabase::ofSize(10000);
        EvaluationRecordSet evaluation = StockedSizeEvaluation();
        std::fprintf(stderr, "storing once\n");
        if (saveOnce)
            StoreWithExitPoint(evaluation, "Evaluation", "21900", "bench");
        else
            RawSave(db);
        std::fprintf(stderr, "stored\n");
        db.restore();
        return 0;
    }
    return RunBenchmarks(argc, argv);
}
