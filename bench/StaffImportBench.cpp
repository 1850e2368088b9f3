// Importing a staff file of 10,000 people into the delivered database (the
// file read, the rows planned, added to a staff list loaded before and
// stored), beside raw SQLite inserting the same rows with one prepared
// statement in one transaction. Around it, measured the same way, what the
// staff window leans on: loading 10,000 stored persons, reading a file near
// the 20 MB limit, planning 200,000 rows, and the search that runs on every
// keystroke in lists of 10,000 and 200,000 people.
#include "BenchSupport.h"
#include "StockedDatabase.h"

#include "CsvReader.h"
#include "DbConnection.h"
#include "StaffImport.h"
#include "StaffList.h"
#include "TextFunctions.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Row count of the import file; the runs that must see every row compare against it.
constexpr int kImportRows = 10000;

// Forty first and forty last names, some with accented UTF-8 letters, apostrophes or spaces, which
// the e-mail names and the import must carry through.
const char* const kFirstNames[] = {
    "James", "Mary",  "Robert", "Patricia", "John",   "Jennifer", "Michael", "Linda",  "David", "Elizabeth",
    "Seán",  "Zoë",   "José",   "Ingrid",   "Mei",    "Aisha",    "Omar",    "Priya",  "Kenji", "Olga",
    "Björn", "Chloé", "Dmitri", "Fatima",   "Giulia", "Hannah",   "Ivan",    "Jürgen", "Karin", "Lars",
    "Noor",  "Pedro", "Quinn",  "Rosa",     "Sven",   "Tomás",    "Ursula",  "Victor", "Wei",   "Yusuf",
};
const char* const kLastNames[] = {
    "Smith",  "Johnson", "Williams", "Brown",  "Jones",    "García", "Miller",  "Davis",    "O'Brien",  "D'Souza",
    "Müller", "Nguyen",  "Kim",      "Patel",  "Lee",      "Wong",   "Rossi",   "Novak",    "Kowalski", "Jensen",
    "Silva",  "Cohen",   "Schmidt",  "Dubois", "Van Dijk", "O'Neil", "Ferrari", "Andersen", "Ivanova",  "Tanaka",
    "López",  "Moreau",  "Fischer",  "Larsen", "Bianchi",  "Sato",   "Hughes",  "Murphy",   "Kelly",    "de la Cruz",
};
const char* const kStreets[] = {"Oak Street", "Maple Avenue", "Cedar Lane",     "Elm Road",
                                "Pine Court", "Birch Way",    "Lakeview Drive", "Hillcrest Road"};
const char* const kCities[] = {"Springfield", "Portland", "Madison",  "Georgetown",
                               "Franklin",    "Salem",    "Fairview", "Clinton"};
const char* const kStates[] = {"IL", "OR", "WI", "TX", "MA", "NY", "CA", "WA"};

// Draws from a fixed sequence; every value a caller takes moves it on, so the order of calls
// decides each generated row.
class Random
{
public:
    // n must not be zero; Next(10) yields 0 to 9.
    unsigned Next(unsigned n) { return static_cast<unsigned>(m_engine() % n); }
    template <std::size_t N>
    const char* Pick(const char* const (&list)[N])
    {
        // N is the array length found at compile time, so a list of 8 cities picks one of 8.
        return list[Next(N)];
    }
    std::string Digits(int count)
    {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + Next(10));
        return digits;
    }

private:
    // A fixed seed: every run imports the same people.
    std::mt19937_64 m_engine{20240601};
};

// Only A to Z change; the bytes of UTF-8 letters pass unchanged, so "Zoë" becomes "zoë" and
// "Björn" becomes "björn".
std::string AsciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The part of an e-mail address a name gives: "o.brien" for "O'Brien".
std::string MailName(const std::string& name)
{
    std::string text = AsciiLower(name);
    // Spaces and apostrophes both become dots, so "de la Cruz" gives "de.la.cruz".
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == '\''; }, '.');
    return text;
}

// One person as an address book exports it, in the columns of kHeader.
const char* const kHeader = "First Name,Middle Name,Last Name,E-mail Address,Home Phone,Business Phone,Mobile Phone,"
                            "Home Street,Home Street 2,Home City,Home State,Home Postal Code,Notes";

