// The staff window with 10,000 and 100,000 stored people: opening it through
// the module's export until it is painted, and one keystroke in its search
// field until the list is painted again; beside raw SQLite reading the same
// names into a plain list widget filled in one call and painted.
#include "BenchSupport.h"
#include "StockedDatabase.h"

#include "ModuleContract.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

#include <map>
#include <memory>

namespace {

std::string FolderOf(const BenchProgramFolder& folder)
{
    const std::string path = folder.databasePath();
    return path.substr(0, path.rfind('/') + 1);
}

// A program folder whose Person table holds that many people, made once per
// size, and the program's folder from now on.
const BenchProgramFolder& StaffOfSize(int count)
{
    static std::map<int, std::unique_ptr<BenchProgramFolder>> folders;
    std::unique_ptr<BenchProgramFolder>& folder = folders[count];
    if (!folder) {
        folder = std::make_unique<BenchProgramFolder>();
        Sqlite db(folder->databasePath(), false);
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(count) +
                ") INSERT INTO Person SELECT printf('{%08X-0000-4000-8000-000000000000}', i), 'First' || i, '', "
                "'Last' || (i % 977), 'person' || i || '@example.com', '', '+1 555 0100', '', i || ' Oak Street', "
                "'', 'Springfield', 'IL', '62701' FROM n");
        QFile::link(QStringLiteral(TELLOMIR_PROGRAM_FOLDER "/TLResource.so"),
                    QString::fromStdString(FolderOf(*folder)) + QStringLiteral("TLResource.so"));
    }
    SetProgramFolderForTesting(FolderOf(*folder));
    return *folder;
}

// The host's holder on the screen, with the staff module of that many
// stored people to open in it.
struct StaffHolder {
    explicit StaffHolder(int people) : module((StaffOfSize(people), LoadBenchModule("TLPeopleDLL.so")))
    {
        holder.resize(640, 630);
        holder.show();
    }
    ~StaffHolder() { module.destroy(); }
    void Open() { module.create("", "", &rect, &holder, 21311); }

    const BenchModule& module;
    QWidget holder;
    const ModuleContract::Rect rect{0, 0, 640, 630};
};

void BM_OpenStaffWindow(benchmark::State& state)
{
    StaffHolder staff(static_cast<int>(state.range(0)));
    // Until the window with its list is painted.
    TimedLoop(
        state, "open", [&] { staff.module.destroy(); },
        [&] {
            staff.Open();
            staff.holder.repaint();
        });
}

void BM_SearchKeystroke(benchmark::State& state)
{
    StaffHolder staff(static_cast<int>(state.range(0)));
    staff.Open();
    auto* search = staff.holder.findChild<QLineEdit*>(QStringLiteral("Search"));
    auto* list = staff.holder.findChild<QListWidget*>(QStringLiteral("StaffList"));
    if (!search || !list)
        throw std::runtime_error("no staff window");
    // "Last1" matches about a ninth of the people; each round types its
    // last letter again.
    auto type = [&](const char* text) {
        search->setText(QLatin1String(text));
        staff.holder.repaint();
    };
    TimedLoop(
        state, "search", [&] { type("Last"); }, [&] { type("Last1"); });
    state.counters["listed"] = list->count();
}

void BM_RawNamesIntoList(benchmark::State& state)
{
    const BenchProgramFolder& folder = StaffOfSize(static_cast<int>(state.range(0)));
    TimedLoop(state, "raw", [&] {
        Sqlite db(folder.databasePath(), false);
        sqlite3_stmt* statement = db.prepare("SELECT LastName, FirstName FROM Person");
        QStringList names;
        while (sqlite3_step(statement) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) +
                         QStringLiteral(", ") +
                         QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
        sqlite3_finalize(statement);
        QListWidget list;
        list.resize(250, 412);
        list.show();
        list.addItems(names);
        list.repaint();
        benchmark::DoNotOptimize(list.count());
    });
}

} // namespace

BENCHMARK(BM_OpenStaffWindow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystroke)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawNamesIntoList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    for (const char* size : {"10000", "100000"}) {
        ReportRatio(std::string("BM_OpenStaffWindow/") + size + "/real_time",
                    std::string("BM_RawNamesIntoList/") + size + "/real_time");
        ReportRatio(std::string("BM_SearchKeystroke/") + size + "/real_time",
                    std::string("BM_RawNamesIntoList/") + size + "/real_time");
    }
    return RunBenchmarks(argc, argv);
}
