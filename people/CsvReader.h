#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A table read from a CSV file as spreadsheets and address books write it:
// a header line, then one record per line, fields separated by commas,
// semicolons or tabs, a field in double quotes holding separators, doubled
// quotes and line breaks. Text comes back as UTF-8 whatever the file's
// encoding (UTF-8 with or without byte-order mark, UTF-16 with one, or
// Windows-1252 for anything that is not UTF-8).
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows; // each as long as the header
    std::vector<int> rowLines;                  // the line each row starts on, from 1
    std::string encoding;                       // "UTF-8", "UTF-16" or "Windows-1252"
    char separator = ',';
};

enum class CsvProblem {
    None,
    Unreadable,    // the file cannot be opened or read
    TooLarge,      // larger than kMaxCsvFileBytes; not read
    Empty,         // no byte, or only blank lines
    NotText,       // NUL bytes or other control characters
    RaggedRow,     // a record with another number of fields than the header
    UnclosedQuote, // the file ends inside a quoted field
};

struct CsvReadResult {
    CsvProblem problem = CsvProblem::None;
    int line = 0;                // RaggedRow, UnclosedQuote: where the record starts
    std::size_t expectedFields = 0; // RaggedRow: the header's fields
    std::size_t foundFields = 0;    // RaggedRow: the record's fields
    std::uint64_t fileBytes = 0;
    CsvTable table;              // empty unless problem is None
};

constexpr std::uint64_t kMaxCsvFileBytes = 20u * 1024u * 1024u;

// Called now and then with the share of the work done, 0 to 1, on the
// thread that reads.
using CsvProgress = std::function<void(double)>;

CsvReadResult ReadCsvFile(const std::string& path, const CsvProgress& progress = {});
CsvReadResult ParseCsv(const std::string& bytes, const CsvProgress& progress = {});
