#pragma once

#include <string>

// The named character entities of the markup. Before a text is laid out each
// entity is replaced by a marker byte 1 and the entity's code, so that an
// entity can never start or end a tag.
namespace MarkupEntities {

constexpr char kMarker = '\x01';

struct Entity {
    const char* text;    // "&amp;", matched with its exact case
    char32_t character;  // what is drawn
    unsigned char code;  // position in the table plus 2
};

constexpr int kCount = 13;
const Entity* Table();

// Every entity replaced by its marker and code, in table order.
std::string Replace(std::string text);

// The character of a marker code ("&nbsp;" gives kNoBreakSpace); a code not
// in the table stands for a space.
char32_t Character(unsigned char code);

// Markers turned back into their characters (UTF-8), for texts that leave the
// markup as data rather than as drawn text: link targets, face names.
std::string Decode(const std::string& text);

// A plain text fit to stand in markup as it is: "&", "<" and ">" written as
// their entities.
std::string Escape(const std::string& text);

// The character of "&nbsp;": drawn as a space, never breaks a line.
constexpr char32_t kNoBreakSpace = 0x00A0;

} // namespace MarkupEntities
