/*
 * Sets up a sorted, single-selection list in Tahoma with the toolkit text colour, rows four pixels
 * taller than the style asks for, and a number stored with each entry.
 */
#include "CStyledListBox.h"

#include "ColorRef.h"

#include <QPalette>
#include <QStyledItemDelegate>

namespace {

// Rows a little taller than the font's line: the accents of capitals
// (É, Å) rise above Tahoma's ascent and would be cut off by the row above.
class RoomyRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Four extra pixels of height; the width stays the style's own.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
    }
};

} // namespace

CStyledListBox::CStyledListBox(QWidget* parent) : QListWidget(parent)
{
    // Sorted rows follow their text, not the order they were added, so a row index cannot name an
    // entry; the number in UserRole does.
    setSortingEnabled(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new RoomyRows(this));
    ApplyStyle(this);
}

QFont CStyledListBox::StyledFont(const QWidget* widget)
{
    QFont font(QStringLiteral("Tahoma"));
    // Points to pixels, rounded to the nearest: (12 * 96 + 36) / 72 = 16 at 96 DPI.
    font.setPixelSize((12 * widget->logicalDpiY() + 36) / 72);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

void CStyledListBox::ApplyStyle(QWidget* widget)
{
    widget->setFont(StyledFont(widget));
    QPalette p = widget->palette();
    // Given no group, the colour applies to every group, disabled included.
    p.setColor(QPalette::Text, ToQColor(kTLTextColor));
    widget->setPalette(p);
}

void CStyledListBox::AddEntry(const std::string& text, int itemData)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    item->setData(Qt::UserRole, itemData);
    addItem(item);
}

int CStyledListBox::SelectedData(int none) const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    // Single selection leaves at most one item, so the first one is the selection.
    return selected.isEmpty() ? none : selected.front()->data(Qt::UserRole).toInt();
}
