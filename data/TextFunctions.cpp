#include "TextFunctions.h"

#include <QUuid>

const char* const nullGuid = "0FACADE0-DEAD-DEAD-DEAD-0FADEDFADED0";

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (text.find(from) == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    size_t pos = 0;
    for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out += to;
    }
    out.append(text, pos, std::string::npos);
    text.swap(out);
}

} // namespace

void ConvertLineBreaks(std::string& text, bool towardsCrLf)
{
    replaceAll(text, "\n", "\n\r");
    replaceAll(text, "\r\r", "\r");
    if (towardsCrLf)
        replaceAll(text, "\n\r", "\r\n");
    else
        replaceAll(text, "\r\n", "\n\r");
}

std::string EscapeSqlText(const std::string& text)
{
    std::string out = text;
    for (size_t i = out.size(); i-- > 0;) {
        if (out[i] != '\'')
            continue;
        if (i > 0 && out[i - 1] == '\'')
            --i; // an already doubled pair: step over both
        else
            out.insert(i, 1, '\'');
    }
    return out;
}

void EscapeQuotes(std::string& text)
{
    replaceAll(text, "'", "''");
}

void NewGuidString(std::string& out)
{
    out = QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

std::string NewGuidString()
{
    std::string guid;
    NewGuidString(guid);
    return guid;
}
