#pragma once

#include <ostream>
#include <string>

// Writes the tagged text that describes the sections of an interview for the
// jump tree: one element per section, named Node_1, Node_2, ... with its
// children inside it (Node_2_1, Node_2_2, ...). Nothing is escaped.
class CPageDescriptionWriter
{
public:
    explicit CPageDescriptionWriter(std::ostream& out) : m_out(out) {}

    void OpenNode(const std::string& name);
    void CloseNode(const std::string& name);
    // The caption shown in the tree, an identifier (may be empty), the mode
    // flag and the page to show.
    void WriteNodeParts(const std::string& caption, const std::string& guid, int item, int pageId);

    static const char* const FirstNodeName; // "Node_1"
    // The name with its last character replaced by the next one of the
    // character set (Node_9 is followed by Node_:); empty when there is none.
    static std::string NextSiblingName(const std::string& name);
    static std::string FirstChildName(const std::string& name);

private:
    std::ostream& m_out;
};
