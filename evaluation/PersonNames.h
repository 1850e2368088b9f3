#pragma once

#include <string>

// The parts of a typed name for the person search.
struct NameQuery {
    std::string first;
    std::string middle;
    std::string last;
};

// Splits typed text at "," and " ": "First Middle Last", "First Last" or
// "Last, First Middle"; a single word is a last name. Any text gives a
// split, parts missing from it stay empty.
NameQuery SplitNameQuery(const std::string& text);

// "First Middle Last", or with lastFirst "Last, First Middle"; empty parts
// are left out with their separators.
std::string FormatPersonName(const std::string& first, const std::string& middle, const std::string& last,
                             bool lastFirst);
