#pragma once

#include <string>

class EvaluationRecordSet;

// The sections of the evaluation interview for the jump tree: the first
// three while the evaluation has no title, all nine once it has one.
std::string DescribeEvaluationPages(const EvaluationRecordSet& evaluation);
