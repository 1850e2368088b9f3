#pragma once

#include "EvaluationRecordSet.h"

#include <string>

class TempProgramFolder;

// A person row written straight into the test's database.
void InsertPerson(const TempProgramFolder& folder, const std::string& id, const std::string& first,
                  const std::string& middle, const std::string& last);

// An evaluation with every field and every list filled: two responsibilities,
// one goal, one strength and two weaknesses, all new.
EvaluationRecordSet FullEvaluation();

// Every row of the tables an evaluation is stored in, in a fixed order, for
// comparing the whole state of the file before and after.
std::string DumpEvaluationTables(const TempProgramFolder& folder);

// How many rows a query's count(*) gives.
int CountRows(const TempProgramFolder& folder, const std::string& table, const std::string& where = "");
