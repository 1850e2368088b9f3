/*
 * Wraps a line edit with a styled list box laid out beneath it, both owned by this widget. Picking
 * a list row copies that row's text into the edit and emits selectionChanged, while typing clears
 * the list selection. Text crosses between std::string and QString through UTF-8.
 */
#include "CStyledComboBox.h"

#include "CStyledListBox.h"

#include <QLineEdit>

CStyledComboBox::CStyledComboBox(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new CStyledListBox(this))
{
    CStyledListBox::ApplyStyle(m_edit);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_list->setObjectName(QStringLiteral("list"));
    // Focus given to the combo box lands in the edit field.
    setFocusProxy(m_edit);
    // The text is copied before the signal is emitted, so a listener that reads EditText sees the
    // new choice. Clearing the selection also lands here, with the field left as it is.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = m_list->selectedItems();
        if (!selected.isEmpty())
            m_edit->setText(selected.front()->text());
        emit selectionChanged();
    });
    // Typing starts a new choice: the earlier selection no longer stands.
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_list->clearSelection(); });
}

std::string CStyledComboBox::EditText() const
{
    return m_edit->text().toStdString();
}

void CStyledComboBox::SetEditText(const std::string& text)
{
    m_edit->setText(QString::fromStdString(text));
}

void CStyledComboBox::resizeEvent(QResizeEvent*)
{
    const int editHeight = m_edit->sizeHint().height();
    m_edit->setGeometry(0, 0, width(), editHeight);
    // The edit sits at its hinted height and the list fills the rest after a 2 pixel gap; for
    // example, a height of 200 and a hint of 22 give a list at y 24 that is 176 high.
    m_list->setGeometry(0, editHeight + 2, width(), height() - editHeight - 2);
}
