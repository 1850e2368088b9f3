#pragma once

#include "CsvReader.h"
#include "StaffList.h"

#include <string>
#include <vector>

// Which Person column each field of a header names, -1 for none: the
// usual spellings of spreadsheets and address books ("First Name",
// "Given Name", "E-mail Address", "Mobile Phone", "Postal Code", ...),
// compared without letter case, blanks or punctuation. A column named twice
// is taken from its first field.
std::vector<int> MatchStaffColumns(const std::vector<std::string>& header);

enum class ImportFate {
    Add,       // a new person
    Duplicate, // exactly like a person in the list, or an earlier row of the file
    NoName,    // neither first nor last name
};

enum class ImportProblem {
    None,
    NoHeader,     // no field of the first line names a Person column
    NoNameColumn, // neither a first-name nor a last-name column
};

// What importing a table into the staff would do, row by row.
struct StaffImportPlan {
    std::vector<int> columns;            // per header field, as MatchStaffColumns
    std::vector<PersonValues> persons;   // per row, identifier empty
    std::vector<ImportFate> fates;       // per row
    std::size_t added = 0;
    std::size_t duplicates = 0;
    std::size_t nameless = 0;
};

// Duplicates are rows whose 12 values (all but the identifier) equal byte
// for byte those of a person not removed from the list.
ImportProblem PlanStaffImport(const CsvTable& table, const StaffList& staff, StaffImportPlan& plan);
// Adds the rows planned as Add to the list, in file order; how many.
std::size_t ApplyStaffImport(const StaffImportPlan& plan, StaffList& staff);

// The messages for a file that cannot be imported, as the module shows them;
// fileName is inserted as given (the caller makes it fit for markup).
std::string CsvProblemMessage(const CsvReadResult& result, const std::string& fileName);
std::string ImportProblemMessage(ImportProblem problem, const std::string& fileName);
// "3 people were added to the staff list.  1 row was skipped because ..." as shown
// after an import.
std::string ImportSummaryMessage(const StaffImportPlan& plan);