std::vector<std::string> StaffRow(Random& random, int number)
{
    // Declarators in one declaration run in order, so the first name is drawn before the last.
    const std::string first = random.Pick(kFirstNames), last = random.Pick(kLastNames);
    // One time in three, a single capital letter; otherwise empty.
    const std::string middle = random.Next(3) == 0 ? std::string(1, static_cast<char>('A' + random.Next(26))) : "";
    // The row number makes each address unique even when two people draw the same names.
    const std::string email = MailName(first) + "." + MailName(last) + std::to_string(number) + "@northwind.example";
    const auto phone = [&random] { return "(" + random.Digits(3) + ") " + random.Digits(3) + "-" + random.Digits(4); };
    const std::string street = std::to_string(1 + random.Next(9999)) + " " + random.Pick(kStreets);
    // Present one time in four; the text holds a comma, so CsvField quotes it.
    const std::string street2 = random.Next(4) == 0 ? "Apt " + std::to_string(1 + random.Next(40)) + ", Building " +
                                                          static_cast<char>('A' + random.Next(6))
                                                    : "";
    std::string notes;
    // Three of the eight cases give a note. The quotes and the CR LF inside them make CsvField
    // quote the field, and the reader must keep that line break inside one field.
    switch (random.Next(8)) {
    case 0:
        notes = "Prefers e-mail, not phone";
        break;
    case 1:
        notes = "Started in \"Logistics\", moved to Sales";
        break;
    case 2:
        notes = "Review due in March\r\nAsk about training";
        break;
    default:
        break;
    }
    // Elements of a braced list are evaluated left to right, so the phone() calls and the picks
    // below draw in this order. The mobile phone is present half the time.
    return {first,
            middle,
            last,
            email,
            phone(),
            phone(),
            random.Next(2) ? phone() : "",
            street,
            street2,
            random.Pick(kCities),
            random.Pick(kStates),
            random.Digits(5),
            notes};
}

// Quotes a field only when it holds a comma, quote, CR or LF, doubling inner quotes: Started in
// "Logistics", moved to Sales becomes "Started in ""Logistics"", moved to Sales".
std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A staff file of the given number of people, or of as many as fit in the
// given size.
std::string StaffCsv(int rows, std::size_t maxBytes = ~std::size_t{0})
{
    // A fresh generator with the same seed on each call, so a shorter file is the start of a
    // longer one.
    Random random;
    std::string csv = std::string(kHeader) + "\r\n";
    for (int i = 0; i < rows; ++i) {
        std::string line;
        for (const std::string& field : StaffRow(random, i))
            line += (line.empty() ? "" : ",") + CsvField(field);
        line += "\r\n";
        // The first line that would pass maxBytes ends the file, so no partial row is written; the
        // default maximum never stops it.
        if (csv.size() + line.size() > maxBytes)
            break;
        csv += line;
    }
    return csv;
}

