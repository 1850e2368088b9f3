#pragma once

#include "Finders.h"

#include <list>
#include <string>

class CDbConnection;

// The responsibilities and goals, and the strengths and weaknesses, of one
// evaluation in the order they were stored. The joins are those of
// LoadEvaluationGoals and LoadEvaluationAttributes; the order is what the
// user arranged, which the engine would otherwise give by identifier.
bool LoadEvaluationGoalsInOrder(CDbConnection& connection, std::list<EvalGoalRow>& rows, const std::string& evalId);
bool LoadEvaluationAttributesInOrder(CDbConnection& connection, std::list<EvalAttributeRow>& rows,
                                     const std::string& evalId);
