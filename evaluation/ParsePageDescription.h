#pragma once

#include <string>

class PageNodeList;

// Reads the node of that name from a page description and, after it, every
// node of the description reached from it by the naming rule: its following
// siblings (under the same parent) and its children (under it). Each node is
// appended to the list with the index of its parent node (-1 for the root).
// Any text is read without failing: missing tags give empty parts and 0.
void ParsePageDescription(const std::string& text, const std::string& nodeName, int parent, PageNodeList& nodes);

// The C library's reading of a decimal number: blanks, a sign, the leading
// digits, 0 when there are none; kept within the range of an int.
int LeadingNumber(const std::string& text);
