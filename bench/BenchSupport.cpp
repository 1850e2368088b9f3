/*
 * Shared setup for the benchmark programs. Ratio pairs registered before the run are kept in a
 * static list. A console reporter that remembers each iteration run's time prints those ratios
 * after the normal report. BenchProgramFolder gives each benchmark its own temporary program
 * folder holding a copy of the database template. SilenceTraces sends std::cout to /dev/null, but
 * only after BenchReportStream has captured its original buffer, so the report still reaches the
 * real standard output.
 */
#include "BenchSupport.h"

#include "ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

std::vector<std::pair<std::string, std::string>>& ratios()
{
    static std::vector<std::pair<std::string, std::string>> pairs;
    return pairs;
}

// The console report, then one line per registered ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, baseline] : ratios()) {
            const auto a = m_times.find(name), b = m_times.find(baseline);
            // A pair with a missing run, such as one filtered out, or with a zero baseline prints
            // nothing. Example: 12.0 / 4.0 prints 3.00.
            if (a == m_times.end() || b == m_times.end() || b->second <= 0)
                continue;
            char line[512];
            std::snprintf(line, sizeof line, "ratio %-50s / %-40s = %6.2f\n", name.c_str(), baseline.c_str(),
                          a->second / b->second);
            GetOutputStream() << line;
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

void ReportRatio(const std::string& benchmark, const std::string& baseline)
{
    ratios().emplace_back(benchmark, baseline);
}

BenchProgramFolder::BenchProgramFolder()
{
    // The temporary folder member already exists here. The database is copied before the program
    // folder is pointed at it, so no code sees a folder without a database.
    if (!QFile::copy(QString::fromUtf8(TELLOMIR_DATABASE_TEMPLATE), QString::fromStdString(databasePath())))
        throw std::runtime_error("cannot copy the database template");
    SetProgramFolderForTesting(m_dir.path().toStdString());
}

BenchProgramFolder::~BenchProgramFolder()
{
    // An empty path puts the real program folder back.
    SetProgramFolderForTesting(std::string());
}

std::string BenchProgramFolder::databasePath() const
{
    return m_dir.path().toStdString() + "/TEDB.vdb";
}

std::ostream& BenchReportStream()
{
    static std::ostream report(std::cout.rdbuf());
    return report;
}

void SilenceTraces()
{
    static std::ofstream null("/dev/null");
    BenchReportStream();
    std::cout.rdbuf(null.rdbuf());
}

int RunBenchmarks(int argc, char** argv)
{
    // The offscreen platform lets the application object start without a display, unless the
    // caller has chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SilenceTraces();
    RatioReporter reporter;
    reporter.SetOutputStream(&BenchReportStream());
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Returns 0 whatever the benchmarks reported.
    return 0;
}

const BenchModule& LoadBenchModule(const char* fileName)
{
    static std::map<std::string, BenchModule> modules;
    BenchModule& module = modules[fileName];
    if (!module.create) {
        // The library object is never deleted, so the resolved function pointers stay valid for
        // the whole process.
        auto* library = new QLibrary(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/") + QLatin1String(fileName));
        if (!library->load())
            throw std::runtime_error(library->errorString().toStdString());
        // resolve gives null for a missing symbol. A null create leaves the cached entry looking
        // unloaded, so the next call loads again.
        module.create = reinterpret_cast<ModuleContract::CreateInterviewFn>(library->resolve("CreateInterview"));
        module.destroy = reinterpret_cast<ModuleContract::DeleteSurveyFn>(library->resolve("DeleteSurvey"));
    }
    return module;
}
