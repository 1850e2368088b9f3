#include "ItemTreeNode.h"

ItemTreeNode::~ItemTreeNode()
{
    // Siblings are freed in a loop, so a long list costs no stack depth.
    ItemTreeNode* child = firstChild;
    while (child) {
        ItemTreeNode* next = child->nextSibling;
        delete child;
        child = next;
    }
}
