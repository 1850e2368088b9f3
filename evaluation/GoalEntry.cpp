/*
 * Creates goal entries and keeps weight and rating inside their ranges.
 */
#include "GoalEntry.h"

#include "TextFunctions.h"

#include <utility>

GoalEntry::GoalEntry() : id(NewGuidString()) {}

GoalEntry::GoalEntry(std::string existingId) : id(std::move(existingId)) {}

void GoalEntry::setWeight(int weight)
{
    // 150 or -5 become 0; 0 and 100 are kept.
    m_weight = (weight < 0 || weight > 100) ? 0 : weight;
}

void GoalEntry::setRating(int rating)
{
    // 0, -1 or 6 become 3.
    m_rating = (rating <= 0 || rating > 5) ? 3 : rating;
}
