#pragma once

#include "BizObjectCollection.h"
#include "RecordClasses.h"
#include "ResultTable.h"

#include <list>
#include <string>

class CDbConnection;

// One responsibility or goal of an evaluation, with the evaluation's data for it.
struct EvalGoalRow {
    std::string GoalID;
    std::string Title;
    std::string GoalDesc;
    std::string SuccessDesc;
    std::string ResultsDesc;
    int Weight = 0;
    int PerformanceRating = 0;
    bool NextPeriod = false;
};

// One strength or area needing improvement of an evaluation.
struct EvalAttributeRow {
    std::string AttributeID;
    std::string Title;
    std::string AttDesc;
    std::string Plans;
    bool IsWeakness = false;
};

// Persons by identifier, or by the beginnings of first and last name; a last
// name alone that matches nobody is tried as the beginning of a first name.
// Appends to the collection.
bool FindPersons(CDbConnection& connection, CBizObjectCollection<CPerson>& persons, std::string firstName,
                 std::string lastName, std::string personId);

// The texts come back with CR LF line breaks, or as stored for a reader that
// writes them back.
bool LoadEvaluationGoals(CDbConnection& connection, std::list<EvalGoalRow>& rows, std::string evalId,
                         LineBreaks lineBreaks = LineBreaks::CrLf);
bool LoadEvaluationAttributes(CDbConnection& connection, std::list<EvalAttributeRow>& rows, std::string evalId,
                              LineBreaks lineBreaks = LineBreaks::CrLf);

// Fills the record with the user's resume point of that wizard and item; with
// none, empties it and returns false.
bool LoadExitPoint(CDbConnection& connection, std::string userName, std::string wizardName, std::string itemId,
                   CWizardExitPoint& exitPoint);
bool DeleteExitPoint(CDbConnection& connection, std::string userName, std::string wizardName, std::string itemId);

bool DeleteRows(CDbConnection& connection, std::string table, std::string column, std::string value);

// The C library's text-to-integer rule: leading digits, 0 if none.
int TextToInt(const std::string& text);
