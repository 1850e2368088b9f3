/*
 * Text helpers for stored values: line break conversion, apostrophe escaping for SQL literals, and
 * new identifiers.
 */
#include "TextFunctions.h"

#include <QUuid>

const char* const nullGuid = "0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0";

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // Text without a match is left untouched, with no copy.
    if (text.find(from) == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t pos = 0;
    // One pass from the left, so matches do not overlap and a replacement is never searched again.
    for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out += to;
    }
    out.append(text, pos, std::string::npos);
    text.swap(out);
}

} // namespace

// Example towards CR LF: "a\n\rb" becomes "a\n\r\rb", then "a\n\rb", then "a\r\nb"; a lone "a\nb"
// also ends as "a\r\nb".
void ConvertLineBreaks(std::string& text, bool towardsCrLf)
{
    replaceAll(text, "\n", "\n\r");
    replaceAll(text, "\r\r", "\r");
    if (towardsCrLf)
        replaceAll(text, "\n\r", "\r\n");
    else
        replaceAll(text, "\r\n", "\n\r");
}

void AppendEscapedSqlText(std::string& out, const std::string& text)
{
    // A run of apostrophes of even length is taken as already doubled; an odd
    // run gains one (the same as pairing them off from the right).
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        if (text[i] != '\'') {
            const size_t next = text.find('\'', i);
            const size_t end = next == std::string::npos ? n : next;
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        // Example: "o'b" gives "o''b", "a''b" stays, and three apostrophes become four.
        size_t run = 0;
        while (i < n && text[i] == '\'') {
            ++run;
            ++i;
        }
        out.append(run + (run % 2), '\'');
    }
}

std::string EscapeSqlText(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 4);
    AppendEscapedSqlText(out, text);
    return out;
}

void EscapeQuotes(std::string& text)
{
    // Unlike AppendEscapedSqlText, this doubles runs that are already even: two apostrophes become
    // four.
    replaceAll(text, "'", "''");
}

void NewGuidString(std::string& out)
{
    // The braced form is upper-cased.
    out = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

std::string NewGuidString()
{
    std::string guid;
    NewGuidString(guid);
    return guid;
}
