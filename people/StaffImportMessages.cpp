/*
 * Turns the outcomes of reading and checking a staff CSV file into the sentences the user sees.
 * CsvProblemMessage describes a reading problem held in a CsvReadResult, ImportProblemMessage a
 * problem with the file's header, and ImportSummaryMessage the counts of a StaffImportPlan after
 * the import. For the None values the two problem functions return an empty string, so a caller
 * can test for emptiness before showing anything. Every file name is shown in double quotes.
 */
#include "StaffImport.h"

#include <string>

namespace {

// This is appended to the messages about one faulty line. Its two leading spaces separate
// sentences the way the other messages do.
const char* const kCorrectAndRetry = "  Nothing was imported.  Please correct the file and import it again.";

// The name is not escaped, so a quote inside the name is shown as it is.
std::string Quoted(const std::string& fileName)
{
    return "\"" + fileName + "\"";
}

} // namespace

std::string CsvProblemMessage(const CsvReadResult& result, const std::string& fileName)
{
    const std::string name = Quoted(fileName);
    // Every CsvProblem enumerator returns inside the switch. The return after the switch covers
    // only a value outside them.
    switch (result.problem) {
    case CsvProblem::None:
        return std::string();
    case CsvProblem::Unreadable:
        return "Tellomir could not read the file " + name + ".";
    case CsvProblem::TooLarge:
        return "The file " + name +
               " is larger than 20 MB.  Tellomir imports staff files of up to 20 MB; please split the staff into "
               "smaller files.";
    case CsvProblem::Empty:
        return "The file " + name +
               " is empty.  A staff file starts with a line naming its columns, such as First Name, Last Name and "
               "E-mail, followed by one line per person.";
    case CsvProblem::NotText:
        return "The file " + name +
               " is not a text file.  Save the staff list from your spreadsheet or address book as CSV "
               "(comma-separated values) and import that file.";
    case CsvProblem::RaggedRow:
        return "Line " + std::to_string(result.line) + " of the file " + name + " has " +
               std::to_string(result.foundFields) + " fields, but its first line names " +
               std::to_string(result.expectedFields) + " columns." + kCorrectAndRetry;
    case CsvProblem::UnclosedQuote:
        // The line reported is where the unclosed quoted field starts, not where the file ends.
        return "The file " + name + " ends inside a quoted field that starts on line " + std::to_string(result.line) +
               "." + kCorrectAndRetry;
    }
    return std::string();
}

std::string ImportProblemMessage(ImportProblem problem, const std::string& fileName)
{
    const std::string name = Quoted(fileName);
    switch (problem) {
    case ImportProblem::None:
        return std::string();
    case ImportProblem::NoHeader:
        return "The first line of the file " + name +
               " names none of the columns Tellomir knows.  It must name the columns, for example: First Name, Last "
               "Name, E-mail, Work Phone.";
    case ImportProblem::NoNameColumn:
        return "The file " + name +
               " has no column for first or last names.  Please name a column First Name or Last Name and import it "
               "again.";
    }
    return std::string();
}

std::string ImportSummaryMessage(const StaffImportPlan& plan)
{
    std::string text;
    // The count picks the wording: 0 gives "No one was added", 1 gives the singular sentence, and
    // 2 or more give the number with "people".
    if (plan.added == 0)
        text = "No one was added to the staff list.";
    else if (plan.added == 1)
        text = "1 person was added to the staff list.";
    else
        text = std::to_string(plan.added) + " people were added to the staff list.";

    // The sentences about duplicates and nameless rows appear only when their count is above zero,
    // each starting with two spaces.
    if (plan.duplicates == 1)
        text += "  1 row was skipped because that person is already in the list.";
    else if (plan.duplicates > 1)
        text +=
            "  " + std::to_string(plan.duplicates) + " rows were skipped because those people are already in the list.";

    if (plan.nameless == 1)
        text += "  1 row was skipped because it has neither a first nor a last name.";
    else if (plan.nameless > 1)
        text += "  " + std::to_string(plan.nameless) +
                " rows were skipped because they have neither a first nor a last name.";

    // The Save and Close reminder is added only when at least one person was added.
    if (plan.added > 0)
        text += "  Save and Close stores the new people; Cancel discards them.";
    return text;
}
