#pragma once

#include <string>

// One strength or area needing improvement: an Attribute row together with
// this evaluation's EvalAttributeXref row for it.
class AttributeEntry
{
public:
    AttributeEntry(); // a fresh identifier, new
    explicit AttributeEntry(std::string existingId);

    std::string id;
    std::string title;
    std::string description; // the strength or weakness itself
    std::string plans;
    bool isWeakness = false;
    bool isNew = true; // the Attribute row does not exist yet
};
