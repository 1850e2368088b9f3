#pragma once

#include "StaffList.h"

#include <QWidget>

#include <array>

class CStyledEdit;

// The fields of one person, each under the label of its column; what is
// typed reaches the owner at once through edited().
class CPersonForm : public QWidget
{
    Q_OBJECT
public:
    explicit CPersonForm(QWidget* parent);

    // Shows a person's values, ready for typing.
    void ShowPerson(const PersonValues& values);
    // No person: empty fields that take no typing.
    void ShowNobody();
    CStyledEdit* Field(int column) const { return m_fields.at(static_cast<std::size_t>(column)); }
    void FocusFirstName();

private:
    void ShowIdentifierFromItsStart();

signals:
    void edited(int column, const std::string& text);

private:
    std::array<CStyledEdit*, CPerson::ColumnCount> m_fields{};
};
