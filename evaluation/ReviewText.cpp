/*
 * Builds the review from the record set's fields in a fixed order: the title block, the numbered
 * responsibilities, the numbered goals, strengths, weaknesses and comments. Every text the user
 * typed passes through Typed, so its line breaks match the CR LF that the headings use. Dates go
 * through FormatEvaluationDate, and blank lines are runs of CR LF made by Times.
 */
#include "ReviewText.h"

#include "EvaluationDates.h"
#include "EvaluationRecordSet.h"

namespace {

const char* const NL = "\r\n";

// The user's own line breaks (a line feed from the edits, or CR LF) become
// the document's CR LF, so that every line of the review ends alike and the
// printer breaks the line there.
std::string Typed(const std::string& text)
{
    std::string out;
    // Room for some growth, since each lone LF or CR becomes two bytes.
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A CR followed by an LF gives one CR LF, not two: "a\r\nb", "a\nb" and "a\rb" all give
        // "a\r\nb".
        if (c == '\r') {
            out += NL;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += NL;
        } else {
            out += c;
        }
    }
    return out;
}

// A count of zero or less gives an empty string.
std::string Times(const char* text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

} // namespace

std::string BuildReviewText(const EvaluationRecordSet& evaluation)
{
    std::string out;
    // The review opens with an empty line before its heading.
    out += NL;
    out += "\tPERFORMANCE PLAN AND REVIEW" + Times(NL, 3);
    out += "\t" + Typed(evaluation.title) + Times(NL, 2);
    out += "Evaluation of " + Typed(evaluation.personName) + NL;
    out += "For the period from " + FormatEvaluationDate(evaluation.periodFrom) + " to " +
           FormatEvaluationDate(evaluation.periodTo) + NL;
    out += "Job Title: " + Typed(evaluation.jobTitle) + NL;
    out += "Prepared by: " + Typed(evaluation.preparedBy) + Times(NL, 4);

    out += "\tRESPONSIBILTIES AND ACCOMPLISHMENTS" + Times(NL, 2);
    // Numbering starts at 1 in each section. ++n runs before use, so the first entry is "1.".
    int n = 0;
    for (const GoalEntry& responsibility : evaluation.responsibilities) {
        // A responsibility line reads like "1.\tResponsibility - Title - WEIGHT: 25%,  RATING: 3".
        out += std::to_string(++n) + ".\t" + "Responsibility - " + Typed(responsibility.title) +
               " - WEIGHT: " + std::to_string(responsibility.weight()) + "%" +
               ",  RATING: " + std::to_string(responsibility.rating()) + NL;
        out += "\tAccomplishment - " + Typed(responsibility.results) + Times(NL, 2);
    }

    out += Times(NL, 4) + "\tGOALS FOR NEXT PERIOD" + Times(NL, 2);
    n = 0;
    for (const GoalEntry& goal : evaluation.goals) {
        out += std::to_string(++n) + ".\t" + "Goal - " + Typed(goal.title) + " - WEIGHT: " +
               std::to_string(goal.weight()) + "%" + NL;
        out += "\tDescription - " + Typed(goal.successDescription) + Times(NL, 2);
    }

    out += Times(NL, 4) + "\tSTRENGTHS" + Times(NL, 2);
    // Strengths and weaknesses are not numbered, and each entry repeats its own plans heading.
    for (const AttributeEntry& strength : evaluation.strengths) {
        out += Typed(strength.description) + Times(NL, 2);
        out += "\tPLANS TO DEVELOP AND UTILIZE STRENGTHS" + Times(NL, 2);
        out += Typed(strength.plans) + Times(NL, 2);
    }

    out += Times(NL, 4) + "\tWEAKNESSES" + Times(NL, 2);
    for (const AttributeEntry& weakness : evaluation.weaknesses) {
        out += Typed(weakness.description) + Times(NL, 2);
        out += "\tPLANS FOR IMPROVEMENT" + Times(NL, 2);
        out += Typed(weakness.plans) + Times(NL, 2);
    }

    out += Times(NL, 4) + "\tADDITIONAL COMMENTS" + Times(NL, 2);
    // The comments end the text without a line end after them.
    out += Typed(evaluation.comments);
    return out;
}
