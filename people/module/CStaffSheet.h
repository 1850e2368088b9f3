#pragma once

#include "StaffList.h"

#include <QEvent>
#include <QWidget>

#include <string>
#include <vector>

class CPersonForm;
class CStaffSearchList;
class CTLButton;
class QLibrary;

// The staff module's window: the staff list with its search on the left,
// the chosen person's form on the right, and the row of picture buttons.
// Nothing reaches the database before Save and Close, which writes every
// change in one transaction; Cancel leaves them all unwritten.
class CStaffSheet : public QWidget
{
    Q_OBJECT
public:
    explicit CStaffSheet(QWidget* parent = nullptr);
    ~CStaffSheet() override;

    // Reads the staff and shows the first person. Raises FatalDbError when
    // the database cannot be read.
    void Start();
    // Leaves without writing, telling the host the wizard was cancelled.
    void Cancel();

    const StaffList& Staff() const { return m_staff; }
    int Current() const { return m_current; }
    CTLButton* Button(int command) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnCommand(int command);
    void OnAddPerson();
    void OnRemove();
    void OnImport();
    void OnHelp();
    void OnSaveAndClose();
    void OnCancel();
    void OnPicked(int index);
    void OnEdited(int column, const std::string& text);

    // Whether the person being edited may be left: one with neither a first
    // nor a last name may not, and the user is told so.
    bool MayLeaveCurrent();
    void ShowPerson(int index);
    void Close(long endCode);

    StaffList m_staff;
    int m_current = -1;
    QLibrary* m_resourceLibrary = nullptr;
    QEvent::Type m_endMessage = QEvent::None;
    CStaffSearchList* m_list = nullptr;
    CPersonForm* m_form = nullptr;
    std::vector<CTLButton*> m_buttons;
};
