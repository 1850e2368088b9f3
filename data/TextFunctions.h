#pragma once

#include <string>

// Replaces line breaks in place: LF by LF CR, CR CR by CR, then LF CR by
// CR LF (towardsCrLf) or CR LF by LF CR (otherwise).
void ConvertLineBreaks(std::string& text, bool towardsCrLf);

// A copy of the text fit for a quoted SQL literal: every run of apostrophes
// of odd length gains one apostrophe; runs of even length are taken as
// already doubled and stay.
std::string EscapeSqlText(const std::string& text);
// The same, appended to a text being built.
void AppendEscapedSqlText(std::string& out, const std::string& text);

// Doubles every apostrophe of the text, in place.
void EscapeQuotes(std::string& text);

// A new identifier in registry form: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}",
// 38 characters, upper-case hexadecimal.
void NewGuidString(std::string& out);
std::string NewGuidString();

// Stands where a row must name no item.
extern const char* const nullGuid;
