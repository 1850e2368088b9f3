#include "BenchSupport.h"

#include "ProgramFolder.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <stdexcept>

BenchProgramFolder::BenchProgramFolder()
{
    if (!QFile::copy(QString::fromUtf8(TELLOMIR_DATABASE_TEMPLATE), QString::fromStdString(databasePath())))
        throw std::runtime_error("cannot copy the database template");
    SetProgramFolderForTesting(m_dir.path().toStdString());
}

BenchProgramFolder::~BenchProgramFolder()
{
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SilenceTraces();
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&BenchReportStream());
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
