#pragma once

#include "PageNodeList.h"

#include <QColor>
#include <QDialog>

#include <string>

class QTreeWidget;

// The sections of the interview as a tree; the user picks one to jump to.
class CPageTreeDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 43338;
    static constexpr int kJumpButton = 1;
    static constexpr int kReturnButton = 2;
    static constexpr int kTreeId = 503000;

    explicit CPageTreeDialog(QWidget* parent = nullptr);

    void SetBackgroundColor(const QColor& colour);
    void SetDescription(const std::string& text) { m_description = text; }
    void SetCurrentPage(int pageId) { m_currentPage = pageId; }

    int exec() override;

    // After "Jump to Selected Topic": the section chosen, page 0 when none.
    PageNode Chosen() const { return m_nodes.chosen(m_chosenIndex); }
    const PageNodeList& Nodes() const { return m_nodes; }
    QTreeWidget* Tree() const { return m_tree; }

protected:
    bool event(QEvent* event) override;

private:
    void FillTree();

    std::string m_description;
    int m_currentPage = 0;
    int m_chosenIndex = 0;
    PageNodeList m_nodes;
    QTreeWidget* m_tree = nullptr;
};
