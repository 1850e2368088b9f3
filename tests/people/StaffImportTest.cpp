/*
 * Exercises the staff CSV import from header matching through planning, applying, user messages
 * and a full round trip to the database. Split, Values and With build headers and expected person
 * rows, and the unnamed enum gives short names to person columns so expected column maps read
 * compactly, with None (-1) for a header that feeds no column. The tests follow the order the
 * import code needs: PlanStaffImport fills a StaffImportPlan from a CsvTable and the current
 * StaffList, ApplyStaffImport adds the planned rows, and StaffList::Store writes them. The message
 * tests pin the exact text shown for each CSV problem, import problem and summary.
 */
#include "StaffImport.h"

#include "StoredPersons.h"

#include "DbConnection.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Splits on every comma with no quote handling, which is enough for the plain headers used here.
// getline never yields a trailing empty field, so "a," gives one field and an empty line gives an
// empty vector.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// Only first name, last name and e-mail are set; every other column keeps the value a default
// PersonValues holds, which is what the planned persons are compared against.
PersonValues Values(const std::string& first, const std::string& last, const std::string& email)
{
    PersonValues values;
    values[CPerson::col_FirstName] = first;
    values[CPerson::col_LastName] = last;
    values[CPerson::col_Email] = email;
    return values;
}

// Takes the values by copy and returns the changed copy, so it can wrap a Values call to set one
// more column.
PersonValues With(PersonValues values, int column, const std::string& text)
{
    values[static_cast<std::size_t>(column)] = text;
    return values;
}

// Short aliases so the expected column vectors below line up under their header fields.
enum : int {
    Id = CPerson::col_PersonID,
    First = CPerson::col_FirstName,
    Middle = CPerson::col_MiddleName,
    Last = CPerson::col_LastName,
    Mail = CPerson::col_Email,
    Home = CPerson::col_HomePhone,
    Work = CPerson::col_WorkPhone,
    Other = CPerson::col_OtherPhone,
    Addr1 = CPerson::col_Addr1,
    Addr2 = CPerson::col_Addr2,
    City = CPerson::col_City,
    State = CPerson::col_State,
    Zip = CPerson::col_Zip,
    None = -1,
};

} // namespace

// Each header is split and matched, and the expected vector has one entry per header field: the
// person column it feeds, or None. Matching ignores case and separators ("FIRSTNAME",
// "middle_name", "last-name", "addr 2"), and "PersonID" maps to None, so an import never sets the
// identifier. In the fifth case "Surname" takes Last and "e-mail" takes Mail, so the later "Last
// Name" and "Mail" get None: a column goes to the first header that matches it.
TEST(StaffImport, MatchesTheColumnsOfTheUsualExports)
{
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"Title,First Name,Middle Name,Last Name,Suffix,Company,Job Title,Business Street,Business Street 2,"
         "Business City,Business State,Business Postal Code,Business Country/Region,Home Street,Home City,"
         "Business Phone,Home Phone,Mobile Phone,Other Phone,E-mail Address,E-mail Display Name",
         {None, First, Middle, Last, None, None, None,  Addr1, Addr2, City, State,
          Zip,  None,  None,   None, Work, Home, Other, None,  Mail,  None}},
        {"Name,Given Name,Additional Name,Family Name,Nickname,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,"
         "Phone 1 - Value",
         {None, First, Middle, Last, None, None, Mail, None, None}},
        {"First Name,Last Name,Display Name,Primary Email,Secondary Email,Work Phone,Home Phone,Fax Number,"
         "Mobile Number,Home Address,Home Address 2,Home City,Home State,Home ZipCode,Home Country,Work Address",
         {First, Last, None, Mail, None, Work, Home, None, Other, Addr1, Addr2, City, State, Zip, None, None}},
        {"PersonID,FIRSTNAME,middle_name,last-name,EMAIL,Addr1,addr 2,CITY,State,zip",
         {None, First, Middle, Last, Mail, Addr1, Addr2, City, State, Zip}},
        {"Surname,Last Name,e-mail,Mail,Tel.,Cell,Postcode,County", {Last, None, Mail, None, Work, Other, Zip, State}},
        {"Name,Company,Notes", {None, None, None}},
    };
    // The header is streamed into the failure message so a failing case names itself.
    for (const auto& [header, columns] : cases)
        EXPECT_EQ(MatchStaffColumns(Split(header)), columns) << header;
}

