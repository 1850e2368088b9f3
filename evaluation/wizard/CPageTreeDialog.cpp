/*
 * Shows the interview's sections as a modal tree from which the user picks one to jump to. The
 * constructor lays out a fixed-size white dialog holding the tree and two buttons. Each exec
 * rebuilds the tree from the description text, so SetDescription must be called before exec. The
 * buttons' command events close the dialog, and Jump stores the index of the picked node for
 * Chosen to look up in the parsed node list.
 */
#include "CPageTreeDialog.h"

#include "CColorButton.h"
#include "ColorRef.h"
#include "CommandEvent.h"
#include "DialogUnits.h"
#include "ParsePageDescription.h"

#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>

#include <vector>

namespace {

// Each tree item keeps the index of its node in m_nodes under this role, so a selection maps back
// to the parsed list whatever the tree's shape.
constexpr int kItemIndexRole = Qt::UserRole;

} // namespace

CPageTreeDialog::CPageTreeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(QStringLiteral("Jump"));
    setFont(DialogFont());
    // The size is given in dialog units and converted to pixels, so it follows the dialog font.
    setFixedSize(DluToPixelsX(220), DluToPixelsY(200));
    SetBackgroundColor(QColor(Qt::white));

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->setGeometry(DluRect(7, 7, 206, 160));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    QFont treeFont(QStringLiteral("Tahoma"));
    treeFont.setPixelSize(13);
    m_tree->setFont(treeFont);
    QPalette treePalette = m_tree->palette();
    treePalette.setColor(QPalette::Base, Qt::white);
    treePalette.setColor(QPalette::Text, Qt::black);
    m_tree->setPalette(treePalette);

    const struct {
        int id;
        const char* caption;
        int x;
        bool isDefault;
    } buttons[] = {{kJumpButton, "Jump to Selected Topic", 7, true},
                   {kReturnButton, "Return to Current Topic", 113, false}};
    for (const auto& b : buttons) {
        auto* button = new CColorButton(this);
        button->Create(b.caption,
                       CColorButton::Visible | CColorButton::TabStop | (b.isDefault ? unsigned(CColorButton::DefaultPush) : 0u),
                       DluRect(b.x, 174, 100, 18), this, b.id);
        // All three background states are set to white, so the buttons keep one colour on hover
        // and on focus.
        for (int index : {CColorButton::BackgroundHot, CColorButton::BackgroundNormal, CColorButton::BackgroundFocused})
            button->SetColor(index, MakeColorRef(255, 255, 255));
        button->SetFlat(false);
    }
}

void CPageTreeDialog::SetBackgroundColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

int CPageTreeDialog::exec()
{
    FillTree();
    return QDialog::exec();
}

void CPageTreeDialog::FillTree()
{
    // Clearing both the tree and the node list first means a second exec does not stack nodes on
    // those of an earlier run.
    m_tree->clear();
    m_nodes.clear();
    ParsePageDescription(m_description, "Node_1", -1, m_nodes);
    std::vector<QTreeWidgetItem*> items;
    for (int i = 0; i < m_nodes.count(); ++i) {
        const PageNode& node = m_nodes[i];
        // A parent index must name an earlier node, because items holds only the items built so
        // far. A negative, out-of-range or forward parent puts the node at top level. For example,
        // parents {-1, 0, 5} put A at top, B under A, and C at top.
        QTreeWidgetItem* item = node.parent >= 0 && node.parent < static_cast<int>(items.size())
                                    ? new QTreeWidgetItem(items[static_cast<size_t>(node.parent)])
                                    : new QTreeWidgetItem(m_tree);
        item->setText(0, QString::fromStdString(node.name));
        item->setData(0, kItemIndexRole, i);
        items.push_back(item);
    }
    m_tree->expandAll();
}

bool CPageTreeDialog::event(QEvent* event)
{
    // Every command event is consumed here, including ids other than the two buttons.
    if (event->type() == CommandEvent::eventType()) {
        const int id = static_cast<CommandEvent*>(event)->commandId();
        if (id == kJumpButton) {
            // Nothing selected means the first section.
            const QTreeWidgetItem* selected = m_tree->currentItem();
            // The current item can stay set while not selected, and that case counts as no choice
            // and falls back to index 0.
            m_chosenIndex = selected && selected->isSelected() ? selected->data(0, kItemIndexRole).toInt() : 0;
            accept();
        } else if (id == kReturnButton) {
            reject();
        }
        return true;
    }
    return QDialog::event(event);
}