std::string WriteFile(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps the CR LF endings as written.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string FolderOf(const BenchProgramFolder& folder)
{
    const std::string db = folder.databasePath();
    // Keeps everything up to and including the last slash; with no slash, rfind gives npos, npos +
    // 1 wraps to 0 and the result is empty.
    return db.substr(0, db.rfind('/') + 1);
}

// Set-up writes without waiting for the disk; it is written out here so that
// no measured sync pays for it.
void Flush(const std::string& path)
{
    // Only a descriptor is needed for fsync; a file that cannot be opened is passed over.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void EmptyPersonTable(const BenchProgramFolder& folder)
{
    {
        // The inner block ends this object's life before the file is flushed.
        Sqlite cleaner(folder.databasePath(), false);
        cleaner.exec("DELETE FROM Person");
    }
    Flush(folder.databasePath());
}

double MsSince(Clock::time_point start)
{
    // Elapsed time in milliseconds as a double, measured on the support Clock.
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each run empties Person, loads the empty list, then reads, plans, applies and stores. Every
// stage keeps its own total, so the counters show where the time goes.
void BM_StaffImport(benchmark::State& state)
{
    BenchProgramFolder folder;
    // The file is written once and read by every run.
    const std::string path = WriteFile(FolderOf(folder) + "staff.csv", StaffCsv(kImportRows));
    double loadMs = 0, readMs = 0, planMs = 0, applyMs = 0, storeMs = 0;
    std::size_t added = 0;
    StaffList staff;
    CsvReadResult read;
    StaffImportPlan plan;
    for (auto _ : state) {
        // Clearing the table, resetting the objects and loading the list happen with timing
        // paused; the load still adds to load_ms.
        state.PauseTiming();
        EmptyPersonTable(folder);
        staff = StaffList();
        read = CsvReadResult();
        plan = StaffImportPlan();
        auto start = Clock::now();
        {
            // The block closes this connection before the timed stages start.
            CDbConnection connection;
            connection.connect();
            staff.Load(connection);
        }
        loadMs += MsSince(start);
        state.ResumeTiming();

        start = Clock::now();
        read = ReadCsvFile(path);
        readMs += MsSince(start);
        start = Clock::now();
        PlanStaffImport(read.table, staff, plan);
        planMs += MsSince(start);
        start = Clock::now();
        added = ApplyStaffImport(plan, staff);
        applyMs += MsSince(start);
        start = Clock::now();
        // A second connection for the store; it ends with the loop body, inside the timed run.
        CDbConnection connection;
        connection.connect();
        staff.Store(connection);
        storeMs += MsSince(start);
    }
    // Only the last run's count is checked; since each run starts from an empty table, it must add
    // all 10,000.
    if (added != kImportRows)
        state.SkipWithError("not every row was added");
    // kAvgIterations divides each total by the run count, so 500 ms over 10 runs shows 50.
    const auto mean = [](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
    state.counters["load_ms"] = mean(loadMs);
    state.counters["read_ms"] = mean(readMs);
    state.counters["plan_ms"] = mean(planMs);
    state.counters["apply_ms"] = mean(applyMs);
    state.counters["store_ms"] = mean(storeMs);
}

// The same rows, with identifiers made beforehand, written straight: open,
// one transaction, one prepared INSERT, close.
void BM_RawSqliteInsert(benchmark::State& state)
{
    BenchProgramFolder folder;
    // Rows are built before timing: a new identifier, then the first 12 fields without Notes, for
    // the 13 columns of Person.
    std::vector<std::vector<std::string>> rows;
    {
        const CsvReadResult read = ParseCsv(StaffCsv(kImportRows));
        for (const auto& fields : read.table.rows) {
            std::vector<std::string> row{NewGuidString()};
            // Needs at least 12 fields in every parsed row.
            row.insert(row.end(), fields.begin(), fields.begin() + 12);
            rows.push_back(std::move(row));
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        EmptyPersonTable(folder);
        state.ResumeTiming();
        Sqlite raw(folder.databasePath(), true);
        // BEGIN IMMEDIATE takes the write lock at once; all inserts share one transaction and one
        // commit.
        raw.exec("BEGIN IMMEDIATE");
        sqlite3_stmt* stmt = raw.prepare("INSERT INTO Person VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto& row : rows) {
            // SQLITE_STATIC is enough because rows outlives each step; every parameter is bound
            // again before each step.
            for (int c = 0; c < 13; ++c)
                sqlite3_bind_text(stmt, c + 1, row[static_cast<std::size_t>(c)].data(),
                                  static_cast<int>(row[static_cast<std::size_t>(c)].size()), SQLITE_STATIC);
            // A failed insert marks the benchmark with an error, but the loop goes on.
            if (sqlite3_step(stmt) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        raw.exec("COMMIT");
    }
}

// Loading the staff list once 10,000 persons are stored.
void BM_LoadStaff(benchmark::State& state)
{
    // Stored once through the program's own plan, apply and store path, so the load reads what an
    // import writes.
    BenchProgramFolder folder;
    {
        const CsvReadResult read = ParseCsv(StaffCsv(kImportRows));
        StaffList staff;
        StaffImportPlan plan;
        PlanStaffImport(read.table, staff, plan);
        ApplyStaffImport(plan, staff);
        CDbConnection connection;
        connection.connect();
        staff.Store(connection);
    }
    for (auto _ : state) {
        // Connection, list and load are all inside the timed run.
        CDbConnection connection;
        connection.connect();
        StaffList staff;
        staff.Load(connection);
        if (staff.Size() != kImportRows)
            state.SkipWithError("wrong count");
    }
}

// The same 10,000 rows stored by raw inserts; each run then selects all 13 columns into
// PersonValues.
void BM_RawSqliteSelect(benchmark::State& state)
{
    BenchProgramFolder folder;
    {
        const CsvReadResult read = ParseCsv(StaffCsv(kImportRows));
        Sqlite raw(folder.databasePath(), false);
        raw.exec("BEGIN");
        sqlite3_stmt* stmt = raw.prepare("INSERT INTO Person VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto& row : read.table.rows) {
            const std::string id = NewGuidString();
            // SQLITE_TRANSIENT makes SQLite copy the text, since id changes with every row; -1
            // takes the length up to the terminating zero.
            sqlite3_bind_text(stmt, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            for (int c = 0; c < 12; ++c)
                sqlite3_bind_text(stmt, c + 2, row[static_cast<std::size_t>(c)].c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        raw.exec("COMMIT");
    }
    for (auto _ : state) {
        Sqlite raw(folder.databasePath(), false);
        sqlite3_stmt* stmt = raw.prepare("SELECT PersonID, FirstName, MiddleName, LastName, Email, HomePhone, "
                                         "WorkPhone, OtherPhone, Addr1, Addr2, City, State, Zip FROM Person");
        std::vector<PersonValues> rows;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            PersonValues row;
            for (int c = 0; c < 13; ++c) {
                // A NULL column returns a null pointer and is stored as empty. The text is fetched
                // before its byte count, the order SQLite documents for a correct length.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                row[static_cast<std::size_t>(c)].assign(text ? text : "",
                                                        static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
        if (rows.size() != kImportRows)
            state.SkipWithError("wrong count");
    }
}

// A file just under the limit, read and parsed; beside reading its bytes
// and finding its line breaks.
std::string LargeFile(const BenchProgramFolder& folder)
{
    // A million rows are asked for, but StaffCsv stops at kMaxCsvFileBytes, so the file holds as
    // many whole rows as fit under the limit.
    return WriteFile(FolderOf(folder) + "large.csv", StaffCsv(1000000, kMaxCsvFileBytes));
}

void BM_ReadLargeCsvFile(benchmark::State& state)
{
    BenchProgramFolder folder;
    const std::string path = LargeFile(folder);
    std::size_t rows = 0;
    for (auto _ : state) {
        // A progress callback is passed so that path is timed too; DoNotOptimize keeps its value
        // in use.
        const CsvReadResult read = ReadCsvFile(path, [](double share) { benchmark::DoNotOptimize(share); });
        rows = read.table.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    // The file is read once more, outside the loop, only for its byte count; MB divides it by
    // 1,048,576.
    state.counters["MB"] = static_cast<double>(ReadCsvFile(path).fileBytes) / (1024.0 * 1024.0);
}

void BM_RawFileRead(benchmark::State& state)
{
    BenchProgramFolder folder;
    const std::string path = LargeFile(folder);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        // A buffer of the limit's size, cut down to the bytes read; the line feeds are then
        // counted.
        std::string bytes(kMaxCsvFileBytes, '\0');
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\n'));
    }
}

// The duplicate check of 200,000 rows against an empty list, beside putting
// the same values into a hash set. The table is built straight: a file that
// large is more than the reader takes.
const CsvTable& LargeTable()
{
    // Built on the first call and shared by both benchmarks. StaffCsv(0) is the header only, so
    // parsing it gives the columns with no rows, and 200,000 rows are then appended.
    static const CsvTable table = [] {
        CsvTable made = ParseCsv(StaffCsv(0)).table;
        Random random;
        for (int i = 0; i < 200000; ++i)
            made.rows.push_back(StaffRow(random, i));
        return made;
    }();
    return table;
}

void BM_PlanImport(benchmark::State& state)
{
    const CsvTable& table = LargeTable();
    // An empty list, so no row meets an existing person.
    const StaffList staff;
    for (auto _ : state) {
        // A fresh plan each run, so results do not pile up.
        StaffImportPlan plan;
        PlanStaffImport(table, staff, plan);
        benchmark::DoNotOptimize(plan.added);
    }
    state.counters["rows"] = static_cast<double>(table.rows.size());
}

void BM_RawHashSet(benchmark::State& state)
{
    const CsvTable& table = LargeTable();
    for (auto _ : state) {
        // Slot 0 is left empty, as in ListOf, and fields 0 to 11 fill slots 1 to 12.
        std::vector<PersonValues> persons(table.rows.size());
        std::unordered_set<std::string> seen;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            std::string key;
            for (std::size_t c = 0; c < 12; ++c) {
                persons[r][c + 1] = table.rows[r][c];
                key += table.rows[r][c];
                // A 0x1f separator keeps "ab","c" and "a","bc" as different keys.
                key += '\x1f';
            }
            seen.insert(std::move(key));
        }
        benchmark::DoNotOptimize(seen.size());
    }
}

// A list of the given size, and a person typing "miller" letter by letter.
StaffList ListOf(int count)
{
    // Same seed, so the list of 10,000 is the first 10,000 of the 200,000 people.
    Random random;
    StaffList staff;
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> row = StaffRow(random, i);
        PersonValues values;
        std::copy(row.begin(), row.begin() + 12, values.begin() + 1);
        staff.Add(values);
    }
    return staff;
}

const char* const kTyped[] = {"m", "mi", "mil", "mill", "mille", "miller"};

void BM_Matching(benchmark::State& state)
{
    const StaffList staff = ListOf(static_cast<int>(state.range(0)));
    // The first full listing happens before timing.
    benchmark::DoNotOptimize(staff.Matching("").size()); // the list as first shown
    std::size_t key = 0, found = 0;
    for (auto _ : state) {
        // Runs cycle through the six prefixes, so the seventh run searches "m" again.
        found = staff.Matching(kTyped[key++ % 6]).size();
        benchmark::DoNotOptimize(found);
    }
}

// A name changed, then the whole list shown again in its order.
void BM_MatchingAfterEdit(benchmark::State& state)
{
    StaffList staff = ListOf(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(staff.Matching("").size());
    std::size_t edit = 0;
    for (auto _ : state) {
        // Run 1 edits person 7919 and run 2 edits person 15838 % 10000 = 5838 in the smaller list;
        // the new last name cycles through the 40 names.
        staff.SetValue((edit * 7919) % staff.Size(), CPerson::col_LastName, kLastNames[edit % 40]);
        ++edit;
        // An empty search shows the whole list again after each edit.
        benchmark::DoNotOptimize(staff.Matching("").size());
    }
}

// The same search over lower-cased ASCII copies of the same fields, without
// letter case folding or sorting: the least a search can cost.
void BM_RawMatching(benchmark::State& state)
{
    // Four lower-cased strings per person, stored at positions i * 4 to i * 4 + 3.
    const StaffList staff = ListOf(static_cast<int>(state.range(0)));
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < staff.Size(); ++i) {
        const PersonValues& v = staff.Values(i);
        fields.push_back(AsciiLower(v[CPerson::col_FirstName] + " " + v[CPerson::col_LastName]));
        fields.push_back(AsciiLower(v[CPerson::col_LastName] + ", " + v[CPerson::col_FirstName]));
        fields.push_back(AsciiLower(v[CPerson::col_MiddleName]));
        fields.push_back(AsciiLower(v[CPerson::col_Email]));
    }
    std::size_t key = 0;
    for (auto _ : state) {
        const std::string search = kTyped[key++ % 6];
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < staff.Size(); ++i)
            for (std::size_t f = 0; f < 4; ++f)
                if (fields[i * 4 + f].find(search) != std::string::npos) {
                    // The first matching field counts the person once and skips the rest.
                    found.push_back(i);
                    break;
                }
        benchmark::DoNotOptimize(found.size());
    }
}

} // namespace

// Real time, because these runs wait on the disk; the import and the raw insert take a fixed 10
// runs.
BENCHMARK(BM_StaffImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_RawSqliteInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_LoadStaff)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawSqliteSelect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLargeCsvFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawFileRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlanImport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawHashSet)->Unit(benchmark::kMillisecond)->UseRealTime();
// Each Arg is a separate run, of 10,000 and 200,000 people.
BENCHMARK(BM_Matching)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MatchingAfterEdit)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawMatching)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Names carry the suffixes the library adds for fixed iteration counts and real time, and the
    // argument for the sized runs below.
    ReportRatio("BM_StaffImport/iterations:10/real_time", "BM_RawSqliteInsert/iterations:10/real_time");
    ReportRatio("BM_LoadStaff/real_time", "BM_RawSqliteSelect/real_time");
    ReportRatio("BM_ReadLargeCsvFile/real_time", "BM_RawFileRead/real_time");
    ReportRatio("BM_PlanImport/real_time", "BM_RawHashSet/real_time");
    for (const char* size : {"10000", "200000"}) {
        ReportRatio(std::string("BM_Matching/") + size + "/real_time",
                    std::string("BM_RawMatching/") + size + "/real_time");
        ReportRatio(std::string("BM_MatchingAfterEdit/") + size + "/real_time",
                    std::string("BM_RawMatching/") + size + "/real_time");
    }
    return RunBenchmarks(argc, argv);
}
