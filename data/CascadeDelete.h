#pragma once

#include <string>

class CDbConnection;

// The kinds of item the host deletes.
enum CascadeKind {
    CascadeCoreValues = 0,
    CascadeVision = 1,
    CascadeStrategy = 2, // a SMART goal when a second identifier is given
    CascadeSurvey = 3,
    CascadeHiring = 4,
    CascadeEvaluation = 5,
};

// Deletes the item with every row that hangs on it, as one transaction.
// Returns false, deleting nothing, for an unknown kind.
bool CascadeDelete(CDbConnection& connection, int kind, const std::string& itemId, const std::string& secondId);