// Checks the fate of each row, the counts, the planned values and what applying adds, then that
// planning the same file again adds no one.
TEST(StaffImport, PlansAddsAndSkipsRowByRow)
{
    StaffList staff;
    staff.Add(Values("Ann", "Lee", "ann@example.com"));
    // Add returns the new entry's index. The removed entry stays in the list and still counts in
    // Size, but row 1 below, which matches only it, is planned as an Add, so removed entries are
    // never duplicates.
    staff.Remove(staff.Add(Values("Gone", "Away", "g@example.com")));

    CsvTable table;
    table.header = {"Last Name", "First Name", "E-mail", "Company"};
    // Row 3 differs from row 2 only in the unimported Company column, so duplicates are found
    // among earlier rows of the same file too. Row 5 has only whitespace in both name cells and is
    // nameless; row 8 has a first name alone, which is enough.
    table.rows = {
        {"Lee", "Ann", "ann@example.com", "Acme"}, // in the list
        {"Away", "Gone", "g@example.com", ""},     // only a removed entry is like it
        {"Ng", "Di", "di@example.com", ""},
        {"Ng", "Di", "di@example.com", "Other Co"}, // like the row before; the company is not imported
        {"Ng", "Di", "DI@example.com", ""},         // letter case counts
        {" ", "\t", "no@example.com", ""},
        {"", "", "", ""},
        {"Lee ", "Ann", "ann@example.com", ""}, // so does a blank
        {"", "Cher", "", ""},
    };
    StaffImportPlan plan;
    // ASSERT, because every check after this reads the plan.
    ASSERT_EQ(PlanStaffImport(table, staff, plan), ImportProblem::None);
    EXPECT_EQ(plan.columns, (std::vector<int>{Last, First, Mail, None}));
    using F = ImportFate;
    // Duplicate detection compares text exactly: row 4 differs from row 2 only in e-mail letter
    // case and row 7 from row 0 only in a trailing blank, and both are added.
    EXPECT_EQ(plan.fates, (std::vector<ImportFate>{F::Duplicate, F::Add, F::Add, F::Duplicate, F::Add, F::NoName,
                                                   F::NoName, F::Add, F::Add}));
    // The three counts cover every row: 5 Add + 2 Duplicate + 2 NoName = 9 rows.
    EXPECT_EQ(plan.added, 5u);
    EXPECT_EQ(plan.duplicates, 2u);
    EXPECT_EQ(plan.nameless, 2u);
    // persons has one entry per row whatever its fate, so persons[r] pairs with fates[r].
    ASSERT_EQ(plan.persons.size(), table.rows.size());
    EXPECT_EQ(plan.persons[2], Values("Di", "Ng", "di@example.com"));
    // The trailing blank survives: cell text is not trimmed.
    EXPECT_EQ(plan.persons[7], Values("Ann", "Lee ", "ann@example.com"));

    // ApplyStaffImport returns how many persons it added.
    EXPECT_EQ(ApplyStaffImport(plan, staff), 5u);
    // 7 = the 2 entries already in the list (one of them removed) + 5 added.
    ASSERT_EQ(staff.Size(), 7u);
    // New persons are appended in row order after the two existing entries, so the first one is at
    // index 2.
    std::size_t added = 2;
    for (std::size_t r = 0; r < plan.fates.size(); ++r) {
        if (plan.fates[r] != ImportFate::Add)
            continue;
        PersonValues values = staff.Values(added++);
        // Applying gives each new person an identifier, while the planned persons carry none, so
        // it is cleared before comparing.
        EXPECT_FALSE(values[Id].empty());
        values[Id].clear();
        EXPECT_EQ(values, plan.persons[r]) << "row " << r;
    }

    // Imported twice, the file adds no one the second time.
    StaffImportPlan again;
    ASSERT_EQ(PlanStaffImport(table, staff, again), ImportProblem::None);
    EXPECT_EQ(again.added, 0u);
    // All 7 named rows are now duplicates, including row 1, whose person was added by the first
    // import.
    EXPECT_EQ(again.duplicates, 7u);
    EXPECT_EQ(again.nameless, 2u);
}

