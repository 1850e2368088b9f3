#pragma once

#include <string>

// Looks at the database file before the program uses it: it must be there,
// open for reading and writing, and whole (the engine's quick check finds no
// fault). Returns an empty text when it is usable, otherwise what is wrong,
// in words for the user; a fault found is also written to the error log.
// Nothing is ever written into the file.
std::string CheckDatabaseFile();
