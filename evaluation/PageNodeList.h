#pragma once

#include <string>
#include <vector>

// One section of the jump tree as read from a page description.
struct PageNode {
    std::string name; // the caption
    std::string guid;
    int item = 0;   // the mode flag the page is shown in
    int pageId = 0; // the template number of the page
    int parent = -1; // index of the parent node in the list; -1 under the root
};

// The sections in the order they were read; a node's index is what its tree
// item carries.
class PageNodeList
{
public:
    int count() const { return static_cast<int>(m_nodes.size()); }
    const PageNode& operator[](int index) const { return m_nodes.at(static_cast<size_t>(index)); }
    int append(PageNode node);
    void clear() { m_nodes.clear(); }

    // The section chosen by its index; an index outside the list gives page
    // 0, item 0 and an empty identifier.
    PageNode chosen(int index) const;

private:
    std::vector<PageNode> m_nodes;
};
