/*
 * Keeps a list widget in step with the staff entries that match the search text, in the order
 * Matching returns them. m_listed holds those staff indexes, so row r of the widget shows person
 * m_listed[r]. Typing in the search refills the list and keeps the selected person if that person
 * is still listed. Selections the user makes go out through picked; Refill, Select and ClearSearch
 * block signals, so their changes stay silent.
 */
#include "CStaffSearchList.h"

#include "CRichTextStatic.h"
#include "CStyledEdit.h"
#include "CStyledListBox.h"
#include "ColorRef.h"
#include "StaffList.h"

#include <QSignalBlocker>

#include <algorithm>

CStaffSearchList::CStaffSearchList(QWidget* parent, const StaffList& staff)
    : QWidget(parent), m_staff(staff), m_search(new CStyledEdit(this)), m_list(new CStyledListBox(this))
{
    setObjectName(QStringLiteral("StaffSearchList"));
    auto* label = new CRichTextStatic(this);
    label->SetBackgroundColor(FromQColor(Qt::white));
    label->SetWindowText("Search by name or e-mail:");
    label->setGeometry(0, 0, 226, 20);
    m_search->setObjectName(QStringLiteral("Search"));
    m_search->setGeometry(0, 22, 226, 24);
    // The staff's own order: last name, then first name.
    m_list->setSortingEnabled(false);
    m_list->setObjectName(QStringLiteral("StaffList"));
    m_list->setGeometry(0, 54, 226, 412);
    // Reads the selected entry's staff index before Refill clears the widget.
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        Refill(selected.isEmpty() ? -1 : selected.front()->data(Qt::UserRole).toInt());
    });
    // Refill and Select block the list's signals, so this handler reports only the user's own
    // choices.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (!selected.isEmpty())
            emit picked(selected.front()->data(Qt::UserRole).toInt());
    });
}

void CStaffSearchList::Refill(int selectIndex)
{
    const QSignalBlocker quiet(m_list);
    m_listed = m_staff.Matching(m_search->Text());
    m_list->clear();
    for (std::size_t index : m_listed)
        m_list->AddEntry(StaffListName(m_staff.Values(index)), static_cast<int>(index));
    Select(selectIndex);
}

void CStaffSearchList::ClearSearch()
{
    // Blocked so that the textChanged handler does not refill the list; the caller refills it
    // itself.
    const QSignalBlocker quiet(m_search);
    m_search->SetText(std::string());
}

void CStaffSearchList::Select(int index)
{
    const QSignalBlocker quiet(m_list);
    m_list->clearSelection();
    // Example: with m_listed {4, 9, 2}, index 9 selects row 1; -1, or a person the search filters
    // out, leaves nothing selected.
    const auto found = std::find(m_listed.begin(), m_listed.end(), static_cast<std::size_t>(index));
    if (index < 0 || found == m_listed.end())
        return;
    QListWidgetItem* item = m_list->item(static_cast<int>(found - m_listed.begin()));
    item->setSelected(true);
    m_list->setCurrentItem(item);
    m_list->scrollToItem(item);
}

void CStaffSearchList::Rename(std::size_t index)
{
    // A person who is not listed is skipped; the entry keeps its row until the next Refill orders
    // the list again.
    const auto found = std::find(m_listed.begin(), m_listed.end(), index);
    if (found != m_listed.end())
        m_list->item(static_cast<int>(found - m_listed.begin()))
            ->setText(QString::fromStdString(StaffListName(m_staff.Values(index))));
}
