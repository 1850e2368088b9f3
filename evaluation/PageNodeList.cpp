/*
 * Keeps parsed jump-tree sections in read order and hands out copies by index.
 */
#include "PageNodeList.h"

#include <utility>

int PageNodeList::append(PageNode node)
{
    m_nodes.push_back(std::move(node));
    // The new node's index, 0 for the first.
    return count() - 1;
}

PageNode PageNodeList::chosen(int index) const
{
    if (index < 0 || index >= count())
        return PageNode();
    return m_nodes[static_cast<size_t>(index)];
}
