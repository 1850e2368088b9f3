/*
 * Splits typed name text into first, middle and last parts, and joins such parts back into one
 * display name. The first separator found picks the order: a comma means last name first, and a
 * blank means first name first. FormatPersonName is the reverse step, and neither function keeps
 * any state.
 */
#include "PersonNames.h"

namespace {

const char* const kSeparators = ", ";

std::string From(const std::string& text, size_t position)
{
    return position < text.size() ? text.substr(position) : std::string();
}

} // namespace

NameQuery SplitNameQuery(const std::string& text)
{
    NameQuery parts;
    // The first comma or blank ends the first word. Text with neither, such as "Smith", is taken
    // whole as the last name.
    const size_t p1 = text.find_first_of(kSeparators);
    if (p1 == std::string::npos) {
        parts.last = text;
        return parts;
    }
    const size_t p2 = text.find_first_not_of(kSeparators, p1);
    const size_t p3 = p2 == std::string::npos ? std::string::npos : text.find_first_of(kSeparators, p2);
    // The character at p1 tells the two orders apart: "Smith, John" starts with the last name,
    // while "John Smith" starts with the first.
    const bool lastFirst = text[p1] == ',';

    (lastFirst ? parts.last : parts.first) = text.substr(0, p1);
    // With no third separator there are only two words. In "John Smith", p1 is 4, p2 is 5 and p3
    // is npos, so last becomes "Smith".
    if (p3 == std::string::npos) {
        // Nothing but separators after the first word leaves the second part empty.
        (lastFirst ? parts.first : parts.last) = From(text, p2);
    } else if (lastFirst) {
        // For "Smith, John Q", p1 is 5, p2 is 7 and p3 is 11, which gives first "John" and middle
        // "Q".
        parts.first = text.substr(p2, p3 - p2);
        parts.middle = From(text, p3 + 1);
    } else {
        parts.middle = text.substr(p2, p3 - p2);
        // Everything after the third separator goes to the last part, so "John Paul Smith Jr"
        // gives the last name "Smith Jr".
        parts.last = From(text, p3 + 1);
    }
    return parts;
}

std::string FormatPersonName(const std::string& first, const std::string& middle, const std::string& last,
                             bool lastFirst)
{
    std::string name;
    if (lastFirst) {
        name = last;
        if (!first.empty())
            name += (last.empty() ? "" : ", ") + first;
        if (!middle.empty())
            name += " " + middle;
    } else {
        name = first;
        if (!middle.empty())
            name += " " + middle;
        if (!last.empty())
            name += " " + last;
    }
    return name;
}
