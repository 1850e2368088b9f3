#pragma once

#include <QWidget>

#include <string>

class CStyledListBox;
class QLineEdit;

// A combo box whose sorted list is always shown below its edit field, in the
// wizard's list style. Choosing an entry puts its text into the field.
class CStyledComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit CStyledComboBox(QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_edit; }
    CStyledListBox* List() const { return m_list; }

    std::string EditText() const;
    void SetEditText(const std::string& text);

signals:
    void selectionChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_edit;
    CStyledListBox* m_list;
};
