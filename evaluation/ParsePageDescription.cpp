#include "ParsePageDescription.h"

#include "PageDescriptionWriter.h"
#include "PageNodeList.h"

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// The text between the first opening tag and the first closing tag; empty
// when either is missing or the closing one comes first.
std::string Between(const std::string& text, const std::string& open, const std::string& close)
{
    const size_t start = text.find(open);
    const size_t end = text.find(close);
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    const size_t from = start + open.size();
    return end > from ? text.substr(from, end - from) : std::string();
}

bool Contains(const std::string& text, const std::string& name)
{
    return !name.empty() && text.find(name) != std::string::npos;
}

PageNode ReadNode(const std::string& text, const std::string& nodeName, int parent)
{
    const std::string nodeText = Between(text, "<" + nodeName + ">", "</" + nodeName + ">");
    PageNode node;
    node.name = Between(nodeText, "<Name>", "</Name>");
    node.guid = Between(nodeText, "<Guid>", "</Guid>");
    node.item = LeadingNumber(Between(nodeText, "<Item>", "</Item>"));
    node.pageId = LeadingNumber(Between(nodeText, "<WizPage>", "</WizPage>"));
    node.parent = parent;
    return node;
}

} // namespace

int LeadingNumber(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void ParsePageDescription(const std::string& text, const std::string& nodeName, int parent, PageNodeList& nodes)
{
    // Each node first leads on to its next sibling, with everything below
    // that, and only then to its own children. The pending work is kept on a
    // stack rather than in calls, so a description nested however deep is
    // read without exhausting the call stack.
    struct Pending {
        std::string name;
        int parent;
    };
    std::vector<Pending> pending{{nodeName, parent}};
    while (!pending.empty()) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        const int index = nodes.append(ReadNode(text, next.name, next.parent));

        const std::string child = CPageDescriptionWriter::FirstChildName(next.name);
        if (Contains(text, child))
            pending.push_back({child, index});
        const std::string sibling = CPageDescriptionWriter::NextSiblingName(next.name);
        if (Contains(text, sibling))
            pending.push_back({sibling, next.parent});
    }
}
