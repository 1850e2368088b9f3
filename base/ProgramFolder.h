#pragma once

#include <string>

// The folder of the running program with a trailing "/": where the database,
// the error log and every other file of the program are found. Inside a
// module it is the host program's folder.
std::string ProgramFolderPath();

// Points the program folder elsewhere for the whole process (every copy of
// this library in it sees the same folder). Only tests call this; an empty
// path restores the real folder.
void SetProgramFolderForTesting(const std::string& folder);
