#pragma once

#include <string>

// Texts the user typed travel to the database and back through two layers
// that each change them: the record statements treat a doubled apostrophe as
// already escaped, and reading a value turns every line feed into CR LF.
// These two functions undo both, so a text reads back as it was typed.

// A copy of a free text ready for a record's setter: every apostrophe
// doubled, so that no run of apostrophes is mistaken for an escaped one.
std::string TextForRecord(std::string text);

// A value as read from the database, with the CR LF that reading made of
// each stored line feed turned back into that line feed.
std::string TextFromDatabase(const std::string& value);
