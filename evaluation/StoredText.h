#pragma once

#include <string>

// Texts the user typed travel to the database and back through two layers
// that each change them: the record statements treat a doubled apostrophe as
// already escaped, and reading a value normally turns every line feed into
// CR LF. The evaluation reads its own texts as stored, so only the first
// needs undoing on the way out; the second is undone for values read the
// usual way, such as the person's name.

// A copy of a free text ready for a record's setter: every apostrophe
// doubled, so that no run of apostrophes is mistaken for an escaped one.
std::string TextForRecord(std::string text);

// A value read with CR LF line breaks, with the CR LF that reading made of
// each stored line feed turned back into that line feed. Not exact for every
// text (a stored CR CR reads as one CR), which is why texts that are written
// back are read as stored instead.
std::string TextFromDatabase(const std::string& value);
