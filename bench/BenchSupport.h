#pragma once

#include "ModuleContract.h"

#include <QTemporaryDir>

#include <ostream>
#include <string>

// A program folder with a fresh copy of the delivered database, pointed at
// for the life of the object.
class BenchProgramFolder
{
public:
    BenchProgramFolder();
    ~BenchProgramFolder();
    std::string databasePath() const;

private:
    QTemporaryDir m_dir;
};

// A module's two window exports, the module loaded by file name from the
// program folder as the host does, once per process and never unloaded.
struct BenchModule {
    ModuleContract::CreateInterviewFn create = nullptr;
    ModuleContract::DeleteSurveyFn destroy = nullptr;
};
const BenchModule& LoadBenchModule(const char* fileName);

// The data layer writes its traces to standard output; a benchmark sends them
// away and keeps the real standard output for its report.
std::ostream& BenchReportStream();
void SilenceTraces();

// After the run, print how long the benchmark took beside its baseline
// (full benchmark names, as in the report).
void ReportRatio(const std::string& benchmark, const std::string& baseline);

// main() for the benchmark programs: an application object, traces silenced,
// the report on the real standard output.
int RunBenchmarks(int argc, char** argv);