// A header that matches no known column is NoHeader; one with known columns but neither first nor
// last name is NoNameColumn. "Name" matches nothing and "Middle Name" does not count as a name
// column, while "Surname" alone is enough.
TEST(StaffImport, RefusesFilesWithoutKnownOrNameColumns)
{
    const std::pair<const char*, ImportProblem> cases[] = {
        {"Company,Notes", ImportProblem::NoHeader},           {"", ImportProblem::NoHeader},
        {"E-mail,Phone", ImportProblem::NoNameColumn},        {"Name,E-mail", ImportProblem::NoNameColumn},
        {"Middle Name,Company", ImportProblem::NoNameColumn}, {"Company,Surname", ImportProblem::None},
    };
    StaffList staff;
    for (const auto& [header, problem] : cases) {
        CsvTable table;
        table.header = Split(header);
        // One "x" per header field keeps the table rectangular; for the empty header the single
        // row is empty too.
        table.rows.push_back(std::vector<std::string>(table.header.size(), "x"));
        StaffImportPlan plan;
        EXPECT_EQ(PlanStaffImport(table, staff, plan), problem) << header;
        // On any problem the plan holds no persons, so a refused file leaves nothing to apply.
        EXPECT_EQ(plan.persons.size(), problem == ImportProblem::None ? 1u : 0u) << header;
    }
}

TEST(StaffImport, MessagesReadAsWritten)
{
    // Builds a CsvReadResult with only the fields the message reads; the defaults suit problems
    // that need no line or field counts.
    const auto csv = [](CsvProblem problem, int line = 0, std::size_t expected = 0, std::size_t found = 0) {
        CsvReadResult result;
        result.problem = problem;
        result.line = line;
        result.expectedFields = expected;
        result.foundFields = found;
        return CsvProblemMessage(result, "staff.csv");
    };
    // No problem gives an empty message, so callers can test for emptiness.
    EXPECT_EQ(csv(CsvProblem::None), "");
    EXPECT_EQ(csv(CsvProblem::Unreadable), "Tellomir could not read the file \"staff.csv\".");
    EXPECT_EQ(csv(CsvProblem::TooLarge),
              "The file \"staff.csv\" is larger than 20 MB.  Tellomir imports staff files of up to 20 MB; please "
              "split the staff into smaller files.");
    EXPECT_EQ(csv(CsvProblem::Empty),
              "The file \"staff.csv\" is empty.  A staff file starts with a line naming its columns, such as First "
              "Name, Last Name and E-mail, followed by one line per person.");
    EXPECT_EQ(csv(CsvProblem::NotText),
              "The file \"staff.csv\" is not a text file.  Save the staff list from your spreadsheet or address book "
              "as CSV (comma-separated values) and import that file.");
    // The line and field counts appear as plain numbers, with no digit grouping.
    EXPECT_EQ(csv(CsvProblem::RaggedRow, 12345, 13, 2),
              "Line 12345 of the file \"staff.csv\" has 2 fields, but its first line names 13 columns.  Nothing was "
              "imported.  Please correct the file and import it again.");
    EXPECT_EQ(csv(CsvProblem::UnclosedQuote, 1002),
              "The file \"staff.csv\" ends inside a quoted field that starts on line 1002.  Nothing was imported.  "
              "Please correct the file and import it again.");

    EXPECT_EQ(ImportProblemMessage(ImportProblem::None, "a.csv"), "");
    EXPECT_EQ(ImportProblemMessage(ImportProblem::NoHeader, "a.csv"),
              "The first line of the file \"a.csv\" names none of the columns Tellomir knows.  It must name the "
              "columns, for example: First Name, Last Name, E-mail, Work Phone.");
    EXPECT_EQ(ImportProblemMessage(ImportProblem::NoNameColumn, "a.csv"),
              "The file \"a.csv\" has no column for first or last names.  Please name a column First Name or Last "
              "Name and import it again.");

    // Each entry is (added, duplicates, nameless, expected text). A skipped-rows sentence appears
    // only for a nonzero count, singular or plural by count, and the Save and Close hint only when
    // someone was added.
    const std::tuple<std::size_t, std::size_t, std::size_t, const char*> summaries[] = {
        {0, 0, 0, "No one was added to the staff list."},
        {1, 0, 0, "1 person was added to the staff list.  Save and Close stores the new people; Cancel discards them."},
        {1234, 1, 1,
         "1234 people were added to the staff list.  1 row was skipped because that person is already in the list.  "
         "1 row was skipped because it has neither a first nor a last name.  Save and Close stores the new people; "
         "Cancel discards them."},
        {0, 2, 0,
         "No one was added to the staff list.  2 rows were skipped because those people are already in the "
         "list."},
        {0, 0, 3,
         "No one was added to the staff list.  3 rows were skipped because they have neither a first nor a "
         "last name."},
    };
    for (const auto& [added, duplicates, nameless, text] : summaries) {
        StaffImportPlan plan;
        plan.added = added;
        plan.duplicates = duplicates;
        plan.nameless = nameless;
        EXPECT_EQ(ImportSummaryMessage(plan), text);
    }
}

