/*
 * Writes the tagged jump-tree elements straight to the stream and derives sibling and child node
 * names from a name's text.
 */
#include "PageDescriptionWriter.h"

const char* const CPageDescriptionWriter::FirstNodeName = "Node_1";

void CPageDescriptionWriter::OpenNode(const std::string& name)
{
    m_out << '<' << name << '>';
}

void CPageDescriptionWriter::CloseNode(const std::string& name)
{
    m_out << "</" << name << '>';
}

void CPageDescriptionWriter::WriteNodeParts(const std::string& caption, const std::string& guid, int item,
                                            int pageId)
{
    // Values go out unescaped, with item and pageId in decimal, as
    // <Item>1</Item><WizPage>21900</WizPage>.
    m_out << "<Name>" << caption << "</Name>"
          << "<Guid>" << guid << "</Guid>"
          << "<Item>" << item << "</Item>"
          << "<WizPage>" << pageId << "</WizPage>";
}

std::string CPageDescriptionWriter::NextSiblingName(const std::string& name)
{
    // An empty name, or one ending in byte 0xFF, has no next sibling. The parser's Contains
    // rejects the empty result, which ends that chain.
    if (name.empty() || static_cast<unsigned char>(name.back()) == 0xFF)
        return std::string();
    std::string next = name;
    // Only the last character changes, so Node_2_1 becomes Node_2_2.
    next.back() = static_cast<char>(static_cast<unsigned char>(next.back()) + 1);
    return next;
}

std::string CPageDescriptionWriter::FirstChildName(const std::string& name)
{
    // Node_2 gives Node_2_1.
    return name + "_1";
}
