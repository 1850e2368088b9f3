/*
 * Turns the markup's named entities into two-byte marker sequences before layout and back, and
 * escapes plain text for the markup. Replace and Decode work from the one table, and Character
 * maps a code back to its character for both the painter and Decode, so every code Replace writes
 * is read back through the same entry.
 */
#include "MarkupEntities.h"

#include <QString>

namespace MarkupEntities {

namespace {

// Codes run from 2 to 14, so no code byte is zero or equal to the marker; Replace writes each code
// as a raw char.
const Entity kEntities[kCount] = {
    {"&amp;", U'&', 2},
    {"&bull;", 0x2022, 3},
    {"&copy;", 0x00A9, 4},
    {"&euro;", 0x20AC, 5},
    {"&gt;", U'>', 6},
    {"&iquest;", 0x00BF, 7},
    {"&lt;", U'<', 8},
    {"&nbsp;", kNoBreakSpace, 9},
    {"&para;", 0x00B6, 10},
    {"&pound;", 0x00A3, 11},
    {"&quot;", U'"', 12},
    {"&reg;", 0x00AE, 13},
    {"&trade;", 0x2122, 14},
};

} // namespace

const Entity* Table()
{
    return kEntities;
}

std::string Replace(std::string text)
{
    // Each entity is replaced across the whole text before the next one is tried, so order
    // matters: "&amp;lt;" becomes marker, 2, "lt;", and the later "&lt;" pass no longer finds it,
    // so "&lt;" is what shows.
    for (const Entity& e : kEntities) {
        const std::string from(e.text);
        const std::string to{kMarker, static_cast<char>(e.code)};
        size_t at = text.find(from);
        if (at == std::string::npos)
            continue;
        std::string out;
        out.reserve(text.size());
        size_t from_pos = 0;
        while (at != std::string::npos) {
            out.append(text, from_pos, at - from_pos);
            out += to;
            from_pos = at + from.size();
            at = text.find(from, from_pos);
        }
        out.append(text, from_pos, std::string::npos);
        text.swap(out);
    }
    return text;
}

char32_t Character(unsigned char code)
{
    for (const Entity& e : kEntities)
        if (e.code == code)
            return e.character;
    return U' ';
}

std::string Decode(const std::string& text)
{
    if (text.find(kMarker) == std::string::npos)
        return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kMarker) {
            out += text[i];
            continue;
        }
        // A marker at the very end has no code byte and reads as 0, which Character turns into a
        // space.
        const unsigned char code = i + 1 < text.size() ? static_cast<unsigned char>(text[++i]) : 0;
        char32_t c = Character(code);
        // Data gets an ordinary space for "&nbsp;"; only drawn text keeps the no-break character.
        if (c == kNoBreakSpace)
            c = U' ';
        out += QString::fromUcs4(&c, 1).toStdString();
    }
    return out;
}

std::string Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

} // namespace MarkupEntities
