#pragma once

#include <string>

class EvaluationRecordSet;

// The performance plan and review as plain text with CR LF line ends: the
// text the finish page shows, the text file holds and the printer prints.
// Every heading appears also when its list is empty.
std::string BuildReviewText(const EvaluationRecordSet& evaluation);
