#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// One node of an item tree: owned by its parent, linked first-child /
// next-sibling. The owner of the tree sets identifier, second key, kind and
// expanded directly after inserting the node.
class ItemTreeNode
{
public:
    ItemTreeNode() = default;
    ~ItemTreeNode();
    ItemTreeNode(const ItemTreeNode&) = delete;
    ItemTreeNode& operator=(const ItemTreeNode&) = delete;

    std::string text;
    QRect drawnRect; // client coordinates of the text rows at the last paint
    QColor color;
    bool useTreeColor = true;
    bool expanded = false;
    bool selected = false;
    std::string identifier;
    std::string secondKey;
    int kind = 0;
    ItemTreeNode* parent = nullptr;
    ItemTreeNode* nextSibling = nullptr;
    ItemTreeNode* firstChild = nullptr;

    bool HasChildren() const { return firstChild != nullptr; }
    // The text broken into rows, as at the last paint.
    const QStringList& Lines() const { return m_lines; }

private:
    friend class CItemTree;

    // What the last paint laid out: where the node starts, and its rows for a
    // width and font, kept until either changes.
    int m_x = 0;
    int m_y = 0;
    bool m_drawn = false;
    QStringList m_lines;
    std::vector<int> m_lineWidths;
    int m_wrapWidth = -1;
    int m_wrapFont = -1;
};
