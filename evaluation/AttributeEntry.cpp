/*
 * Gives a new entry a freshly generated identifier, or keeps a stored one.
 */
#include "AttributeEntry.h"

#include "TextFunctions.h"

#include <utility>

AttributeEntry::AttributeEntry() : id(NewGuidString()) {}

AttributeEntry::AttributeEntry(std::string existingId) : id(std::move(existingId)) {}
