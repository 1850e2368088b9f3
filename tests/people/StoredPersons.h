#pragma once

#include "StaffList.h"

#include <string>
#include <vector>

// Every Person row of the database file, read straight through SQLite with
// each value's exact bytes, in the order the rows were written.
std::vector<PersonValues> StoredPersons(const std::string& databasePath);
// Writes the rows straight, each value bound as it is: stored persons the
// program itself has not written.
void InsertPersons(const std::string& databasePath, const std::vector<PersonValues>& persons);

// A person with the given names and e-mail and the other columns filled
// from the names, so that each person's row differs in every column.
PersonValues Person(const std::string& first, const std::string& middle, const std::string& last,
                    const std::string& email = std::string());

// The list as loaded from the database of the current program folder.
StaffList LoadedStaff();
