/*
 * Doubles apostrophes in typed text before it goes to a record. It also turns each CR LF that a
 * database read made back into a single LF.
 */
#include "StoredText.h"

#include "TextFunctions.h"

std::string TextForRecord(std::string text)
{
    EscapeQuotes(text);
    return text;
}

std::string TextFromDatabase(const std::string& value)
{
    std::string text;
    text.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            continue;
        text += value[i];
    }
    return text;
}
