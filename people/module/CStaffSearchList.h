#pragma once

#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

class CStyledEdit;
class CStyledListBox;
class StaffList;

// The staff in name order under a search field that narrows the list as the
// user types. Tells its owner which person the user picked.
class CStaffSearchList : public QWidget
{
    Q_OBJECT
public:
    CStaffSearchList(QWidget* parent, const StaffList& staff);

    // Lists the persons matching the search again, the given one selected
    // when it is listed.
    void Refill(int selectIndex);
    void ClearSearch();
    // Selects the person's entry without telling the owner; none for -1.
    void Select(int index);
    // The entry's text after the person's name changed.
    void Rename(std::size_t index);
    // The persons listed, in order.
    const std::vector<std::size_t>& Listed() const { return m_listed; }

    CStyledEdit* SearchField() const { return m_search; }
    CStyledListBox* List() const { return m_list; }

signals:
    void picked(int index);

private:
    const StaffList& m_staff;
    CStyledEdit* m_search;
    CStyledListBox* m_list;
    std::vector<std::size_t> m_listed;
};
