/*
 * Builds the jump-tree description of the evaluation interview from the fixed table of sections
 * below. Each section is written as one sibling node, Node_1, Node_2 and onward, through
 * CPageDescriptionWriter. While the title is empty, only the first kSectionsBeforeTitle sections
 * are written.
 */
#include "EvaluationPageDescription.h"

#include "EvaluationRecordSet.h"
#include "PageDescriptionWriter.h"

#include <sstream>

namespace {

// One jump-tree section: the caption shown, the mode flag its page is opened in, and that page's
// template number.
struct Section {
    const char* caption;
    int item;
    int pageId;
};

// Two sections can share a page and differ only in item, as Responsibilities (0) and Goals for
// Next Period (1) both on 21900.
const Section kSections[] = {
    {"Choose Person", 0, 21010},
    {"Choose Evaluation Dates", 0, 21015},
    {"Title", 0, 21000},
    {"Responsibilities", 0, 21900},
    {"Goals for Next Period", 1, 21900},
    {"Strengths", 0, 21906},
    {"Areas Needing Improvement", 1, 21906},
    {"Additional Comments", 0, 21909},
    {"Finish", 0, 21907},
};

// Until the title is given, only the pages up to the title page can be reached.
const int kSectionsBeforeTitle = 3;

} // namespace

std::string DescribeEvaluationPages(const EvaluationRecordSet& evaluation)
{
    std::ostringstream text;
    CPageDescriptionWriter writer(text);
    // With an empty title count is 3, giving Choose Person, Choose Evaluation Dates and Title;
    // otherwise all nine sections.
    const int count = evaluation.title.empty() ? kSectionsBeforeTitle : static_cast<int>(std::size(kSections));
    std::string name = CPageDescriptionWriter::FirstNodeName;
    for (int i = 0; i < count; ++i) {
        writer.OpenNode(name);
        writer.WriteNodeParts(kSections[i].caption, std::string(), kSections[i].item, kSections[i].pageId);
        writer.CloseNode(name);
        // Nine sections run from Node_1 to Node_9, so every name stays a digit.
        name = CPageDescriptionWriter::NextSiblingName(name);
    }
    return text.str();
}
