#pragma once

#include <cstdint>
#include <list>
#include <string>

// One row of the host's item list.
struct ItemListEntry {
    std::int32_t listType = 0;  // 1 surveys, 2 evaluations
    std::string identifier;      // SurveyID or EvalID
    std::string secondaryId;     // PersonID of an evaluation, empty for a survey
    std::string title;           // SurveyTitle or Title
    std::string extraText;       // SurveyGreeting, or "Evaluation"
};

enum ItemListType : std::int32_t { ItemListSurveys = 1, ItemListEvaluations = 2 };

// Replaces the list with every survey (type 1) or every evaluation (type 2),
// in the order the database gives them, on a connection of its own. Any
// other type changes nothing and returns false.
bool LoadItemList(std::list<ItemListEntry>& entries, std::int32_t listType);
