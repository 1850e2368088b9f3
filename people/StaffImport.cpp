/*
 * Maps the header of an imported table to Person columns and decides, row by row, what importing
 * it into a staff list would do. PlanStaffImport matches the header. It gives up when no field
 * names a column, or when neither name column is present. Otherwise it fills a PersonValues per
 * row and marks it Add, Duplicate or NoName, against keys of the persons not removed and of
 * earlier rows. ApplyStaffImport then adds only the Add rows of that plan. It checks nothing
 * again, so duplicates are judged against the list as it was when planned.
 */
#include "StaffImport.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// Column names as spreadsheets and the usual address books (Outlook, Google
// Contacts, Thunderbird) write them, reduced to lower-case letters and
// digits. Plain "name" is left out on purpose: it usually holds a whole name,
// which would land in the first-name column.
const std::unordered_map<std::string, int>& KnownNames()
{
    // Built once on first use: the lambda flattens the per-column spelling lists into one map from
    // spelling to column.
    static const std::unordered_map<std::string, int> names = [] {
        const std::pair<int, std::vector<const char*>> spellings[] = {
            {CPerson::col_FirstName, {"firstname", "first", "givenname", "forename"}},
            {CPerson::col_MiddleName, {"middlename", "middle", "middleinitial", "additionalname"}},
            {CPerson::col_LastName, {"lastname", "last", "surname", "familyname"}},
            {CPerson::col_Email,
             {"email", "emailaddress", "mail", "primaryemail", "email1", "email1value", "emailaddress1"}},
            {CPerson::col_HomePhone,
             {"homephone", "home", "privatephone", "phonehome", "homephonenumber", "homenumber"}},
            {CPerson::col_WorkPhone,
             {"workphone", "businessphone", "officephone", "phone", "telephone", "phonenumber", "work", "phonework",
              "workphonenumber", "tel"}},
            {CPerson::col_OtherPhone,
             {"otherphone", "mobile", "mobilephone", "mobilenumber", "cell", "cellphone", "cellular", "phone2",
              "other"}},
            {CPerson::col_Addr1,
             {"addr1", "address", "address1", "addressline1", "street", "streetaddress", "homestreet", "businessstreet",
              "homeaddress", "workaddress"}},
            {CPerson::col_Addr2,
             {"addr2", "address2", "addressline2", "street2", "homestreet2", "businessstreet2", "homeaddress2",
              "workaddress2"}},
            {CPerson::col_City, {"city", "town", "homecity", "businesscity", "workcity"}},
            {CPerson::col_State,
             {"state", "province", "region", "stateprovince", "county", "homestate", "businessstate", "workstate"}},
            {CPerson::col_Zip,
             {"zip", "zipcode", "postalcode", "postcode", "homepostalcode", "businesspostalcode", "homezipcode",
              "workzipcode", "postal"}},
        };
        std::unordered_map<std::string, int> map;
        // emplace keeps the first column if a spelling were listed twice.
        for (const auto& [column, list] : spellings)
            for (const char* spelling : list)
                map.emplace(spelling, column);
        return map;
    }();
    return names;
}

// Keeps only ASCII letters and digits, lowering the letters, so "E-mail Address" gives
// "emailaddress". A header written only in other scripts gives an empty string, which matches no
// column.
std::string Normalized(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

// The 12 values that make a person, each behind its length, so that no two
// different persons give the same key whatever their texts hold.
std::string DuplicateKey(const PersonValues& values)
{
    // Columns before col_FirstName are left out of the key.
    std::string key;
    std::size_t size = 0;
    for (std::size_t c = CPerson::col_FirstName; c < values.size(); ++c)
        size += values[c].size() + 8;
    key.reserve(size);
    // The length prefix keeps first "ab", last "c" ("2:ab1:c") apart from first "a", last "bc"
    // ("1:a2:bc").
    for (std::size_t c = CPerson::col_FirstName; c < values.size(); ++c) {
        key += std::to_string(values[c].size());
        key += ':';
        key += values[c];
    }
    return key;
}

} // namespace

std::vector<int> MatchStaffColumns(const std::vector<std::string>& header)
{
    const auto& known = KnownNames();
    // Each field starts unmatched at -1. taken lets only the first field naming a column claim it,
    // so "Email" after "E-mail Address" stays unmatched.
    std::vector<int> columns(header.size(), -1);
    std::vector<bool> taken(CPerson::ColumnCount, false);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const auto found = known.find(Normalized(header[i]));
        if (found == known.end() || taken[static_cast<std::size_t>(found->second)])
            continue;
        taken[static_cast<std::size_t>(found->second)] = true;
        columns[i] = found->second;
    }
    return columns;
}

ImportProblem PlanStaffImport(const CsvTable& table, const StaffList& staff, StaffImportPlan& plan)
{
    // Reset first, so a plan that returns NoHeader or NoNameColumn holds only its columns, with no
    // rows and zero counts.
    plan = StaffImportPlan();
    plan.columns = MatchStaffColumns(table.header);
    bool any = false, names = false;
    for (const int column : plan.columns) {
        any = any || column >= 0;
        names = names || column == CPerson::col_FirstName || column == CPerson::col_LastName;
    }
    if (!any)
        return ImportProblem::NoHeader;
    if (!names)
        return ImportProblem::NoNameColumn;

    // Rows that pass are inserted into this same set, so a row equal to an earlier row of the file
    // is also a duplicate.
    std::unordered_set<std::string> known;
    known.reserve(staff.Size() + table.rows.size());
    for (std::size_t i = 0; i < staff.Size(); ++i)
        if (!staff.IsRemoved(i))
            known.insert(DuplicateKey(staff.Values(i)));

    plan.persons.resize(table.rows.size());
    plan.fates.resize(table.rows.size());
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<std::string>& row = table.rows[r];
        PersonValues& person = plan.persons[r];
        // Fields of unmatched columns are dropped; Person columns that no field fills stay empty.
        for (std::size_t f = 0; f < row.size() && f < plan.columns.size(); ++f)
            if (plan.columns[f] >= 0)
                person[static_cast<std::size_t>(plan.columns[f])] = row[f];

        // Nameless rows are tested first and never enter the key set, so each repeat of one counts
        // as NoName, not Duplicate.
        if (!HasFirstOrLastName(person)) {
            plan.fates[r] = ImportFate::NoName;
            ++plan.nameless;
        } else if (!known.insert(DuplicateKey(person)).second) {
            plan.fates[r] = ImportFate::Duplicate;
            ++plan.duplicates;
        } else {
            plan.fates[r] = ImportFate::Add;
            ++plan.added;
        }
    }
    return ImportProblem::None;
}

std::size_t ApplyStaffImport(const StaffImportPlan& plan, StaffList& staff)
{
    std::size_t added = 0;
    // Walking fates in order adds persons in file order. For a plan from PlanStaffImport, the
    // count equals plan.added.
    for (std::size_t r = 0; r < plan.fates.size(); ++r)
        if (plan.fates[r] == ImportFate::Add) {
            staff.Add(plan.persons[r]);
            ++added;
        }
    return added;
}