// Writes raw bytes to a file, reads, plans, applies and stores them, then checks the stored rows
// against both the expected persons and a fresh load.
TEST(StaffImport, FileToDatabaseAndBackByteForByte)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<PersonValues> persons;
    };
    // The first case has quoted fields with doubled quotes, an embedded comma, CR LF and lone LF
    // inside quoted fields (kept as-is), apostrophes left alone and an unimported Notes column.
    // The second uses semicolons and Windows-1252 bytes, which must come out as the UTF-8 text
    // shown in its expected values.
    const Case cases[] = {
        {"UTF-8 with mark and CR LF",
         "\xEF\xBB\xBF"
         "First Name,Last Name,E-mail,Street,Notes\r\n"
         "Seán,O'Brien,\"o'brien@example.com\",\"1 Main St, Apt 2\",x\r\n"
         "\"Ann \"\"Nan\"\"\",a''b,'''@example.com,\"line one\r\nline two\",\r\n"
         "\xF0\x9F\x98\x80,\"Lee\nJr\",e@example.com,,\r\n",
         {With(Values("Seán", "O'Brien", "o'brien@example.com"), Addr1, "1 Main St, Apt 2"),
          With(Values("Ann \"Nan\"", "a''b", "'''@example.com"), Addr1, "line one\r\nline two"),
          Values("😀", "Lee\nJr", "e@example.com")}},
        {"Windows-1252 with semicolons",
         "First;Last;Mail;Postal Code\nJ\xFCrgen;M\xFCller;\"j\x92m@example.com\";10115\n",
         {With(Values("Jürgen", "Müller", "j’m@example.com"), Zip, "10115")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case, because the check at the end requires the database to hold only this
        // case's persons.
        TempProgramFolder folder;
        const std::string path = folder.path() + "staff.csv";
        // Binary mode, so the bytes, CR LF included, reach the file unchanged.
        std::ofstream(path, std::ios::binary) << c.bytes;

        // Loaded from the database first so the plan is made against what is stored, as in the
        // program.
        StaffList staff = LoadedStaff();
        const CsvReadResult read = ReadCsvFile(path);
        ASSERT_EQ(read.problem, CsvProblem::None);
        StaffImportPlan plan;
        ASSERT_EQ(PlanStaffImport(read.table, staff, plan), ImportProblem::None);
        ApplyStaffImport(plan, staff);
        CDbConnection connection;
        connection.connect();
        staff.Store(connection);

        // Rows read with SQLite directly, compared with what StaffList loads, so both the write
        // and the read path must keep the text byte for byte.
        std::vector<PersonValues> stored = StoredPersons(folder.databasePath());
        std::vector<PersonValues> loaded;
        const StaffList again = LoadedStaff();
        for (std::size_t i = 0; i < again.Size(); ++i)
            loaded.push_back(again.Values(i));
        EXPECT_EQ(loaded, stored);
        // Identifiers are generated, so they are cleared before comparing with the expectations.
        for (PersonValues& person : stored)
            person[Id].clear();
        EXPECT_EQ(stored, c.persons);
    }
}
