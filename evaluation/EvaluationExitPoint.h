#pragma once

#include <string>

class EvaluationRecordSet;

// Save and Close: writes the user's resume point of this evaluation (any
// earlier one of the same wizard and user replaced) and stores the
// evaluation, as one transaction. Should anything fail, the old resume point
// and the evaluation as stored before are both kept, and the data layer's
// error is raised. Always true otherwise.
bool StoreWithExitPoint(EvaluationRecordSet& recordSet, const std::string& wizardName, const std::string& pageId,
                        const std::string& sysUser);
