#pragma once

#include <string>

// One responsibility of the period under review or one goal for the next
// period: an EvaluationGoal row together with this evaluation's EvalGoalXref
// row for it.
class GoalEntry
{
public:
    GoalEntry(); // a fresh identifier, weight 20, rating 3, new
    explicit GoalEntry(std::string existingId);

    std::string id;
    std::string title;
    std::string description;
    std::string successDescription; // a goal's desired accomplishments
    std::string results;            // what was accomplished towards a responsibility
    bool nextPeriod = false;
    bool isNew = true; // the EvaluationGoal row does not exist yet

    // Percent; anything outside 0..100 is kept as 0.
    int weight() const { return m_weight; }
    void setWeight(int weight);
    // 1 to 5; anything else is kept as 3.
    int rating() const { return m_rating; }
    void setRating(int rating);

private:
    int m_weight = 20;
    int m_rating = 3;
};
